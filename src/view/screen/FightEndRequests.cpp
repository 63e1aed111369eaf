/*
 * Forwards both calls to the game command, looked up in the command registry at each call.
 */
#include "view/screen/FightEndRequests.h"

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"

void FightEndRequests::getHomeInfo() { MainCommand::getInstance().gameCommand->getHomeInfo(); }

void FightEndRequests::openHuntSelectionBoard() { MainCommand::getInstance().gameCommand->openHuntSelectionBoard(); }
