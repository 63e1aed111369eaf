// GameRole's profile of another player: the character asked for, from the World, with the stats
// its level and worn items give, its guild (or none), its allies' share and its ten worn templates
// (0 for an empty slot).
#include <cstdio>

#include "standin/BattleTable.h"
#include "standin/CharacterStats.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

std::string num(int64_t v) { return std::to_string(v); }

// Three digits with leading zeros, as the percentages travel.
std::string percent(int64_t v) {
    char buffer[16];
    // Negative values become "000" and larger ones keep their last three digits, so the text is
    // three characters long: 7 gives "007", 1005 gives "005".
    std::snprintf(buffer, sizeof buffer, "%03lld", static_cast<long long>(v < 0 ? 0 : v % 1000));
    return buffer;
}

// The worn-item slot field of the World and the template field of the reply, in the reply's order.
const std::pair<const char*, const char*> PROFILE_SLOTS[] = {
    {"helmId", "helmTmpID"},         {"bodyAmourId", "bodyAmourTmpID"}, {"gaunttletsId", "gauntletsTmpID"},
    {"leggingsId", "leggingsTmpID"}, {"BootsId", "bootsTmpID"},         {"lRingId", "leftRingTmpID"},
    {"rRingId", "rightRingTmpID"},   {"neckLaceId", "necklaceTmpID"},   {"lWeaponId", "leftWeaponTmpID"},
    {"rWeaponId", "rightWeaponTmpID"}};

// These run in the same slot order as PROFILE_SLOTS, from helm to right weapon.
const char* const GEM_FIELDS[] = {"helmGemID",     "bodyAmourGemID", "gauntletsGemID", "leggingGemID",
                                  "bootsGemID",    "leftRingGemID",  "rightRingGemID", "necklaceGemID",
                                  "leftWeaponGemID", "rightWeaponGemID"};

}  // namespace

void GameRole::installProfile(StandinServer& server) {
    server.handle("otherPlayerProfileData", [this](const StandinRequest& r) { return otherPlayerProfile(r); },
                  NAME);
}

// Resolves the target in two steps, World character first and battle opponent second, then builds
// one reply for both kinds. Which kind it was matters again only for the worn templates, where
// opponent decides how a slot is read.
ReplyFields GameRole::otherPlayerProfile(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string target = WireText::trimmed(r.frame.payload);
    // A player id is three characters of realm followed by the character id: "0010000000042"
    // splits into "001" and "0000000042". Text of three characters or fewer has no character part,
    // so it skips the World and goes on to the opponents.
    auto c = target.size() > 3 ? world_.character(target.substr(0, 3), target.substr(3)) : std::nullopt;
    // The battle page's opponents are characters no account signs in with; they wear templates.
    std::optional<BattleTable::Opponent> opponent;
    // The assignment inside the condition runs only when the World had no such character. For a
    // World character opponent therefore stays empty, and the slot loop below relies on that.
    if (!c && (opponent = world_.battle().find(target))) c = opponent->character;
    // The id asked for goes back with the code, unlike the reply for an unknown asker above.
    if (!c) return ReplyFields().set("respond", NOT_FOUND).set("opponentID", target);
    // CharacterStats knows only item ids, so this lookup leads it from the worn item to its
    // template. An item the World does not know yields no template.
    const CharacterStats stats = CharacterStats::of(*c, [this](const std::string& itemId) {
        const auto item = world_.item(itemId);
        return item ? world_.itemTemplate(item->templateId) : std::nullopt;
    });
    auto bonus = [&stats](const char* name) { return stats.bonus(name); };
    // Widened to 64 bits so the products below are computed in that width.
    const int64_t lv = c->level;
    int64_t allyBonus = 0;
    // The allies' share is twice the level of each mate returned: mates of level 10 and 15 give 20
    // + 30 = 50. It is added equally to the four WithAllies values below and to nothing else.
    for (const Character& m : world_.guildMates(c->realmGuildId, c->playerId(), 2)) allyBonus += m.level * 2;

    ReplyFields f;
    // Several values come from the level alone or start from it. At level 12 hireValue is 12 * 150
    // = 1800, goldHireValue is 12 * 400 = 4800, and basicDamageDerived is 5 + 36 = 41 plus the
    // baseDamage bonus of the worn items. A character without a guild gets its realm id followed
    // by five zeros, so realm "001" sends "00100000" and the field is never empty.
    f.set("respond", OK)
        .set("opponentID", c->playerId())
        .set("opponentName", c->name)
        .set("gender", c->gender)
        .set("className", c->className)
        .set("level", num(lv))
        .set("physicalAttackDerived", num(stats.physicAttack))
        .set("physicalDefenseDerived", num(stats.physicDef))
        .set("magicalAttackDerived", num(stats.magicAttack))
        .set("magicalDefenseDerived", num(stats.magicDef))
        .set("criticalDerived", num(stats.critical))
        .set("energyDerived", num(c->energyMax))
        .set("hpDerived", num(c->hpMax))
        .set("percent_Phy_Attack_Base", percent(bonus("physicAttackPercent")))
        .set("percent_Phy_Def_Base", percent(bonus("physicDefPercent")))
        .set("percent_Mag_Attack_Base", percent(bonus("magicAttackPercent")))
        .set("percent_Mag_Def_Base", percent(bonus("magicDefPercent")))
        .set("elitePackIndicator", lv >= 10 ? "Y" : "N")
        .set("blockIndicator", "N")
        .set("numKill", num(c->kills))
        .set("numKilled", num(c->killed))
        .set("realmGuildID", c->realmGuildId.empty() ? c->realmId + "00000" : c->realmGuildId)
        .set("guildName", c->guildName)
        .set("hireValue", num(lv * 150))
        .set("realmHirerID", "")
        .set("hirerName", c->name)
        .set("physicalAttackBTA", num(bonus("physicAttackAdd")))
        .set("physicalDefenseBTA", num(bonus("physicDefAdd")))
        .set("magicalAttackBTA", num(bonus("magicAttackAdd")))
        .set("magicalDefenseBTA", num(bonus("magicDefAdd")))
        .set("criticalBTA", num(bonus("criticalPercent")))
        .set("basicDamageDerived", num(5 + lv * 3 + bonus("baseDamage")))
        .set("xtra_Damage_Derived", num(bonus("additionalDamage")))
        .set("buffer", "")
        .set("honorPoints", num(c->kills * 10))
        .set("physicalAttackDerivedWithAllies", num(stats.physicAttack + allyBonus))
        .set("magicalAttackDerivedWithAllies", num(stats.magicAttack + allyBonus))
        .set("physicalDefenseDerivedWithAllies", num(stats.physicDef + allyBonus))
        .set("magicalDefenseDerivedWithAllies", num(stats.magicDef + allyBonus))
        .set("goldHireValue", num(lv * 400));
    for (const auto& [slot, field] : PROFILE_SLOTS) {
        // An opponent's wear already maps slots to template ids, so the value goes out directly,
        // without an item lookup.
        if (opponent) {
            auto worn = opponent->wear.find(slot);
            f.set(field, worn == opponent->wear.end() ? std::string("0") : worn->second);
            continue;
        }
        // A character's slot holds an item id, and the template has to come from the World's item.
        // The end test comes first because an empty slot has no id to read.
        auto it = c->worn.find(slot);
        const auto item = it == c->worn.end() ? std::nullopt : world_.item(it->second);
        // A worn id the World does not know travels as its own id: the client's picture lookup fails.
        f.set(field, item ? item->templateId : (it == c->worn.end() ? std::string("0") : it->second));
    }
    // Gems are not looked up; the ten fields are sent as "0" whatever the items carry.
    for (const char* gem : GEM_FIELDS) f.set(gem, "0");
    return f;
}

}  // namespace standin
