// CollectUnlockItemRespond: the reply of collecting an unlocked vault entry. Both texts start empty
// and are stored trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class CollectUnlockItemRespond : public BaseQORData {
  public:
    Text reamlmPlayerID = std::string();
    Text itemID = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<CollectUnlockItemRespond>("reamlmPlayerID",
                                                      &CollectUnlockItemRespond::reamlmPlayerID),
                ::textField<CollectUnlockItemRespond>("itemID", &CollectUnlockItemRespond::itemID),
            });
        return table;
    }
};
