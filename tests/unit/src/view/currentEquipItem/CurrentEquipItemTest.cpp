
/*
 * Fills the row for an equipped item from an inventory record and checks its texts, gem sockets
 * and picture, then does the same with art that lacks the row's parts. The record carries a stub
 * loader, so the picture stays empty while the texts and gems are already set. The art has to be
 * chosen or defined before a row is made, because the row takes its parts from it.
 */
#include "engine/outer/ImageLoader.h"
#include "model/character/InventoryItem.h"
#include "platform/display/TextField.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/currentEquipItem/CurrentEquipItem.h"

class CurrentEquipItemTest : public ArtFixture {
  protected:
    void useShippedArt() {
        ShippedArt::use({"items.xml", "profile.xml"});
    }
    // Only the gem ids vary between tests. The stub loader is declared further down, which works
    // because member function bodies are compiled as if the class were already complete.
    static std::shared_ptr<InventoryItem> record(const std::string& gem1, const std::string& gem2) {
        auto item = std::make_shared<InventoryItem>();
        item->itemId = "100000001";
        item->itemName = "Iron Cap";
        item->level = "4";
        item->gem1SlotId = gem1;
        item->gem2SlotId = gem2;
        item->setLoader(std::make_shared<ImageLoaderStub>());
        return item;
    }
    // A loader that never loads: the row shows its texts but no picture.
    class ImageLoaderStub : public ImageLoader {};
};

TEST_F(CurrentEquipItemTest, AGemWithoutAPictureFillsTheSocketAndEveryGemStartsHidden) {
    useShippedArt();
    CurrentEquipItem fresh;
    for (int which : {1, 2}) {
        ASSERT_TRUE(fresh.socket(which));
        EXPECT_EQ(fresh.shownGem(which), nullptr) << which;
    }
    auto row = std::make_shared<CurrentEquipItem>();
    // Read before any data arrives, so that the last check can show the socket was drawn fainter
    // than the full alpha it gets for gem 99.
    const double drawn = row->socket(1)->alpha();
    row->setData(record("99", "02"));
    EXPECT_EQ(row->itemName()->text(), "Iron Cap");
    EXPECT_EQ(row->itemLevel()->text(), "Level 4");
    EXPECT_EQ(row->picture(), nullptr);  // still loading
    EXPECT_EQ(row->socket(1)->alpha(), 1);
    EXPECT_EQ(row->shownGem(1), nullptr);
    ASSERT_TRUE(row->shownGem(2));
    EXPECT_EQ(row->shownGem(2)->name(), "g02");
    EXPECT_LT(drawn, 1);
}

TEST_F(CurrentEquipItemTest, ArtWithoutItsPartsOrDataOfAnotherKindLeavesTheRowInert) {
    defineSprite(CurrentEquipItem::ART_CLASS);  // no parts at all
    auto row = std::make_shared<CurrentEquipItem>();
    row->setData(record("01", "YY"));
    // A value of another type follows a real record, and item() must then be null instead of still
    // giving the earlier one.
    row->setData(std::string("not a record"));
    EXPECT_EQ(row->item(), nullptr);
    EXPECT_EQ(row->unequipButton(), nullptr);
    EXPECT_GE(logCount("unequipButton"), 1);
    auto none = std::make_shared<CurrentEquipItem>();  // missing parts are reported once
    EXPECT_EQ(logCount("unequipButton"), 1);
}
