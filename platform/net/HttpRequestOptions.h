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
    // The body limit of a transfer that names none of its own.
    static constexpr int64_t DEFAULT_MAX_BODY_BYTES = 8 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    // http:// or https:// address; file:// only inside fileRoot.
    std::string url;
    // The most reply bytes the transfer takes. A declared Content-Length over it, or a running
    // count that passes it, ends the transfer as an I/O failure; nothing past it is kept.
    int64_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    // A file:// folder address (ending in '/') whose regular files may be read; empty: file://
    // addresses are refused. Only the content folder given at launch belongs here, never an
    // address that came from a server. FIFOs, devices and folders are refused whatever the root.
    std::string fileRoot;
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
