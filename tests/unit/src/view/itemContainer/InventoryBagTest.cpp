/*
 * Pins down the bag's rules for pages, slots, quantities and list edits. Most of the checks call
 * static functions with tables of inputs and expected results, so they need no window or server.
 * The page rules share one measure, ten slots to a page. The last test edits a list of item
 * records in place, and its steps build on each other.
 */
#include "view/itemContainer/InventoryBag.h"

#include <gtest/gtest.h>

#include "model/character/InventoryItem.h"
#include "unit/src/view/ArtFixture.h"

// Entries fill pages of ten, rounded up, with a floor of ten pages: 101 entries need 11 pages,
// while 0 or 1 still give 10.
TEST(InventoryBag, PagesCoverTheWholeBagAndNeverFewerThanTen) {
    const struct {
        size_t entries;
        int pages;
    } cases[] = {{0, 10}, {1, 10}, {100, 10}, {101, 11}, {150, 15}, {151, 16}, {1000, 100}};
    for (const auto& c : cases) EXPECT_EQ(InventoryBag::pageCount(c.entries), c.pages) << c.entries;
}

// A page is open when all ten of its slots are owned: "35" gives three open pages, so page 4 is
// the first locked one. Spaces around the number are ignored, and text that is no number, or is
// negative, counts as zero and locks page 1 too.
TEST(InventoryBag, PagesBeyondTheCapacityAreLocked) {
    const struct {
        const char* slots;
        int firstLocked;
    } cases[] = {{"30", 4}, {"35", 4}, {"", 1}, {"0", 1}, {"100", 11}, {" 40 ", 5}, {"4x", 1}, {"-20", 1}};
    for (const auto& c : cases) {
        // Twelve pages reach past the largest first locked page in the table, 11.
        for (int page = 1; page <= 12; ++page) {
            EXPECT_EQ(InventoryBag::isLockedPage(page, c.slots), page >= c.firstLocked)
                << "numOfSlots \"" << c.slots << "\" page " << page;
        }
    }
}

// Slots wait for what the reply still has after the earlier pages, between 0 and 10: for page 11
// of 105 items that is 105 - 100 = 5.
TEST(InventoryBag, WaitingSlotsFollowTheReplysCount) {
    const struct {
        int page, count, waiting;
    } cases[] = {{1, 15, 10}, {2, 15, 5}, {3, 15, 0}, {1, 0, 0}, {10, 100, 10}, {11, 105, 5}, {1, 3, 3}};
    for (const auto& c : cases) EXPECT_EQ(InventoryBag::waitingOnPage(c.page, c.count), c.waiting);
}

// Types H to K share the right weapon slot and its code "4". Types that can't be worn give an
// empty code and no slot. The whole type is compared, so "AB" isn't taken for "A".
TEST(InventoryBag, SlotCodeAndChainOfEveryItemType) {
    const struct {
        const char* type;
        const char* code;
        std::optional<EquipmentSlot> slot;
    } cases[] = {
        {"A", "A", EquipmentSlot::bodyAmour}, {"B", "B", EquipmentSlot::helm},
        {"C", "C", EquipmentSlot::gauntlet},  {"D", "D", EquipmentSlot::boots},
        {"E", "E", EquipmentSlot::legging},   {"F", "F", EquipmentSlot::neckLace},
        {"G", "2", EquipmentSlot::rightRing}, {"H", "4", EquipmentSlot::rightWeapon},
        {"I", "4", EquipmentSlot::rightWeapon}, {"J", "4", EquipmentSlot::rightWeapon},
        {"K", "4", EquipmentSlot::rightWeapon}, {"1", "", std::nullopt},
        {"2", "", std::nullopt},              {"5", "", std::nullopt},
        {"", "", std::nullopt},               {"AB", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InventoryBag::slotCode(c.type), c.code) << c.type;
        EXPECT_EQ(InventoryBag::refreshedSlot(c.type), c.slot) << c.type;
    }
}

TEST(InventoryBag, QuantitiesKeepToTheirFieldWidths) {
    // Sale quantities are four digits wide and held between 1 and 9999, so 0 becomes "0001".
    // Purchase quantities have two digits and stop at 99.
    EXPECT_EQ(InventoryBag::saleQuantity(7), "0007");
    EXPECT_EQ(InventoryBag::saleQuantity(12), "0012");
    EXPECT_EQ(InventoryBag::saleQuantity(150), "0150");
    EXPECT_EQ(InventoryBag::saleQuantity(9999), "9999");
    EXPECT_EQ(InventoryBag::saleQuantity(10000), "9999");
    EXPECT_EQ(InventoryBag::saleQuantity(0), "0001");
    EXPECT_EQ(InventoryBag::purchaseQuantity(1), "01");
    EXPECT_EQ(InventoryBag::purchaseQuantity(12), "12");
    EXPECT_EQ(InventoryBag::purchaseQuantity(99), "99");
    EXPECT_EQ(InventoryBag::purchaseQuantity(100), "99");
    EXPECT_EQ(InventoryBag::readCount("0003"), 3);
    EXPECT_EQ(InventoryBag::readCount(" 12 "), 12);
    EXPECT_EQ(InventoryBag::readCount(""), std::nullopt);
    EXPECT_EQ(InventoryBag::readCount("3a"), std::nullopt);
    EXPECT_EQ(InventoryBag::readCount("-1"), std::nullopt);
    // Eleven digits are more than a 32-bit int can hold, so the text is refused instead of
    // wrapping round.
    EXPECT_EQ(InventoryBag::readCount("12345678901"), std::nullopt);
}

class InventoryBagEdits : public ArtFixture {};

TEST_F(InventoryBagEdits, RemovesTheFirstEntryOfAnIdAndEveryEntryOfAType) {
    InventoryBag::List list;
    // A row is the last digit of the id, a colon, and the type: "1:5" becomes id 000000001 with
    // type 5. Ids 1 and type 5 both occur twice.
    for (const char* row : {"1:5", "2:A", "3:5", "1:2"}) {
        auto item = std::make_shared<InventoryItem>();
        item->itemId = std::string("00000000") + row[0];
        item->itemType = std::string(row + 2);
        list.push_back(item);
    }
    auto first = list[0];
    EXPECT_EQ(InventoryBag::removeFirst(list, "000000001"), first);
    ASSERT_EQ(list.size(), 3u);
    // The list is now 2:A, 3:5, 1:2, so the second entry with that id is found at index 2.
    EXPECT_EQ(InventoryBag::find(list, "000000001"), 2u);
    EXPECT_EQ(InventoryBag::removeFirst(list, "000000009"), nullptr);
    // The removed entries are returned. Just one is left to remove, as the other entry of type 5
    // went with removeFirst.
    EXPECT_EQ(InventoryBag::removeType(list, "5").size(), 1u);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->trimmed(list[0]->itemType), "A");
}
