// HttpTransfer: the owning object of one libcurl easy handle and everything the transfer needs
// while it runs (address, body, headers, reply buffer, error text). Created and destroyed by
// HttpClient only. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/net/HttpRequestOptions.h"

namespace qor {

class HttpTransfer {
public:
    HttpTransfer(uint64_t id, const HttpRequestOptions& desc, HttpCallbacks callbacks);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Builds the easy handle; false (with setupError()) when libcurl refuses the request.
    bool prepare();
    void* easy() const { return easy_; }
    uint64_t id() const { return id_; }
    const std::string& url() const { return url_; }
    // libcurl's own description of the last failure, or empty.
    const char* errorText() const { return errorBuffer_; }

    // Why the transfer cannot even start (a refused address), or empty; checked before libcurl.
    std::string refusal() const;
    // Set when the reply passed the body limit; the transfer then ends as an I/O failure.
    bool overLimit = false;
    int64_t maxBodyBytes() const { return maxBodyBytes_; }

    // Filled while libcurl runs; read after it returned.
    std::string body;
    int64_t received = 0;
    int64_t expected = 0;
    bool progressDirty = false;

    // Set once the transfer ended; the result is complete and the easy handle may be dropped.
    bool finished = false;
    HttpResult result;

    HttpCallbacks callbacks;

private:
    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow);

    uint64_t id_;
    std::string url_;
    std::string postBody_;
    bool post_;
    std::string contentType_;
    int64_t maxBodyBytes_;
    std::string fileRoot_;
    void* easy_ = nullptr;
    void* headers_ = nullptr;
    char errorBuffer_[256] = {};
};

}  // namespace qor
