#include "view/screen/HomeCommandRequests.h"

#include "control/MainCommand.h"
#include "platform/core/Log.h"
#include "sqlite/SQLiteManager.h"

namespace {

MainCommand& commands() { return MainCommand::getInstance(); }

// A request whose command is not built in this build: one log line, nothing sent.
void notBuilt(const char* what) {
    qor::logWarn("HomeScreen: ", what, " is not available in this build; the home hub goes on without it");
}

}  // namespace

void HomeCommandRequests::getHomeInfo() { notBuilt("GameCommand::getHomeInfo"); }

void HomeCommandRequests::getSlotPicture(int, const std::string&) { notBuilt("DownLoadItemCommand slot chain"); }

void HomeCommandRequests::getProfileAndInventory() { notBuilt("CharacterInfoCommand::getProfileAndInventory"); }

void HomeCommandRequests::getDownloadInventoryItem() { notBuilt("DownLoadItemCommand::getDownloadInventoryItem"); }

void HomeCommandRequests::getRecoveryInfo() { notBuilt("CharacterInfoCommand::getRecoveryInfo"); }

void HomeCommandRequests::getMessageStatus() { notBuilt("GetChatInfoCommand::getMessageStatus"); }

void HomeCommandRequests::getWorldChat(const std::string&) { notBuilt("GetChatInfoCommand::getWorldChat"); }

void HomeCommandRequests::getGuildChat(const std::string&, const std::string&) {
    notBuilt("GetChatInfoCommand::getGuildChat");
}

void HomeCommandRequests::getPartyChat(const std::string&) { notBuilt("GetChatInfoCommand::getPartyChat"); }

void HomeCommandRequests::getPartyInformationData() { notBuilt("FightMonsterCommand::getPartyInformationData"); }

void HomeCommandRequests::playBackgroundSound() { commands().soundCommand->playBackgroundSound(); }

void HomeCommandRequests::openDatabase(const std::string& fileName) {
    SQLiteManager::getInstance().openDatabase(fileName);
}
