// GetAHVaultsData: the reply of the auction vault: numItems, the vault rows (vaultID, owner, item,
// quality, quantity and lockIndicator "Y" locked or "N" unlocked), and money, the gold held. No
// initial values: every field is absent until a reply sets it. Each group is a list of plain field
// maps, cut at the full width of every field and never trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class GetAHVaultsData : public BaseQORData {
  public:
    Text reamlmPlayerID;
    OptionalFieldList numItems;
    Text money;
    Text unKown;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetAHVaultsData>("reamlmPlayerID", &GetAHVaultsData::reamlmPlayerID),
                ::optionalFieldsField<GetAHVaultsData>("numItems", &GetAHVaultsData::numItems),
                ::textField<GetAHVaultsData>("money", &GetAHVaultsData::money),
                ::textField<GetAHVaultsData>("unKown", &GetAHVaultsData::unKown),
            });
        return table;
    }
};
