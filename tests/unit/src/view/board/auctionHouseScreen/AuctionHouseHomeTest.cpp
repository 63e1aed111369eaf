// The auction home page with the shipped art: what each button does, the standard listing asked
// again after any posting reply, and a page that left the stage asking nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/trade/PostingItemRespondData.h"
#include "unit/src/view/board/auctionHouseScreen/AuctionScreenFixture.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/board/auctionHouseScreen/SearchAuctionItemWindow.h"

// Puts the auction home page under a holder sprite on the stage, taps its named parts and compares
// the events raised on the model store, the frames recorded by the transport and the windows
// opened. The holder plays the page's parent, so a test can hear what bubbles up from the page or
// take it off the stage. The base SetUp has to run first, since the store and the stage come from
// it. The table loops clear what the pass before recorded, because whole lists are compared.
class AuctionHouseHomeTest : public AuctionScreenFixture {
  protected:
    void SetUp() override {
        AuctionScreenFixture::SetUp();
        model().currentSearchCriteria = "0";
        page = std::make_shared<AuctionHouseHome>();
        holder = std::make_shared<qor::Sprite>();
        holder->addChild(page);
        stage->addChildAt(holder, 0);
    }
    void TearDown() override {
        // A test may already have taken the holder off the stage, so it is removed only while it
        // still has a parent.
        if (holder->parent()) holder->removeFromParent();
        page.reset();
        AuctionScreenFixture::TearDown();
    }

    std::shared_ptr<AuctionHouseHome> page;
    std::shared_ptr<qor::Sprite> holder;
};

TEST_F(AuctionHouseHomeTest, EachButtonDoesItsOneThing) {
    struct Case {
        const char* button;
        const char* event;    // raised on the model store, or null
        const char* command;  // frame sent, or null
        int loading;
    };
    const Case cases[] = {
        {"listingBtn", nullptr, "601", 1},
        {"openPostScreenBtn", AuctionHouseData::ON_OPEN_POST_SCREEN, nullptr, 0},
        {"openVaultScreenBtn", nullptr, "609", 1},
        {"openSearchWindow", AuctionHouseData::ON_OPEN_SEARCH_WINDOW, nullptr, 0},
        {"openCurrentBidBtn", AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN, nullptr, 0},
        {"openCurrentPostBtn", AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN, nullptr, 0},
    };
    // Recording has to begin before the first tap. The base SetUp already records the profile
    // update, so a button that asked for the profile would fail the comparison too.
    for (const char* e :
         {AuctionHouseData::ON_OPEN_POST_SCREEN, AuctionHouseData::ON_OPEN_SEARCH_WINDOW,
          AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN, AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN}) {
        record(e);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sent.clear();
        raised.clear();
        tapObject(page->artPart(c.button));
        EXPECT_EQ(raised, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        // Fatal on purpose: the next check reads sent[0], which needs one frame to exist.
        ASSERT_EQ(sent.size(), c.command ? 1u : 0u);
        if (c.command) {
            EXPECT_EQ(sent[0].frame.substr(0, 3), c.command);
        }
        EXPECT_EQ(loadingWindows(), c.loading);
        // The loading window left by listingBtn would otherwise still be counted for
        // openPostScreenBtn, which expects none.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(AuctionHouseHomeTest, TheListingButtonAsksForTheStandardListingAfterASearch) {
    // Starts from a value other than the "0" of SetUp, so that the button's reset shows.
    model().currentSearchCriteria = "3";
    tapObject(page->artPart("listingBtn"));
    // The length 000E is hexadecimal for 14: 13 characters of identity plus the single criteria
    // character "0".
    EXPECT_EQ(framesOf("601"), std::vector<std::string>{head("601", "000E") + "0"});
    EXPECT_EQ(model().currentSearchCriteria, "0");
}

TEST_F(AuctionHouseHomeTest, TheSearchButtonOpensANewWindowOnTheCategoryTabEachTime) {
    tapObject(page->artPart("openSearchWindow"));
    auto first = page->searchWindow();
    ASSERT_TRUE(first && first->parent());
    // Leaves the first window on another tab; a window that was reused would come back on Name and
    // fail the last check.
    first->choose(SearchAuctionItemWindow::Tab::Name);
    first->onCancel();
    tapObject(page->artPart("openSearchWindow"));
    ASSERT_TRUE(page->searchWindow());
    EXPECT_NE(page->searchWindow(), first);
    EXPECT_EQ(page->searchWindow()->currentTab(), SearchAuctionItemWindow::Tab::Category);
}

TEST_F(AuctionHouseHomeTest, MyPostsAreTheOwnPostsEvenAfterAnotherPlayersWereShown) {
    store().currentAuctionSelected = "SG20000000009";
    tapObject(page->artPart("openCurrentPostBtn"));
    EXPECT_EQ(store().currentAuctionSelected, "");
}

TEST_F(AuctionHouseHomeTest, HomeRaisesBackToHomeScreenUpThroughItsParents) {
    int heard = 0;
    auto sub = holder->addEventListener(AuctionHouseHome::BACK_TO_HOME_SCREEN, [&](qor::Event&) {
        ++heard;
        // The page loses its parent while its own tap is still being handled; the fixture's page
        // pointer keeps the object alive.
        holder->removeChildren();  // the hub takes the board down inside the event
    });
    tapObject(page->artPart("homeBtn"));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(page->parent());
}

TEST_F(AuctionHouseHomeTest, AnyPostingReplyAsksForTheStandardListingUntilThePageLeaves) {
    // The reply's code makes no difference here: an empty one leads to the same request as "0" or
    // "4".
    for (const char* code : {"0", "4", ""}) {
        SCOPED_TRACE(code);
        sent.clear();
        auto reply = std::make_shared<PostingItemRespondData>();
        reply->setRespond(code);
        model().setPostingItemRespondData(reply);
        EXPECT_EQ(framesOf("601"), std::vector<std::string>{head("601", "000E") + "0"});
        EXPECT_EQ(loadingWindows(), 1);
        WindowLayer::getInstance()->closeAllWindow();
    }
    // The page object lives on in the fixture, so the silence checked below must come from leaving
    // the stage, not from being destroyed.
    holder->removeFromParent();
    sent.clear();
    model().setPostingItemRespondData(std::make_shared<PostingItemRespondData>());
    EXPECT_TRUE(sent.empty());
}
