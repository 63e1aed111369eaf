// StealPlayerData: the reply of a theft from another player: respond "0" when it succeeded, the
// thief's gold and experience after the action. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class StealPlayerData : public BaseQORData {
public:
    static constexpr const char* GET_STEAL_PLAYER_DATA_COMPLETE = "getStealPlayerDataComplete";

    Text goldCurrent = std::string();
    Text xpCurrent = std::string();
    Text hasLevel = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<StealPlayerData>("goldCurrent", &StealPlayerData::goldCurrent),
                ::textField<StealPlayerData>("xpCurrent", &StealPlayerData::xpCurrent),
                ::textField<StealPlayerData>("hasLevel", &StealPlayerData::hasLevel),
            });
        return table;
    }
};
