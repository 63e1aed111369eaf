// LobbyRequests: the calls the party lobby makes: the lobby poll, removing a member, abandoning the
// party (through the fight command), the leader's engage and the way back to the hunt board's
// choices (through the game command). The default sends them through the command registry; tests
// record them instead. Main thread only.
#pragma once
#include <string>

class LobbyRequests {
public:
    virtual ~LobbyRequests() = default;
    // getLobbyInfo of the fight command; the reply fills the store's getLobbyInfoData.
    virtual void getLobbyInfo();
    // kickPlayerFromLobby of the fight command; the reply fills the store's kickPlayerData.
    virtual void kickPlayerFromLobby(const std::string& playerId);
    // abadonParty of the fight command; the reply fills the store's abadonPartyData.
    virtual void abadonParty();
    // getEngageMonsterDataByID of the game command: the leader starts the party's fight.
    virtual void getEngageMonsterDataByID(const std::string& combatId);
    // openHuntSelectionBoard of the game command (nothing happens without a hunt board).
    virtual void openHuntSelectionBoard();
};
