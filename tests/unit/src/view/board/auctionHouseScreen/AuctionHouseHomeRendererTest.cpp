// The auction row with the shipped art on the manual clock: what a listing row shows, its count-down
// (first change a second after it is filled, a stop at 00:00, ended with the row and when it leaves
// the stage), its highlight and the tap that chooses it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "unit/src/view/board/auctionHouseScreen/AuctionScreenFixture.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"

// The tests fill a row with string fields as a listing carries them, put it on the stage and read
// back its texts, frames and remaining seconds. Time passes only through loop.advance, so each
// tick falls at a known millisecond. Count-downs run on the shared CountDownClock, whose running()
// total shows whether a row has let go of its own.
class AuctionHouseHomeRendererTest : public AuctionScreenFixture {
  protected:
    // Values stay raw text, with leading zeros, padding or blanks, because turning them into
    // display text is the row's job.
    std::shared_ptr<FieldMap> rowObject(const std::string& name, const std::string& dg,
                                        const std::string& crystals, const std::string& gold,
                                        const std::string& minutes, const std::string& quality = "E") {
        auto row = std::make_shared<FieldMap>();
        row->set("itemOwnerRealmPlayerID", std::string("SG10000000007"));
        row->set("itemID", std::string("000000101"));
        row->set("itemTemplateID", std::string("AB101"));
        row->set("itemName", fit(name, 30));
        row->set("itemQuality", quality);
        row->set("dragonBallsAsks", dg);
        row->set("crystalsAsks", crystals);
        row->set("goldAsks", gold);
        row->set("minutesToExpiry", minutes);
        return row;
    }
    // The row is on the stage before it is filled, and the fill is what starts its count-down. The
    // first tick is therefore due 1000 ms after this returns.
    std::shared_ptr<AuctionHouseHomeRenderer> shownRow(std::shared_ptr<FieldMap> data) {
        auto row = std::make_shared<AuctionHouseHomeRenderer>();
        stage->addChildAt(row, 0);
        row->setData(std::move(data));
        return row;
    }
};

TEST_F(AuctionHouseHomeRendererTest, ShowsTheNameAsksAndPictureOfItsRow) {
    struct Case {
        const char* name;
        const char* dg;
        const char* crystals;
        const char* gold;
        const char* quality;
        const char* shownName;
        const char* shownDg;
        const char* shownCrystals;
        const char* shownGold;
        const char* background;
    };
    // Leading zeros and padding are dropped: "0012" reads "x 12" and "1000000  " reads "
    // 1,000,000". A blank or empty ask counts as 0. Quality "N" has an empty background name, so
    // no coloured child may be visible.
    const Case cases[] = {
        {"Iron sword", "0012", "0000", "1000000  ", "E", " IRON SWORD", "x 12", "x 0", " 1,000,000",
         "purple"},
        {"ring", "    ", "", "0000500", "U", " RING", "x 0", "x 0", " 500", "green"},
        {"Helm", "0001", "0002", "0", "N", " HELM", "x 1", "x 2", " 0", ""},
        {"Axe", "9999", "0010", "999999999", "D", " AXE", "x 9999", "x 10", " 999,999,999", "red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = shownRow(rowObject(c.name, c.dg, c.crystals, c.gold, "00010", c.quality));
        EXPECT_EQ(row->itemNameTxt()->text(), c.shownName);
        EXPECT_EQ(row->dgTxt()->text(), c.shownDg);
        EXPECT_EQ(row->crystalTxt()->text(), c.shownCrystals);
        EXPECT_EQ(row->numGoldTxt()->text(), c.shownGold);
        auto background = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
            row->bigItemContainer()->getChildByName("background"));
        ASSERT_TRUE(background);
        EXPECT_TRUE(background->visible());
        // Checks every child, so a second colour left visible fails as well as a missing one.
        for (const auto& child : background->children())
            EXPECT_EQ(child->visible(), child->name() == c.background);
        ASSERT_TRUE(row->picture());
        EXPECT_EQ(row->picture()->parent(), row->bigItemContainer().get());
        EXPECT_DOUBLE_EQ(row->picture()->scaleX(), 1.2);
        EXPECT_DOUBLE_EQ(row->picture()->y(), 10);
        row->removeFromParent();
    }
}

TEST_F(AuctionHouseHomeRendererTest, CountsDownEverySecondFromItsMinutesAndStopsAtZero) {
    struct Case {
        const char* minutes;
        int64_t after1, after2;
        const char* text1;
        const char* text2;
    };
    // Minutes become seconds and lose one per tick: 90 minutes are 5400 seconds, so 5399 after the
    // first tick, shown as 01:29:59. Under an hour the hours part is left out, as in 00:59.
    const Case cases[] = {
        {"00001", 59, 58, "Time Remaining: 00:59", "Time Remaining: 00:58"},
        {"00090", 5399, 5398, "Time Remaining: 01:29:59", "Time Remaining: 01:29:58"},
        {"01440", 86399, 86398, "Time Remaining: 23:59:59", "Time Remaining: 23:59:58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        auto row = shownRow(rowObject("Sword", "0001", "0001", "1", c.minutes));
        const std::string before = row->timeRemainTxt()->text();
        // 999 ms and then 1 ms pin the first tick to the full second. The text must not change on
        // the fill itself.
        loop.advance(999);
        EXPECT_EQ(row->timeRemainTxt()->text(), before) << "the art's text stays for the first second";
        loop.advance(1);
        EXPECT_EQ(row->remainingSeconds(), c.after1);
        EXPECT_EQ(row->timeRemainTxt()->text(), c.text1);
        loop.advance(1000);
        EXPECT_EQ(row->remainingSeconds(), c.after2);
        EXPECT_EQ(row->timeRemainTxt()->text(), c.text2);
        row->removeFromParent();
    }
    // The end: one minute runs out at 00:00 and the row's count-down stops there.
    auto row = shownRow(rowObject("Sword", "0001", "0001", "1", "00001"));
    // Sixty ticks take the 60 seconds of "00001" down to exactly 0.
    loop.advance(60000);
    EXPECT_EQ(row->timeRemainTxt()->text(), "Time Remaining: 00:00");
    EXPECT_FALSE(row->countingDown());
    loop.advance(5000);
    EXPECT_EQ(row->timeRemainTxt()->text(), "Time Remaining: 00:00");
    // An expired or empty time shows 00:00 a second after the fill and counts no further.
    auto empty = shownRow(rowObject("Sword", "0001", "0001", "1", "     "));
    // Blank minutes count as zero. One tick still comes, which draws 00:00 and ends the count-down
    // without going below it.
    loop.advance(1000);
    EXPECT_EQ(empty->timeRemainTxt()->text(), "Time Remaining: 00:00");
    EXPECT_FALSE(empty->countingDown());
}

TEST_F(AuctionHouseHomeRendererTest, ItsCountDownEndsWhenTheRowLeavesTheStageOrGoes) {
    auto row = shownRow(rowObject("Sword", "0001", "0001", "1", "00010"));
    // This total already includes the row just filled, so ending its count-down must give one
    // less.
    const size_t before = CountDownClock::shared()->running();
    loop.advance(1000);
    row->removeFromParent();
    EXPECT_FALSE(row->countingDown());
    EXPECT_EQ(CountDownClock::shared()->running(), before - 1);
    loop.advance(3000);
    // Ten minutes are 600 seconds. The single tick before removal left 599, and the three seconds
    // since then must not show.
    EXPECT_EQ(row->timeRemainTxt()->text(), "Time Remaining: 09:59") << "a released row is not drawn again";

    // A row filled off the stage counts until it goes.
    auto other = std::make_shared<AuctionHouseHomeRenderer>();
    // Filling starts the count-down even without a stage. The total is back at its earlier value
    // because the first row's count-down has ended.
    other->setData(rowObject("Sword", "0001", "0001", "1", "00010"));
    EXPECT_EQ(CountDownClock::shared()->running(), before);
    // This drops the last reference held here. The lower total shows that the clock does not keep
    // the row alive and that the row's end stops its count-down.
    other.reset();
    EXPECT_EQ(CountDownClock::shared()->running(), before - 1);
    // Runs the clock past the destroyed row's next ticks, none of which may reach it.
    loop.advance(3000);
}

TEST_F(AuctionHouseHomeRendererTest, HighlightsUnderThePointerAndATapChoosesItsRow) {
    auto data = rowObject("Sword", "0001", "0001", "1", "00010");
    auto row = shownRow(data);
    // Recording starts after the fill, so the count of 1 below comes from the tap alone.
    record(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL);
    EXPECT_EQ(row->linkButton()->currentFrame(), 1);
    // Taken in stage coordinates, which is what the stage's pointer calls expect.
    const auto b = row->getBounds(stage.get());
    stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(row->linkButton()->currentFrame(), 2);
    stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(count(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL), 1);
    // Compares pointers, not contents: a copy with equal fields would fail.
    EXPECT_EQ(model().selectedAuctionItemData(), data) << "the very row object, untrimmed";
    // A point beyond both the right and the bottom edge, so the pointer has left the row and frame
    // 2 must give way to frame 1.
    stage->pointerMove(b.x + b.width + 50, b.y + b.height + 300);
    EXPECT_EQ(row->linkButton()->currentFrame(), 1);
    row->removeFromParent();
}
