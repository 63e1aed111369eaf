// UpgradeItemData: the blacksmith's upgrade offer for one item: the cost and chance of a socket, a level
// upgrade and a quality upgrade, and the items the two upgrades yield (template id "00000" where the
// item has none). The model store keeps one per item id for the whole run. Its own fields start as
// empty texts, so a copy from a reply stores them trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Every field of the record's own, in declared order.
// clang-format off
#define UPGRADE_ITEM_FIELDS(F) \
    F(itemId) F(socketMoney) F(socketShard) F(socketDragonBall) F(socketChance) F(levelMoney) F(levelShard) \
    F(levelDragonBall) F(levelChance) F(lvlItemTempId) F(lvlItemDownloadId) F(lvlItemName) F(lvlItemType) \
    F(lvlIndicator) F(lvlGender) F(lvlClass) F(lvlLevel) F(lvlQuality) F(lvlDamage) F(lvlDamageExtra) \
    F(lvlPhyAttackAdd) F(lvlPhyDefAdd) F(lvlMagicAttackAdd) F(lvlMagicDefAdd) F(lvlPhyAttackPercent) \
    F(lvlPhyDefPercent) F(lvlMagicAttackPercent) F(lvlMagicDefPercent) F(lvlXpPercent) F(lvlHpPercent) \
    F(lvlCritical) F(lvlPriceGameBuy) F(lvlPriceGameSell) F(qualityMoney) F(qualityShard) \
    F(qualityDragonBall) F(qualityChance) F(qualityItemTempId) F(qualityItemDownloadId) F(qualityItemName) \
    F(qualityItemType) F(qualityIndicator) F(qualityGender) F(qualityClass) F(qualityLevel) \
    F(qualityQuality) F(qualityDamage) F(qualityDamageExtra) F(qualityPhyAttackAdd) F(qualityPhyDefAdd) \
    F(qualityMagicAttackAdd) F(qualityMagicDefAdd) F(qualityPhyAttackPercent) F(qualityPhyDefPercent) \
    F(qualityMagicAttackPercent) F(qualityMagicDefPercent) F(qualityXpPercent) F(qualityHpPercent) \
    F(qualityCritical) F(qualityPriceGameBuy) F(qualityPriceGameSell)
// clang-format on

class UpgradeItemData : public BaseQORData {
  public:
#define UPGRADE_ITEM_MEMBER(name) Text name = std::string();
    UPGRADE_ITEM_FIELDS(UPGRADE_ITEM_MEMBER)
#undef UPGRADE_ITEM_MEMBER

    const FieldTable& fieldTable() const override;
};
