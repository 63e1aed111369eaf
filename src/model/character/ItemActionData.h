// ItemActionData: what the use and equip replies share: the character's statistics and current
// health and energy after the action, and the origin of the item on the old client's bag grid
// (originXLoc, originYLoc). UseItemData and EquipItemData build on it. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class ItemActionData : public BaseQORData {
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
    Text originXLoc = std::string();
    Text originYLoc = std::string();

    const FieldTable& fieldTable() const override { return actionFieldTable(); }

protected:
    // The reply head and the fields above; the derived records add theirs on top.
    static const FieldTable& actionFieldTable() {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<ItemActionData>("physicAttackDerived", &ItemActionData::physicAttackDerived),
                ::textField<ItemActionData>("physicDefDerived", &ItemActionData::physicDefDerived),
                ::textField<ItemActionData>("magicAttackDerived", &ItemActionData::magicAttackDerived),
                ::textField<ItemActionData>("magicDefDerived", &ItemActionData::magicDefDerived),
                ::textField<ItemActionData>("criticalDerived", &ItemActionData::criticalDerived),
                ::textField<ItemActionData>("energyDerived", &ItemActionData::energyDerived),
                ::textField<ItemActionData>("hpDerived", &ItemActionData::hpDerived),
                ::textField<ItemActionData>("energyCurrent", &ItemActionData::energyCurrent),
                ::textField<ItemActionData>("hpCurrent", &ItemActionData::hpCurrent),
                ::textField<ItemActionData>("originXLoc", &ItemActionData::originXLoc),
                ::textField<ItemActionData>("originYLoc", &ItemActionData::originYLoc),
            });
        return table;
    }
};
