/*
 * Sums the template stats of worn items by name, then adds the matching sums to values that grow
 * linearly with level.
 */
#include "standin/CharacterStats.h"

namespace standin {

CharacterStats CharacterStats::of(const Character& c, const TemplateOfItem& templateOf) {
    CharacterStats s;
    for (const auto& [slot, itemId] : c.worn) {
        const auto t = templateOf(itemId);
        // An item without a template adds nothing.
        if (!t) continue;
        for (const auto& [name, value] : t->stats) s.bonus_[name] += value;
    }
    const int64_t lv = c.level;
    // At level 10 with items adding 5 and 7, this is 10 + 60 + 12 = 82.
    s.physicAttack = 10 + lv * 6 + s.bonus("physicAttackAdd");
    s.physicDef = 8 + lv * 5 + s.bonus("physicDefAdd");
    s.magicAttack = 10 + lv * 6 + s.bonus("magicAttackAdd");
    s.magicDef = 8 + lv * 5 + s.bonus("magicDefAdd");
    s.critical = 3 + s.bonus("criticalPercent");
    return s;
}

int64_t CharacterStats::bonus(const std::string& name) const {
    auto it = bonus_.find(name);
    return it == bonus_.end() ? 0 : it->second;
}

}  // namespace standin
