// SpecialAttackPlayerData: the reply of a special attack on another player (Berserk or BackStab);
// its fields are those of PlayerAttackData. The model store holds one, refilled by every special
// attack reply. Main thread only.
#pragma once
#include "model/battle/PlayerAttackData.h"

class SpecialAttackPlayerData : public PlayerAttackData {
  public:
    static constexpr const char* GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE =
        "getSpecialAttackPlayerDataComplete";
};
