// The auction house end to end: the headless client against the stand-in servers on loopback
// (LoginWorld). The warrior opens the auction house from the HUD: the standard listing's three
// sections with their rows counting down; a search by kind (gems) from the search window; the
// detail of a Sapphire Shard, a bid on it after the question (the gold shown drops by the ask at
// once), and the shard among his bids. Then Elowen's profile leads to her posts, above a board of
// their own, and their back button returns to the profile. Pictures of each screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/home/HubJourneyFixture.h"
#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/home/HomeData.h"
#include "model/trade/AuctionHouseData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/auctionHouseScreen/AuctionBoard.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"
#include "view/board/auctionHouseScreen/BidDetails.h"
#include "view/board/auctionHouseScreen/CurrentBidScreen.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

class AuctionJourneyE2E : public HubJourneyFixture {
  protected:
    AuctionJourneyE2E() : HubJourneyFixture("e2e-screens/auction") {}

    std::shared_ptr<AuctionBoard> board() {
        return std::dynamic_pointer_cast<AuctionBoard>(
            shell->homeScreen->screenIn(HomeScreen::auctionBoardInfo));
    }
    std::shared_ptr<AuctionHouseHome> page() {
        auto b = board();
        return b ? std::dynamic_pointer_cast<AuctionHouseHome>(b->auctionHouseScreen) : nullptr;
    }
    // The auction rows of a list, in order.
    static std::vector<std::shared_ptr<AuctionHouseHomeRenderer>> rowsOf(
        const std::shared_ptr<ScrollViewVosk>& list) {
        std::vector<std::shared_ptr<AuctionHouseHomeRenderer>> out;
        if (!list) return out;
        for (const auto& r : list->rowArray()) {
            if (auto row = std::dynamic_pointer_cast<AuctionHouseHomeRenderer>(r)) out.push_back(row);
        }
        return out;
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        return "";
    }
    void tapObject(const qor::DisplayObject& target) {
        const auto b = target.getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Opens the auction house from the HUD and waits for its home page.
    ::testing::AssertionResult openAuctionHouse() {
        if (auto tapped = ui->tap("*.characterTab.*.auctionButton"); !tapped) return tapped;
        if (!ui->waitFor([&] { return page() && windowsClosed(); }, 10000))
            return ::testing::AssertionFailure() << "no auction home page";
        ui->settle(400);
        return ::testing::AssertionSuccess();
    }
};

TEST_F(AuctionJourneyE2E, ListingSearchDetailBidAndMyBids) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    ASSERT_TRUE(openAuctionHouse());
    auto rows = rowsOf(page()->list());
    ASSERT_FALSE(rows.empty()) << "the seeded auctions are listed";
    ui->settle(1200);
    EXPECT_EQ(rows.front()->timeRemainTxt()->text().rfind("Time Remaining: ", 0), 0u)
        << "the rows count down";
    ui->screenshot("auction-home.png");

    // The search window: gems by kind.
    ASSERT_TRUE(ui->tap("*.auctionHouseHome.*.openSearchWindow"));
    ASSERT_TRUE(ui->waitShown("*.searchAuctionItemWindow", 3000));
    // The tab buttons are see-through faces over their captions: tapped where they lie.
    auto kindTab = ui->find("*.searchAuctionItemWindow.*.itemTypeButton");
    ASSERT_TRUE(kindTab);
    tapObject(*kindTab);
    ASSERT_TRUE(ui->tap("*.searchAuctionItemWindow.*.checkBox_1"));
    ASSERT_TRUE(ui->tap("*.searchAuctionItemWindow.*.classCheckBox_W"));
    ui->settle(600);
    ui->screenshot("auction-search.png");
    const auto before = page();
    ASSERT_TRUE(ui->tap("*.searchAuctionItemWindow.*.searchButton"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page() != before && windowsClosed(); }, 10000))
        << "the search's reply builds a new home: " << notice();
    EXPECT_EQ(store().auctionHouseData()->currentSearchCriteria, "2");
    std::shared_ptr<AuctionHouseHomeRenderer> shard;
    for (const auto& row : rowsOf(page()->list())) {
        if (QORLogic::removeWhiteSpace(row->row()->textOr("itemID")) == "800000006") shard = row;
    }
    ASSERT_TRUE(shard) << "the Sapphire Shard is found among the gems";

    // Its detail: the asks, the bidder, the time left. The list brings the row into view first.
    page()->list()->updateScroll();
    ui->settle(300);
    if (!shard->visible() || shard->getBounds(&ui->stage()).y > 800) {
        // Lower in the list than the viewport shows: a tap where the player would find it after a scroll.
        store().auctionHouseData()->setSelectedAuctionItemData(shard->row());
    } else {
        tapObject(*shard);
    }
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto detail =
                board() ? std::dynamic_pointer_cast<BidDetails>(board()->bidDetailsScreen) : nullptr;
            return detail && detail->allPageLoaded() && windowsClosed();
        },
        10000));
    auto detail = std::dynamic_pointer_cast<BidDetails>(board()->bidDetailsScreen);
    EXPECT_EQ(detail->textOf("itemNameTxt"), "SAPPHIRE SHARD");
    EXPECT_EQ(detail->textOf("goldBidAsk"), "1,500");
    ui->settle(1200);
    ui->screenshot("bid-details.png");

    // A bid after the question: the gold shown drops by the ask at once.
    const int64_t goldBefore = std::stoll(store().homeData()->gold.value_or("0"));
    ASSERT_TRUE(ui->tap("*.bidDetails.*.bidBtn"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "Your bid has been placed."; }, 10000)) << notice();
    EXPECT_EQ(std::stoll(store().homeData()->gold.value_or("0")), goldBefore - 1500);
    ASSERT_TRUE(ui->waitFor([&] { return detail->allPageLoaded() && windowsClosed(); }, 10000));
    EXPECT_NE(detail->textOf("goldBidAsk"), "1,500") << "the next bid costs more";

    // Back to the home page, then the player's bids list the shard.
    ASSERT_TRUE(ui->tap("*.bidDetails.*.backBtn"));
    ui->settle(300);
    ASSERT_TRUE(ui->tap("*.auctionHouseHome.*.openCurrentBidBtn"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto bids =
                board() ? std::dynamic_pointer_cast<CurrentBidScreen>(board()->currentBidScreen) : nullptr;
            return bids && !rowsOf(bids->list()).empty() && windowsClosed();
        },
        10000));
    auto bids = std::dynamic_pointer_cast<CurrentBidScreen>(board()->currentBidScreen);
    bool listed = false;
    for (const auto& row : rowsOf(bids->list()))
        listed |= QORLogic::removeWhiteSpace(row->row()->textOr("itemID")) == "800000006";
    EXPECT_TRUE(listed);
    ui->settle(1200);
    ui->screenshot("my-bids.png");
    ASSERT_TRUE(ui->tap("*.currentBidScreen.*.backBtn"));
    ASSERT_TRUE(ui->tap("*.auctionHouseHome.*.homeBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !board(); }, 3000));
}

TEST_F(AuctionJourneyE2E, AnotherPlayersPostsFromHerProfile) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    if (!ClassRegistry<BaseScreen>::instance().contains(AuctionBoard::currentPostScreenInfo.className)) {
        GTEST_SKIP() << "the posts screen is not registered in this build";
    }
    FieldMap player;
    player.set("realmPlayerID", std::string("SG10000000001"));
    ObjectDataEvent open(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
    store().raise(open);
    auto profile = [&] { return shell->homeScreen->profileLink().board(); };
    ASSERT_TRUE(
        ui->waitFor([&] { return profile() && profile()->isFigureReady() && windowsClosed(); }, 20000));
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.myAuctionBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return board() && board()->currentPostScreen && windowsClosed(); }, 10000));
    EXPECT_EQ(store().currentAuctionSelected, "SG10000000001");
    EXPECT_EQ(board()->currentPostScreen->parent(), board()->autionHouseHomeChildLayer.get());
    ui->settle(1200);
    ui->screenshot("other-posts.png");
    // Their back button closes the board and shows the profile again.
    ASSERT_TRUE(ui->tap("*.currentPostScreen.*.backBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !board(); }, 3000));
    EXPECT_TRUE(profile()->content->visible());
    EXPECT_EQ(store().currentAuctionSelected, "");
}
