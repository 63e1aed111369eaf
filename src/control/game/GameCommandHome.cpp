// GameCommand's game-server half: the character summary, leaderboard, hunt list, engage, mines list
// and dig requests, and the two frame builders of the class.
#include "control/game/GameCommand.h"

#include "event/MinesEvent.h"
#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/combat/EngageMonsterData.h"
#include "model/combat/HuntMonsterData.h"
#include "model/home/HomeData.h"
#include "model/leaderBoard/LeaderBoardData.h"
#include "model/login/LoginData.h"
#include "model/minesData/DiggingController.h"
#include "model/minesData/MinesConsts.h"
#include "model/minesData/MinesController.h"
#include "model/social/WallDataConsts.h"
#include "platform/core/Log.h"
#include "request/MainRequest.h"
#include "view/board/HuntBoardEvents.h"
#include "view/board/LeaderBoardEvents.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/WindowLayer.h"

namespace {

std::string playerId() {
    const auto login = MainData::getInstance().loginData();
    return login->realmId.value_or("") + login->pCharId.value_or("");
}

std::string respondOf(const FieldMap& fields) { return QORLogic::removeWhiteSpace(fields.textOr("respond", "")); }

// The reply cut by the entry's layout; the I/O-error record cuts as no text at all.
FieldMap cut(const std::string& entryName, const ReplyValue& reply) {
    return CommandSender::entry(entryName).parse(reply.isIOError() ? std::string() : reply.text);
}

}  // namespace

// ---- frames ----

std::string GameCommand::gameFrame(const std::string& commandId, const std::string& payload) {
    return CommandSender::playerFrame(commandId, payload);
}

std::string GameCommand::genericFrame(const std::string& commandId, const std::string& targetId,
                                      const std::string& firstField, const std::string& secondField,
                                      const std::string& thirdField, const std::string& flag) {
    const auto login = MainData::getInstance().loginData();
    RequestFrame frame;
    frame.commandId = commandId;
    frame.realmId = login->realmId.value_or("");
    frame.pCharId = login->pCharId.value_or("");
    frame.hashKey = login->hashKey.value_or("");
    frame.hashOfEarlierTimeStamp = true;
    if (flag != WallDataConsts::DELETE) frame.payload = targetId.empty() ? playerId() : targetId;
    for (const std::string* field : {&firstField, &secondField, &thirdField}) frame.payload += *field;
    return frame.build();
}

// ---- sending ----

void GameCommand::sendGameEntry(const std::string& entryName, const std::string& commandId,
                                const std::string& payload, void (GameCommand::*handler)(const ReplyValue&)) {
    const DataConfigEntry entry = CommandSender::entry(entryName);
    sender_.post(CommandSender::gameServerAddress() + entry.requestLink(), gameFrame(commandId, payload),
                 [this, handler](const ReplyValue& reply) { (this->*handler)(reply); }, entryName.c_str());
}

void GameCommand::getHomeInfo() {
    const DataConfigEntry entry = CommandSender::entry("homeData");
    const uint64_t session = sender_.session();
    sender_.post(CommandSender::gameServerAddress() + entry.requestLink(), gameFrame(entry.commandId()),
                 [this, session](const ReplyValue& reply) { onHomeInfoRespond(reply, session); }, "homeData");
}

void GameCommand::getLeaderBoardData() {
    sendGameEntry("leaderBoardData", CommandSender::entry("leaderBoardData").commandId(), "",
                  &GameCommand::onLeaderBoardDataRespond);
}

void GameCommand::getHuntMonsterInfo() {
    sendGameEntry("huntMonsterData", HUNT_LIST_COMMAND_ID, "", &GameCommand::onHuntMonsterInfoRespond);
}

void GameCommand::getEngageMonsterDataByID(const std::string& combatId) {
    sendGameEntry("engageMonsterData", CommandSender::entry("engageMonsterData").commandId(), combatId,
                  &GameCommand::onEngageMonsterDataRespond);
    MainData::getInstance().combatID = combatId;
}

void GameCommand::openHuntSelectionBoard() { MainData::getInstance().raise(HuntBoardEvents::OPEN_HUNT_SELECTION_BOARD); }

void GameCommand::getMinesList() {
    const std::string address = CommandSender::gameServerAddress() + CommandSender::entry("miningData").requestLink();
    std::weak_ptr<GameCommand*> weak = self_;
    sendDataToServer(address, MINES_LIST_COMMAND_ID, NO_HASH, "", "", "", [weak](const ReplyValue& reply) {
        if (auto self = weak.lock(); self && *self) (*self)->onMinesListRespond(reply);
    }, "", WallDataConsts::DELETE);
}

void GameCommand::digging(const std::string& area) {
    if (area.empty()) return;
    MainData& store = MainData::getInstance();
    // A pick axe in hand digs, whatever the bag holds.
    if (!store.isUsingPickAxe) {
        const bool pickInBag = store.minesController()->findPickInInventory();
        MinesEvent refusal(pickInBag ? MinesEvent::DONT_USING_PICK : MinesEvent::DONT_HAVE_PICK);
        store.raise(refusal);
        return;
    }
    MinesEvent start(MinesEvent::START_DIGGING);
    store.raise(start);
    const std::string address = CommandSender::gameServerAddress() + CommandSender::entry("miningData").requestLink();
    std::weak_ptr<GameCommand*> weak = self_;
    sendDataToServer(address, DIG_COMMAND_ID, NO_HASH, "", "", area, [weak](const ReplyValue& reply) {
        if (auto self = weak.lock(); self && *self) (*self)->onDiggingRespond(reply);
    }, "", WallDataConsts::DELETE);
}

void GameCommand::sendToQORGameServer(const std::string& address, const std::string& commandId, const std::string&,
                                      ReplyCallback callback) {
    sender_.post(address, gameFrame(commandId), std::move(callback), "a game-server request");
}

void GameCommand::sendDataToServer(const std::string& address, const std::string& commandId, const std::string&,
                                   const std::string& targetId, const std::string& firstField,
                                   const std::string& secondField, ReplyCallback callback,
                                   const std::string& thirdField, const std::string& flag) {
    sender_.post(address, genericFrame(commandId, targetId, firstField, secondField, thirdField, flag),
                 std::move(callback), "a generic request");
}

// ---- replies ----

void GameCommand::onHomeInfoRespond(const ReplyValue& reply, uint64_t session) {
    const DataConfigEntry entry = CommandSender::entry("homeData");
    const bool usable = !reply.isIOError() && CommandSender::coversFixedFields(entry, reply.text) &&
                        !respondOf(entry.parse(reply.text)).empty();
    if (!usable) {
        if (session != sender_.session()) {
            // The player has logged out since: there is nobody left to log out or to tell.
            qor::logWarn("GameCommand: a character summary of an earlier session was lost; ignored");
            return;
        }
        qor::logError("GameCommand: the character summary ", reply.isIOError() ? "could not be fetched" : "is garbled",
                      "; logging out (check that the game server is up)");
        MainData::getInstance().raise(HomeScreenEvents::ON_LOGOUT);
        WindowLayer::getInstance()->closeAllWindow();
        WindowLayer::getInstance()->openAlertWindow(SERVER_NOT_RESPONDING);
        return;
    }
    MainData& store = MainData::getInstance();
    std::shared_ptr<HomeData> record = store.homeData();
    QORLogic::convertDynamicToStaticObject(entry.parse(reply.text), *record);
    store.setHomeData(record);
}

void GameCommand::onLeaderBoardDataRespond(const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    QORLogic::convertDynamicToStaticObject(cut("leaderBoardData", reply), *store.leaderBoardData());
    store.raise(LeaderBoardEvents::SHOW_LEADER_BOARD);
}

void GameCommand::onHuntMonsterInfoRespond(const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    QORLogic::convertDynamicToStaticObject(cut("huntMonsterData", reply), *store.huntMonsterData());
    store.raise(HuntMonsterData::GET_HUNT_COMPLETE);
}

void GameCommand::onEngageMonsterDataRespond(const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    QORLogic::convertDynamicToStaticObject(cut("engageMonsterData", reply), *store.engageMonsterData());
    store.raise(EngageMonsterData::GET_DATA_COMPLETE);
}

void GameCommand::onMinesListRespond(const ReplyValue& reply) {
    const FieldMap fields = cut("miningData", reply);
    if (respondOf(fields).empty()) {
        // No reply at all: the list stays unloaded, so the next opening of the mines asks again.
        qor::logWarn("GameCommand: the mines list got no reply; check that the game server is up");
        WindowLayer::getInstance()->closeAllWindow();
        WindowLayer::getInstance()->openAlertWindow(MinesConsts::NO_REPLY, MinesConsts::TITLE);
        return;
    }
    const FieldList* rows = fields.list("Num_Mine");
    MainData::getInstance().minesController()->setMinesData(rows ? *rows : FieldList());
}

void GameCommand::onDiggingRespond(const ReplyValue& reply) {
    MainData::getInstance().diggingController()->setDiggingData(cut("diggingData", reply));
}
