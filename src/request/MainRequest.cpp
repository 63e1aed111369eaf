#include "request/MainRequest.h"

void MainRequest::sendRequest_Post(const std::string& address, const RequestBody& body,
                                   HTTPRequest::Callback callback, bool isDecode) {
    send("POST", address, body, std::move(callback), isDecode);
}

void MainRequest::sendRequest_Get(const std::string& address, const RequestBody& body,
                                  HTTPRequest::Callback callback, bool isDecode) {
    send("GET", address, body, std::move(callback), isDecode);
}

void MainRequest::send(const char* method, const std::string& address, const RequestBody& body,
                       HTTPRequest::Callback callback, bool isDecode) {
    // A request held before goes on by itself and still calls its own callback.
    auto request = HTTPRequest::create();
    request->sendRequest(method, address, body, std::move(callback), isDecode);
    request_ = request;
    // The subscription is a member: it ends with this object, so capturing this is safe.
    completeSub_ = request->subscribe(HTTPRequest::LOAD_COMPLETE, [this, raw = request.get()](qor::Event&) {
        if (request_.get() == raw) request_.reset();
    });
}

void MainRequest::onStopRequest() {
    if (!request_) return;
    std::shared_ptr<HTTPRequest> request = request_;
    request->clearAll();
    request_.reset();
}
