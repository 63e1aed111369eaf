/*
 * Carries out one item action on a character's stock and builds the reply from the state it leaves
 * behind. The bag and the worn slots hold only item ids, the items map holds the instance with its
 * quantity, and the template holds type, price and requirements. Wearing or taking off an item
 * moves its id between bag and slot and leaves the instance alone. Using, selling or discarding
 * can end the instance, and then the id must leave the bag too. Checks come before the first
 * change in each action, and their order decides which code is sent when several would fit.
 */
#include "standin/ItemActions.h"

#include <algorithm>

#include "standin/CharacterStats.h"

namespace standin {

namespace {

std::string num(int64_t v) { return std::to_string(v); }

ReplyFields refused(const char* code) { return ReplyFields().set("respond", code); }

// A count of exactly four decimal digits; none otherwise.
std::optional<int64_t> pieceCount(const std::string& text) {
    // Exactly four digits keep stoll from throwing or overflowing. "0012" gives 12, while "12" and
    // "-001" give none.
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoll(text);
}

}  // namespace

// Types A to F are their own slot code, the ring type G maps to "2" and the weapon types H to K
// share "4". The empty result for other types is what equip reads as not wearable.
std::string ItemActions::slotCodeOf(const std::string& itemType) {
    if (itemType.size() != 1) return {};
    const char t = itemType[0];
    if (t >= 'A' && t <= 'F') return itemType;
    if (t == 'G') return "2";
    if (t >= 'H' && t <= 'K') return "4";
    return {};
}

// H to K share one slot, so putting on one weapon replaces whichever of them was worn.
std::string ItemActions::wornSlotOf(const std::string& itemType) {
    static const std::map<std::string, std::string> slots = {
        {"A", "bodyAmourId"}, {"B", "helmId"},     {"C", "gaunttletsId"}, {"D", "BootsId"},
        {"E", "leggingsId"},  {"F", "neckLaceId"}, {"G", "rRingId"},      {"H", "rWeaponId"},
        {"I", "rWeaponId"},   {"J", "rWeaponId"},  {"K", "rWeaponId"}};
    auto it = slots.find(itemType);
    return it == slots.end() ? std::string() : it->second;
}

// Goes from item id to instance to template and gives null when either step finds nothing. The
// pointer refers into the stock's templates, so it stays usable after the item instance is erased.
const ItemTemplate* ItemActions::templateOf(const std::string& itemId) const {
    auto item = stock_.items.find(itemId);
    if (item == stock_.items.end()) return nullptr;
    auto t = stock_.templates.find(item->second.templateId);
    return t == stock_.templates.end() ? nullptr : &t->second;
}

std::optional<size_t> ItemActions::bagIndex(const std::string& itemId) const {
    const auto& bag = stock_.character.bag;
    auto it = std::find(bag.begin(), bag.end(), itemId);
    // An id in the bag without an instance counts as not carried. Callers can therefore use
    // items.at on the same id without it throwing.
    if (it == bag.end() || !stock_.items.count(itemId)) return std::nullopt;
    return static_cast<size_t>(it - bag.begin());
}

std::string ItemActions::wornSlot(const std::string& itemId) const {
    for (const auto& [slot, worn] : stock_.character.worn) {
        if (worn == itemId) return slot;
    }
    return {};
}

// Reads the character as it is now, so it must be called after the change it reports. Attack,
// defence and critical are computed through the templates, while the health and energy figures
// come straight from the character.
ReplyFields ItemActions::statistics(const char* code) const {
    const Character& c = stock_.character;
    const CharacterStats s = CharacterStats::of(c, [this](const std::string& itemId) -> std::optional<ItemTemplate> {
        const ItemTemplate* t = templateOf(itemId);
        return t ? std::optional<ItemTemplate>(*t) : std::nullopt;
    });
    ReplyFields f;
    f.set("respond", code)
        .set("physicAttackDerived", num(s.physicAttack))
        .set("physicDefDerived", num(s.physicDef))
        .set("magicAttackDerived", num(s.magicAttack))
        .set("magicDefDerived", num(s.magicDef))
        .set("criticalDerived", num(s.critical))
        .set("energyDerived", num(c.energyMax))
        .set("hpDerived", num(c.hpMax))
        .set("energyCurrent", num(c.energy))
        .set("hpCurrent", num(c.hp))
        .set("originXLoc", "00")
        .set("originYLoc", "00");
    return f;
}

// The caller must pass a valid bag position. Taking 1 from a stack of 3 returns 2 and leaves the
// bag as it was; taking the last piece removes id and instance and returns 0.
int64_t ItemActions::takePieces(size_t bagPosition, int64_t pieces) {
    auto& bag = stock_.character.bag;
    // Copied, because the bag entry is gone before the id is used to erase the instance.
    const std::string itemId = bag[bagPosition];
    ItemInstance& item = stock_.items.at(itemId);
    item.quantity -= pieces;
    if (item.quantity > 0) return item.quantity;
    bag.erase(bag.begin() + static_cast<long>(bagPosition));
    stock_.items.erase(itemId);
    return 0;
}

ReplyFields ItemActions::use(const std::string& itemId, bool warItems) {
    const auto at = bagIndex(itemId);
    if (!at) return refused(NOT_FOUND);
    const ItemTemplate* t = templateOf(itemId);
    Character& c = stock_.character;
    // A null template makes this false, so t can be used freely after the next check.
    const bool heals = t && (t->id == HEALING_POTION || (warItems && (t->id == CRYSTAL || t->id == DRAGON_BALL)));
    if (!heals || c.dead) return refused(CANNOT_USE);
    if (c.hp >= c.hpMax) return refused(HEALTH_FULL);
    auto heal = t->stats.find("HP_Percent");
    const int64_t percent = heal == t->stats.end() ? 30 : heal->second;
    // A template without HP_Percent heals 30 percent. With hpMax 250 and hp 200 that adds 75 and
    // is capped at 250. With hpMax 3 the division gives 0, so the minimum of 1 applies.
    c.hp = std::min(c.hpMax, c.hp + std::max<int64_t>(1, c.hpMax * percent / 100));
    const int64_t left = takePieces(*at, 1);
    return statistics(OK).set("itemId", itemId).set("quantity", num(left));
}

ReplyFields ItemActions::equip(const std::string& itemId, const std::string& slotCode) {
    if (slotCode == UNEQUIP) return unequip(itemId);
    // Must come before the bag lookup: a worn item is not in the bag and would otherwise be
    // answered with NOT_FOUND.
    if (!wornSlot(itemId).empty()) return refused(ALREADY_WORN);
    const auto at = bagIndex(itemId);
    const ItemTemplate* t = at ? templateOf(itemId) : nullptr;
    if (!t) return refused(NOT_FOUND);
    const std::string code = slotCodeOf(t->type);
    // Goods that are never worn and a slot that does not fit the type get the same code as a
    // missing item.
    if (code.empty() || code != slotCode) return refused(NOT_FOUND);
    Character& c = stock_.character;
    if (c.level < t->level) return refused(LEVEL_TOO_LOW);
    // "A" in classAllowed or gender lets everyone wear the item.
    if (t->classAllowed != "A" && t->classAllowed != c.className) return refused(WRONG_CLASS);
    if (t->gender != "A" && t->gender != c.gender) return refused(WRONG_SEX);
    // The item takes the slot and the one it replaces takes the item's place in the bag.
    const std::string slot = wornSlotOf(t->type);
    auto worn = c.worn.find(slot);
    // The former id is copied before the slot is overwritten, since the next assignment changes
    // the string that worn points to.
    const std::string former = worn == c.worn.end() ? std::string() : worn->second;
    c.worn[slot] = itemId;
    // A swap keeps the bag at its size and a free slot makes it one shorter, so putting an item on
    // needs no check for room.
    if (former.empty()) {
        c.bag.erase(c.bag.begin() + static_cast<long>(*at));
    } else {
        c.bag[*at] = former;
    }
    return statistics(OK).set("toItemId", former.empty() ? NO_ITEM : former);
}

ReplyFields ItemActions::unequip(const std::string& itemId) {
    Character& c = stock_.character;
    const std::string slot = wornSlot(itemId);
    if (slot.empty()) return refused(NOT_FOUND);
    // The max keeps a negative numOfSlots from turning into a huge unsigned number; it counts as a
    // bag without room.
    if (c.bag.size() >= static_cast<size_t>(std::max(0, c.numOfSlots))) return refused(BAG_FULL);
    c.worn.erase(slot);
    c.bag.push_back(itemId);
    return statistics(OK).set("toItemId", itemId);
}

ReplyFields ItemActions::sell(const std::string& itemId, const std::string& quantity) {
    const auto at = bagIndex(itemId);
    const ItemTemplate* t = at ? templateOf(itemId) : nullptr;
    if (!t) return refused(NOT_FOUND);
    const auto pieces = pieceCount(quantity);
    // The count must lie between 1 and the stack's quantity, which keeps takePieces from going
    // below 0.
    if (!pieces || *pieces <= 0 || *pieces > stock_.items.at(itemId).quantity) return refused(NOT_ENOUGH);
    Character& c = stock_.character;
    // The price is per piece, so 12 pieces at 5 add 60 gold.
    const int64_t price = t->priceSell * *pieces;
    c.gold += price;
    const int64_t left = takePieces(*at, *pieces);
    ReplyFields f;
    f.set("respond", OK)
        .set("realmId", c.realmId)
        .set("playerId", c.pCharId)
        .set("salePrice", num(price))
        .set("currentGold", num(c.gold))
        .set("itemId", itemId)
        .set("quantity", num(left));
    return f;
}

ReplyFields ItemActions::discardOre() {
    auto& bag = stock_.character.bag;
    // Runs from the back, so an erase only shifts entries already looked at. The test comes before
    // the decrement, which lets the unsigned index stop at 0 and handles an empty bag.
    for (size_t i = bag.size(); i-- > 0;) {
        const ItemTemplate* t = templateOf(bag[i]);
        if (t && t->type == ORE_TYPE) {
            // The instance goes first because bag[i] is the key; after the bag erase that position
            // holds another id or none. Bag ids without a template are left in place.
            stock_.items.erase(bag[i]);
            bag.erase(bag.begin() + static_cast<long>(i));
        }
    }
    return ReplyFields().set("respond", OK);
}

}  // namespace standin
