// AddGemData: the reply to setting a gem into a socket or replacing the gem in one (the model
// store holds one record for each of the two requests): balances after the request, the item's old
// and new id and the resulting item with its gem slots. Its own fields start as empty texts, so a
// copy from a reply stores them trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Every field of the record's own, in declared order.
// clang-format off
#define ADD_GEM_FIELDS(F) \
    F(realmId) F(playerId) F(currentGold) F(currentShard) F(currentDragonBall) F(oldItemId) F(newItemId) \
    F(newItemTempId) F(newItemName) F(itemType) F(indicator) F(gender) F(classAllowed) F(level) F(quality) \
    F(baseDam) F(addDam) F(phyAttAdd) F(phyDefAdd) F(magicAttAdd) F(magicDefAdd) F(phyAttPercent) \
    F(phyDefPercent) F(magicAttPercent) F(magicDefPercent) F(xpPercent) F(hpPercent) F(criticalPercent) \
    F(quantity) F(maxQuantity) F(priceGameBuy) F(priceGameBuySell) F(priceRealBuy) F(priceRealSell) \
    F(tradeIndicator) F(gem1SlotId) F(gem2SlotId) F(gem3SlotId) F(itemSetName) F(setPhyAttAdd) \
    F(setPhyDefAdd) F(setMagicAttAdd) F(setMagicDefAdd) F(setCritical) F(setPhyAttPercent) \
    F(setPhyDefPercent) F(setMagicAttPercent) F(setMagicDefPercent)
// clang-format on

class AddGemData : public BaseQORData {
  public:
#define ADD_GEM_MEMBER(name) Text name = std::string();
    ADD_GEM_FIELDS(ADD_GEM_MEMBER)
#undef ADD_GEM_MEMBER

    const FieldTable& fieldTable() const override;
};
