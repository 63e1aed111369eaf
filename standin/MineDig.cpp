/*
 * Plays one dig on a character's stock: dig checks the conditions, spends the energy, rolls for
 * the outcome and, on success, fills the bag through give and adds experience through gainXp. The
 * random numbers come from the MineTable, so the order of the draws is part of what makes a seeded
 * run repeat.
 */
#include "standin/MineDig.h"

#include <algorithm>

namespace standin {

const ItemTemplate* MineDig::templateOf(const std::string& itemId) const {
    auto item = stock_.items.find(itemId);
    if (item == stock_.items.end()) return nullptr;
    auto t = stock_.templates.find(item->second.templateId);
    return t == stock_.templates.end() ? nullptr : &t->second;
}

MineDig::Pick MineDig::pick() const {
    const Character& c = stock_.character;
    auto worn = c.worn.find(PICK_SLOT);
    // The hand goes first; something else worn there does not end the search, and the bag is still
    // looked through.
    if (worn != c.worn.end()) {
        const ItemTemplate* t = templateOf(worn->second);
        if (t && t->type == PICK_TYPE) return Pick::InHand;
    }
    for (const std::string& itemId : c.bag) {
        const ItemTemplate* t = templateOf(itemId);
        if (t && t->type == PICK_TYPE) return Pick::InBag;
    }
    return Pick::None;
}

MineDig::Outcome MineDig::dig(const std::optional<Mine>& mine) {
    Outcome out;
    Character& c = stock_.character;
    // Clamped before use as an unsigned size, where a negative slot count would become huge.
    const size_t slots = static_cast<size_t>(std::max(0, c.numOfSlots));
    // The first failing check sets the code, and nothing has changed yet. The missing mine must
    // come first, since the later checks read its fields.
    if (!mine || !mine->open) out.code = UNSUCCESSFUL;
    else if (pick() != Pick::InHand) out.code = NO_PICK;
    else if (c.level < mine->baseLevel) out.code = LOW_LEVEL;
    else if (c.energy < mine->energyCost) out.code = NO_ENERGY;
    else if (c.bag.size() >= slots) out.code = NO_SPACE;
    if (!out.code.empty()) return out;

    // Spent before the roll, so a monster or an empty-handed dig costs energy too.
    c.energy -= mine->energyCost;
    const int64_t roll = table_.draw(0, 99);
    // With 10 monster and 30 fail percent, rolls 0 to 9 meet a monster, 10 to 39 fail and 40 to 99
    // succeed. Without fights to open, 0 to 9 fail as well.
    if (roll < mine->monsterPercent && !mine->combatIds.empty()) {
        out.code = MONSTER;
        out.combatId = mine->combatIds[static_cast<size_t>(table_.draw(0, int64_t(mine->combatIds.size()) - 1))];
        return out;
    }
    if (roll < mine->monsterPercent + mine->failPercent) {
        out.code = UNSUCCESSFUL;
        return out;
    }
    out.code = OK;
    std::vector<int> weights;
    for (const auto& find : mine->finds) weights.push_back(find.second);
    const int64_t count = table_.draw(1, mine->maxFinds);
    for (int64_t i = 0; i < count; ++i) {
        Find find;
        // A find that cannot be placed ends the digging; the earlier ones are kept and the code
        // stays OK.
        if (!give(mine->finds[table_.pick(weights)].first, find)) break;
        out.finds.push_back(std::move(find));
    }
    gainXp(table_.draw(mine->xpMin, mine->xpMax), out);
    return out;
}

bool MineDig::give(const std::string& templateId, Find& find) {
    auto t = stock_.templates.find(templateId);
    if (t == stock_.templates.end()) return false;
    Character& c = stock_.character;
    find.name = t->second.name;
    find.templateId = templateId;
    for (const std::string& itemId : c.bag) {
        auto item = stock_.items.find(itemId);
        if (item != stock_.items.end() && item->second.templateId == templateId &&
            item->second.quantity < t->second.maxQuantity) {
            ++item->second.quantity;
            find.itemId = itemId;
            return true;
        }
    }
    // Tested before newItem, so a full bag creates no item.
    if (c.bag.size() >= static_cast<size_t>(std::max(0, c.numOfSlots))) return false;
    find.itemId = stock_.newItem(templateId, 1);
    c.bag.push_back(find.itemId);
    return true;
}

void MineDig::gainXp(int64_t xp, Outcome& out) {
    Character& c = stock_.character;
    out.xp = xp;
    c.xp += xp;
    // One gain can pass several levels. At level 2 with 150 of 200, a gain of 300 makes 450: 200
    // are taken off, level 3 needs 300, and 250 remain.
    while (c.requiredXp > 0 && c.xp >= c.requiredXp) {
        c.xp -= c.requiredXp;
        ++c.level;
        c.requiredXp = int64_t{100} * c.level;
        out.levelUp = true;
    }
    out.level = c.level;
}

}  // namespace standin
