// AuctionItemDetailData: the reply of an auctioned item's details: owner, item, bonuses, prices,
// sockets and set bonuses. Every field starts as a single blank, so what a reply brings is stored
// trimmed and a field the layout leaves out stays " ". Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Holds one auctioned item as 42 texts and describes them in a table that pairs each text name
// with a pointer to its member. Generic code that is given a BaseQORData reaches the fields
// through the virtual fieldTable, without knowing this type. Members and table entries stand in
// the same order, and a new field needs both: a member without an entry compiles but stays
// invisible to whatever works through the table. Since each member holds a value from
// construction, the presence of a value does not show that a reply has arrived.
class AuctionItemDetailData : public BaseQORData {
  public:
    // The blank is a real value: value_or("") on an untouched field gives " ", and empty() on that
    // text is false. A test for a missing text must therefore compare with " " or trim first.
    Text reamlPlayerID = std::string(" ");
    Text itemOwnerRealmPlayerID = std::string(" ");
    Text itemID = std::string(" ");
    Text itemTemplateID = std::string(" ");
    Text itemName = std::string(" ");
    Text itemType = std::string(" ");
    // The order differs between the item records: quality stands before gender here, but after
    // level in AddGemData and BuyItemRespondData. A field list taken over from one of those would
    // put the entries in another order.
    Text quality = std::string(" ");
    Text gender = std::string(" ");
    Text classAllowed = std::string(" ");
    Text level = std::string(" ");
    // The bonuses follow level directly; this record has no damage fields, unlike AddGemData and
    // BuyItemRespondData, so code that shows items from several records cannot expect them here.
    Text physicalAttackAdd = std::string(" ");
    Text physicalDefenseAdd = std::string(" ");
    // Spelled the same way in the table's text. The member name and that text are independent, so
    // renaming the member forces a change of the pointer only, while changing the text changes the
    // name the table gives out.
    Text magiacalAttackAdd = std::string(" ");
    Text magicalDefenseAdd = std::string(" ");
    Text physicalAttackPer = std::string(" ");
    Text physicalDefensePer = std::string(" ");
    Text magicalAttackPer = std::string(" ");
    Text magicalDefensePer = std::string(" ");
    // The short ending Per is used here where BuyItemRespondData and AddGemData write xpPercent,
    // hpPercent and criticalPercent, so a lookup by name cannot be shared between the records
    // without a mapping.
    Text xpPer = std::string(" ");
    Text hpPer = std::string(" ");
    Text criticalPer = std::string(" ");
    // Amounts and prices are kept as texts too. Converting one before a reply has filled it needs
    // a guard: std::stoi(" ") finds no digits and throws std::invalid_argument.
    Text quantity = std::string(" ");
    Text maxQuantity = std::string(" ");
    Text priceGameBuy = std::string(" ");
    // The counterpart in AddGemData is called priceGameBuySell, another name to map when both
    // records feed the same code.
    Text priceGameSell = std::string(" ");
    Text priceRealBuy = std::string(" ");
    Text priceRealSell = std::string(" ");
    Text tradeIndicator = std::string(" ");
    // Ends in ID with a capital D, as in BuyItemRespondData; AddGemData writes gem1SlotId, and an
    // exact comparison of names tells the two apart.
    Text gem1SlotID = std::string(" ");
    Text gem2SlotID = std::string(" ");
    Text gem3SlotID = std::string(" ");
    Text itemSetName = std::string(" ");
    Text setPhyAttackAdd = std::string(" ");
    Text setPhyDefAdd = std::string(" ");
    Text setMagicAttackAdd = std::string(" ");
    Text setMagicDefAdd = std::string(" ");
    Text setCritical = std::string(" ");
    Text setPhysicalAttackPer = std::string(" ");
    Text setPhysicalDefPer = std::string(" ");
    // The ending is a small per, unlike the neighbouring fields, and the table's text repeats it.
    Text setMagicalAttackper = std::string(" ");
    Text setMagicalDefPer = std::string(" ");
    // Stands last, far from the owner's id near the top, and its table entry is last as well.
    Text itemOwnerName = std::string(" ");

    const FieldTable& fieldTable() const override {
        // Built on the first call and shared by all instances afterwards. That works because the
        // entries hold member pointers, which name a field of the class and not of one object. The
        // head's table is passed in ahead of the record's own entries. The leading :: on textField
        // selects the global template whatever names the class inherits.
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<AuctionItemDetailData>("reamlPlayerID", &AuctionItemDetailData::reamlPlayerID),
                ::textField<AuctionItemDetailData>("itemOwnerRealmPlayerID",
                                                   &AuctionItemDetailData::itemOwnerRealmPlayerID),
                ::textField<AuctionItemDetailData>("itemID", &AuctionItemDetailData::itemID),
                ::textField<AuctionItemDetailData>("itemTemplateID", &AuctionItemDetailData::itemTemplateID),
                ::textField<AuctionItemDetailData>("itemName", &AuctionItemDetailData::itemName),
                ::textField<AuctionItemDetailData>("itemType", &AuctionItemDetailData::itemType),
                ::textField<AuctionItemDetailData>("quality", &AuctionItemDetailData::quality),
                ::textField<AuctionItemDetailData>("gender", &AuctionItemDetailData::gender),
                ::textField<AuctionItemDetailData>("classAllowed", &AuctionItemDetailData::classAllowed),
                ::textField<AuctionItemDetailData>("level", &AuctionItemDetailData::level),
                ::textField<AuctionItemDetailData>("physicalAttackAdd",
                                                   &AuctionItemDetailData::physicalAttackAdd),
                ::textField<AuctionItemDetailData>("physicalDefenseAdd",
                                                   &AuctionItemDetailData::physicalDefenseAdd),
                ::textField<AuctionItemDetailData>("magiacalAttackAdd",
                                                   &AuctionItemDetailData::magiacalAttackAdd),
                ::textField<AuctionItemDetailData>("magicalDefenseAdd",
                                                   &AuctionItemDetailData::magicalDefenseAdd),
                ::textField<AuctionItemDetailData>("physicalAttackPer",
                                                   &AuctionItemDetailData::physicalAttackPer),
                ::textField<AuctionItemDetailData>("physicalDefensePer",
                                                   &AuctionItemDetailData::physicalDefensePer),
                ::textField<AuctionItemDetailData>("magicalAttackPer",
                                                   &AuctionItemDetailData::magicalAttackPer),
                ::textField<AuctionItemDetailData>("magicalDefensePer",
                                                   &AuctionItemDetailData::magicalDefensePer),
                ::textField<AuctionItemDetailData>("xpPer", &AuctionItemDetailData::xpPer),
                ::textField<AuctionItemDetailData>("hpPer", &AuctionItemDetailData::hpPer),
                ::textField<AuctionItemDetailData>("criticalPer", &AuctionItemDetailData::criticalPer),
                ::textField<AuctionItemDetailData>("quantity", &AuctionItemDetailData::quantity),
                ::textField<AuctionItemDetailData>("maxQuantity", &AuctionItemDetailData::maxQuantity),
                ::textField<AuctionItemDetailData>("priceGameBuy", &AuctionItemDetailData::priceGameBuy),
                ::textField<AuctionItemDetailData>("priceGameSell", &AuctionItemDetailData::priceGameSell),
                ::textField<AuctionItemDetailData>("priceRealBuy", &AuctionItemDetailData::priceRealBuy),
                ::textField<AuctionItemDetailData>("priceRealSell", &AuctionItemDetailData::priceRealSell),
                ::textField<AuctionItemDetailData>("tradeIndicator", &AuctionItemDetailData::tradeIndicator),
                ::textField<AuctionItemDetailData>("gem1SlotID", &AuctionItemDetailData::gem1SlotID),
                ::textField<AuctionItemDetailData>("gem2SlotID", &AuctionItemDetailData::gem2SlotID),
                ::textField<AuctionItemDetailData>("gem3SlotID", &AuctionItemDetailData::gem3SlotID),
                ::textField<AuctionItemDetailData>("itemSetName", &AuctionItemDetailData::itemSetName),
                ::textField<AuctionItemDetailData>("setPhyAttackAdd",
                                                   &AuctionItemDetailData::setPhyAttackAdd),
                ::textField<AuctionItemDetailData>("setPhyDefAdd", &AuctionItemDetailData::setPhyDefAdd),
                ::textField<AuctionItemDetailData>("setMagicAttackAdd",
                                                   &AuctionItemDetailData::setMagicAttackAdd),
                ::textField<AuctionItemDetailData>("setMagicDefAdd", &AuctionItemDetailData::setMagicDefAdd),
                ::textField<AuctionItemDetailData>("setCritical", &AuctionItemDetailData::setCritical),
                ::textField<AuctionItemDetailData>("setPhysicalAttackPer",
                                                   &AuctionItemDetailData::setPhysicalAttackPer),
                ::textField<AuctionItemDetailData>("setPhysicalDefPer",
                                                   &AuctionItemDetailData::setPhysicalDefPer),
                ::textField<AuctionItemDetailData>("setMagicalAttackper",
                                                   &AuctionItemDetailData::setMagicalAttackper),
                ::textField<AuctionItemDetailData>("setMagicalDefPer",
                                                   &AuctionItemDetailData::setMagicalDefPer),
                ::textField<AuctionItemDetailData>("itemOwnerName", &AuctionItemDetailData::itemOwnerName),
            });
        // The reference stays valid after this record is gone, since the table belongs to the
        // function and not to the object.
        return table;
    }
};
