// ListingAHItemData: the reply of an auction listing or search: four groups of auction rows (the
// home page shows numItems2 to numItems4) and an identity. No field has an initial value, so every
// text is kept as cut from the reply and every group is absent until a reply carries it. Each group
// is a list of plain field maps, cut at the full width of every field and never trimmed. Main
// thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class ListingAHItemData : public BaseQORData {
  public:
    OptionalFieldList numItems1;
    OptionalFieldList numItems2;
    OptionalFieldList numItems3;
    OptionalFieldList numItems4;
    Text realmPlayerID;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<ListingAHItemData>("numItems1", &ListingAHItemData::numItems1),
                ::optionalFieldsField<ListingAHItemData>("numItems2", &ListingAHItemData::numItems2),
                ::optionalFieldsField<ListingAHItemData>("numItems3", &ListingAHItemData::numItems3),
                ::optionalFieldsField<ListingAHItemData>("numItems4", &ListingAHItemData::numItems4),
                ::textField<ListingAHItemData>("realmPlayerID", &ListingAHItemData::realmPlayerID),
            });
        return table;
    }
};
