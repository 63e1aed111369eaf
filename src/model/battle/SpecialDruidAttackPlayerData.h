// SpecialDruidAttackPlayerData: the reply of the Druid's special (a self heal); only respond is
// read. Further fields of the reply are added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class SpecialDruidAttackPlayerData : public BaseQORData {
public:
    static constexpr const char* GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE = "getSpecialDruidAttackPlayerDataComplete";

};
