// ProfileAndInventoryData: the reply of the profile-and-inventory request. numItems holds the
// inventory rows, one field map per item; it holds no list until a reply carrying the group is
// copied in. Further fields of the reply are added with the feature that reads them. Main thread
// only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class ProfileAndInventoryData : public BaseQORData {
public:
    OptionalFieldList numItems;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<ProfileAndInventoryData>("numItems", &ProfileAndInventoryData::numItems),
            });
        return table;
    }
};
