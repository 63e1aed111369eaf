// SellGameItemData: the reply of the sell request: the gold received (salePrice), the player's gold
// after the sale (currentGold) and the pieces left in the stack (quantity; 0: the stack is gone). Main
// thread only.
#pragma once
#include "model/BaseQORData.h"

class SellGameItemData : public BaseQORData {
public:
    Text realmId = std::string();
    Text playerId = std::string();
    Text salePrice = std::string();
    Text currentGold = std::string();
    Text itemId = std::string();
    Text quantity = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<SellGameItemData>("realmId", &SellGameItemData::realmId),
                ::textField<SellGameItemData>("playerId", &SellGameItemData::playerId),
                ::textField<SellGameItemData>("salePrice", &SellGameItemData::salePrice),
                ::textField<SellGameItemData>("currentGold", &SellGameItemData::currentGold),
                ::textField<SellGameItemData>("itemId", &SellGameItemData::itemId),
                ::textField<SellGameItemData>("quantity", &SellGameItemData::quantity),
            });
        return table;
    }
};
