// The player's bids with the shipped art on the manual clock: one request under the loading window,
// every reply rebuilding the list (an empty or lost one leaving it empty), the rows' count-downs
// released with them, back, and a screen that left hearing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/auctionHouseScreen/AuctionScreenFixture.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"
#include "view/board/auctionHouseScreen/CurrentBidScreen.h"

// Each test puts a new screen on the stage with open(), feeds it replies through the base fixture,
// and reads the rows back from the screen's list. The screen is held in a member as well as by the
// stage, so a test can still question it after it has been removed.
class CurrentBidScreenTest : public AuctionScreenFixture {
  protected:
    // The screen leaves the stage and loses this reference before the base fixture tears down. A
    // test that already removed it finds no parent here, and one that never opened a screen finds
    // a null pointer.
    void TearDown() override {
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        AuctionScreenFixture::TearDown();
    }
    std::shared_ptr<CurrentBidScreen> open() {
        screen = std::make_shared<CurrentBidScreen>();
        stage->addChildAt(screen, 0);
        return screen;
    }
    // A row of another class gives a placeholder text, so a wrong row shows up in the comparison's
    // output instead of as a null dereference.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : screen->list()->rowArray()) {
            auto row = std::dynamic_pointer_cast<AuctionHouseHomeRenderer>(r);
            out.push_back(row ? row->itemNameTxt()->text() : "(not an auction row)");
        }
        return out;
    }

    std::shared_ptr<CurrentBidScreen> screen;
};

TEST_F(CurrentBidScreenTest, EveryReplyRebuildsTheListFromItsGroup) {
    open();
    EXPECT_EQ(framesOf("607"), std::vector<std::string>{head("607", "000D")});
    EXPECT_EQ(loadingWindows(), 1);
    Row a, b;
    a.name = "Iron sword";
    b.name = "Ring";
    struct Case {
        const char* what;
        bool lost;
        std::vector<Row> rows;
        std::vector<std::string> names;
        std::vector<std::string> notices;
    };
    // The cases share one screen and run in order, so each list has to replace the one before it:
    // two rows, then one, then none.
    const Case cases[] = {
        {"two bids", false, {a, b}, {" IRON SWORD", " RING"}, {}},
        {"one left", false, {b}, {" RING"}, {}},
        {"none", false, {}, {}, {}},
        {"lost", true, {}, {}, {connectionNotice()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lost) {
            answerLostTo("607");
        } else {
            answerTo("607", rowsReply("607", "0", c.rows));
        }
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(loadingWindows(), 0);
        EXPECT_EQ(notices(), c.notices);
        // Takes down the lost reply's notice, so that no case leaves windows behind.
        WindowLayer::getInstance()->closeAllWindow();
    }
    EXPECT_EQ(framesOf("607").size(), 1u) << "asked once";
}

TEST_F(CurrentBidScreenTest, RowsCountDownAndStopWithTheListOrTheScreen) {
    open();
    Row a;
    a.minutes = "00002";
    answerTo("607", rowsReply("607", "0", {a, a}));
    // The count includes both rows of the first reply, and the later checks are relative to it:
    // two ended and one started gives running - 1, and the last one ended gives running - 2.
    const size_t running = CountDownClock::shared()->running();
    loop.advance(1000);
    auto row = std::dynamic_pointer_cast<AuctionHouseHomeRenderer>(screen->list()->rowArray().front());
    // Two minutes are 120 seconds, and 1000 ms on the manual clock leave 119, shown as 01:59.
    EXPECT_EQ(row->timeRemainTxt()->text(), "Time Remaining: 01:59");
    // A new reply's rows replace the old ones and their count-downs.
    answerTo("607", rowsReply("607", "0", {a}));
    EXPECT_EQ(CountDownClock::shared()->running(), running - 1);
    EXPECT_FALSE(row->countingDown());
    screen->removeFromParent();
    EXPECT_EQ(CountDownClock::shared()->running(), running - 2);
    answerTo("607", rowsReply("607", "0", {a, a, a}));
    EXPECT_EQ(screen->list()->rowArray().size(), 1u) << "a reply after the screen left reaches nothing";
}

TEST_F(CurrentBidScreenTest, BackRemovesTheScreen) {
    open();
    answerTo("607", rowsReply("607", "0", {Row{}}));
    tapObject(screen->artPart("backBtn"));
    EXPECT_FALSE(screen->parent());
}
