/*
 * Forwards each call straight to a command held by MainCommand, passing ids on unchanged. Nothing
 * is returned or kept here. The command pointers are used without a null check, so the registry
 * must be filled before the first call.
 */
#include "view/screen/LobbyRequests.h"

#include "control/MainCommand.h"
#include "control/fightMonster/FightMonsterCommand.h"
#include "control/game/GameCommand.h"

void LobbyRequests::getLobbyInfo() { MainCommand::getInstance().fightMonsterCommand->getLobbyInfo(); }

void LobbyRequests::kickPlayerFromLobby(const std::string& playerId) {
    MainCommand::getInstance().fightMonsterCommand->kickPlayerFromLobby(playerId);
}

void LobbyRequests::abadonParty() { MainCommand::getInstance().fightMonsterCommand->abadonParty(); }

void LobbyRequests::getEngageMonsterDataByID(const std::string& combatId) {
    MainCommand::getInstance().gameCommand->getEngageMonsterDataByID(combatId);
}

void LobbyRequests::openHuntSelectionBoard() { MainCommand::getInstance().gameCommand->openHuntSelectionBoard(); }
