/*
 * Forwards each arena request unchanged to the arena command of the MainCommand registry and holds
 * no state; answers do not come back through these calls.
 */
#include "view/screen/ArenaRequests.h"

#include "control/MainCommand.h"
#include "control/arena/ArenaCommand.h"

namespace {
// Looks the command up anew on each call, so arenaCommand must be set in the registry before the
// first request is sent.
ArenaCommand& command() { return *MainCommand::getInstance().arenaCommand; }
}  // namespace

void ArenaRequests::getLobbyArenaInfo() { command().getLobbyArenaInfo(); }
void ArenaRequests::readyUncheckArena(const std::string& flag) { command().readyUncheckArena(flag); }
void ArenaRequests::startArena(const std::string& combatId) { command().startArena(combatId); }
void ArenaRequests::kickFromArena(const std::string& realmPlayerId) { command().kickFromArena(realmPlayerId); }
void ArenaRequests::abadonArena() { command().abadonArena(); }
void ArenaRequests::getArenaList() { command().getArenaList(); }
void ArenaRequests::joinArena(const std::string& leaderId, const std::string& combatId) {
    command().joinArena(leaderId, combatId);
}
void ArenaRequests::createArena(int64_t dragonBalls, int64_t crystals, int64_t gold, const std::string& classLetter) {
    command().createArena(dragonBalls, crystals, gold, classLetter);
}
