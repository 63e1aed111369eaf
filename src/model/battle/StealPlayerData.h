// StealPlayerData: the reply of a theft from another player (respond "0" when it succeeded): the
// ten fields of PlayerActionData; a steal carries no damage and no spirit mode. The model store
// holds one, refilled by every steal reply. Main thread only.
#pragma once
#include "model/battle/PlayerActionData.h"

class StealPlayerData : public PlayerActionData {
  public:
    static constexpr const char* GET_STEAL_PLAYER_DATA_COMPLETE = "getStealPlayerDataComplete";
};
