// CollectVaultData: the reply of the vault collection: the gold taken out of the vault, the dragon
// balls and crystals, and the rows of the items added to the bag. Text fields start as the empty
// text (so a copy trims them), arrays absent. The model store holds one; a code of "L" or "H"
// forces the logout. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class CollectVaultData : public BaseQORData {
  public:
    Text gold = std::string();
    Text dragonBall = std::string();
    Text crystal = std::string();
    OptionalFieldList numDragonBall;  // absent until a reply carries the group
    OptionalFieldList numCrystal;     // absent until a reply carries the group

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<CollectVaultData>("gold", &CollectVaultData::gold),
                ::textField<CollectVaultData>("dragonBall", &CollectVaultData::dragonBall),
                ::textField<CollectVaultData>("crystal", &CollectVaultData::crystal),
                ::optionalFieldsField<CollectVaultData>("numDragonBall", &CollectVaultData::numDragonBall),
                ::optionalFieldsField<CollectVaultData>("numCrystal", &CollectVaultData::numCrystal),
            });
        return table;
    }
};
