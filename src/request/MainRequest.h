// MainRequest: what callers create, one per request: starts an HTTPRequest and can stop it.
// The caller need not keep it: a request that was sent goes on and calls back even after its
// MainRequest is gone (only onStopRequest then becomes impossible). So the callback must never
// hold its owner strongly nor capture a raw pointer to it: capture a weak_ptr and check it.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "request/HTTPRequest.h"

class MainRequest {
public:
    MainRequest() = default;
    MainRequest(const MainRequest&) = delete;
    MainRequest& operator=(const MainRequest&) = delete;

    void sendRequest_Post(const std::string& address, const RequestBody& body, HTTPRequest::Callback callback,
                          bool isDecode = false);
    void sendRequest_Get(const std::string& address, const RequestBody& body, HTTPRequest::Callback callback,
                         bool isDecode = false);
    // Stops the request in flight, if any; its callback is then never called. Does nothing when the
    // request has completed, failed or been stopped already.
    void onStopRequest();

    // True from a send until the request completes or is stopped (an I/O error keeps it held).
    bool holdsRequest() const { return static_cast<bool>(request_); }

    // Kept for the caller; never read by the transport.
    std::string requestId;

private:
    void send(const char* method, const std::string& address, const RequestBody& body,
              HTTPRequest::Callback callback, bool isDecode);

    std::shared_ptr<HTTPRequest> request_;
    qor::Subscription completeSub_;
};
