// GetLobbyInfoData: the reply of the party lobby poll: the lobby's status, monster, count-down,
// combat server (serverIp, the fight's server once a member's lobby starts) and player rows
// (PartyLobbyRecord). One instance lives in the model store and is refilled by every poll.
// Main thread only.
#pragma once
#include "model/combat/PartyLobbyRecord.h"

class GetLobbyInfoData : public PartyLobbyRecord {
  protected:
    const char* replyName() const override { return "getLobbyInfoData"; }
};
