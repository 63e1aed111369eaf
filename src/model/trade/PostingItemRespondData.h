// PostingItemRespondData: the reply of posting an item. The three texts start empty and are stored
// trimmed; the two groups are absent until a reply carries them. Each group is a list of plain
// field maps, cut at the full width of every field and never trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class PostingItemRespondData : public BaseQORData {
  public:
    Text realmPlayerID = std::string();
    Text auctionItemID = std::string();
    Text gold = std::string();
    OptionalFieldList numOfDragonBallItems;
    OptionalFieldList numOfCrystalItem;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<PostingItemRespondData>("realmPlayerID", &PostingItemRespondData::realmPlayerID),
                ::textField<PostingItemRespondData>("auctionItemID", &PostingItemRespondData::auctionItemID),
                ::textField<PostingItemRespondData>("gold", &PostingItemRespondData::gold),
                ::optionalFieldsField<PostingItemRespondData>("numOfDragonBallItems",
                                                              &PostingItemRespondData::numOfDragonBallItems),
                ::optionalFieldsField<PostingItemRespondData>("numOfCrystalItem",
                                                              &PostingItemRespondData::numOfCrystalItem),
            });
        return table;
    }
};
