/*
 * Loads one picture over HTTP and reports its course as events. "open" comes once, just before the
 * first "progress", and not at all if no progress is reported. A failed transfer then gives only
 * "ioError"; an answer gives "httpStatus", followed by "ioError" for a status of 400 or more, or
 * else by "init" and "complete".
 */
#include "engine/outer/DataLoader.h"

#include <span>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

void DataLoader::load(const std::string& url) {
    url_ = url;
    content_.reset();
    qor::HttpClient& http = http_ ? *http_ : qor::HttpClient::main();
    qor::HttpRequestOptions request;
    request.url = url;
    request.maxBodyBytes = maxBodyBytes;
    qor::HttpCallbacks callbacks;
    // The lambda holds its own mutable copy of this flag, so each load announces "open" afresh.
    bool opened = false;
    // The handle is a member: no callback runs once this loader is gone.
    callbacks.onProgress = [this, opened](int64_t received, int64_t) mutable {
        if (!opened) {
            opened = true;
            raise(OPEN);
        }
        bytesLoaded_ = received;
        raise(PROGRESS);
    };
    callbacks.onDone = [this](qor::HttpResult result) {
        httpStatus_ = result.httpStatus;
        if (!result.ok) {
            qor::logWarn("DataLoader: picture ", url_, " could not be loaded (", result.error,
                         "); its container stays empty");
            raise(IO_ERROR);
            return;
        }
        raise(HTTP_STATUS);
        if (result.httpStatus >= 400) {
            qor::logWarn("DataLoader: picture ", url_, " answered HTTP status ", result.httpStatus,
                         "; its container stays empty");
            raise(IO_ERROR);
            return;
        }
        bytesLoaded_ = int64_t(result.body.size());
        auto bitmap = qor::BitmapData::fromBytes(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(result.body.data()), result.body.size()), url_);
        // Bytes that cannot be decoded leave content_ null, yet "init" and "complete" still
        // follow, so listeners must check content().
        if (bitmap && !bitmap->empty()) content_ = std::move(bitmap);
        raise(INIT);
        raise(COMPLETE);
    };
    handle_ = http.start(request, std::move(callbacks));
}
