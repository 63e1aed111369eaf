// CurentBidderForItemData: the reply of an auction's current bidder: what a bid costs now in dragon
// balls, crystals and gold, the seconds left, the item and the highest bidder. Every field starts
// as a single blank, so replies are stored trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Holds the state of bidding on one item as twelve texts and lists them, in declared order, in a
// table shared by all instances. Code that only knows BaseQORData reaches them through the virtual
// fieldTable. A field added as a member needs a table entry too, or table-driven code will not see
// it.
class CurentBidderForItemData : public BaseQORData {
  public:
    Text realmPlayerID = std::string(" ");
    Text itemOwnerRealmPlayerID = std::string(" ");
    Text itemID = std::string(" ");
    // The three costs are dragonBallAsk, crystalAsk and gold; the last has no Ask ending, and
    // BidItemRespondData calls the first two dragonBall and crystals.
    Text dragonBallAsk = std::string(" ");
    Text crystalAsk = std::string(" ");
    Text gold = std::string(" ");
    // A text, not a number: before a reply fills it, std::stoi(" ") would throw, so check for the
    // blank before starting a countdown.
    Text secondToExpiry = std::string(" ");
    Text itemTemplateID = std::string(" ");
    Text itemName = std::string(" ");
    Text currentBidderName = std::string(" ");
    Text totalBidCount = std::string(" ");
    // One of three player ids here, so take care not to mix it up with realmPlayerID or
    // itemOwnerRealmPlayerID.
    Text currentBidderRealmPlayerID = std::string(" ");

    const FieldTable& fieldTable() const override {
        // Made on the first call, with the head's table passed in first.
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<CurentBidderForItemData>("realmPlayerID",
                                                     &CurentBidderForItemData::realmPlayerID),
                ::textField<CurentBidderForItemData>("itemOwnerRealmPlayerID",
                                                     &CurentBidderForItemData::itemOwnerRealmPlayerID),
                ::textField<CurentBidderForItemData>("itemID", &CurentBidderForItemData::itemID),
                ::textField<CurentBidderForItemData>("dragonBallAsk",
                                                     &CurentBidderForItemData::dragonBallAsk),
                ::textField<CurentBidderForItemData>("crystalAsk", &CurentBidderForItemData::crystalAsk),
                ::textField<CurentBidderForItemData>("gold", &CurentBidderForItemData::gold),
                ::textField<CurentBidderForItemData>("secondToExpiry",
                                                     &CurentBidderForItemData::secondToExpiry),
                ::textField<CurentBidderForItemData>("itemTemplateID",
                                                     &CurentBidderForItemData::itemTemplateID),
                ::textField<CurentBidderForItemData>("itemName", &CurentBidderForItemData::itemName),
                ::textField<CurentBidderForItemData>("currentBidderName",
                                                     &CurentBidderForItemData::currentBidderName),
                ::textField<CurentBidderForItemData>("totalBidCount",
                                                     &CurentBidderForItemData::totalBidCount),
                ::textField<CurentBidderForItemData>("currentBidderRealmPlayerID",
                                                     &CurentBidderForItemData::currentBidderRealmPlayerID),
            });
        return table;
    }
};
