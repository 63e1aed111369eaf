// UpgradeItemRespondData: the reply to a level, quality or socket upgrade: the player's balances after the
// request (present on a refusal too), the item's old and new id and the resulting item. Its own
// fields start as empty texts, so a copy from a reply stores them trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Every field of the record's own, in declared order.
// clang-format off
#define UPGRADE_ITEM_RESPOND_FIELDS(F) \
    F(realmId) F(playerId) F(currentGold) F(crystalItemId) F(currentCrystal) F(dragonBallItemId) \
    F(currentDragonBall) F(oldItemId) F(newItemId) F(newItemTempId) F(newItemName) F(itemType) F(indicator) \
    F(gender) F(classAllowed) F(level) F(quality) F(baseDamage) F(addDamage) F(phyAttAdd) F(phyDefAdd) \
    F(magicAttAdd) F(magicDefAdd) F(phyAttPercent) F(phyDefPercent) F(magicAttPercent) F(magicDefPercent) \
    F(xpPercent) F(hpPercent) F(criticalPercent) F(quantity) F(maxQuantity) F(priceGameBuy) F(priceGameSell) \
    F(priceRealBuy) F(priceRealSell) F(tradeIndicator) F(gem1SlotId) F(gem2SlotId) F(gem3SlotId) \
    F(itemSetName) F(setPhyAttAdd) F(setPhyDefAdd) F(setMagicAttAdd) F(setMagicDefAdd) F(setCritical) \
    F(setPhyAttPercent) F(setPhyDefPercent) F(setMagicAttPercent) F(setMagicDefPercent) F(xLoc) F(yLoc)
// clang-format on

class UpgradeItemRespondData : public BaseQORData {
  public:
#define UPGRADE_ITEM_RESPOND_MEMBER(name) Text name = std::string();
    UPGRADE_ITEM_RESPOND_FIELDS(UPGRADE_ITEM_RESPOND_MEMBER)
#undef UPGRADE_ITEM_RESPOND_MEMBER

    const FieldTable& fieldTable() const override;
};
