// EquipItemData: the reply of the equip and unequip requests: the character's statistics afterwards
// and toItemId, the item that went into the bag (the one the slot held before an equip, "000000000"
// for an empty slot; the item taken off after an unequip). Main thread only.
#pragma once
#include "model/BaseQORData.h"

class EquipItemData : public BaseQORData {
public:
    Text physicAttackDerived = std::string();
    Text physicDefDerived = std::string();
    Text magicAttackDerived = std::string();
    Text magicDefDerived = std::string();
    Text criticalDerived = std::string();
    Text energyDerived = std::string();
    Text hpDerived = std::string();
    Text energyCurrent = std::string();
    Text hpCurrent = std::string();
    Text toItemId = std::string();
    Text originXLoc = std::string();
    Text originYLoc = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<EquipItemData>("physicAttackDerived", &EquipItemData::physicAttackDerived),
                ::textField<EquipItemData>("physicDefDerived", &EquipItemData::physicDefDerived),
                ::textField<EquipItemData>("magicAttackDerived", &EquipItemData::magicAttackDerived),
                ::textField<EquipItemData>("magicDefDerived", &EquipItemData::magicDefDerived),
                ::textField<EquipItemData>("criticalDerived", &EquipItemData::criticalDerived),
                ::textField<EquipItemData>("energyDerived", &EquipItemData::energyDerived),
                ::textField<EquipItemData>("hpDerived", &EquipItemData::hpDerived),
                ::textField<EquipItemData>("energyCurrent", &EquipItemData::energyCurrent),
                ::textField<EquipItemData>("hpCurrent", &EquipItemData::hpCurrent),
                ::textField<EquipItemData>("toItemId", &EquipItemData::toItemId),
                ::textField<EquipItemData>("originXLoc", &EquipItemData::originXLoc),
                ::textField<EquipItemData>("originYLoc", &EquipItemData::originYLoc),
            });
        return table;
    }
};
