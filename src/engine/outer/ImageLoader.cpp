/*
 * Fetches or takes over picture bytes, decodes them and shows the result as a child bitmap. load
 * goes through start to the installed fetcher or the HTTP client, and the answer comes back in
 * received; loadBytes skips the transfer. Both paths meet in decode and end in succeed or fail,
 * which call finish to tell the waiting callbacks first and the event listeners after them. state_
 * lets a load fail only while it is Loading, and loadNumber_ shows finish whether a callback has
 * begun another load.
 */
#include "engine/outer/ImageLoader.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpHandle.h"

namespace {

ImageLoader::Fetcher& installedFetcher() {
    static ImageLoader::Fetcher fetcher;
    return fetcher;
}

std::shared_ptr<void> httpFetch(const std::string& url, std::function<void(qor::HttpResult)> done,
                                std::function<void(int64_t, int64_t)> progress) {
    qor::HttpRequestOptions request;
    request.url = url;
    qor::HttpCallbacks callbacks;
    callbacks.onDone = std::move(done);
    callbacks.onProgress = std::move(progress);
    // The handle is hidden behind a shared_ptr<void> to fit the Fetcher token; releasing the last
    // hold still runs the handle's own destructor.
    return std::make_shared<qor::HttpHandle>(qor::HttpClient::main().start(request, std::move(callbacks)));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case. The cast is needed
        // because std::tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

ImageLoader::Fetcher ImageLoader::setFetcher(Fetcher fetcher) {
    Fetcher previous = std::move(installedFetcher());
    installedFetcher() = std::move(fetcher);
    return previous;
}

ImageLoader::~ImageLoader() { stopTransfer(); }

bool ImageLoader::isFetchableAddress(std::string_view url) {
    const bool http = startsWithNoCase(url, "http://") && url.size() > 7;
    const bool https = startsWithNoCase(url, "https://") && url.size() > 8;
    return http || https;
}

void ImageLoader::load(const std::string& url) {
    // Ends the earlier transfer, its timeout and its pending call, so none of them can end the new
    // load. Callbacks still in waiting_ stay and are answered by the new load.
    stopTransfer();
    url_ = url;
    state_ = State::Loading;
    ++loadNumber_;
    if (!isFetchableAddress(url)) {
        // Fails on a later turn, so the caller can still register its listeners after load
        // returns.
        pending_ = qor::EventLoop::main().callLater(0, [this] {
            fail("is not an http(s) address; picture addresses from the server must use http or https");
        });
        return;
    }
    start();
}

void ImageLoader::start() {
    const Fetcher& fetcher = installedFetcher();
    auto progress = [this](int64_t received, int64_t expected) {
        const auto limit = static_cast<int64_t>(MAX_PICTURE_BYTES);
        // Either number is enough, so a picture announced as too large is refused before it has
        // arrived. Exactly 4194304 bytes are still accepted.
        if (received <= limit && expected <= limit) return;
        // Stopped on a later turn: the transport is still delivering this notice.
        pending_ = qor::EventLoop::main().callLater(0, [this] {
            stopTransfer();
            fail("is larger than 4 MB and was refused");
        });
    };
    // The token of an ended transfer is inert; it goes with the next load or with this loader.
    auto done = [this](qor::HttpResult result) { received(std::move(result)); };
    transfer_ = fetcher ? fetcher(url_, std::move(done), std::move(progress))
                        : httpFetch(url_, std::move(done), std::move(progress));
    timeout_ = qor::EventLoop::main().callLater(LOAD_TIMEOUT_MS, [this] {
        stopTransfer();
        fail("did not arrive within 30 s");
    });
}

void ImageLoader::received(qor::HttpResult result) {
    timeout_.cancel();
    // The load may already have ended, and a late result must not announce a second end.
    if (state_ != State::Loading) return;
    if (!result.ok) return fail("could not be loaded (" + result.error + ")");
    if (result.httpStatus >= 400) return fail("answered HTTP status " + std::to_string(result.httpStatus));
    // Checked again because a fetcher may report no progress at all.
    if (result.body.size() > MAX_PICTURE_BYTES) return fail("is larger than 4 MB and was refused");
    decode(result.body);
}

void ImageLoader::loadBytes(std::string bytes) {
    stopTransfer();
    // An empty address marks a stored copy; decode and fail choose the name they report by it.
    url_.clear();
    state_ = State::Loading;
    ++loadNumber_;
    pending_ = qor::EventLoop::main().callLater(0, [this, bytes = std::move(bytes)] {
        if (bytes.size() > MAX_PICTURE_BYTES) return fail("(stored copy) is larger than 4 MB and was refused");
        decode(bytes);
    });
}

void ImageLoader::decode(const std::string& bytes) {
    auto picture = qor::BitmapData::fromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
        url_.empty() ? std::string_view("stored item picture") : std::string_view(url_));
    if (!picture || picture->empty()) return fail("holds no picture that can be decoded");
    succeed(std::move(picture));
}

void ImageLoader::succeed(std::shared_ptr<const qor::BitmapData> picture) {
    content_ = std::move(picture);
    // The picture of an earlier load is taken out first, so one bitmap at most is shown.
    if (bitmap_) removeChild(bitmap_);
    bitmap_ = std::make_shared<qor::Bitmap>(content_, true);
    addChild(bitmap_);
    // Set before finish, so callbacks already see loaded() as true.
    state_ = State::Loaded;
    finish(true);
}

void ImageLoader::fail(const std::string& reason) {
    timeout_.cancel();
    // Only the first reason counts. If an oversized answer is complete before the refusal
    // scheduled by the progress notice runs, received reports it and the later call stops here.
    if (state_ != State::Loading) return;
    qor::logWarn("ImageLoader: picture ", url_.empty() ? std::string("from the local cache") : url_, " ", reason,
                 "; it stays empty");
    state_ = State::Failed;
    finish(false);
}

void ImageLoader::finish(bool ok) {
    // A listener may drop the last hold on this loader; it stays until the end is announced.
    std::shared_ptr<DisplayObject> pin = weak_from_this().lock();
    const uint64_t load = loadNumber_;
    // The list is emptied before the calls: a callback that starts a new load and calls
    // whenFinished adds to the new load's list, not to the one being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : waiting) {
        if (fn) fn(ok);
    }
    // A listener may have started another load; its end is announced then.
    if (load == loadNumber_) dispatchEvent(ok ? COMPLETE : IO_ERROR);
}

void ImageLoader::whenFinished(std::function<void(bool loaded)> fn) {
    if (!finished()) {
        waiting_.push_back(std::move(fn));
        return;
    }
    // The outcome is taken now, so a load started before the next turn does not change the answer.
    // The scheduled call is kept in a member so that it ends with the loader.
    const bool ok = loaded();
    lateAnswers_.push_back(qor::EventLoop::main().callLater(0, [fn = std::move(fn), ok] { fn(ok); }));
}

// Leaves state_ and waiting_ alone; the caller decides whether a new load or a failure follows.
void ImageLoader::stopTransfer() {
    transfer_.reset();
    timeout_.cancel();
    pending_.cancel();
}
