/*
 * Forwards the arena fight screen's calls, arguments unchanged, to the fight, character and game
 * commands held by the MainCommand singleton. The command is looked up at each call, so this class
 * keeps no state of its own, and nothing is returned to the caller.
 */
#include "view/combatArena/ArenaFightRequests.h"

#include "control/MainCommand.h"

namespace {
// The fight command must be in place before any fight request is made, since the pointer is
// dereferenced here.
FightMonsterCommand& fight() { return *MainCommand::getInstance().fightMonsterCommand; }
}  // namespace

void ArenaFightRequests::getCombatStatus() { fight().getCombatStatus(); }

void ArenaFightRequests::stopCombatStatus() { fight().stopCombatStatus(); }

void ArenaFightRequests::physicAttack(const std::string& commandId, const std::string& target,
                                      const std::string& power) {
    fight().physicAttack(commandId, target, power);
}

void ArenaFightRequests::magicAttack(const std::string& commandId, const std::string& target,
                                     const std::string& power) {
    fight().magicAttack(commandId, target, power);
}

// Unlike the physical and magic attacks, this one carries no command id.
void ArenaFightRequests::specialAttack(const std::string& target, const std::string& power) {
    fight().specialAttack(target, power);
}

void ArenaFightRequests::useItem(const std::string& itemTempId) { fight().useItem(itemTempId); }

void ArenaFightRequests::runAway() { fight().runAway(); }

void ArenaFightRequests::getProfileAndInventory() {
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
}

void ArenaFightRequests::openHuntSelectionBoard() {
    MainCommand::getInstance().gameCommand->openHuntSelectionBoard();
}
