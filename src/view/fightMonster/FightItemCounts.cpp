/*
 * Tallies bag rows into three counters picked by template id. Both recount and useOne go through
 * countOf, which returns the counter to change, or null for an id that is not tracked.
 */
#include "view/fightMonster/FightItemCounts.h"

#include <algorithm>
#include <cstdint>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/combat/CombatStatusPayload.h"
#include "view/fightMonster/FightButtons.h"

bool FightItemCounts::recount(const ProfileAndInventoryData* profile) {
    if (!profile || !profile->numItems) return false;
    // Cleared only after the checks above, so a failed recount keeps the old numbers. Rows with
    // the same id add up: 3 and 4 give 7, while 900000000 and 200000000 stop at 1000000000.
    potions_ = dragonBalls_ = crystals_ = 0;
    for (const FieldMap& row : *profile->numItems) {
        int* count = countOf(row.textOr("itemTempId"));
        if (!count) continue;
        // Unreadable numbers read as 0; the sum is kept in 64 bits before it is capped.
        const double quantity =
            std::clamp(CombatStatusPayload::number(row.textOr("itemQuantity")), 0.0, double(MAX_COUNT));
        *count = int(std::min<int64_t>(int64_t(*count) + int64_t(quantity), MAX_COUNT));
    }
    return true;
}

void FightItemCounts::useOne(const std::string& itemTempId) {
    if (int* count = countOf(itemTempId); count && *count > 0) --*count;
}

void FightItemCounts::showOn(FightButtons& buttons) const {
    buttons.showCounts(potions_, dragonBalls_, crystals_);
}

int* FightItemCounts::countOf(const std::string& itemTempId) {
    // White space is stripped before the exact, case-sensitive comparison.
    const std::string id = QORLogic::removeWhiteSpace(itemTempId);
    if (id == POTION) return &potions_;
    if (id == DRAGON_BALL) return &dragonBalls_;
    if (id == CRYSTAL) return &crystals_;
    return nullptr;
}
