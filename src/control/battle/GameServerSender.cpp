/*
 * Sends game-server requests for an owning command and shields that command from replies that come
 * after its end. The send method looks up the entry and the address, builds the frame and passes
 * it to post; a refusal on the way goes to failLater. Replies and failures alike reach the handler
 * through guarded, which checks the shared cell self_ that the destructor clears.
 */
#include "control/battle/GameServerSender.h"

#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace {

// The sign-in record's game server address; none when sign-in gave no host.
std::string gameServerAddress() {
    const std::string address = CommandSender::gameServerAddress();
    return address == "http://" ? std::string() : address;
}

}  // namespace

// The name is copied into owner_ before it is moved into sender_; this order holds because owner_
// is declared first in the class.
GameServerSender::GameServerSender(std::string owner)
    : owner_(owner), sender_(std::move(owner)), self_(std::make_shared<GameServerSender*>(this)) {
    // The loop must outlive this sender (a refused request's failure is posted on it): making sure it
    // exists now makes it be destroyed after the registry that holds the command.
    (void)qor::EventLoop::main();
}

// Clearing the cell matters when a running callback still holds it locked while its handler
// destroys this sender: releasing self_ alone would not invalidate the cell then.
GameServerSender::~GameServerSender() { *self_ = nullptr; }

void GameServerSender::setPost(Post post) { sender_.setPost(std::move(post)); }

DataConfigEntry GameServerSender::entry(std::string_view name) { return CommandSender::entry(name); }

FieldMap GameServerSender::parse(std::string_view entryName, const ReplyValue& reply, bool hexCounts) {
    return entry(entryName).parse(reply.isIOError() ? std::string_view() : std::string_view(reply.text),
                                  hexCounts);
}

HTTPRequest::Callback GameServerSender::guarded(Handler handler) const {
    std::weak_ptr<GameServerSender*> weak = self_;
    // The lambda holds the cell weakly, so a pending reply does not keep it alive. An empty
    // handler is accepted, and its reply is dropped.
    return [weak, handler = std::move(handler)](const ReplyValue& reply) {
        auto self = weak.lock();
        if (self && *self && handler) handler(reply);
    };
}

void GameServerSender::failLater(Handler handler, const std::string& what, const std::string& reason) {
    qor::logWarn(owner_, ": the ", what, " request is not sent (", reason,
                 "); its reply is handed on as failed");
    qor::EventLoop::main().post(
        [callback = guarded(std::move(handler))] { callback(ReplyValue::ioError()); });
}

void GameServerSender::send(const std::string& entryName, const std::string& payload, Handler handler,
                            Frame frame) {
    const DataConfigEntry config = entry(entryName);
    if (!config.found()) {
        failLater(std::move(handler), entryName,
                  "no dataConfig entry of that name: add it to the start-up document");
        return;
    }
    const std::string server = gameServerAddress();
    if (server.empty()) {
        failLater(std::move(handler), entryName,
                  "no game server address in the sign-in record: sign in first");
        return;
    }
    post(server + config.requestLink(), playerFrame(config.commandId(), payload, frame), std::move(handler),
         entryName);
}

std::string GameServerSender::playerFrame(const std::string& commandId, const std::string& payload,
                                          Frame frame) {
    if (frame == Frame::Standard) return CommandSender::playerFrame(commandId, payload);
    const std::shared_ptr<LoginData> login = MainData::getInstance().loginData();
    RequestFrame request;
    request.commandId = commandId;
    request.hashKey = login->hashKey.value_or("");
    request.payload = payload;
    request.withoutIdentity = true;
    return request.build();
}

void GameServerSender::post(const std::string& address, const std::string& frame, Handler handler,
                            const std::string& what) {
    // The send method has already refused an empty address; this check serves callers that come
    // here directly, such as BattleCommand::sendToQORGameServer.
    if (address.empty()) {
        failLater(std::move(handler), what, "no address");
        return;
    }
    // The shared sender posts (a new MainRequest, or the test transport) and drops the reply once
    // this command is gone.
    sender_.post(address, frame, guarded(std::move(handler)), what.c_str());
}
