/*
 * Sends the player-versus-player requests and turns their replies into notifications on the model
 * store. A request method gives send an entry name, a payload and a private reply method, which
 * later cuts the reply by that same entry. Replies with a record go through fillAndAnnounce, while
 * the two picture lookups go through announceLookup and travel inside their event. A failed
 * request takes the same path and raises the same notification, so listeners have to look at the
 * fields to tell.
 */
#include "control/battle/BattleCommand.h"

#include <memory>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"

namespace {

// Group counts in these replies are read in base 16: a count written "10" announces sixteen
// entries, not ten. Read as decimal, such a list would end too early and shift the fields after
// it.
constexpr bool HEX_COUNTS = true;

// Copies the reply into the record the store holds for its kind, then announces it.
template <typename R>
void fillAndAnnounce(const char* entryName, const ReplyValue& reply, std::shared_ptr<R> (MainData::*get)(),
                     const char* notification) {
    MainData& store = MainData::getInstance();
    // The record is filled in place and not replaced, so code that already holds this pointer sees
    // the new values too. The local shared_ptr keeps it alive while the copy runs.
    std::shared_ptr<R> record = (store.*get)();
    QORLogic::convertDynamicToStaticObject(GameServerSender::parse(entryName, reply, HEX_COUNTS), *record);
    // Raised after the copy because the event carries no data: listeners read the record, and
    // raised earlier they would find the previous reply.
    store.raise(notification);
}

// Announces a picture lookup with its parsed reply; nothing is stored.
void announceLookup(const ReplyValue& reply, const char* notification) {
    // Both lookups share this entry, so the notification name is what tells a helm's reply from a
    // body armour's.
    auto fields = std::make_shared<FieldMap>(GameServerSender::parse("getDownloadItemId", reply, HEX_COUNTS));
    ObjectDataEvent event(notification, false, false, FieldMapPtr(std::move(fields)));
    MainData::getInstance().raise(event);
}

}  // namespace

BattleCommand::BattleCommand() : sender_("BattleCommand") {}

void BattleCommand::setPost(GameServerSender::Post post) { sender_.setPost(std::move(post)); }

// entryName serves the sending only. The reply method names its entry again when it cuts the
// reply, so the two names must agree or the wrong layout is applied.
void BattleCommand::send(const char* entryName, const std::string& payload,
                         void (BattleCommand::*handler)(const ReplyValue&)) {
    // The sender is a member: its handlers never outlive this command.
    sender_.send(entryName, payload, [this, handler](const ReplyValue& reply) { (this->*handler)(reply); });
}

// Bypasses the dataConfig entries: the caller supplies address and command id, and the callback
// gets the uncut reply, with no record filled and nothing announced here.
void BattleCommand::sendToQORGameServer(const std::string& address, const std::string& commandId,
                                        const std::string& /*hash*/, const std::string& payload,
                                        GameServerSender::Handler callback) {
    sender_.post(address, GameServerSender::playerFrame(commandId, payload), std::move(callback),
                 "BattleCommand::sendToQORGameServer");
}

// ---- requests ----

void BattleCommand::getBattlePageData() {
    send("battlePageData", "", &BattleCommand::getBattlePageDataRespond);
}

void BattleCommand::attackOtherPlayer(const std::string& opponentRealmPlayerId) {
    send("attackPlayerData", opponentRealmPlayerId, &BattleCommand::attackOtherPlayerRespond);
}

void BattleCommand::castOtherPlayer(const std::string& opponentRealmPlayerId) {
    send("castPlayerData", opponentRealmPlayerId, &BattleCommand::castOtherPlayerRespond);
}

void BattleCommand::stealOtherPlayer(const std::string& opponentRealmPlayerId) {
    send("stealPlayerData", opponentRealmPlayerId, &BattleCommand::stealOtherPlayerRespond);
}

void BattleCommand::specialAttackOtherPlayer(const std::string& opponentRealmPlayerId,
                                             const std::string& specialLetter) {
    // No separator stands between the two parts: identity "1234" with letter "S" goes out as
    // "1234S".
    send("specialAttackPlayerData", opponentRealmPlayerId + specialLetter,
         &BattleCommand::specialAttackOtherPlayerRespond);
}

void BattleCommand::specialDruidAttackPlayer() {
    send("specialDruidAttackPlayerData", "", &BattleCommand::specialDruidAttackPlayerRespond);
}

void BattleCommand::getOtherPlayerInfo(const std::string& realmPlayerId) {
    send("otherPlayerProfileData", realmPlayerId, &BattleCommand::getOtherPlayerInfoRespond);
}

void BattleCommand::getDownloadHelmId(const std::string& itemTempId) {
    send("getDownloadItemId", itemTempId, &BattleCommand::getDownloadHelmIdRespond);
}

void BattleCommand::getDownloadBodyArmourId(const std::string& itemTempId) {
    send("getDownloadItemId", itemTempId, &BattleCommand::getDownloadBodyArmourIdRespond);
}

// ---- replies ----

void BattleCommand::getBattlePageDataRespond(const ReplyValue& reply) {
    fillAndAnnounce("battlePageData", reply, &MainData::battlePageData,
                    BattlePageData::GET_BATTLE_DATA_COMPLETE);
}

void BattleCommand::attackOtherPlayerRespond(const ReplyValue& reply) {
    fillAndAnnounce("attackPlayerData", reply, &MainData::attackPlayerData,
                    AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE);
}

void BattleCommand::castOtherPlayerRespond(const ReplyValue& reply) {
    fillAndAnnounce("castPlayerData", reply, &MainData::castPlayerData,
                    CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE);
}

void BattleCommand::stealOtherPlayerRespond(const ReplyValue& reply) {
    fillAndAnnounce("stealPlayerData", reply, &MainData::stealPlayerData,
                    StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE);
}

void BattleCommand::specialAttackOtherPlayerRespond(const ReplyValue& reply) {
    fillAndAnnounce("specialAttackPlayerData", reply, &MainData::specialAttackPlayerData,
                    SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE);
}

void BattleCommand::specialDruidAttackPlayerRespond(const ReplyValue& reply) {
    fillAndAnnounce("specialDruidAttackPlayerData", reply, &MainData::specialDruidAttackPlayerData,
                    SpecialDruidAttackPlayerData::GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE);
}

// Profiles of different players share one record, so the reply for a second player overwrites the
// first one's profile.
void BattleCommand::getOtherPlayerInfoRespond(const ReplyValue& reply) {
    fillAndAnnounce("otherPlayerProfileData", reply, &MainData::otherPlayerProfileData,
                    OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
}

void BattleCommand::getDownloadHelmIdRespond(const ReplyValue& reply) {
    announceLookup(reply, BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE);
}

void BattleCommand::getDownloadBodyArmourIdRespond(const ReplyValue& reply) {
    announceLookup(reply, BattlePageData::GET_BATTLE_PLAYER_BODYARMOUR_COMPLETE);
}
