/*
 * Runs transfers on the event loop's own thread. start() hands an easy handle to libcurl, pump()
 * lets libcurl work and turns its completion messages into results, and deliver() then calls the
 * callers back. transfers_ owns each transfer until it is delivered or aborted, while finished_
 * holds only ids, so an abort needs no clean-up there. Callbacks may call start() and abort()
 * freely, which is why deliver() works from lists of ids and looks each one up again.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/UrlForLog.h"

namespace qor {

namespace {
CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }
}  // namespace

// self_ is what HttpHandle watches through a weak_ptr: once it is gone, handles that outlive the
// client do nothing.
HttpClient::HttpClient(EventLoop& loop) : loop_(loop), self_(std::make_shared<HttpClient*>(this)) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) {
        logError("HttpClient: libcurl could not create its multi handle; every request will fail");
    } else {
        // Like a browser: a few connections per server, kept alive and reused; further requests
        // wait inside libcurl for a free one.
        curl_multi_setopt(multiOf(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(MAX_HOST_CONNECTIONS));
    }
    pumpId_ = loop_.addPump([this] { pump(); });
    loop_.setWaiter([this](int timeoutMs) { wait(timeoutMs); });
}

HttpClient::~HttpClient() {
    // Must come first: destroying the transfers also destroys their callbacks, and a HttpHandle
    // captured in one would otherwise call abort() on the map while it is being cleared.
    self_.reset();
    loop_.removePump(pumpId_);
    loop_.setWaiter(nullptr);
    // libcurl wants easy handles taken out of the multi handle before they are cleaned up, and the
    // multi handle cleaned up last. Finished transfers were already taken out by pump() or never
    // added.
    for (auto& [id, t] : transfers_) {
        if (multi_ && t->easy() && !t->finished) curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(t->easy()));
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
}

HttpClient& HttpClient::main() {
    static HttpClient client(EventLoop::main());
    return client;
}

HttpHandle HttpClient::start(const HttpRequestOptions& desc, HttpCallbacks callbacks) {
    // Ids start at 1, since HttpHandle uses 0 for no transfer.
    const uint64_t id = nextId_++;
    auto t = std::make_shared<HttpTransfer>(id, desc, std::move(callbacks));
    t->result.error = t->refusal();
    // A refused address stops here, before prepare() creates a libcurl handle.
    bool started = t->result.error.empty() && multi_ && t->prepare();
    if (started && curl_multi_add_handle(multiOf(multi_), static_cast<CURL*>(t->easy())) != CURLM_OK) {
        t->result.error = "libcurl could not start the request";
        started = false;
    }
    // The failure is queued, not reported on the spot, because the caller does not hold its
    // HttpHandle yet.
    if (!started) {
        if (t->result.error.empty()) t->result.error = "the network layer is not available";
        logWarn("HttpClient: request to ", urlForLog(desc.url), " could not start: ", t->result.error,
                "; check the address");
        t->finished = true;
        finished_.push_back(id);
    }
    transfers_.emplace(id, std::move(t));
    return HttpHandle(self_, id);
}

void HttpClient::abort(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    // Kept alive until the function returns, so that the easy handle leaves the multi handle
    // before it is destroyed, and the callbacks' captures are destroyed only after the map entry
    // is gone.
    std::shared_ptr<HttpTransfer> t = std::move(it->second);
    transfers_.erase(it);
    if (!t->finished && multi_ && t->easy()) curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(t->easy()));
    // A completion of this id still queued in finished_ finds no transfer and is skipped.
}

bool HttpClient::isActive(uint64_t id) const { return transfers_.count(id) != 0; }

void HttpClient::pump() {
    // delivering_ keeps a callback that turns the loop itself from starting a second delivery
    // inside the first.
    if (delivering_ || !multi_) return;
    if (transfers_.empty() && finished_.empty()) return;
    int running = 0;
    CURLMcode mc = curl_multi_perform(multiOf(multi_), &running);
    if (mc != CURLM_OK) logError("HttpClient: libcurl multi perform failed: ", curl_multi_strerror(mc));
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Copy everything the completion needs before the handle leaves the multi handle.
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        HttpTransfer* t = nullptr;
        // The pointer that prepare() stored as CURLOPT_PRIVATE leads from libcurl's handle back to
        // the transfer.
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        curl_multi_remove_handle(multiOf(multi_), easy);
        if (!t) continue;
        t->finished = true;
        // Tested before the code, because a stop by onWrite() or onProgress() reaches here as a
        // plain write or callback error. CURLE_FILESIZE_EXCEEDED is libcurl's own check of the
        // declared size. The partial body is dropped.
        if (t->overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            t->body.clear();
            t->body.shrink_to_fit();
            t->result.ok = false;
            t->result.error = "the reply is larger than the " + std::to_string(t->maxBodyBytes()) +
                              " bytes this request takes";
            logWarn("HttpClient: request to ", urlForLog(t->url()), " stopped: ", t->result.error,
                    "; the server sent more than such a reply can hold");
        } else if (code == CURLE_OK) {
            // An HTTP error status still counts as ok: a 404 gives ok true, httpStatus 404 and the
            // server's page as body.
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            t->result.ok = true;
            t->result.httpStatus = status;
            t->result.body = std::move(t->body);
        } else {
            t->result.ok = false;
            t->result.error = t->errorText()[0] ? t->errorText() : curl_easy_strerror(code);
            logWarn("HttpClient: request to ", urlForLog(t->url()), " failed: ", t->result.error,
                    "; check that the server is running and the address is right");
        }
        finished_.push_back(t->id());
    }
    deliver();
}

void HttpClient::deliver() {
    // libcurl has returned: now the callers run. Any of them may start or abort transfers.
    delivering_ = true;
    // Ids are collected first because a callback that starts or aborts a transfer changes
    // transfers_ and could invalidate a running iterator.
    std::vector<uint64_t> progressed;
    for (auto& [id, t] : transfers_) {
        if (t->progressDirty) progressed.push_back(id);
    }
    for (uint64_t id : progressed) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        // The extra reference keeps the transfer, and the callback being run, alive if onProgress
        // aborts it.
        std::shared_ptr<HttpTransfer> pin = it->second;
        pin->progressDirty = false;
        if (pin->callbacks.onProgress) pin->callbacks.onProgress(pin->received, pin->expected);
    }
    std::vector<uint64_t> batch;
    // A request that fails to start inside a callback lands in the emptied finished_ and waits for
    // a later pump, so its onDone never runs within start().
    batch.swap(finished_);
    for (uint64_t id : batch) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;  // aborted meanwhile
        std::shared_ptr<HttpTransfer> t = std::move(it->second);
        // Erased before onDone runs: isActive() is then already false, and a callback that drops
        // its own handle aborts nothing.
        transfers_.erase(it);
        if (t->callbacks.onDone) t->callbacks.onDone(std::move(t->result));
    }
    delivering_ = false;
}

void HttpClient::wait(int timeoutMs) {
    if (!multi_ || timeoutMs <= 0) return;
    // A request that failed to start has no socket to wake the poll, so blocking here would hold
    // its callback back for up to timeoutMs.
    if (!finished_.empty()) return;
    CURLMcode mc = curl_multi_poll(multiOf(multi_), nullptr, 0, timeoutMs, nullptr);
    if (mc != CURLM_OK) logError("HttpClient: libcurl multi poll failed: ", curl_multi_strerror(mc));
}

std::string HttpClient::percentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Bytes are taken as unsigned so that the shift below gives an index from 0 to 15: 0xC3
    // becomes %C3. A space becomes %20, not a plus sign.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string HttpClient::encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Each field adds at least its '=', so out is empty only before the first one. Fields a =
        // "1&2" and b = "" give a=1%262&b= in the given order, and repeated keys are kept.
        if (!out.empty()) out.push_back('&');
        out += percentEncode(key);
        out.push_back('=');
        out += percentEncode(value);
    }
    return out;
}

}  // namespace qor
