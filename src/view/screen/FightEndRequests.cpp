#include "view/screen/FightEndRequests.h"

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "model/MainData.h"

void FightEndRequests::getHomeInfo() { MainCommand::getInstance().gameCommand->getHomeInfo(); }

void FightEndRequests::openHuntSelectionBoard() { MainData::getInstance().raise(OPEN_HUNT_SELECTION_BOARD); }
