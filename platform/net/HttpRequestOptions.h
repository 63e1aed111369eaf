// HttpRequestOptions and HttpResult: what one HTTP transfer is asked to do, and how it ended.
// Plain values; main thread only like the client that uses them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qor {

enum class HttpMethod { Get, Post };

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestOptions {
    HttpMethod method = HttpMethod::Get;
    // http://, https:// or file:// address.
    std::string url;
    // POST only: sent unchanged when form is empty. A GET never sends a body.
    std::string body;
    // POST only: when not empty, the body becomes these fields, url-encoded (keys and values).
    FormFields form;
    // Sent as the Content-Type header when not empty.
    std::string contentType;
};

// How a transfer ended. ok: the server (or the file) answered, whatever the HTTP status; body holds
// the reply bytes. Not ok: an I/O failure (refused, DNS, reset, missing file...) described by error.
struct HttpResult {
    bool ok = false;
    std::string body;
    std::string error;
    long httpStatus = 0;
};

struct HttpCallbacks {
    // Called exactly once per transfer unless it is aborted first.
    std::function<void(HttpResult)> onDone;
    // Optional: bytes received so far and bytes expected (0 when the size is not known).
    std::function<void(int64_t received, int64_t expected)> onProgress;
};

}  // namespace qor
