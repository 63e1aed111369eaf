// PlayerActionData: what every reply of an action on another player carries (attack, cast, special
// attack and steal): the attacker's energy, experience, gold and level after the action and what
// the action earned. Each text field starts as "". The derived records declare their own field
// order; StealPlayerData is this record with its own notification. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class PlayerActionData : public BaseQORData {
  public:
    Text currentEnergy = std::string();
    Text xpReward = std::string();
    Text xpCurrent = std::string();
    Text goldReward = std::string();
    Text goldCurrent = std::string();
    // "Y" when the attacker reached a new level; level is then that level.
    Text hasLevel = std::string();
    Text level = std::string();
    Text energyDerived = std::string();
    Text hpDerived = std::string();
    Text requiredXP = std::string();

    const FieldTable& fieldTable() const override {
        using P = PlayerActionData;
        static const FieldTable table(BaseQORData::headFieldTable(),
                                      {
                                          ::textField<P>("currentEnergy", &P::currentEnergy),
                                          ::textField<P>("xpReward", &P::xpReward),
                                          ::textField<P>("xpCurrent", &P::xpCurrent),
                                          ::textField<P>("goldReward", &P::goldReward),
                                          ::textField<P>("goldCurrent", &P::goldCurrent),
                                          ::textField<P>("hasLevel", &P::hasLevel),
                                          ::textField<P>("level", &P::level),
                                          ::textField<P>("energyDerived", &P::energyDerived),
                                          ::textField<P>("hpDerived", &P::hpDerived),
                                          ::textField<P>("requiredXP", &P::requiredXP),
                                      });
        return table;
    }
};
