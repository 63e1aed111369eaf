// GetVaultInfoData: the reply of the allies' vault information: the dragon balls and crystals
// waiting in the vault, and the bag's counts and gold beside them. Text fields start as the empty
// text (so a copy trims them), arrays absent. The model store holds one; a code of "L" or "H"
// forces the logout. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class GetVaultInfoData : public BaseQORData {
  public:
    Text dragonBall = std::string();
    Text dragonBallInventory = std::string();
    Text crystal = std::string();
    Text crystalInventory = std::string();
    Text gold = std::string();
    Text goldInventory = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetVaultInfoData>("dragonBall", &GetVaultInfoData::dragonBall),
                ::textField<GetVaultInfoData>("dragonBallInventory", &GetVaultInfoData::dragonBallInventory),
                ::textField<GetVaultInfoData>("crystal", &GetVaultInfoData::crystal),
                ::textField<GetVaultInfoData>("crystalInventory", &GetVaultInfoData::crystalInventory),
                ::textField<GetVaultInfoData>("gold", &GetVaultInfoData::gold),
                ::textField<GetVaultInfoData>("goldInventory", &GetVaultInfoData::goldInventory),
            });
        return table;
    }
};
