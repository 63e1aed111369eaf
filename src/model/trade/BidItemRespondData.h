// BidItemRespondData: the reply of a bid. No field has an initial value: texts are kept as cut and
// the two groups are absent until a reply carries them. Each group is a list of plain field maps,
// cut at the full width of every field and never trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class BidItemRespondData : public BaseQORData {
  public:
    Text reamPlayerID;
    Text itemOwnerRealmPlayerID;
    Text itemID;
    Text dragonBall;
    Text crystals;
    Text gold;
    OptionalFieldList numOfDragonballItem;
    OptionalFieldList numOfCrystalItem;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<BidItemRespondData>("reamPlayerID", &BidItemRespondData::reamPlayerID),
                ::textField<BidItemRespondData>("itemOwnerRealmPlayerID",
                                                &BidItemRespondData::itemOwnerRealmPlayerID),
                ::textField<BidItemRespondData>("itemID", &BidItemRespondData::itemID),
                ::textField<BidItemRespondData>("dragonBall", &BidItemRespondData::dragonBall),
                ::textField<BidItemRespondData>("crystals", &BidItemRespondData::crystals),
                ::textField<BidItemRespondData>("gold", &BidItemRespondData::gold),
                ::optionalFieldsField<BidItemRespondData>("numOfDragonballItem",
                                                          &BidItemRespondData::numOfDragonballItem),
                ::optionalFieldsField<BidItemRespondData>("numOfCrystalItem",
                                                          &BidItemRespondData::numOfCrystalItem),
            });
        return table;
    }
};
