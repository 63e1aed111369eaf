// BuyItemRespondData: the reply to a purchase from the merchant. Its fields hold no value until a
// reply is copied in, so each keeps the text exactly as cut (untrimmed). Of the whole reply the
// client reads respond and currentGold. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Every text field, in declared order.
// clang-format off
#define BUY_ITEM_RESPOND_FIELDS(F)                                                                           \
    F(realmID) F(playerID) F(itemID) F(itemTemplateID) F(itemName) F(itemType) F(setIndicator) F(gender)    \
    F(classAllowed) F(level) F(quality) F(baseDame) F(additionalDamage) F(physicalAttackAdd)                 \
    F(physicalDefAdd) F(magicalAttackAdd) F(magicalDefAdd) F(phyAttackPercent) F(physicalDefPercent)         \
    F(magicalAttackPercent) F(magicalDefPercent) F(xpPercent) F(hpPercent) F(criticalPercent) F(quantity)    \
    F(maxQuantity) F(priceGameBuy) F(priceGameSell) F(priceRealBuy) F(priceRealSell) F(tradeIndicator)       \
    F(gem1SlotID) F(gem2SlotID) F(gem3SlotID) F(itemSetName) F(setPhyAttackAdd) F(setPhyDefAdd)              \
    F(setMagicalAttackAdd) F(setMagicalDefAdd) F(setCritical) F(setPhyAttackPer) F(setPhysicalDefPer)        \
    F(setMagicalAttackPer) F(setMagicalDefPer) F(xLoc) F(yLoc) F(currentGold)
// clang-format on

class BuyItemRespondData : public BaseQORData {
  public:
#define BUY_ITEM_RESPOND_MEMBER(name) Text name;
    BUY_ITEM_RESPOND_FIELDS(BUY_ITEM_RESPOND_MEMBER)
#undef BUY_ITEM_RESPOND_MEMBER

    const FieldTable& fieldTable() const override;
};
