/*
 * Holds one request from address check to reply. The client calls refusal() first and prepare()
 * only when that returns nothing; prepare() then gives libcurl pointers into this object, which
 * must therefore stay at its address until the easy handle is gone. While libcurl runs, onWrite()
 * gathers the body and onProgress() notes the counts, and both can stop the transfer by setting
 * overLimit, which the client reads afterwards.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "platform/net/HttpClient.h"

namespace qor {

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path of a file:// address: after the scheme, up to any query or fragment, decoded.
std::string localPathOf(std::string_view url) {
    std::string_view rest = url.substr(7);
    // find() gives npos, the largest value, for a missing mark, so the minimum is the earlier of
    // the two or the whole rest.
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    std::string out;
    for (size_t i = 0; i < rest.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. An incomplete or non-hex escape such as
        // "%4" or "%zz" stays as written.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 && hexValue(rest[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2])));
            i += 2;
        } else {
            out.push_back(rest[i]);
        }
    }
    return out;
}

// Looks for ".." as a whole path step: "a/../b" and "a/.." match, "a..b" does not. refusal()
// passes the decoded path, so "%2e%2e" counts too.
bool hasParentStep(std::string_view path) {
    size_t at = 0;
    while ((at = path.find("..", at)) != std::string_view::npos) {
        const bool startsStep = at == 0 || path[at - 1] == '/';
        const bool endsStep = at + 2 == path.size() || path[at + 2] == '/';
        if (startsStep && endsStep) return true;
        at += 2;
    }
    return false;
}

}  // namespace

HttpTransfer::HttpTransfer(uint64_t id, const HttpRequestOptions& desc, HttpCallbacks cbs)
    : callbacks(std::move(cbs)), id_(id), url_(desc.url), post_(desc.method == HttpMethod::Post),
      contentType_(desc.contentType), maxBodyBytes_(std::max<int64_t>(0, desc.maxBodyBytes)),
      fileRoot_(desc.fileRoot) {
    // The body is built once and kept as a member because libcurl reads it in place while sending.
    if (post_) postBody_ = desc.form.empty() ? desc.body : HttpClient::encodeForm(desc.form);
}

std::string HttpTransfer::refusal() const {
    if (startsWithNoCase(url_, "http://") || startsWithNoCase(url_, "https://")) return {};
    if (!startsWithNoCase(url_, "file://")) return "only http:// and https:// addresses are fetched";
    // The closing slash makes the prefix test below stop at a folder border: without it, a root of
    // /data/ui would also match /data/ui2/x.
    if (fileRoot_.empty() || !startsWithNoCase(fileRoot_, "file://") || fileRoot_.back() != '/') {
        return "a file:// address is not accepted here (only the content folder given at launch is read)";
    }
    const std::string path = localPathOf(url_);
    const std::string root = localPathOf(fileRoot_);
    if (path.compare(0, root.size(), root) != 0 || hasParentStep(path)) {
        return "the file lies outside the content folder " + fileRoot_;
    }
    struct stat st {};
    // A file that does not exist is left to the transfer, which reports it as missing.
    if (::stat(path.c_str(), &st) != 0) return {};
    // Opening a FIFO can block until a writer appears, and libcurl runs on the loop's thread here.
    if (!S_ISREG(st.st_mode)) return "not a regular file (a folder, FIFO or device is never read)";
    if (st.st_size > maxBodyBytes_) {
        return "the file has " + std::to_string(st.st_size) + " bytes, more than the " +
               std::to_string(maxBodyBytes_) + " this request takes";
    }
    return {};
}

HttpTransfer::~HttpTransfer() {
    // The easy handle goes first, since it still points at the header list.
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

bool HttpTransfer::prepare() {
    CURL* easy = curl_easy_init();
    if (!easy) {
        result.error = "libcurl could not create a transfer";
        return false;
    }
    // Stored at once so that the destructor frees the handle even when a later step fails.
    easy_ = easy;
    curl_slist* headers = nullptr;
    if (!contentType_.empty()) headers = curl_slist_append(headers, ("Content-Type: " + contentType_).c_str());
    // No "Expect: 100-continue" round trip for larger bodies.
    headers = curl_slist_append(headers, "Expect:");
    headers_ = headers;

    // One refused option makes the whole request fail. Redirects are followed at most five times
    // and only to http or https, so a server's reply cannot lead to a local file even when
    // fileRoot is set.
    bool ok = true;
    auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(easy, CURLOPT_URL, url_.c_str()));
    set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, fileRoot_.empty() ? "http,https" : "http,https,file"));
    set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_)));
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
    // libcurl calls no progress function by default, so the declared-size check in onProgress()
    // runs only for requests that ask for progress; onWrite() counts for all.
    if (callbacks.onProgress) {
        set(curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress));
        set(curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this));
        set(curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L));
    }
    // The explicit size lets a body contain zero bytes, which would otherwise end it early.
    // POSTFIELDS is not copied, so postBody_ must stay unchanged until the transfer ends.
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
    // A chunk is taken whole or not at all: with a limit of 10 and 8 bytes held, 2 more fit, while
    // 3 end the transfer.
    if (int64_t(t->body.size()) + int64_t(n) > t->maxBodyBytes_) {
        // Anything but n ends the transfer with a write error.
        t->overLimit = true;
        return n == 0 ? 1 : 0;
    }
    t->body.append(data, n);
    return n;
}

int HttpTransfer::onProgress(void* self, int64_t dlTotal, int64_t dlNow, int64_t, int64_t) {
    // Only records: the caller hears of it after libcurl has returned.
    auto* t = static_cast<HttpTransfer*>(self);
    // An unknown size arrives as 0 and passes; returning non-zero makes libcurl abort the
    // transfer.
    if (dlTotal > t->maxBodyBytes_) {
        t->overLimit = true;
        return 1;
    }
    // libcurl also calls this when nothing has moved. Several changes before the next delivery
    // merge into one onProgress call with the latest counts.
    if (dlNow != t->received || dlTotal != t->expected) {
        t->received = dlNow;
        t->expected = dlTotal;
        t->progressDirty = true;
    }
    return 0;
}

}  // namespace qor
