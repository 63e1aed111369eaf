/*
 * Sets up the game role by handing the same StandinServer to one install step per feature, in a
 * fixed order that starts with home and ends with the auction.
 */
#include "standin/GameRole.h"

namespace standin {

void GameRole::install(StandinServer& server) {
    installHome(server);
    installItems(server);
    installSearch(server);
    installItemActions(server);
    installMines(server);
    installHunt(server);
    installParty(server);
    installLobby(server);
    installMerchant(server);
    installBlacksmith(server);
    installLeaderBoard(server);
    installProfile(server);
    installBattle(server);
    installArena(server);
    installAllies(server);
    installGuild(server);
    installAuction(server);
}

}  // namespace standin
