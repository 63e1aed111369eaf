// The home screen's hand-off of another player's auction posts: the board opened with that
// player's posts on top (the identity stored first), closed by the posts screen's back on the
// model store or by the board's own home button, and the one-shot close and the identity ending
// with the board however it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "model/trade/AuctionHouseData.h"
#include "unit/src/view/ShippedArt.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "view/board/BattleOtherPlayerProfileEvents.h"
#include "view/board/auctionHouseScreen/AuctionBoard.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/screen/HomeAuctionLink.h"

namespace {

// Stands in for the posts screen: remembers whose posts it was made for.
class PostsStandIn : public BaseScreen {
  public:
    // Noted in the constructor, so a wrong order of storing the identity and building the screen
    // would show up as a wrong entry.
    PostsStandIn() { made.push_back(MainData::getInstance().currentAuctionSelected); }
    static std::vector<std::string> made;
};
// The static member is only declared in the class, so it needs this one definition. It is shared
// by all tests, and SetUp empties it.
std::vector<std::string> PostsStandIn::made;

class HomeAuctionLinkTest : public HomeScreenFixture {
  protected:
    static constexpr const char* OTHER = "SG20000000009";

    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "chat.xml", "lists.xml", "items.xml", "store.xml", "auction.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        store().setInit(doc);
        // Replaces the command's sender: a frame is kept instead of being posted, and its callback
        // waits until a test calls it. It is installed before showHome, so auction requests are
        // caught from the first one on.
        MainCommand::getInstance().auctionHouseCommand->setPost(
            [this](const std::string&, const std::string& frame, HTTPRequest::Callback cb) {
                frames.push_back(frame);
                replies.push_back(std::move(cb));
            });
        showHome();
        auto& registry = ClassRegistry<BaseScreen>::instance();
        // The registry is shared, so the posts class may already be there. The substitute goes in
        // only when the name is free, and addedStandIn_ tells TearDown whether there is something
        // to remove.
        if (!registry.contains(AuctionBoard::currentPostScreenInfo.className)) {
            registry.add<PostsStandIn>(AuctionBoard::currentPostScreenInfo.className);
            addedStandIn_ = true;
        }
        PostsStandIn::made.clear();
        backs = 0;
        // Counts the back on the model store alone. One dispatched on a page is counted only if
        // something passes it on to the store.
        backSub = store().subscribe(AuctionHouseHome::BACK_TO_HOME_SCREEN, [this](qor::Event&) { ++backs; });
    }
    void TearDown() override {
        // Dropped first, so nothing raised while the screens are taken down reaches the counter.
        backSub.reset();
        if (addedStandIn_)
            ClassRegistry<BaseScreen>::instance().remove(AuctionBoard::currentPostScreenInfo.className);
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        store().setInit(doc);
        // The sender installed in SetUp captures this fixture, so it is replaced by an empty one
        // before the fixture is destroyed.
        MainCommand::getInstance().auctionHouseCommand->setPost({});
        HomeScreenFixture::TearDown();
    }

    void openPosts(const std::string& identity) {
        // The identity travels as the event's string payload. The last test sends a number
        // instead, which the link treats as no identity.
        ObjectDataEvent e(BattleOtherPlayerProfileEvents::OPEN_MY_AUCTION, false, false, identity);
        store().raise(e);
    }
    std::shared_ptr<AuctionBoard> board() const {
        return std::dynamic_pointer_cast<AuctionBoard>(home->screenIn(HomeScreen::auctionBoardInfo));
    }

    std::vector<std::string> frames;
    std::vector<HTTPRequest::Callback> replies;
    int backs = 0;
    qor::Subscription backSub;
    bool addedStandIn_ = false;
};

TEST_F(HomeAuctionLinkTest, OpensABoardWithThatPlayersPostsAboveItsHome) {
    openPosts(OTHER);
    auto shown = board();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->stage());
    EXPECT_TRUE(home->chatTabLayer->visible());
    EXPECT_EQ(store().currentAuctionSelected, OTHER);
    ASSERT_TRUE(shown->currentPostScreen);
    EXPECT_EQ(shown->currentPostScreen->parent(), shown->autionHouseHomeChildLayer.get());
    // With a posts class that was registered before, the real screen is built and made stays
    // empty, so this check applies only to the substitute.
    if (addedStandIn_) {
        EXPECT_EQ(PostsStandIn::made, std::vector<std::string>{OTHER}) << "the identity is stored before";
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].substr(0, 3), "601") << "the board asks for its listing";
    EXPECT_TRUE(home->auctionLink().awaitingClose());

    // A second opening replaces the board.
    openPosts("SG20000000011");
    // shown still holds the first board, so the comparison is between two living objects, and the
    // old one can be asked whether it has left the stage.
    EXPECT_NE(board(), shown);
    EXPECT_FALSE(shown->stage());
    EXPECT_EQ(store().currentAuctionSelected, "SG20000000011");
}

TEST_F(HomeAuctionLinkTest, ThePostsBackOnTheStoreClosesTheBoardAndHidesTheChat) {
    openPosts(OTHER);
    auto shown = board();
    // Raised on the store without a payload. The link closes the board and empties the stored
    // identity, and the count of 1 shows that it does not raise the back a second time.
    store().raise(AuctionHouseHome::BACK_TO_HOME_SCREEN);
    EXPECT_FALSE(board());
    EXPECT_FALSE(shown->stage());
    EXPECT_FALSE(home->chatTabLayer->visible());
    EXPECT_FALSE(home->auctionLink().awaitingClose());
    EXPECT_EQ(store().currentAuctionSelected, "");
    EXPECT_EQ(backs, 1) << "raised once, by the posts screen";
}

TEST_F(HomeAuctionLinkTest, TheBoardsOwnHomeButtonClosesItAndTellsTheProfile) {
    openPosts(OTHER);
    auto shown = board();
    // The home page is built by the board's first listing.
    ASSERT_FALSE(replies.empty());
    // frames and replies are filled in the same call, so replies[0] answers frames[0], the board's
    // first request.
    replies[0](
        ReplyValue::reply("601W553F1000000"
                          "0"
                          "SG10000000001"
                          "000"
                          "000"
                          "000"
                          "000"));
    auto page = std::dynamic_pointer_cast<AuctionHouseHome>(shown->auctionHouseScreen);
    ASSERT_TRUE(page);
    qor::DisplayEvent e(AuctionHouseHome::BACK_TO_HOME_SCREEN, true);
    // Dispatched on the page and not on the store, while backs listens on the store. The count of
    // 1 therefore proves that the event was passed on exactly once.
    page->dispatchEvent(e);
    EXPECT_FALSE(board());
    EXPECT_FALSE(home->chatTabLayer->visible());
    EXPECT_EQ(backs, 1) << "the profile hears it on the model store";
}

TEST_F(HomeAuctionLinkTest, TheCloseEndsWithTheBoardSoALaterBackClosesNoOtherBoard) {
    // No back is raised in this step, so the waiting close and the stored identity must end
    // because the board leaves.
    openPosts(OTHER);
    // The HUD takes the board down (any other screen).
    home->removeAllScreen();
    EXPECT_FALSE(home->auctionLink().awaitingClose());
    EXPECT_EQ(store().currentAuctionSelected, "") << "a later own-posts screen is the player's own";
    // The HUD opens the auction house; its own posts screen's back reaches only that screen.
    auto own = home->addScreen(HomeScreen::auctionBoardInfo);
    ASSERT_TRUE(own);
    // If the close of the first board were still waiting, this back would take down the board just
    // opened by addScreen.
    store().raise(AuctionHouseHome::BACK_TO_HOME_SCREEN);
    EXPECT_EQ(board(), own);
    EXPECT_TRUE(own->stage());
}

TEST_F(HomeAuctionLinkTest, AnOpeningWithoutAnIdentityOpensNothingAndLetsTheProfileShowAgain) {
    // The payload is an int, so no string can be read from it. The link raises the back itself,
    // which is why backs is 1 although the test raised none.
    ObjectDataEvent e(BattleOtherPlayerProfileEvents::OPEN_MY_AUCTION, false, false, 42);
    store().raise(e);
    EXPECT_FALSE(board());
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(home->auctionLink().awaitingClose());
}

}  // namespace
