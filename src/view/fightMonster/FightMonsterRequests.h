// FightMonsterRequests: the calls the monster fight screen makes: the status poll and the turn
// actions through the fight command, the profile and inventory through the character command, and,
// after a successful run, the way back to the hunt board's choices and the character summary
// through the game command. The default sends them through the command registry; tests replace
// the calls they want to record. Main thread only.
#pragma once
#include <string>

class FightMonsterRequests {
public:
    virtual ~FightMonsterRequests() = default;
    // The fight command's status request; its reply fills the store's getCombatStatusData.
    virtual void getCombatStatus();
    // Drops a status request in flight or waiting for its retry (the screen's fight is over).
    virtual void stopCombatStatus();
    // A status request of the fight command is still unanswered (or waits for its retry).
    virtual bool statusPending() const;
    // The three attacks without arguments: the entries' command ids, no target, no power.
    virtual void physicAttack();
    virtual void magicAttack();
    virtual void specialAttack();
    // "FF201" potion, "FF301" dragon ball, "FF300" crystal.
    virtual void useItem(const std::string& itemTempId);
    virtual void runAway();
    // The character command's profile and inventory request.
    virtual void getProfileAndInventory();
    // The game command's way back to the hunt board's choices and its character summary request.
    virtual void openHuntSelectionBoard();
    virtual void getHomeInfo();
};
