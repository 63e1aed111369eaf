/*
 * Checks the frame around the chat: a ticker that runs across a band at the top, and a body that
 * eases to a new size. The two run on different clocks, the ticker on stage frames and the easing
 * on the main loop's time, so a test must advance the right one.
 */
#include "view/homeComp/Tab.h"

#include <cmath>

#include "unit/src/view/homeComp/ChatViewFixture.h"

class TabTest : public ChatViewFixture {
protected:
    void SetUp() override {
        ChatViewFixture::SetUp();
        tab = std::make_shared<Tab>();
        stage->addChild(tab);
    }
    // Moves only what counts stage frames; the body's easing needs loop.advance instead.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->tickFrame();
    }
    std::shared_ptr<Tab> tab;
};

TEST_F(TabTest, TheTickerMovesThreeUnitsAFrameAndComesBackOnceTheTextHasLeftTheBand) {
    ASSERT_GT(tab->maskRight(), tab->maskLeft());
    tab->setAnnoucement("Double experience in the Ashwood this weekend!");
    EXPECT_TRUE(tab->isRunning());
    EXPECT_EQ(tab->tickerX(), tab->maskRight());
    frames(1);
    EXPECT_EQ(tab->tickerX(), tab->maskRight() - 3);
    // One pass: the band's width and the text's, three units a frame.
    int passed = 1;
    // The limit ends the loop if the ticker never returns. The frame already run above is counted
    // in passed.
    while (tab->tickerX() != tab->maskRight() && passed < 2000) {
        frames(1);
        ++passed;
    }
    ASSERT_LT(passed, 2000) << "the ticker never came back";
    EXPECT_GT(passed, int((tab->maskRight() - tab->maskLeft()) / 3)) << "it came back before leaving the band";
}

TEST_F(TabTest, ANewTextRestartsAtTheRightEdgeAtTheSameSpeedAndAnEmptyOneStops) {
    tab->setAnnoucement("first");
    frames(10);
    tab->setAnnoucement("second");
    EXPECT_EQ(tab->tickerX(), tab->maskRight()) << "a new text starts at the band's right edge";
    frames(5);
    // Five frames of three units make 15; a mover left from the first text would double that to
    // 30.
    EXPECT_EQ(tab->tickerX(), tab->maskRight() - 15) << "never two movers at once";
    tab->setAnnoucement("");
    EXPECT_FALSE(tab->isRunning());
    const double still = tab->tickerX();
    frames(5);
    EXPECT_EQ(tab->tickerX(), still);
    EXPECT_EQ(tab->announcement(), "");
}

TEST_F(TabTest, HidingAndShowingTheTopViewLeavesAnEmptyStillTicker) {
    tab->setAnnoucement("rally at dusk");
    frames(4);
    tab->hideTopView();
    EXPECT_FALSE(tab->isRunning());
    tab->showTopView();
    EXPECT_TRUE(tab->topViewVisible());
    EXPECT_EQ(tab->announcement(), "");
    frames(5);
    EXPECT_EQ(tab->tickerX(), tab->maskRight());
    EXPECT_FALSE(tab->isRunning());
}

TEST_F(TabTest, TheBodyEasesToAWholeHeightOverHalfASecond) {
    EXPECT_EQ(tab->bodyHeight(), 70);
    // The fraction is dropped, so the body ends at 644. At 250 ms it is still on its way, and 550
    // ms is past the half second.
    tab->setHPannel(644.8);
    loop.advance(250);
    EXPECT_GT(tab->bodyHeight(), 70);
    EXPECT_LT(tab->bodyHeight(), 644);
    loop.advance(300);
    EXPECT_EQ(tab->bodyHeight(), 644);
    tab->setWPannel(640);
    EXPECT_EQ(tab->bodyWidth(), 638);
}
