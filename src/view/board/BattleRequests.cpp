/*
 * Forwards each battle request to the matching command in the registry, unless use() has installed
 * a replacement. Callers go through current() each time, so a swap takes effect from the next
 * request on.
 */
#include "view/board/BattleRequests.h"

#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"
#include "control/battle/BattleCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/chat/GetChatInfoCommand.h"
#include "control/game/GameCommand.h"
#include "control/guild/GuildCommand.h"

namespace {

// Holds the installed replacement; an empty pointer means the registry default. Being a
// function-local static, it is created on first use, so it does not depend on the start-up order
// of other files.
std::shared_ptr<BattleRequests>& installed() {
    static std::shared_ptr<BattleRequests> requests;
    return requests;
}

BattleCommand& battle() { return *MainCommand::getInstance().battleCommand; }

}  // namespace

// Returns a plain reference that does not keep a replacement alive, so fetch it anew for each use
// and don't hold it across a call to use().
BattleRequests& BattleRequests::current() {
    static BattleRequests registryRequests;
    auto& requests = installed();
    return requests ? *requests : registryRequests;
}

// The caller owns the returned pointer and can pass it back to restore the earlier state; it is
// empty if the default was in use.
std::shared_ptr<BattleRequests> BattleRequests::use(std::shared_ptr<BattleRequests> requests) {
    auto old = std::move(installed());
    installed() = std::move(requests);
    return old;
}

void BattleRequests::getBattlePageData() { battle().getBattlePageData(); }

void BattleRequests::attackOtherPlayer(const std::string& realmPlayerId) { battle().attackOtherPlayer(realmPlayerId); }

void BattleRequests::castOtherPlayer(const std::string& realmPlayerId) { battle().castOtherPlayer(realmPlayerId); }

void BattleRequests::stealOtherPlayer(const std::string& realmPlayerId) { battle().stealOtherPlayer(realmPlayerId); }

void BattleRequests::specialAttackOtherPlayer(const std::string& realmPlayerId, const std::string& letter) {
    battle().specialAttackOtherPlayer(realmPlayerId, letter);
}

void BattleRequests::specialDruidAttackPlayer() { battle().specialDruidAttackPlayer(); }

void BattleRequests::searchAllyByName(const std::string& name) {
    MainCommand::getInstance().allyCommand->searchAllyByName(name);
}

void BattleRequests::reviveOpponentInWar(const std::string& realmPlayerId) {
    MainCommand::getInstance().guildCommand->reviveOpponentInWar(realmPlayerId);
}

void BattleRequests::getMessageList() { MainCommand::getInstance().getChatInfoCommand->getMessageList(); }

void BattleRequests::getProfileAndInventory() {
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
}

void BattleRequests::getHomeInfo() { MainCommand::getInstance().gameCommand->getHomeInfo(); }
