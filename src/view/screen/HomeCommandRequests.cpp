/*
 * Passes each request of the home screen on to the command object that performs it, reached
 * through the MainCommand singleton, or to SQLiteManager for the database. The methods return
 * nothing, so a caller gets no result or failure from the call itself. Arguments go on unchanged,
 * and only the equipment slot is checked first.
 */
#include "view/screen/HomeCommandRequests.h"

#include <set>
#include <string>

#include "control/MainCommand.h"
#include "platform/core/Log.h"
#include "sqlite/SQLiteManager.h"

namespace {

MainCommand& commands() { return MainCommand::getInstance(); }

// A request whose command is not built in this build: nothing sent, one log line per request kind
// (the polls would repeat it every second otherwise).
[[maybe_unused]] void notBuilt(const char* what) {
    // Lives as long as the program and is keyed by the text passed in, so two calls with the same
    // wording share one log line.
    static std::set<std::string> reported;
    if (!reported.insert(what).second) return;
    qor::logWarn("HomeScreen: ", what, " is not available in this build; the home hub goes on without it");
}

}  // namespace

void HomeCommandRequests::getHomeInfo() { commands().gameCommand->getHomeInfo(); }

// Picks the request by using the slot as an index into a table of member function pointers: slot 3
// calls getTempLeggingId, slot 9 getTempRightWeaponId. The raw pointer is taken with get() because
// the standard smart pointers have no ->* operator.
void HomeCommandRequests::getSlotPicture(int slot, const std::string& itemId) {
    using Request = void (DownLoadItemCommand::*)(const std::string&);
    // The position in this table is the slot number, so reordering the entries would fetch
    // pictures for the wrong slots.
    static constexpr Request requests[10] = {
        &DownLoadItemCommand::getTempHelmId,       &DownLoadItemCommand::getTempBodyAmourId,
        &DownLoadItemCommand::getTempGauntletId,   &DownLoadItemCommand::getTempLeggingId,
        &DownLoadItemCommand::getTempBootsId,      &DownLoadItemCommand::getTempLeftRingId,
        &DownLoadItemCommand::getTempRightRingId,  &DownLoadItemCommand::getTempNeckLaceId,
        &DownLoadItemCommand::getTempLeftWeaponId, &DownLoadItemCommand::getTempRightWeaponId};
    // Must stay ahead of the table lookup, since -1 or 10 would read outside the array. Such a
    // slot is logged and nothing is sent.
    if (slot < 0 || slot >= 10) {
        qor::logWarn("HomeScreen: no equipment slot ", slot, "; the slots are 0 (helm) to 9 (right weapon)");
        return;
    }
    (commands().downloadItemCommand.get()->*requests[slot])(itemId);
}

void HomeCommandRequests::getProfileAndInventory() { commands().characterInfoCommand->getProfileAndInventory(); }

void HomeCommandRequests::getDownloadInventoryItem() { commands().downloadItemCommand->getDownloadInventoryItem(); }

void HomeCommandRequests::getRecoveryInfo() { commands().characterInfoCommand->getRecoveryInfo(); }

void HomeCommandRequests::getMessageStatus() { commands().getChatInfoCommand->getMessageStatus(); }

void HomeCommandRequests::getWorldChat(const std::string& sinceId) { commands().getChatInfoCommand->getWorldChat(sinceId); }

// Both parameters are strings, so swapped arguments would still compile; the guild id comes first.
void HomeCommandRequests::getGuildChat(const std::string& realmGuildId, const std::string& sinceId) {
    commands().getChatInfoCommand->getGuildChat(realmGuildId, sinceId);
}

void HomeCommandRequests::getPartyChat(const std::string& sinceId) { commands().getChatInfoCommand->getPartyChat(sinceId); }

// Party membership requests go to fightMonsterCommand, while the party's chat goes to
// getChatInfoCommand.
void HomeCommandRequests::getPartyInformationData() { commands().fightMonsterCommand->getPartyInformationData(); }

void HomeCommandRequests::createParty(const std::string& password) { commands().fightMonsterCommand->createParty(password); }

void HomeCommandRequests::joinParty(const std::string& password) { commands().fightMonsterCommand->joinParty(password); }

void HomeCommandRequests::playBackgroundSound() { commands().soundCommand->playBackgroundSound(); }

// The one request here that does not go through MainCommand.
void HomeCommandRequests::openDatabase(const std::string& fileName) {
    SQLiteManager::getInstance().openDatabase(fileName);
}

void HomeCommandRequests::getMessageList() { commands().getChatInfoCommand->getMessageList(); }

// Nothing in this method asks for the message list again; that is the separate getMessageList
// request.
void HomeCommandRequests::deleteEventMessage(const std::string& messageId) {
    commands().getChatInfoCommand->deleteEventMessage(messageId);
}

void HomeCommandRequests::getForumInfo() { commands().forumCommand->getForumInfo(); }

// The name is neither trimmed nor checked for being empty here.
void HomeCommandRequests::searchAllyByName(const std::string& nameField) {
    commands().allyCommand->searchAllyByName(nameField);
}
