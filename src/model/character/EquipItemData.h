// EquipItemData: the reply of the equip and unequip requests: the statistics afterwards
// (ItemActionData) and toItemId, the item that went into the bag (the one the slot held before an
// equip, "000000000" for an empty slot; the item taken off after an unequip). Main thread only.
#pragma once
#include "model/character/ItemActionData.h"

class EquipItemData : public ItemActionData {
public:
    Text toItemId = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(ItemActionData::actionFieldTable(),
                                      {
                                          ::textField<EquipItemData>("toItemId", &EquipItemData::toItemId),
                                      });
        return table;
    }
};
