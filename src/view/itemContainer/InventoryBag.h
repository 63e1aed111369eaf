// InventoryBag: the rules of the bag pages and of the item actions' numbers, shared by the
// inventory screen and its item window: how many pages cover the bag, which pages are locked, how
// many waiting slots a page shows, the slot code and slot chain of an item type, the quantity
// fields of a sale (four digits, at most 9999) and of a purchase (two digits, at most 99), and the
// in-place edits of the bag list. Owns nothing; every operation is static. Main thread only.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/character/EquipmentData.h"

class InventoryItem;

class InventoryBag {
public:
    using List = std::vector<std::shared_ptr<InventoryItem>>;

    static constexpr int PAGE_SIZE = 10;
    // The bag always shows at least this many pages; more when it holds more entries.
    static constexpr int MIN_PAGES = 10;
    static constexpr int MAX_SALE_QUANTITY = 9999;
    static constexpr int MAX_PURCHASE_QUANTITY = 99;

    InventoryBag() = delete;

    // Pages that hold every one of entries (at least MIN_PAGES).
    static int pageCount(size_t entries);
    // True when page (from 1) lies beyond the capacity: page > numOfSlots / PAGE_SIZE, the capacity
    // read as a decimal number (empty or unreadable: 0, so every page is locked).
    static bool isLockedPage(int page, std::string_view numOfSlots);
    // The reply's items that fall on page (from 1) of a bag of replyCount items: 0 to PAGE_SIZE.
    static int waitingOnPage(int page, int replyCount);

    // The slot code an equip request carries for an item type: "4" for the weapons and the pick
    // axe, "2" for a ring, the letter itself for "A" to "F"; "" for a type that is never equipped.
    static std::string slotCode(std::string_view itemType);
    // The slot whose chain an equip of that type refreshes (a ring the right ring, a weapon the
    // right hand); none for a type that is never equipped.
    static std::optional<EquipmentSlot> refreshedSlot(std::string_view itemType);

    // A plain decimal count ("0003" is 3); none when the text holds anything but digits (blanks
    // around it aside) or is too long to be a quantity.
    static std::optional<int> readCount(std::string_view text);
    // The sale quantity as four digits, clamped to 1..MAX_SALE_QUANTITY ("0007", "9999").
    static std::string saleQuantity(int quantity);
    // The purchase quantity as two digits, clamped to 1..MAX_PURCHASE_QUANTITY ("01", "12", "99").
    static std::string purchaseQuantity(int quantity);

    // The position of the first entry whose item id equals itemId (blanks aside); none when absent.
    static std::optional<size_t> find(const List& list, std::string_view itemId);
    // Takes the first entry with that item id out of the list; the removed entry, or null.
    static std::shared_ptr<InventoryItem> removeFirst(List& list, std::string_view itemId);
    // Takes every entry of that item type out of the list; the removed entries, in list order.
    static List removeType(List& list, std::string_view itemType);
};
