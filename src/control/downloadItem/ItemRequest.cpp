/*
 * Sends one framed request to the game server and turns whatever comes of it into a single call of
 * the caller's reply. send() makes the request own itself through self_, then start() looks up the
 * entry, builds the frame, posts it and arms a timer. A reply, a transport failure, a timeout and
 * a missing entry all end in answer(), which empties reply_ and lets go of self_, while stop()
 * does the same without calling anyone. The transport is one process-wide setting, read at the
 * moment of sending. The address helpers need no request at all.
 */
#include "control/downloadItem/ItemRequest.h"

#include <pugixml.hpp>

#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "request/MainRequest.h"

namespace {

ItemRequest::Transport& installedTransport() {
    static ItemRequest::Transport transport;
    return transport;
}

// The deleter holds the owning pointer, so the MainRequest lives as long as the token and is freed
// only after the stop call has run.
std::shared_ptr<void> gameServerPost(const std::string& address, const std::string& body,
                                     std::function<void(const ReplyValue&)> done) {
    auto request = std::make_shared<MainRequest>();
    request->sendRequest_Post(address, RequestBody(body), std::move(done));
    // Released by the caller: the request is stopped and never calls back.
    return std::shared_ptr<void>(request.get(), [request](void*) { request->onStopRequest(); });
}

}  // namespace

ItemRequest::Transport ItemRequest::setTransport(Transport transport) {
    // Requests already under way are untouched, because start() uses the transport only once, when
    // it posts.
    Transport previous = std::move(installedTransport());
    installedTransport() = std::move(transport);
    return previous;
}

std::string ItemRequest::field(const FieldMap& fields, std::string_view name) {
    const std::string* text = fields.text(name);
    return text ? QORLogic::removeWhiteSpace(*text) : std::string();
}

std::optional<std::string> ItemRequest::pictureAddress(std::string_view downloadId, std::string_view ending) {
    auto login = MainData::getInstance().loginData();
    return pictureAddress(login->downloadServerAddress.value_or(std::string()), downloadId, ending);
}

std::optional<std::string> ItemRequest::pictureAddress(std::string_view server, std::string_view downloadId,
                                                       std::string_view ending) {
    // Trimming comes before the test, so an id of blanks alone also gives no address. Server
    // "host//" with id " 12 " and IMAGE_TYPE gives "host/item/12/image.png"; an empty server
    // leaves an address that starts with "/item/".
    const std::string id = QORLogic::removeWhiteSpace(downloadId);
    if (id.empty()) return std::nullopt;
    std::string address = QORLogic::removeWhiteSpace(server);
    while (!address.empty() && address.back() == '/') address.pop_back();
    address += "/item/";
    address += qor::HttpClient::percentEncode(id);
    address += ending;
    return address;
}

std::shared_ptr<ItemRequest> ItemRequest::send(const std::string& entryName, const std::string& payload,
                                               Reply reply) {
    auto request = std::shared_ptr<ItemRequest>(new ItemRequest());
    request->reply_ = std::move(reply);
    // Without this hold the request would die as soon as a caller ignored the returned pointer.
    // The cycle is broken by answer() or stop().
    request->self_ = request;
    request->start(entryName, payload);
    return request;
}

void ItemRequest::start(const std::string& entryName, const std::string& payload) {
    auto doc = MainData::getInstance().init();
    const DataConfigEntry entry = DataConfigEntry::read(doc ? doc->document_element() : pugi::xml_node(), entryName);
    if (!entry.found()) {
        qor::logWarn("ItemRequest: the start-up document has no dataConfig entry ", entryName,
                     "; the item is treated as not found (add the entry to init.xml)");
        // Delay 0 moves the failure to a later turn, so the caller already has the pointer from
        // send() when its reply runs.
        failure_ = qor::EventLoop::main().callLater(0, [this] { answer(FieldMap{}, false); });
        return;
    }
    auto login = MainData::getInstance().loginData();
    RequestFrame frame;
    frame.commandId = entry.commandId();
    frame.payload = payload;
    frame.realmId = login->realmId.value_or(std::string());
    frame.pCharId = login->pCharId.value_or(std::string());
    frame.hashKey = login->hashKey.value_or(std::string());
    const std::string address = login->gameServerAddress.value_or(std::string()) + entry.requestLink();

    std::weak_ptr<ItemRequest> weak = weak_from_this();
    // Holds the request weakly, since the request owns the transfer and the transfer may own this
    // function. The entry is copied because parsing happens long after start() has returned.
    auto done = [weak, entry, entryName](const ReplyValue& value) {
        auto self = weak.lock();
        if (!self) return;
        if (value.isIOError()) {
            qor::logWarn("ItemRequest: ", entryName, " got no reply (transport failure); the item is treated as "
                         "not found until it is asked for again");
            self->answer(FieldMap{}, false);
            return;
        }
        FieldMap fields = entry.parse(value.text);
        // A missing respond reads as "" and counts as failure, yet the fields that were cut are
        // still handed on.
        const bool succeeded = field(fields, "respond") == "0";
        self->answer(fields, succeeded);
    };
    const Transport& transport = installedTransport();
    transfer_ = transport ? transport(address, frame.build(), std::move(done))
                          : gameServerPost(address, frame.build(), std::move(done));
    // Armed after the post, which relies on done running on a later turn: an answer inside the
    // call would come before there was a timer to cancel.
    timeout_ = qor::EventLoop::main().callLater(REPLY_TIMEOUT_MS, [this, entryName] {
        qor::logWarn("ItemRequest: ", entryName, " had no reply within 30 s; it is stopped and the item treated "
                     "as not found");
        transfer_.reset();
        answer(FieldMap{}, false);
    });
}

void ItemRequest::answer(const FieldMap& fields, bool succeeded) {
    timeout_.cancel();
    failure_.cancel();
    // Moved to a local first, so the callback may call stop() without destroying the function that
    // is running, and a second answer finds nothing to call.
    Reply reply = std::move(reply_);
    reply_ = nullptr;
    // Released once this returns: the reply may drop the last outside hold.
    auto keep = std::move(self_);
    if (reply) reply(fields, succeeded);
}

void ItemRequest::stop() {
    reply_ = nullptr;
    timeout_.cancel();
    failure_.cancel();
    transfer_.reset();
    // Comes last because self_ may be the final owner, after which no member may be touched.
    self_.reset();
}
