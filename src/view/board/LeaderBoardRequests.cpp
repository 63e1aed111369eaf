/*
 * Hands the leaderboard request to the game command held by MainCommand.
 */
#include "view/board/LeaderBoardRequests.h"

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"

void LeaderBoardRequests::getLeaderBoardData() { MainCommand::getInstance().gameCommand->getLeaderBoardData(); }
