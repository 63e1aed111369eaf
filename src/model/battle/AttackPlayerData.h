// AttackPlayerData: the reply of an attack on another player (respond "0" when it hit); its fields
// are those of PlayerAttackData. The model store holds one, refilled by every attack reply.
// Main thread only.
#pragma once
#include "model/battle/PlayerAttackData.h"

class AttackPlayerData : public PlayerAttackData {
  public:
    static constexpr const char* GET_ATTACK_PLAYER_DATA_COMPLETE = "getAttackPlayerDataComplete";
};
