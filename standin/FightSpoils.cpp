/*
 * Applies fight results directly to the character, items and templates of one ItemStock.
 * endFight() writes the closing state, reward() turns experience into levels, and give() and
 * take() keep the bag's list of item ids in step with the item records. The object keeps nothing
 * but the reference, so it can be created for a single call.
 */
#include "standin/FightSpoils.h"

#include <algorithm>

namespace standin {

void FightSpoils::endFight(const Fighter& f, const std::string& killerName, int64_t reviveAt) {
    Character& c = stock_.character;
    c.combatStatus.clear();
    c.hp = std::clamp<int64_t>(f.hp, 0, c.hpMax);
    c.energy = std::clamp<int64_t>(f.energy, 0, c.energyMax);
    if (f.dead) {
        // Comes after the clamped values above, so a fallen character ends at zero hit points
        // whatever the fighter carried.
        c.hp = 0;
        c.dead = true;
        c.killedByName = killerName;
        c.killedById.clear();
        c.reviveAt = reviveAt;
    }
}

bool FightSpoils::reward(int64_t gold, int64_t xp) {
    Character& c = stock_.character;
    c.gold += gold;
    c.xp += xp;
    bool levelUp = false;
    // One reward can bring several levels. At level 1 needing 100, 350 experience leaves 250 at
    // level 2, which needs 200, then 50 at level 3, which needs 300. A requirement of zero or less
    // grants no level.
    while (c.requiredXp > 0 && c.xp >= c.requiredXp) {
        c.xp -= c.requiredXp;
        ++c.level;
        c.requiredXp = int64_t{100} * c.level;
        levelUp = true;
    }
    if (levelUp) c.justLevelledUp = true;
    return levelUp;
}

bool FightSpoils::give(const std::string& templateId, int64_t quantity) {
    auto t = stock_.templates.find(templateId);
    if (t == stock_.templates.end() || quantity <= 0) return false;
    Character& c = stock_.character;
    const int64_t most = std::max(1, t->second.maxQuantity);
    for (const std::string& itemId : c.bag) {
        auto item = stock_.items.find(itemId);
        // A stack is used only if it can take the whole quantity; units are not spread over
        // several stacks.
        if (item != stock_.items.end() && item->second.templateId == templateId &&
            item->second.quantity + quantity <= most) {
            item->second.quantity += quantity;
            return true;
        }
    }
    if (c.bag.size() >= static_cast<size_t>(std::max(0, c.numOfSlots))) return false;
    c.bag.push_back(stock_.newItem(templateId, std::min(quantity, most)));
    return true;
}

bool FightSpoils::take(const std::string& templateId) {
    Character& c = stock_.character;
    for (auto it = c.bag.begin(); it != c.bag.end(); ++it) {
        auto item = stock_.items.find(*it);
        if (item == stock_.items.end() || item->second.templateId != templateId || item->second.quantity <= 0) continue;
        // The last unit removes both the record and its bag entry. Erasing invalidates the
        // iterators, so the method returns straight after.
        if (--item->second.quantity == 0) {
            stock_.items.erase(item);
            c.bag.erase(it);
        }
        return true;
    }
    return false;
}

}  // namespace standin
