/*
 * Sends form posts and routes each reply to the callback captured with it. startGetJSon records
 * the address, starts the transfer and keeps its handle in pending_; onDone then filters out
 * failures and bad JSON, stores the decoded reply and calls back.
 */
#include "minigame/outer/JsonProvider.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace slot {

// One address shared by all providers, created on first use and empty until it is set.
std::string& JsonProvider::serverAddress() {
    static std::string address;
    return address;
}

// Finished transfers stay in pending_ until the next start, so its size alone would count too
// many.
size_t JsonProvider::pendingCount() const {
    return static_cast<size_t>(
        std::count_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.handle.active(); }));
}

void JsonProvider::startGetJSon(Callback callback, const std::string& address, const qor::FormFields& form) {
    startget(callback, address);
    qor::HttpRequestOptions desc;
    desc.method = qor::HttpMethod::Post;
    desc.url = address;
    desc.form = form.empty() ? qor::FormFields{{"bettingmoney", "1000"}} : form;
    // Each request carries its own callback, so a reply never reaches a later request's callback.
    const uint64_t id = nextId_++;
    // alive_ dies with the provider, so a transport callback arriving later finds the weak pointer
    // expired and does not touch the dead object.
    std::weak_ptr<JsonProvider*> weak = alive_;
    qor::HttpCallbacks callbacks;
    callbacks.onDone = [weak, id, callback](qor::HttpResult result) {
        if (auto self = weak.lock()) (*self)->onDone(id, callback, result);
    };
    callbacks.onProgress = [weak](int64_t loaded, int64_t expected) {
        if (auto self = weak.lock()) (*self)->onProgress(loaded, expected);
    };
    std::erase_if(pending_, [](const Pending& p) { return !p.handle.active(); });
    pending_.push_back(Pending{id, qor::HttpClient::main().start(desc, std::move(callbacks))});
}

void JsonProvider::onDone(uint64_t requestId, const Callback& callback, const qor::HttpResult& result) {
    if (!result.ok) {
        onIoError(result.error);
        return;
    }
    if (result.httpStatus != 0) onHttpStatus(result.httpStatus);
    std::string error;
    auto parsed = qor::Json::parse(result.body, &error);
    // A reply that fails to parse leaves currentDataObject with the previous one.
    if (!parsed) {
        qor::logInfo("SlotMachine JsonProvider: reply of request ", requestId, " from ", urlData(),
                     " is not JSON (", error, "); ignored");
        return;
    }
    currentDataObject = *parsed;
    if (!callback) return;
    // Exceptions stop here, so a failing handler cannot unwind into the HTTP client.
    try {
        callback(currentDataObject);
    } catch (const std::exception& e) {
        qor::logInfo("SlotMachine JsonProvider: the reply handler of request ", requestId,
                     " failed: ", e.what());
    } catch (...) {
        qor::logInfo("SlotMachine JsonProvider: the reply handler of request ", requestId, " failed");
    }
}

}  // namespace slot
