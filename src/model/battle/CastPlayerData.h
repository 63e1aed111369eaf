// CastPlayerData: the reply of a spell cast on another player (respond "0" when it hit); its fields
// are those of PlayerAttackData. The model store holds one, refilled by every cast reply.
// Main thread only.
#pragma once
#include "model/battle/PlayerAttackData.h"

class CastPlayerData : public PlayerAttackData {
  public:
    static constexpr const char* GET_CAST_PLAYER_DATA_COMPLETE = "getCastPlayerDataComplete";
};
