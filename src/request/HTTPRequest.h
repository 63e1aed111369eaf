// HTTPRequest: sends one HTTP request and hands the reply text, or the I/O-error record, to the
// caller's callback; raises "loadComplete" when it ended with a reply or was stopped. While a
// request is in flight the object keeps itself alive, so the reply arrives even when nobody holds
// it; clearAll() stops it and guarantees the callback never runs. The callback is run as given:
// it must capture its owner weakly (a weak_ptr it checks) and never an object that may die first.
// Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/net/HttpHandle.h"
#include "request/ReplyValue.h"
#include "request/RequestBody.h"

class HTTPRequest : public qor::EventSource, public std::enable_shared_from_this<HTTPRequest> {
public:
    static constexpr const char* LOAD_COMPLETE = "loadComplete";
    // Sent with every request, whatever its body.
    static constexpr const char* CONTENT_TYPE = "text/xml; charset=utf-8";
    // The largest reply taken: the longest fixed-width reply is far below it. A longer one ends as
    // the I/O-error record.
    static constexpr int64_t MAX_REPLY_BYTES = 4 * 1024 * 1024;

    using Callback = std::function<void(const ReplyValue&)>;

    static std::shared_ptr<HTTPRequest> create() { return std::shared_ptr<HTTPRequest>(new HTTPRequest()); }

    // method "POST" or "GET" (a GET sends no body). isDecode, the time-out and the reply format are
    // accepted and have no effect: there is no time-out and replies are always text.
    void sendRequest(const std::string& method, const std::string& address, const RequestBody& body,
                     Callback callback, bool isDecode = false, int timeoutSeconds = 30,
                     const std::string& format = "text");
    // Stops the request in flight, if any, and raises "loadComplete"; its callback is never called.
    void clearAll();
    bool inFlight() const { return inFlight_; }
    const std::string& address() const { return address_; }

private:
    HTTPRequest() = default;
    void onDone(qor::HttpResult result);
    // Requests in flight are held here, so nobody else has to hold them.
    void holdWhileInFlight(bool hold);

    std::string address_;
    Callback callback_;
    bool isDecode_ = false;
    bool inFlight_ = false;
    qor::HttpHandle loader_;
};
