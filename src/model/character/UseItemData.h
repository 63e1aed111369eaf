// UseItemData: the reply of the use-item request: the statistics after the use (ItemActionData),
// the item used and the pieces left. Main thread only.
#pragma once
#include "model/character/ItemActionData.h"

class UseItemData : public ItemActionData {
public:
    Text itemId = std::string();
    Text quantity = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(ItemActionData::actionFieldTable(),
                                      {
                                          ::textField<UseItemData>("itemId", &UseItemData::itemId),
                                          ::textField<UseItemData>("quantity", &UseItemData::quantity),
                                      });
        return table;
    }
};
