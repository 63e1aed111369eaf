// ArenaFightRequests: the calls the arena fight screen makes: the status poll and the turn actions
// (through the fight command), the profile and inventory when the screen leaves (through the
// character command) and the way back to the hunt board's choices after a run (through the game
// command). The default sends them through the command registry; tests record them instead.
// Main thread only.
#pragma once
#include <string>

class ArenaFightRequests {
  public:
    virtual ~ArenaFightRequests() = default;
    // getCombatStatus of the fight command; the reply fills the store's getCombatStatusData.
    virtual void getCombatStatus();
    // Drops a status request in flight (the fight is over or the screen has gone).
    virtual void stopCombatStatus();
    // The attacks: command id, target (an opponent's realm + character id) and power text.
    virtual void physicAttack(const std::string& commandId, const std::string& target,
                              const std::string& power);
    virtual void magicAttack(const std::string& commandId, const std::string& target,
                             const std::string& power);
    // Empty target and power send only the two fight ids (the Druid's special).
    virtual void specialAttack(const std::string& target, const std::string& power);
    virtual void useItem(const std::string& itemTempId);
    virtual void runAway();
    // getProfileAndInventory of the character command.
    virtual void getProfileAndInventory();
    // openHuntSelectionBoard of the game command (nothing happens without a hunt board).
    virtual void openHuntSelectionBoard();
};
