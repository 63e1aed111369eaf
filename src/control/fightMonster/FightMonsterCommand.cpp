#include "control/fightMonster/FightMonsterCommand.h"

#include "control/OpenOperation.h"

void FightMonsterCommand::getPartyInformationData() { OPEN_OPERATION("FightMonsterCommand::getPartyInformationData"); }
void FightMonsterCommand::createParty(const std::string&) { OPEN_OPERATION("FightMonsterCommand::createParty"); }
void FightMonsterCommand::joinParty(const std::string&) { OPEN_OPERATION("FightMonsterCommand::joinParty"); }
