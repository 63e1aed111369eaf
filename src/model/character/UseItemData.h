// UseItemData: the reply of the use-item request: the character's statistics and current health and
// energy after the use, the item used and the pieces left. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class UseItemData : public BaseQORData {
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
    Text itemId = std::string();
    Text originXLoc = std::string();
    Text originYLoc = std::string();
    Text quantity = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<UseItemData>("physicAttackDerived", &UseItemData::physicAttackDerived),
                ::textField<UseItemData>("physicDefDerived", &UseItemData::physicDefDerived),
                ::textField<UseItemData>("magicAttackDerived", &UseItemData::magicAttackDerived),
                ::textField<UseItemData>("magicDefDerived", &UseItemData::magicDefDerived),
                ::textField<UseItemData>("criticalDerived", &UseItemData::criticalDerived),
                ::textField<UseItemData>("energyDerived", &UseItemData::energyDerived),
                ::textField<UseItemData>("hpDerived", &UseItemData::hpDerived),
                ::textField<UseItemData>("energyCurrent", &UseItemData::energyCurrent),
                ::textField<UseItemData>("hpCurrent", &UseItemData::hpCurrent),
                ::textField<UseItemData>("itemId", &UseItemData::itemId),
                ::textField<UseItemData>("originXLoc", &UseItemData::originXLoc),
                ::textField<UseItemData>("originYLoc", &UseItemData::originYLoc),
                ::textField<UseItemData>("quantity", &UseItemData::quantity),
            });
        return table;
    }
};
