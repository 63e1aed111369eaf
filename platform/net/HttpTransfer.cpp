#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include "platform/net/HttpClient.h"

namespace qor {

HttpTransfer::HttpTransfer(uint64_t id, const HttpRequestOptions& desc, HttpCallbacks cbs)
    : callbacks(std::move(cbs)), id_(id), url_(desc.url), post_(desc.method == HttpMethod::Post),
      contentType_(desc.contentType) {
    if (post_) postBody_ = desc.form.empty() ? desc.body : HttpClient::encodeForm(desc.form);
}

HttpTransfer::~HttpTransfer() {
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

bool HttpTransfer::prepare() {
    CURL* easy = curl_easy_init();
    if (!easy) {
        result.error = "libcurl could not create a transfer";
        return false;
    }
    easy_ = easy;
    curl_slist* headers = nullptr;
    if (!contentType_.empty()) headers = curl_slist_append(headers, ("Content-Type: " + contentType_).c_str());
    // No "Expect: 100-continue" round trip for larger bodies.
    headers = curl_slist_append(headers, "Expect:");
    headers_ = headers;

    bool ok = true;
    auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(easy, CURLOPT_URL, url_.c_str()));
    set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file"));
    set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L));
    set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
    set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_));
    set(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers));
    set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onWrite));
    set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, this));
    set(curl_easy_setopt(easy, CURLOPT_PRIVATE, this));
    if (callbacks.onProgress) {
        set(curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress));
        set(curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this));
        set(curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L));
    }
    if (post_) {
        set(curl_easy_setopt(easy, CURLOPT_POST, 1L));
        set(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size())));
        set(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.data()));
    } else {
        set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
    }
    if (!ok) result.error = "libcurl refused the options of the request to " + url_;
    return ok;
}

size_t HttpTransfer::onWrite(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    const size_t n = size * count;
    t->body.append(data, n);
    return n;
}

int HttpTransfer::onProgress(void* self, int64_t dlTotal, int64_t dlNow, int64_t, int64_t) {
    // Only records: the caller hears of it after libcurl has returned.
    auto* t = static_cast<HttpTransfer*>(self);
    if (dlNow != t->received || dlTotal != t->expected) {
        t->received = dlNow;
        t->expected = dlTotal;
        t->progressDirty = true;
    }
    return 0;
}

}  // namespace qor
