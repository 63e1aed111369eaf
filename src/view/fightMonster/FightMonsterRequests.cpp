/*
 * Forwards the fight screen's requests to the fight, character and game commands of the
 * MainCommand registry. It keeps no state: the command is looked up again on each call, and
 * replies do not come back through here, since the forwarding calls hand back nothing except
 * statusPending().
 */
#include "view/fightMonster/FightMonsterRequests.h"

#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/fightMonster/FightMonsterCommand.h"
#include "control/game/GameCommand.h"

namespace {

// The registry must already hold its fight command when a request is made, because the pointer is
// dereferenced directly.
FightMonsterCommand& fight() { return *MainCommand::getInstance().fightMonsterCommand; }

}  // namespace

void FightMonsterRequests::getCombatStatus() { fight().getCombatStatus(); }
void FightMonsterRequests::stopCombatStatus() { fight().stopCombatStatus(); }
bool FightMonsterRequests::statusPending() const { return fight().statusPending(); }
void FightMonsterRequests::physicAttack() { fight().physicAttack(); }
void FightMonsterRequests::magicAttack() { fight().magicAttack(); }
void FightMonsterRequests::specialAttack() { fight().specialAttack(); }
void FightMonsterRequests::useItem(const std::string& itemTempId) { fight().useItem(itemTempId); }
void FightMonsterRequests::runAway() { fight().runAway(); }
void FightMonsterRequests::getProfileAndInventory() {
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
}
void FightMonsterRequests::openHuntSelectionBoard() { MainCommand::getInstance().gameCommand->openHuntSelectionBoard(); }
void FightMonsterRequests::getHomeInfo() { MainCommand::getInstance().gameCommand->getHomeInfo(); }
