// CollectLockItemRespond: the reply of collecting a locked vault entry. The texts start empty and
// are stored trimmed; the two groups start as empty lists. Each group is a list of plain field
// maps, cut at the full width of every field and never trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class CollectLockItemRespond : public BaseQORData {
  public:
    Text reamlmPlayerID = std::string();
    Text vaulItemID = std::string();
    Text gold = std::string();
    OptionalFieldList numOfDG = FieldList();
    OptionalFieldList numOfCrystal = FieldList();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<CollectLockItemRespond>("reamlmPlayerID",
                                                    &CollectLockItemRespond::reamlmPlayerID),
                ::textField<CollectLockItemRespond>("vaulItemID", &CollectLockItemRespond::vaulItemID),
                ::textField<CollectLockItemRespond>("gold", &CollectLockItemRespond::gold),
                ::optionalFieldsField<CollectLockItemRespond>("numOfDG", &CollectLockItemRespond::numOfDG),
                ::optionalFieldsField<CollectLockItemRespond>("numOfCrystal",
                                                              &CollectLockItemRespond::numOfCrystal),
            });
        return table;
    }
};
