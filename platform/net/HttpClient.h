// HttpClient: every HTTP (and file://) transfer of one event loop over a single libcurl multi
// handle. The client registers a pump and the loop's blocking waiter; libcurl is only ever called
// from those and from start/abort, never from inside a libcurl callback. Completions and progress
// are collected while libcurl runs and delivered to the callers after it has returned.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequestOptions.h"

namespace qor {

class EventLoop;
class HttpTransfer;

class HttpClient {
public:
    static constexpr int MAX_HOST_CONNECTIONS = 6;

    explicit HttpClient(EventLoop& loop);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of EventLoop::main(), created on first use.
    static HttpClient& main();

    // Starts a transfer. Its callbacks run on later turns of the loop, never inside this call
    // (a transfer that cannot even be set up reports its error on the next turn).
    HttpHandle start(const HttpRequestOptions& desc, HttpCallbacks callbacks);
    void abort(uint64_t id);
    bool isActive(uint64_t id) const;
    size_t activeCount() const { return transfers_.size(); }

    // application/x-www-form-urlencoded text of the fields; every byte outside A-Z a-z 0-9 - . _ ~
    // is percent-encoded, in keys and values alike.
    static std::string encodeForm(const FormFields& fields);
    static std::string percentEncode(std::string_view text);

private:
    void pump();
    void wait(int timeoutMs);
    void deliver();

    EventLoop& loop_;
    void* multi_ = nullptr;
    uint64_t pumpId_ = 0;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, std::shared_ptr<HttpTransfer>> transfers_;
    // Transfers that ended (or failed to start) and wait for their callback, in the order they ended.
    std::vector<uint64_t> finished_;
    std::shared_ptr<HttpClient*> self_;
    bool delivering_ = false;
};

}  // namespace qor
