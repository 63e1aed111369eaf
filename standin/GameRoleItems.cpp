// GameRole's profile and bag, item detail and download-id requests.
#include <map>

#include "standin/CharacterStats.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

// The profile's names of the worn slots, by the summary's names.
const std::map<std::string, std::string>& profileSlotNames() {
    // The left name is the key into the character's worn map, the right one the field in the
    // profile reply. The spellings differ for some slots, as in "gaunttletsId" to "gauntletId",
    // and must be kept exactly: a left name that matches no key makes the slot look empty. The map
    // is built on the first call and then shared.
    static const std::map<std::string, std::string> names = {
        {"helmId", "helmId"},         {"bodyAmourId", "bodyAmourId"}, {"gaunttletsId", "gauntletId"},
        {"leggingsId", "leggingId"},  {"BootsId", "bootsId"},         {"lRingId", "leftRingId"},
        {"rRingId", "rightRingId"},   {"neckLaceId", "neckLaceId"},   {"lWeaponId", "leftWeaponId"},
        {"rWeaponId", "rightWeaponId"}};
    return names;
}

std::string num(int64_t v) { return std::to_string(v); }

}  // namespace

// The first handler lists the bag by item id and template id; the other two look up a single item
// or template named in the payload.
void GameRole::installItems(StandinServer& server) {
    server.handle("profileAndInventoryData", [this](const StandinRequest& r) { return profileAndInventory(r); },
                  NAME);
    server.handle("getTempItemId", [this](const StandinRequest& r) { return itemDetail(r); }, NAME);
    server.handle("getDownloadItemId", [this](const StandinRequest& r) { return downloadId(r); }, NAME);
}

// Combines the character's stored figures, the stats worked out by CharacterStats, and the guild
// mates' levels into one reply, followed by the worn slots and two row groups, the bag and the
// allies.
ReplyFields GameRole::profileAndInventory(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    // The worn items' bonuses on top of what the level gives.
    const CharacterStats stats = CharacterStats::of(*c, [this](const std::string& itemId) {
        // A worn id leads to an item, and the item's templateId to the template that holds the
        // stats. If either is missing the lookup gives nullopt.
        const auto item = world_.item(itemId);
        return item ? world_.itemTemplate(item->templateId) : std::nullopt;
    });
    auto bonus = [&stats](const char* name) { return stats.bonus(name); };
    const int64_t lv = c->level;
    const int64_t pAtt = stats.physicAttack;
    const int64_t pDef = stats.physicDef;
    const int64_t mAtt = stats.magicAttack;
    const int64_t mDef = stats.magicDef;
    // The same mates feed both the ally bonus and the ally rows at the end, so the figures and the
    // list agree.
    const auto mates = world_.guildMates(c->realmGuildId, c->playerId(), 2);
    int64_t allyBonus = 0;
    // Each mate adds twice its level: mates of level 10 and 15 give 20 + 30 = 50, which is added
    // to all four WithAllies figures. Without mates those equal the Derived ones.
    for (const Character& m : mates) allyBonus += m.level * 2;

    ReplyFields f;
    // Several figures come straight from the level. At level 10, hireValue is 1500, goldHireValue
    // 4000, basicDamageDerived 5 + 30 = 35 plus the baseDamage bonus, and elitePackIndicator turns
    // to "Y". The BTA and percent fields carry the bonuses alone, by the stat names itemDetail
    // also uses.
    f.set("respond", OK)
        .set("pCharName", c->name)
        .set("gender", c->gender)
        .set("className", c->className)
        .set("level", num(lv))
        .set("physicAttackDerived", num(pAtt))
        .set("physicDefDerived", num(pDef))
        .set("magicAttackDerived", num(mAtt))
        .set("magicDefDerived", num(mDef))
        .set("criticalDerived", num(stats.critical))
        .set("energyDerived", num(c->energyMax))
        .set("hpDerived", num(c->hpMax))
        .set("energyCurrent", num(c->energy))
        .set("hpCurrent", num(c->hp))
        .set("xp", num(c->xp))
        .set("gold", num(c->gold))
        .set("numKill", num(c->kills))
        .set("numKilled", num(c->killed))
        .set("realmGuildId", c->realmGuildId)
        .set("guildName", c->guildName)
        .set("numOfSlots", num(c->numOfSlots))
        .set("hireValue", num(lv * 150))
        .set("hirePointsTemp", "0")
        .set("hirerId", "")
        .set("hirerName", "")
        .set("physicAttackBTA", num(bonus("physicAttackAdd")))
        .set("physicDefenseBTA", num(bonus("physicDefAdd")))
        .set("magicAttackBTA", num(bonus("magicAttackAdd")))
        .set("magicDefBTA", num(bonus("magicDefAdd")))
        .set("criticalBTA", num(bonus("criticalPercent")))
        .set("basicDamageDerived", num(5 + lv * 3 + bonus("baseDamage")))
        .set("xtraDamageDerived", num(bonus("additionalDamage")))
        .set("percentPhysicAttackBase", num(bonus("physicAttackPercent")))
        .set("percentPhysicDefBase", num(bonus("physicDefPercent")))
        .set("percentMagicAttackBase", num(bonus("magicAttackPercent")))
        .set("percentMagicDefBase", num(bonus("magicDefPercent")))
        .set("elitePackIndicator", lv >= 10 ? "Y" : "N")
        .set("voices", "0")
        .set("buffer", "")
        .set("honorPoints", num(c->kills * 10))
        .set("requiredXP", num(c->requiredXp))
        .set("phyAttWithAllies", num(pAtt + allyBonus))
        .set("phyDefWithAllies", num(pDef + allyBonus))
        .set("magAttWithAllies", num(mAtt + allyBonus))
        .set("magDefWithAllies", num(mDef + allyBonus))
        .set("goldHireValue", num(lv * 400));
    // Every slot is sent, an empty one as nine zeros, as in homeData.
    for (const auto& [home, profile] : profileSlotNames()) {
        auto it = c->worn.find(home);
        f.set(profile, it == c->worn.end() ? "000000000" : it->second);
    }
    // Naming the group creates it, so an empty bag still gives a group with no rows.
    auto& rows = f.groups["numItems"];
    for (const std::string& itemId : c->bag) {
        const auto item = world_.item(itemId);
        // A bag id that no longer leads to an item is skipped, so there can be fewer rows than bag
        // entries.
        if (!item) continue;
        rows.push_back({{"itemId", item->id}, {"itemTempId", item->templateId}, {"itemQuantity", num(item->quantity)}});
    }
    auto& allies = f.groups["numAllies"];
    for (const Character& m : mates) {
        allies.push_back({{"allyId", m.playerId()}, {"allyLevel", num(m.level)}, {"allyClass", m.className}});
    }
    return f;
}

// Takes an item id, not a template id. A missing item and a missing template both end in
// NOT_FOUND, with the asked id sent back.
ReplyFields GameRole::itemDetail(const StandinRequest& r) {
    const std::string itemId = WireText::trimmed(r.frame.payload);
    const auto item = world_.item(itemId);
    const auto t = item ? world_.itemTemplate(item->templateId) : std::nullopt;
    if (!t) return ReplyFields().set("respond", NOT_FOUND).set("itemId", itemId);
    ReplyFields f;
    // Quantity and the first two gem slots belong to the single item; name, type, prices and
    // limits come from its template. The quality goes out twice, under both spellings of the
    // field.
    f.set("respond", OK)
        .set("realmId", r.frame.realmId)
        .set("playerId", r.frame.pCharId)
        .set("itemId", item->id)
        .set("itemTempId", t->id)
        .set("itemName", t->name)
        .set("itemType", t->type)
        .set("quality", t->quality)
        .set("quanlity", t->quality)
        .set("gender", t->gender)
        .set("classAllowed", t->classAllowed)
        .set("level", num(t->level))
        .set("quantity", num(item->quantity))
        .set("maxQuantity", num(t->maxQuantity))
        .set("priceGameBuy", num(t->priceBuy))
        .set("priceGameBuySell", num(t->priceSell))
        .set("priceRealBuy", "0")
        .set("priceRealSell", "0")
        .set("tradeIndicator", "Y")
        .set("gem1SlotId", item->gem1SlotId)
        .set("gem2SlotId", item->gem2SlotId)
        .set("gem3SlotId", "00")
        .set("setIndicator", "N")
        .set("itemDownloadID", t->downloadId());
    // Every stat the layout names, 0 unless the template has it.
    for (const char* stat : {"baseDamage", "additionalDamage", "physicAttackAdd", "physicDefAdd", "magicAttackAdd",
                             "magicDefAdd", "physicAttackPercent", "physicDefPercent", "magicAttackPercent",
                             "magicDefPercent", "XP_Percent", "HP_Percent", "criticalPercent"}) {
        // These names must match the template's stat keys exactly, since a name not found is sent
        // as 0 and not reported.
        auto it = t->stats.find(stat);
        f.set(stat, num(it == t->stats.end() ? 0 : it->second));
    }
    return f;
}

// The payload here is a template id, so the answer does not depend on any item existing. An
// unknown template returns NOT_FOUND with the asked id.
ReplyFields GameRole::downloadId(const StandinRequest& r) {
    const std::string templateId = WireText::trimmed(r.frame.payload);
    const auto t = world_.itemTemplate(templateId);
    if (!t) return ReplyFields().set("respond", NOT_FOUND).set("itemTempId", templateId);
    ReplyFields f;
    f.set("respond", OK)
        .set("itemTempId", t->id)
        .set("itemType", t->type)
        .set("quality", t->quality)
        .set("itemDownloadId", t->downloadId());
    return f;
}

}  // namespace standin
