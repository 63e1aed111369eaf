// CurrentBidsData: the reply of the auctions the player has bid on: numItems1, auction rows of the
// listing shape, and an identity. No initial values: both are absent until a reply sets them. Each
// group is a list of plain field maps, cut at the full width of every field and never trimmed. Main
// thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class CurrentBidsData : public BaseQORData {
  public:
    OptionalFieldList numItems1;
    Text realmPlayerID;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<CurrentBidsData>("numItems1", &CurrentBidsData::numItems1),
                ::textField<CurrentBidsData>("realmPlayerID", &CurrentBidsData::realmPlayerID),
            });
        return table;
    }
};
