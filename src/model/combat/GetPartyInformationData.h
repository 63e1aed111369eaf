// GetPartyInformationData: the reply of the party-information request: the player's running party
// or fight, with the same fields as the lobby poll (PartyLobbyRecord); on resume partyLeaderId,
// combatId and serverIp become the fight's context, and the fight screen reads the pictures of the
// player rows. One instance lives in the model store. Main thread only.
#pragma once
#include "model/combat/PartyLobbyRecord.h"

class GetPartyInformationData : public PartyLobbyRecord {
  protected:
    const char* replyName() const override { return "getPartyInformationData"; }
};
