// PurchaseSocketData: the reply to a socket bought for dragon balls: the item's old and new id, the
// resulting item and the dragon-ball stack after the purchase. Its own fields start as empty texts,
// so a copy from a reply stores them trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Every field of the record's own, in declared order.
// clang-format off
#define PURCHASE_SOCKET_FIELDS(F) \
    F(realmID) F(playerID) F(oldItemID) F(newItemID) F(newItemTempID) F(newItemName) F(itemType) \
    F(indicator) F(gender) F(classAllowed) F(level) F(quality) F(phyAttAdd) F(phyDefAdd) F(magAttAdd) \
    F(magDefAdd) F(phyAttPercent) F(phyDefPercent) F(magAttPercent) F(magDefPercent) F(xpPercent) \
    F(hpPercent) F(critical) F(quantity) F(maxQuantity) F(priceGameBuy) F(priceGameSell) F(priceRealBuy) \
    F(priceRealSell) F(tradeIndicator) F(gem1SlotID) F(gem2SlotID) F(gem3SlotID) F(itemSetName) \
    F(setPhyAttAdd) F(setPhyDefAdd) F(setMagAttAdd) F(setMagDefAdd) F(setCritical) F(setPhyAttPercent) \
    F(setPhyDefPercent) F(setMagAttPercent) F(setMagDefPercent) F(xLoc) F(yLoc) F(numDragonBall) \
    F(dragonBallItemID) F(dragonBallItemQuantity)
// clang-format on

class PurchaseSocketData : public BaseQORData {
  public:
#define PURCHASE_SOCKET_MEMBER(name) Text name = std::string();
    PURCHASE_SOCKET_FIELDS(PURCHASE_SOCKET_MEMBER)
#undef PURCHASE_SOCKET_MEMBER

    const FieldTable& fieldTable() const override;
};
