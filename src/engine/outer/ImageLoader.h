// ImageLoader: one item picture, shown as a smoothed bitmap child once it has arrived. It loads
// either from an http(s) address or from bytes already at hand (a cached copy), refuses other
// schemes, answers over MAX_PICTURE_BYTES and transfers that take longer than LOAD_TIMEOUT_MS, and
// reports the end of every load once: "complete" (content() holds the picture) or "ioError"
// (nothing shown). A failed load may be followed by another one. Callers that need the end without
// the display tree register whenFinished. Destroying the loader stops its transfer; nothing runs
// afterwards. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/net/HttpRequestOptions.h"

class ImageLoader : public qor::Sprite {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    // Pictures above this size are refused before they are decoded.
    static constexpr size_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;
    // A transfer with no end after this long counts as failed.
    static constexpr int64_t LOAD_TIMEOUT_MS = 30000;

    enum class State { Empty, Loading, Loaded, Failed };

    // Starts one transfer; the token it returns stops it when released. done runs at most once,
    // progress any number of times, both on later turns of the loop.
    using Fetcher = std::function<std::shared_ptr<void>(const std::string& url,
                                                        std::function<void(qor::HttpResult)> done,
                                                        std::function<void(int64_t received, int64_t expected)> progress)>;
    // Installs the transfer used by every loader from now on and returns the one it replaces; an
    // empty fetcher restores the main loop's HTTP client.
    static Fetcher setFetcher(Fetcher fetcher);

    ImageLoader() = default;
    ~ImageLoader() override;

    // Loads the picture at url (http:// or https:// only). Any earlier load of this loader stops.
    void load(const std::string& url);
    // Decodes the bytes on the next turn of the loop.
    void loadBytes(std::string bytes);

    State state() const { return state_; }
    bool loaded() const { return state_ == State::Loaded; }
    bool failed() const { return state_ == State::Failed; }
    bool finished() const { return loaded() || failed(); }
    const std::string& url() const { return url_; }
    // The decoded picture once loaded; null otherwise.
    const std::shared_ptr<const qor::BitmapData>& content() const { return content_; }
    // The bitmap child showing the picture; null until loaded.
    const std::shared_ptr<qor::Bitmap>& bitmap() const { return bitmap_; }

    // Runs fn(loaded) once when the current load ends, or on the next turn when it has ended
    // already. fn must not hold its owner strongly.
    void whenFinished(std::function<void(bool loaded)> fn);

    const char* kindName() const override { return "ImageLoader"; }

    // Whether the text is an address this loader may fetch.
    static bool isFetchableAddress(std::string_view url);

private:
    void start();
    void received(qor::HttpResult result);
    void decode(const std::string& bytes);
    void succeed(std::shared_ptr<const qor::BitmapData> picture);
    void fail(const std::string& reason);
    void finish(bool ok);
    void stopTransfer();

    State state_ = State::Empty;
    std::string url_;
    std::shared_ptr<const qor::BitmapData> content_;
    std::shared_ptr<qor::Bitmap> bitmap_;
    std::shared_ptr<void> transfer_;
    qor::ScheduledCall pending_;
    qor::ScheduledCall timeout_;
    std::vector<std::function<void(bool)>> waiting_;
    std::vector<qor::ScheduledCall> lateAnswers_;
    uint64_t loadNumber_ = 0;
};
