// BattlePageData: the reply of the battle page of opponents. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class BattlePageData : public BaseQORData {
public:
    static constexpr const char* GET_BATTLE_DATA_COMPLETE = "getBattleDataComplete";

};
