// BattleRequests: every request the battle page, its rows and the home screen's battle hand-offs
// send, in one place: the battle page list, attack, cast, steal, the two specials, the player
// search, the revival of a dead opponent, and the follow-ups of a result (event log, profile and
// inventory, home data). The default goes to the command registry; tests put a recording one in
// its place with use(). Main thread only.
#pragma once
#include <memory>
#include <string>

class BattleRequests {
public:
    virtual ~BattleRequests() = default;

    // The one in use (the command registry's unless a test installed another).
    static BattleRequests& current();
    // Installs requests (none: back to the command registry's) and returns the one it replaced.
    static std::shared_ptr<BattleRequests> use(std::shared_ptr<BattleRequests> requests);

    virtual void getBattlePageData();
    virtual void attackOtherPlayer(const std::string& realmPlayerId);
    virtual void castOtherPlayer(const std::string& realmPlayerId);
    virtual void stealOtherPlayer(const std::string& realmPlayerId);
    virtual void specialAttackOtherPlayer(const std::string& realmPlayerId, const std::string& letter);
    virtual void specialDruidAttackPlayer();
    // name as typed; the command builds the 30-character field.
    virtual void searchAllyByName(const std::string& name);
    virtual void reviveOpponentInWar(const std::string& realmPlayerId);
    virtual void getMessageList();
    virtual void getProfileAndInventory();
    virtual void getHomeInfo();
};
