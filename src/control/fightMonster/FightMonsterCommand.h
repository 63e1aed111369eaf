// FightMonsterCommand: the command of the combat and party requests. Creating it has no other
// effect. Main thread only.
#pragma once
#include <string>

class FightMonsterCommand {
public:
    // Asks for the player's running party or fight.
    void getPartyInformationData();
    // Creates a party lobby for the combat id of the store's lobbyData with the 4-character
    // password.
    void createParty(const std::string& password);
    // Joins the party of the store's lobbyData; an empty password travels as 4 blanks.
    void joinParty(const std::string& password = "");
};
