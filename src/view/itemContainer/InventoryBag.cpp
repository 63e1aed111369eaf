/*
 * Static rules for bag paging, item type codes and quantity texts, plus edits of the caller's
 * list. Types, ids and counts are compared with their blanks removed, and readCount is the one
 * number parser, used here for the page lock. The list edits skip null entries when matching and
 * leave them in place.
 */
#include "view/itemContainer/InventoryBag.h"

#include <algorithm>

#include "logic/QORLogic.h"
#include "model/character/InventoryItem.h"

int InventoryBag::pageCount(size_t entries) {
    // Rounds up: 101 entries give 11 pages, while 0 to 100 give the minimum of 10. The cap is
    // applied before the cast so that a huge count cannot overflow int.
    const size_t pages = (entries + PAGE_SIZE - 1) / PAGE_SIZE;
    return std::max<int>(MIN_PAGES, static_cast<int>(std::min<size_t>(pages, 1u << 20)));
}

bool InventoryBag::isLockedPage(int page, std::string_view numOfSlots) {
    const int slots = readCount(numOfSlots).value_or(0);
    // page > slots / 10 with the division exact: page * 10 > slots.
    return static_cast<long long>(page) * PAGE_SIZE > slots;
}

int InventoryBag::waitingOnPage(int page, int replyCount) {
    // For a reply of 23 items, pages 1 and 2 give 10, page 3 gives 23 - 20 = 3, and page 4 gives
    // -7, returned as 0.
    const long long left = static_cast<long long>(replyCount) - static_cast<long long>(PAGE_SIZE) * (page - 1);
    if (left <= 0) return 0;
    return static_cast<int>(std::min<long long>(PAGE_SIZE, left));
}

std::string InventoryBag::slotCode(std::string_view itemType) {
    const std::string type = QORLogic::removeWhiteSpace(itemType);
    if (type == "H" || type == "I" || type == "J" || type == "K") return "4";
    if (type == "G") return "2";
    if (type.size() == 1 && type[0] >= 'A' && type[0] <= 'F') return type;
    return {};
}

// Accepts the same letters, A to K, as slotCode; a new type has to be added to both.
std::optional<EquipmentSlot> InventoryBag::refreshedSlot(std::string_view itemType) {
    const std::string type = QORLogic::removeWhiteSpace(itemType);
    if (type.size() != 1) return std::nullopt;
    switch (type[0]) {
        case 'A': return EquipmentSlot::bodyAmour;
        case 'B': return EquipmentSlot::helm;
        case 'C': return EquipmentSlot::gauntlet;
        case 'D': return EquipmentSlot::boots;
        case 'E': return EquipmentSlot::legging;
        case 'F': return EquipmentSlot::neckLace;
        case 'G': return EquipmentSlot::rightRing;
        case 'H':
        case 'I':
        case 'J':
        case 'K': return EquipmentSlot::rightWeapon;
        default: return std::nullopt;
    }
}

std::optional<int> InventoryBag::readCount(std::string_view text) {
    const std::string digits = QORLogic::removeWhiteSpace(text);
    // Nine digits at most, so the largest value, 999999999, fits in an int and the loop cannot
    // overflow. A sign is refused as a non-digit.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

namespace {

std::string padded(int quantity, int low, int high, size_t width) {
    std::string text = std::to_string(std::clamp(quantity, low, high));
    // The inner min keeps the unsigned subtraction from wrapping when the text is wider than the
    // field. For 7 at width 4 it puts three zeros in front: "0007".
    return std::string(width - std::min(width, text.size()), '0') + text;
}

}  // namespace

std::string InventoryBag::saleQuantity(int quantity) { return padded(quantity, 1, MAX_SALE_QUANTITY, 4); }

std::string InventoryBag::purchaseQuantity(int quantity) { return padded(quantity, 1, MAX_PURCHASE_QUANTITY, 2); }

std::optional<size_t> InventoryBag::find(const List& list, std::string_view itemId) {
    const std::string wanted = QORLogic::removeWhiteSpace(itemId);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->trimmed(list[i]->itemId) == wanted) return i;
    }
    return std::nullopt;
}

std::shared_ptr<InventoryItem> InventoryBag::removeFirst(List& list, std::string_view itemId) {
    const auto at = find(list, itemId);
    if (!at) return nullptr;
    // Copied before the erase, so the item outlives its place in the list and can be returned.
    auto removed = list[*at];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
    return removed;
}

InventoryBag::List InventoryBag::removeType(List& list, std::string_view itemType) {
    const std::string type = QORLogic::removeWhiteSpace(itemType);
    List removed;
    List kept;
    for (auto& item : list) {
        if (item && item->trimmed(item->itemType) == type) removed.push_back(item);
        else kept.push_back(item);
    }
    // The swap changes the caller's own list, with the remaining entries in their old order.
    list.swap(kept);
    return removed;
}
