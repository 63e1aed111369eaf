// DataLoader: one load of a picture from an http(s) address, announcing its
// notifications as events on itself: "open", "progress", "httpStatus", "complete" (the picture is
// then in content(), or none when the bytes are no picture), "ioError", plus "init" and "unload"
// for completeness. Destroying it stops the load and its events. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequestOptions.h"

namespace qor {
class HttpClient;
}

class DataLoader : public qor::EventSource {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* INIT = "init";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* OPEN = "open";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* UNLOAD = "unload";

    // http null: the main loop's HTTP client.
    explicit DataLoader(qor::HttpClient* http = nullptr) : http_(http) {}

    // Starts the load; its events are raised on later turns of the loop.
    void load(const std::string& url);
    const std::string& url() const { return url_; }
    // The most bytes the picture may have; a longer reply ends in "ioError". Set before load.
    int64_t maxBodyBytes = qor::HttpRequestOptions::DEFAULT_MAX_BODY_BYTES;
    // The decoded picture after "complete"; null when the bytes were no picture.
    const std::shared_ptr<const qor::BitmapData>& content() const { return content_; }
    long httpStatus() const { return httpStatus_; }
    int64_t bytesLoaded() const { return bytesLoaded_; }

private:
    qor::HttpClient* http_;
    std::string url_;
    std::shared_ptr<const qor::BitmapData> content_;
    long httpStatus_ = 0;
    int64_t bytesLoaded_ = 0;
    qor::HttpHandle handle_;
};
