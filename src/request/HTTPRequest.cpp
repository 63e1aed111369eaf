#include "request/HTTPRequest.h"

#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlForLog.h"

namespace {
// Never destroyed: requests still in flight at exit are simply abandoned.
std::unordered_set<std::shared_ptr<HTTPRequest>>& inFlightRequests() {
    static auto* set = new std::unordered_set<std::shared_ptr<HTTPRequest>>();
    return *set;
}
}  // namespace

void HTTPRequest::holdWhileInFlight(bool hold) {
    if (hold) {
        inFlightRequests().insert(shared_from_this());
    } else {
        inFlightRequests().erase(shared_from_this());
    }
}

void HTTPRequest::sendRequest(const std::string& method, const std::string& address, const RequestBody& body,
                              Callback callback, bool isDecode, int, const std::string&) {
    // A second send on the same object stops the first without a callback.
    if (inFlight_) loader_.abort();
    address_ = address;
    isDecode_ = isDecode;
    callback_ = std::move(callback);

    qor::HttpRequestOptions desc;
    desc.url = address;
    desc.contentType = CONTENT_TYPE;
    // Server addresses only: desc.fileRoot stays empty, so a file:// address is refused.
    desc.maxBodyBytes = MAX_REPLY_BYTES;
    if (method == "POST") {
        desc.method = qor::HttpMethod::Post;
        if (body.kind == RequestBody::Kind::Text) desc.body = body.text;
        if (body.kind == RequestBody::Kind::Form) {
            // An empty set of variables still posts an empty body, not the text field.
            desc.body = qor::HttpClient::encodeForm(body.form);
        }
    } else {
        if (method != "GET") qor::logWarn("HTTPRequest: unknown method '", method, "' for ", qor::urlForLog(address), "; sending GET");
        desc.method = qor::HttpMethod::Get;
    }

    std::weak_ptr<HTTPRequest> weak = weak_from_this();
    qor::HttpCallbacks callbacks;
    callbacks.onDone = [weak](qor::HttpResult result) {
        if (auto self = weak.lock()) self->onDone(std::move(result));
    };
    inFlight_ = true;
    holdWhileInFlight(true);
    loader_ = qor::HttpClient::main().start(desc, std::move(callbacks));
}

void HTTPRequest::onDone(qor::HttpResult result) {
    std::shared_ptr<HTTPRequest> pin = shared_from_this();
    holdWhileInFlight(false);
    inFlight_ = false;
    loader_ = qor::HttpHandle();
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (!result.ok) {
        // The I/O-error record; "loadComplete" is not raised for it.
        if (callback) callback(ReplyValue::ioError());
        return;
    }
    if (callback) callback(ReplyValue::reply(std::move(result.body)));
    raise(LOAD_COMPLETE);
}

void HTTPRequest::clearAll() {
    if (!inFlight_) return;
    std::shared_ptr<HTTPRequest> pin = shared_from_this();
    inFlight_ = false;
    loader_.abort();
    callback_ = nullptr;
    holdWhileInFlight(false);
    raise(LOAD_COMPLETE);
}
