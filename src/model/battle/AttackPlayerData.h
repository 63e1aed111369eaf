// AttackPlayerData: the reply of an attack on another player: respond "0" when it hit, the
// attacker's spirit mode, gold and experience after the action. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class AttackPlayerData : public BaseQORData {
public:
    static constexpr const char* GET_ATTACK_PLAYER_DATA_COMPLETE = "getAttackPlayerDataComplete";

    Text spiritMode = std::string();
    Text goldCurrent = std::string();
    Text xpCurrent = std::string();
    Text hasLevel = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<AttackPlayerData>("spiritMode", &AttackPlayerData::spiritMode),
                ::textField<AttackPlayerData>("goldCurrent", &AttackPlayerData::goldCurrent),
                ::textField<AttackPlayerData>("xpCurrent", &AttackPlayerData::xpCurrent),
                ::textField<AttackPlayerData>("hasLevel", &AttackPlayerData::hasLevel),
            });
        return table;
    }
};
