// SpecialAttackPlayerData: the reply of a special attack on another player: respond "0" when it
// hit, the attacker's spirit mode, gold and experience after the action. Further fields of the
// reply are added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class SpecialAttackPlayerData : public BaseQORData {
public:
    static constexpr const char* GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE = "getSpecialAttackPlayerDataComplete";

    Text spiritMode = std::string();
    Text goldCurrent = std::string();
    Text xpCurrent = std::string();
    Text hasLevel = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<SpecialAttackPlayerData>("spiritMode", &SpecialAttackPlayerData::spiritMode),
                ::textField<SpecialAttackPlayerData>("goldCurrent", &SpecialAttackPlayerData::goldCurrent),
                ::textField<SpecialAttackPlayerData>("xpCurrent", &SpecialAttackPlayerData::xpCurrent),
                ::textField<SpecialAttackPlayerData>("hasLevel", &SpecialAttackPlayerData::hasLevel),
            });
        return table;
    }
};
