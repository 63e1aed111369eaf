// GameRole: the stand-in game server of the home hub: the character summary and the recovery poll
// (GameRoleHome.cpp), the profile and bag and the item detail and download-id requests
// (GameRoleItems.cpp), the item actions (GameRoleItemActions.cpp), the player search by name
// (GameRoleSearch.cpp), the mines list and dig (GameRoleMines.cpp) and the hunt list, monster
// details and engage requests (GameRoleHunt.cpp), answered from the World. Each handler answers one
// dataConfig entry; unknown players get "1". Safe from any thread (the World locks).
#pragma once
#include <string>

#include "standin/StandinServer.h"
#include "standin/World.h"

namespace standin {

class GameRole {
public:
    static constexpr const char* NAME = "GameRole";
    static constexpr const char* OK = "0";
    // The player, item or template asked for does not exist.
    static constexpr const char* NOT_FOUND = "1";
    // A player search that found no character of that name.
    static constexpr const char* NO_SUCH_PLAYER = "9";

    explicit GameRole(World& world) : world_(world) {}

    // Registers the handlers of the entries the server's document has.
    void install(StandinServer& server);

    // The handlers (public for tests).
    ReplyFields homeData(const StandinRequest& r);
    ReplyFields recoveryData(const StandinRequest& r);
    ReplyFields profileAndInventory(const StandinRequest& r);
    ReplyFields itemDetail(const StandinRequest& r);
    ReplyFields downloadId(const StandinRequest& r);
    ReplyFields searchPlayer(const StandinRequest& r);
    // The item actions (GameRoleItemActions.cpp).
    ReplyFields useItem(const StandinRequest& r);
    ReplyFields equipItem(const StandinRequest& r);
    ReplyFields sellItem(const StandinRequest& r);
    ReplyFields discardItems(const StandinRequest& r);
    // The mines (GameRoleMines.cpp).
    ReplyFields minesList(const StandinRequest& r);
    ReplyFields dig(const StandinRequest& r);
    // The hunt (GameRoleHunt.cpp); combatHost is the combat server named in an engaged fight.
    ReplyFields huntList(const StandinRequest& r);
    ReplyFields monsterInfo(const StandinRequest& r);
    ReplyFields engageMonster(const StandinRequest& r, const std::string& combatHost);

private:
    void installHome(StandinServer& server);
    void installItems(StandinServer& server);
    void installSearch(StandinServer& server);
    void installItemActions(StandinServer& server);
    void installMines(StandinServer& server);
    void installHunt(StandinServer& server);

    World& world_;
};

}  // namespace standin
