/*
 * Passes the profile, attack, cast and steal requests to the battle command with the player id
 * unchanged. battle() looks the command up again on each call, so no reference to it is kept
 * between requests.
 */
#include "view/board/OtherProfileRequests.h"

#include "control/MainCommand.h"
#include "control/battle/BattleCommand.h"

namespace {
BattleCommand& battle() { return *MainCommand::getInstance().battleCommand; }
}  // namespace

void OtherProfileRequests::getOtherPlayerInfo(const std::string& realmPlayerId) {
    battle().getOtherPlayerInfo(realmPlayerId);
}
void OtherProfileRequests::attackOtherPlayer(const std::string& realmPlayerId) {
    battle().attackOtherPlayer(realmPlayerId);
}
void OtherProfileRequests::castOtherPlayer(const std::string& realmPlayerId) {
    battle().castOtherPlayer(realmPlayerId);
}
void OtherProfileRequests::stealOtherPlayer(const std::string& realmPlayerId) {
    battle().stealOtherPlayer(realmPlayerId);
}
