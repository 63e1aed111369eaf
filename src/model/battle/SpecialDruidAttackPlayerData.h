// SpecialDruidAttackPlayerData: the reply of the Druid's special, a self heal: the Druid's energy
// and HP after it, each starting as "" (currentHP upper-case in this record). Only respond is
// read. The model store holds one, refilled by every reply. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class SpecialDruidAttackPlayerData : public BaseQORData {
  public:
    static constexpr const char* GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE =
        "getSpecialDruidAttackPlayerDataComplete";

    Text energyDerived = std::string();
    Text hpDerived = std::string();
    Text currentEnergy = std::string();
    Text currentHP = std::string();

    const FieldTable& fieldTable() const override {
        using D = SpecialDruidAttackPlayerData;
        static const FieldTable table(BaseQORData::headFieldTable(),
                                      {
                                          ::textField<D>("energyDerived", &D::energyDerived),
                                          ::textField<D>("hpDerived", &D::hpDerived),
                                          ::textField<D>("currentEnergy", &D::currentEnergy),
                                          ::textField<D>("currentHP", &D::currentHP),
                                      });
        return table;
    }
};
