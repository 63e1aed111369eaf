// The auction's posting side end to end: the headless client with its shipped content against the
// stand-in servers on loopback (LoginWorld). The trader (a bag of 35 slots) opens the auction house,
// chooses an item on the post screen and sees its fees, edits the asks and the period, posts it and
// gets a fresh post screen; his posts list shows it among his others; his vault shows the locked
// and unlocked items and its money, which the money collect adds to his gold with his allies'
// vault's. A picture of each screen.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/auctionHouseScreen/AuctionBoard.h"
#include "view/board/auctionHouseScreen/CurrentPostScreen.h"
#include "view/board/auctionHouseScreen/EditPostingFeeWindow.h"
#include "view/board/auctionHouseScreen/PostScreen.h"
#include "view/board/auctionHouseScreen/VaultRenderer.h"
#include "view/board/auctionHouseScreen/VaultScreen.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

namespace {

std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

}  // namespace

class AuctionPostJourneyE2E : public HubJourneyFixture {
  protected:
    AuctionPostJourneyE2E() : HubJourneyFixture("e2e-screens/auction") {}

    std::shared_ptr<AuctionBoard> board() {
        return std::dynamic_pointer_cast<AuctionBoard>(
            shell->homeScreen->screenIn(HomeScreen::auctionBoardInfo));
    }
    template <typename S>
    std::shared_ptr<S> child(std::shared_ptr<BaseScreen> AuctionBoard::*field) {
        auto b = board();
        return b ? std::dynamic_pointer_cast<S>(b.get()->*field) : nullptr;
    }
    std::string textOf(const std::shared_ptr<BaseScreen>& screen, const std::string& path) {
        auto t = screen && screen->content
                     ? std::dynamic_pointer_cast<qor::TextField>(screen->content->findByPath(path))
                     : nullptr;
        return t ? t->text() : "(missing " + path + ")";
    }
    std::string topNotice() {
        const auto windows = WindowLayer::getInstance()->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it))
                return alert->notice() ? alert->notice()->text() : "";
        }
        return "";
    }
    int64_t gold() {
        const std::string g = trimmed(store().homeData()->gold);
        return g.empty() ? 0 : std::stoll(g);
    }
    ::testing::AssertionResult openAuctionHouse() {
        if (auto tapped = ui->tap("*.characterTab.*.auctionButton"); !tapped) return tapped;
        if (!ui->waitFor([&] { return ui->find("*.auctionHouseHome") && windowsClosed(); }, 15000))
            return ::testing::AssertionFailure() << "no auction home";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(AuctionPostJourneyE2E, PostAnItemSeeItAmongMyPostsAndCollectTheVault) {
    ASSERT_TRUE(signIn("auction.trader@qorvandel.test"));
    ASSERT_TRUE(openAuctionHouse());

    // post: the bag's 31 postable items on open pages 1 to 4; the Oathbreaker chosen, its fees shown.
    ASSERT_TRUE(ui->tap("*.auctionHouseHome.*.openPostScreenBtn"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto s = child<PostScreen>(&AuctionBoard::postScreen);
            return s && s->listedItems().size() == 31;
        },
        15000));
    auto post = child<PostScreen>(&AuctionBoard::postScreen);
    EXPECT_FALSE(post->pages()[3]->locked->visible()) << "35 slots open page 4";
    EXPECT_TRUE(post->pages()[4]->locked->visible());
    std::shared_ptr<InventoryItem> sword;
    for (const auto& i : post->listedItems())
        if (trimmed(i->itemName) == "Oathbreaker") sword = i;
    ASSERT_TRUE(sword);
    post->setCurrentSelectedItem(sword);
    ASSERT_TRUE(ui->waitFor(
        [&] { return post->postItemRequest().textOr(PostScreen::DATA_ENOUGH) == "1" && windowsClosed(); },
        15000));
    EXPECT_EQ(textOf(post, "postingGoldFee"), " 240");
    EXPECT_EQ(textOf(post, "minGoldFeeTxt"), " 560");
    ui->settle(800);
    ui->screenshot("post.png");

    // post-edit: the asks typed and the third period ticked; OK shows them and the expiry.
    ASSERT_TRUE(ui->tap("*.postScreen.*.editBtn"));
    ASSERT_TRUE(ui->waitShown("*.editPostingFeeWindow", 3000));
    std::shared_ptr<EditPostingFeeWindow> editor;
    for (const auto& w : WindowLayer::getInstance()->windows())
        if (auto e = std::dynamic_pointer_cast<EditPostingFeeWindow>(w)) editor = e;
    ASSERT_TRUE(editor);
    editor->dragonBallNumber()->setText("1");
    editor->crystalNumber()->setText("4");
    editor->goldNumber()->setText("15000");
    ASSERT_TRUE(ui->tap("*.editPostingFeeWindow.*.expiryTime_3"));
    ui->settle(400);
    ui->screenshot("post-edit.png");
    ASSERT_TRUE(ui->tap("*.editPostingFeeWindow.*.okButton"));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 3000));
    EXPECT_EQ(textOf(post, "expriesTxt"), "Expires: 36");
    EXPECT_EQ(textOf(post, "minGoldFeeTxt"), " 15,000");

    // The post: its confirmation, the success notice (back after the home's refresh), a fresh screen.
    const int64_t goldBefore = gold();
    ASSERT_TRUE(ui->tap("*.postScreen.*.postItem"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return topNotice() == "Your item has been posted."; }, 15000))
        << topNotice();
    ui->settle(1500);
    ASSERT_EQ(topNotice(), "Your item has been posted.") << "the notice outlives the home's refresh";
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto fresh = child<PostScreen>(&AuctionBoard::postScreen);
            return fresh && fresh != post && !fresh->currentSelectedItem();
        },
        10000));
    auto fresh = child<PostScreen>(&AuctionBoard::postScreen);
    ASSERT_TRUE(ui->waitFor([&] { return fresh->listedItems().size() == 30 && windowsClosed(); }, 20000));
    EXPECT_LT(gold(), goldBefore) << "the fee is paid";
    ASSERT_TRUE(ui->tap("*.postScreen.*.backBtn"));

    // my-posts: his six seeded posts and the new one.
    ASSERT_TRUE(ui->tap("*.auctionHouseHome.*.openCurrentPostBtn"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto s = child<CurrentPostScreen>(&AuctionBoard::currentPostScreen);
            return s && s->list()->rowArray().size() == 7 && windowsClosed();
        },
        15000));
    ui->settle(1200);
    ui->screenshot("my-posts.png");
    ASSERT_TRUE(ui->tap("*.currentPostScreen.*.backBtn"));

    // vault: two locked and two unlocked items and 4,500 gold; the money collect pays both vaults.
    ASSERT_TRUE(ui->tap("*.auctionHouseHome.*.openVaultScreenBtn"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto s = child<VaultScreen>(&AuctionBoard::vaultScreen);
            return s && s->list()->rowArray().size() == 6 && windowsClosed();
        },
        15000));
    auto vault = child<VaultScreen>(&AuctionBoard::vaultScreen);
    EXPECT_EQ(textOf(vault, "vaultMoney"), "4,500");
    ui->settle(1200);
    ui->screenshot("vault.png");
    const int64_t goldBeforeCollect = gold();
    ASSERT_TRUE(ui->tap("*.vaultScreen.*.collectionVaultMoneyBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !topNotice().empty(); }, 10000));
    EXPECT_EQ(gold(), goldBeforeCollect + 4500 + 300);
    EXPECT_EQ(textOf(vault, "vaultMoney"), "0");
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));

    // A locked item: one dragon ball, and the fresh vault lists one row less.
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
    auto locked = std::dynamic_pointer_cast<VaultRenderer>(vault->list()->rowArray()[1]);
    ASSERT_TRUE(locked && locked->locked());
    locked->onCollect();
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return topNotice() == "Collect Item Successfully"; }, 10000))
        << topNotice();
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto s = child<VaultScreen>(&AuctionBoard::vaultScreen);
            return s && s != vault && s->list()->rowArray().size() == 5 && windowsClosed();
        },
        15000));
}
