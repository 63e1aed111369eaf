/*
 * Posts the requests of a fight and its party and writes each reply into the model store, whose
 * setters tell the rest of the client. An operation hands its payload to send(), which adds the
 * player's frame and picks the combat or the game server; the matching Respond method later parses
 * the reply under the same entry name. Status requests take the same road but are also tracked by
 * id, so that they can time out, be stopped and be held back after a failure. Callbacks reach the
 * command only through a weak hold on self_, so a late reply does nothing once it is gone.
 */
#include "control/fightMonster/FightMonsterCommand.h"

#include <optional>
#include <pugixml.hpp>

#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/combat/CombatHost.h"
#include "model/combat/GetCombatStatusData.h"
#include "model/combat/GetLobbyInfoData.h"
#include "model/combat/GetPartyInformationData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "request/MainRequest.h"

namespace {

using Handler = void (FightMonsterCommand::*)(const ReplyValue&);

DataConfigEntry entryNamed(const std::string& name) {
    auto doc = MainData::getInstance().init();
    return DataConfigEntry::read(doc ? doc->document_element() : pugi::xml_node(), name);
}

// The reply cut by the entry's layout; a transport failure cuts as an empty reply, so every field
// comes out empty, respond included, and every group as an empty list.
FieldMap replyFields(const char* entryName, const ReplyValue& reply) {
    return entryNamed(entryName).parse(reply.isIOError() ? std::string_view() : std::string_view(reply.text));
}

// Copies the reply into the record the property holds and assigns it again, which raises the
// property's event (and runs the record's rule for "L" and "H").
template <typename R>
void fillRecord(const char* entryName, const ReplyValue& reply, std::shared_ptr<R> (MainData::*get)(),
                void (MainData::*set)(std::shared_ptr<R>)) {
    MainData& store = MainData::getInstance();
    std::shared_ptr<R> record = (store.*get)();
    // The values must be in place before the setter runs, because listeners read the record during
    // its event. Other holders of the same pointer see them even earlier.
    QORLogic::convertDynamicToStaticObject(replyFields(entryName, reply), *record);
    (store.*set)(record);
}

// Stores the reply as a new plain field map, untrimmed; its codes force nothing.
void fillMap(const char* entryName, const ReplyValue& reply, void (MainData::*set)(FieldMapPtr)) {
    (MainData::getInstance().*set)(std::make_shared<FieldMap>(replyFields(entryName, reply)));
}

// partyLeaderId followed by combatID of the store.
std::string fightIds() {
    // The ids are joined with no separator or padding: leader "12" and combat "345" give "12345".
    // An absent id adds nothing, so whatever follows it in the payload moves forward.
    const MainData& store = MainData::getInstance();
    return store.partyLeaderId.value_or(std::string()) + store.combatID.value_or(std::string());
}

// A value of the store's lobbyData; "" (with a log line) when no party was chosen.
std::string lobbyValue(const char* key, const char* operation) {
    FieldMapPtr lobby = MainData::getInstance().lobbyData();
    if (!lobby) {
        qor::logWarn("FightMonsterCommand::", operation, ": no lobbyData in the model store (no party ",
                     "was chosen); the request goes without the party's ", key,
                     ". Set lobbyData before a lobby request");
        return {};
    }
    return lobby->textOr(key);
}

std::string password(const std::string& typed) { return FightMonsterCommand::partyPassword(typed); }

std::function<void()> postWithMainRequest(const std::string& address, const std::string& frame,
                                          HTTPRequest::Callback callback) {
    auto request = std::make_shared<MainRequest>();
    request->sendRequest_Post(address, frame, std::move(callback));
    // Dropping the function drops only the handle: the request goes on and still calls back.
    return [request] { request->onStopRequest(); };
}

}  // namespace

FightMonsterCommand::FightMonsterCommand() : self_(std::make_shared<FightMonsterCommand*>(this)) {
    // The loop must outlive this command (the status poll holds calls scheduled on it): making sure
    // it exists now makes it be destroyed after the registry that holds this command.
    (void)qor::EventLoop::main();
}

// Clearing the cell covers a callback that has already locked self_ when the command is destroyed;
// for later ones the weak lock itself fails. That is why callbacks test both the lock and the
// pointer inside.
FightMonsterCommand::~FightMonsterCommand() { *self_ = nullptr; }

std::string FightMonsterCommand::partyPassword(const std::string& typed) {
    // Characters, not bytes: a cut never splits a UTF-8 sequence.
    size_t end = 0;
    // Each round takes one lead byte, then the inner loop adds its continuation bytes (those of
    // the form 10xxxxxx). For "é1" the first round takes 0xC3 and 0xA9, the second takes "1": two
    // characters kept, end = 3. Typed text beyond PASSWORD_WIDTH characters is dropped without
    // notice.
    for (int kept = 0; end < typed.size() && kept < PASSWORD_WIDTH; ++kept) {
        ++end;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
    }
    return QORLogic::addString(typed.substr(0, end), PASSWORD_WIDTH);
}

// An empty Post brings back postWithMainRequest, since send() tests post_ at each request.
void FightMonsterCommand::setPost(Post post) { post_ = std::move(post); }

// ---- combat server ----

void FightMonsterCommand::getCombatStatus() {
    const int64_t now = qor::EventLoop::main().nowMs();
    // With a hold until 5000, a call at 4200 schedules one request 800 ms ahead, and a call at
    // 4600 finds it pending and adds nothing. However often the caller polls during a hold, one
    // request comes of it.
    if (statusHeld_ && now < statusHoldUntilMs_) {
        // After a failure the next status leaves a little later; calls made meanwhile join it.
        if (!delayedStatus_.pending()) {
            std::weak_ptr<FightMonsterCommand*> weak = self_;
            // The delayed call goes straight to sendCombatStatus(), past the hold test, so it
            // cannot be put off again.
            delayedStatus_ = qor::EventLoop::main().callLater(statusHoldUntilMs_ - now, [weak] {
                auto self = weak.lock();
                if (self && *self) (*self)->sendCombatStatus();
            });
        }
        return;
    }
    sendCombatStatus();
}

void FightMonsterCommand::sendCombatStatus() {
    // Ids only count up, even across stopCombatStatus(), so a late reply to an old request cannot
    // be taken for the answer to a new one.
    const uint64_t id = ++nextStatusId_;
    std::weak_ptr<FightMonsterCommand*> weak = self_;
    // The entry must exist before send() runs: a transport that answers inside the call would
    // otherwise find no id and have its reply dropped. The reference must not be used after
    // send(), which may have erased the entry.
    StatusInFlight& pending = statusInFlight_[id];
    pending.timeout = qor::EventLoop::main().callLater(STATUS_TIMEOUT_MS, [weak, id] {
        auto self = weak.lock();
        if (self && *self) (*self)->statusTimedOut(id);
    });
    auto onReply = [weak, id](const ReplyValue& reply) {
        auto self = weak.lock();
        if (self && *self) (*self)->statusAnswered(id, reply);
    };
    std::function<void()> stop = send("getCombatStatusData", true, fightIds(), onReply);
    // A transport that answers at once has already taken the entry away.
    auto it = statusInFlight_.find(id);
    if (it != statusInFlight_.end()) it->second.stop = std::move(stop);
}

void FightMonsterCommand::statusAnswered(uint64_t id, const ReplyValue& reply) {
    // A stopped or timed-out request has no entry any more: its late reply is dropped.
    if (statusInFlight_.erase(id) == 0) return;
    // The entry is already gone here, so a listener that polls again or stops polling from within
    // the event does not meet this request. If its timer still fires, statusTimedOut() finds no
    // entry and returns.
    getCombatStatusRespond(reply);
}

void FightMonsterCommand::statusTimedOut(uint64_t id) {
    auto it = statusInFlight_.find(id);
    if (it == statusInFlight_.end()) return;
    // The stop function is moved out because erasing the entry destroys it. Erasing comes before
    // stopping, so a reply set off by the stop is dropped by statusAnswered() and the request is
    // not handed on twice.
    std::function<void()> stop = std::move(it->second.stop);
    statusInFlight_.erase(it);
    if (stop) stop();
    qor::logWarn("FightMonsterCommand: the combat server did not answer a status request within ",
                 STATUS_TIMEOUT_MS, " ms; it was stopped and is handed on as failed");
    // Counts as a transport failure, so the retry delay starts from the timeout and not from the
    // time of sending.
    getCombatStatusRespond(ReplyValue::ioError());
}

void FightMonsterCommand::stopCombatStatus() {
    delayedStatus_.cancel();
    // Works on a local map, because a stop function that calls back would otherwise change the map
    // during the loop. Entries are gone before the first stop, so such a reply is dropped. The
    // clear() that follows is needed as a moved-from map has no guaranteed content.
    std::map<uint64_t, StatusInFlight> inFlight = std::move(statusInFlight_);
    statusInFlight_.clear();
    for (auto& [id, pending] : inFlight) {
        if (pending.stop) pending.stop();
    }
    // Lifts the delay too, so the next getCombatStatus() sends at once even if the last request
    // failed.
    statusHeld_ = false;
}

void FightMonsterCommand::getCombatStatusRespond(const ReplyValue& reply) {
    // The hold is settled before the record is assigned, because a listener may ask for the next
    // status from within that event and must already meet the delay. Only a failed transport, a
    // timeout or an unsent request holds; a reply with any respond code lifts it.
    if (reply.isIOError()) {
        statusHeld_ = true;
        statusHoldUntilMs_ = qor::EventLoop::main().nowMs() + STATUS_RETRY_DELAY_MS;
    } else {
        statusHeld_ = false;
    }
    fillRecord("getCombatStatusData", reply, &MainData::getCombatStatusData,
               &MainData::setGetCombatStatusData);
}

void FightMonsterCommand::runAway() {
    sendToQORGameServer("runFromCombatData", true, fightIds(), &FightMonsterCommand::runAwayRespond);
}

void FightMonsterCommand::runAwayRespond(const ReplyValue& reply) {
    fillRecord("runFromCombatData", reply, &MainData::runFromCombatData, &MainData::setRunFromCombatData);
}

void FightMonsterCommand::physicAttack(const std::string& commandId, const std::string& target,
                                       const std::string& power) {
    // commandId replaces only the command id in the frame; the link and the reply layout still
    // come from physicAttackData. The payload is leader, combat, target, power: "12", "345", "6"
    // and "7" go out as "1234567".
    sendToQORGameServer("physicAttackData", true, fightIds() + target + power,
                        &FightMonsterCommand::physicAttackRespond, commandId);
}

void FightMonsterCommand::physicAttackRespond(const ReplyValue& reply) {
    fillRecord("physicAttackData", reply, &MainData::physicAttackMonsterData,
               &MainData::setPhysicAttackMonsterData);
}

void FightMonsterCommand::magicAttack(const std::string& commandId, const std::string& target,
                                      const std::string& power) {
    sendToQORGameServer("magicAttackData", true, fightIds() + target + power,
                        &FightMonsterCommand::magicAttackRespond, commandId);
}

void FightMonsterCommand::magicAttackRespond(const ReplyValue& reply) {
    fillRecord("magicAttackData", reply, &MainData::magicAttackMonsterData,
               &MainData::setMagicAttackMonsterData);
}

void FightMonsterCommand::specialAttack(const std::string& target, const std::string& power) {
    // No command id is passed, so the entry's own is used, unlike in the physical and magic
    // attacks.
    sendToQORGameServer("specialAttackData", true, fightIds() + target + power,
                        &FightMonsterCommand::specialAttackRespond);
}

void FightMonsterCommand::specialAttackRespond(const ReplyValue& reply) {
    fillRecord("specialAttackData", reply, &MainData::specialAttackMonsterData,
               &MainData::setSpecialAttackMonsterData);
}

void FightMonsterCommand::useItem(const std::string& itemTempId) {
    sendToQORGameServer("useItemOnCombatData", true, fightIds() + itemTempId,
                        &FightMonsterCommand::useItemRespond);
}

void FightMonsterCommand::useItemRespond(const ReplyValue& reply) {
    fillRecord("useItemOnCombatData", reply, &MainData::useItemOnCombatData,
               &MainData::setUseItemOnCombatData);
}

// ---- game server ----

void FightMonsterCommand::joinParty(const std::string& typed) {
    // The ids come from lobbyData, the party chosen, and not from the store values that fightIds()
    // reads. Without lobbyData both lookups log and the payload holds the password alone.
    const std::string payload =
        lobbyValue("partyLeaderID", "joinParty") + lobbyValue("combatID", "joinParty") + password(typed);
    sendToQORGameServer("joinPartyData", false, payload, &FightMonsterCommand::joinPartyRespond);
}

void FightMonsterCommand::joinPartyRespond(const ReplyValue& reply) {
    fillMap("joinPartyData", reply, &MainData::setJoinPartyData);
}

void FightMonsterCommand::abadonParty() {
    sendToQORGameServer("abadonPartyData", false, "", &FightMonsterCommand::abadonPartyRespond);
}

void FightMonsterCommand::abadonPartyRespond(const ReplyValue& reply) {
    fillMap("abadonPartyData", reply, &MainData::setAbadonPartyData);
}

void FightMonsterCommand::getLobbyInfo() {
    const std::string payload =
        lobbyValue("partyLeaderID", "getLobbyInfo") + lobbyValue("combatID", "getLobbyInfo");
    sendToQORGameServer("getLobbyInfoData", false, payload, &FightMonsterCommand::getLobbyInfoRespond);
}

void FightMonsterCommand::getLobbyInfoRespond(const ReplyValue& reply) {
    // Refills the lasting record, whereas the join and create replies each become a new field map.
    fillRecord("getLobbyInfoData", reply, &MainData::getLobbyInfoData, &MainData::setGetLobbyInfoData);
}

void FightMonsterCommand::getPartyInformationData() {
    sendToQORGameServer("getPartyInformationData", false, "",
                        &FightMonsterCommand::getPartyInformationDataRespond);
}

void FightMonsterCommand::getPartyInformationDataRespond(const ReplyValue& reply) {
    fillRecord("getPartyInformationData", reply, &MainData::getPartyInfoData, &MainData::setGetPartyInfoData);
}

void FightMonsterCommand::createParty(const std::string& typed) {
    // The blanks stand where joinParty() has no gap, between the combat id and the password; both
    // parts must keep this order, since nothing in the payload marks where one ends.
    const std::string payload = lobbyValue("combatID", "createParty") +
                                QORLogic::createWhiteSpace(CREATE_PARTY_GAP) + password(typed);
    sendToQORGameServer("createPartyData", false, payload, &FightMonsterCommand::createPartyRespond);
}

void FightMonsterCommand::createPartyRespond(const ReplyValue& reply) {
    fillMap("createPartyData", reply, &MainData::setCreatePartyData);
}

void FightMonsterCommand::kickPlayerFromLobby(const std::string& playerId) {
    sendToQORGameServer("kickFromLobbyData", false, lobbyValue("combatID", "kickPlayerFromLobby") + playerId,
                        &FightMonsterCommand::kickPlayerFromLobbyRespond);
}

void FightMonsterCommand::kickPlayerFromLobbyRespond(const ReplyValue& reply) {
    fillMap("kickFromLobbyData", reply, &MainData::setKickPlayerData);
}

// ---- frames ----

void FightMonsterCommand::sendToQORGameServer(const std::string& entryName, bool toCombatServer,
                                              const std::string& payload, Handler handler,
                                              const std::string& commandIdOverride) {
    // The handler stays a bare member pointer until the reply comes and is joined to the object
    // only after the check that it still exists. The stop function returned by send() is dropped,
    // so these requests cannot be stopped from here and get no timeout from this class.
    std::weak_ptr<FightMonsterCommand*> weak = self_;
    send(
        entryName, toCombatServer, payload,
        [weak, handler](const ReplyValue& reply) {
            auto self = weak.lock();
            if (self && *self) ((*self)->*handler)(reply);
        },
        commandIdOverride);
}

std::function<void()> FightMonsterCommand::send(const std::string& entryName, bool toCombatServer,
                                                const std::string& payload, HTTPRequest::Callback onReply,
                                                const std::string& commandIdOverride) {
    const DataConfigEntry entry = entryNamed(entryName);
    std::optional<std::string> server;
    if (toCombatServer) {
        server = CombatHost::address(MainData::getInstance().combatServerIp(), "combatServerIp");
    } else {
        // An absent game server address becomes an empty string and the request still goes out;
        // only the combat address can turn the request into a failure below. The login record
        // itself must exist.
        server = MainData::getInstance().loginData()->gameServerAddress.value_or(std::string());
    }
    if (!entry.found() || !server) {
        qor::logWarn("FightMonsterCommand: the ", entryName, " request is not sent (",
                     entry.found() ? "no valid combat server address" : "no dataConfig entry",
                     "); its reply is handed on as failed");
        // Like a transport failure, the failure arrives on a later turn, never inside the call.
        qor::EventLoop::main().post([onReply = std::move(onReply)] { onReply(ReplyValue::ioError()); });
        // An empty function means there is nothing to stop, so callers test it before calling. The
        // failure posted above still arrives after stopCombatStatus(), where the missing id makes
        // statusAnswered() drop it.
        return {};
    }
    const std::shared_ptr<LoginData> login = MainData::getInstance().loginData();
    RequestFrame frame;
    frame.commandId = commandIdOverride.empty() ? entry.commandId() : commandIdOverride;
    frame.realmId = login->realmId.value_or(std::string());
    frame.pCharId = login->pCharId.value_or(std::string());
    frame.hashKey = login->hashKey.value_or(std::string());
    frame.payload = payload;
    // The conditional yields a copy whose life the reference extends, so a setPost() made during
    // the call does not destroy the function that is running.
    const Post& post = post_ ? post_ : Post(postWithMainRequest);
    return post(*server + entry.requestLink(), frame.build(), std::move(onReply));
}
