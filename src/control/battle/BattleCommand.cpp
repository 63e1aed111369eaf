#include "control/battle/BattleCommand.h"

#include "control/OpenOperation.h"

void BattleCommand::specialAttackOtherPlayer(const std::string&, const std::string&) { OPEN_OPERATION("BattleCommand::specialAttackOtherPlayer"); }
void BattleCommand::specialDruidAttackPlayer() { OPEN_OPERATION("BattleCommand::specialDruidAttackPlayer"); }
