// The posts list with the shipped art: whose posts it asks for (the player's own, or the player the
// model store names) and on which frame, the reply to its own request filling the list with listing
// rows (a lost one the connection notice), the back button's event, and the named player forgotten
// once the screen has left.
#include <gtest/gtest.h>

#include "AuctionPostFixture.h"
#include "model/trade/CurrentPotsData.h"
#include "platform/display/MovieClip.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"
#include "view/board/auctionHouseScreen/CurrentPostScreen.h"

namespace {

// Every listing shares the same owner, asks and expiry; only the id and the name vary. The 90
// minutes left give the row something to count down from.
FieldMap listingRow(const std::string& itemId, const std::string& name) {
    FieldMap row;
    row.set("itemOwnerRealmPlayerID", std::string("SG40000000001"));
    row.set("itemID", itemId);
    row.set("itemTemplateID", std::string("00000"));
    row.set("itemName", name);
    row.set("itemQuality", std::string("E"));
    row.set("dragonBallsAsks", std::string("0002"));
    row.set("crystalsAsks", std::string("0010"));
    row.set("goldAsks", std::string("000004200"));
    row.set("minutesToExpiry", std::string("00090"));
    return row;
}

}  // namespace

// A test sets the store's selected player first, then shows the screen, which sends its request at
// once. The answer is not sent over the connection but put into the model by postsReply, and the
// screen under test reacts to that.
class CurrentPostScreenTest : public AuctionPostFixture {
  protected:
    void SetUp() override {
        AuctionPostFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "items.xml", "inventory.xml",
                         "blacksmith.xml", "auction.xml", "auctionpost.xml"});
    }
    // The cast is unchecked, so it holds only while the screen shown last is a CurrentPostScreen.
    std::shared_ptr<CurrentPostScreen> posts() { return std::static_pointer_cast<CurrentPostScreen>(screen); }
    // The reply is filled completely before it goes into the model, because the setter is the
    // moment at which a waiting screen reads it.
    void postsReply(const std::string& respond, FieldList rows) {
        auto reply = std::make_shared<CurrentPotsData>();
        reply->setRespond(respond);
        reply->numItems1 = std::move(rows);
        model().setCurrentPotsData(reply);
    }
    int frame() const { return std::dynamic_pointer_cast<qor::MovieClip>(screen->content)->currentFrame(); }
    // The frame's identity: what follows command id, time stamp, hash and length.
    std::string sentIdentity() const { return sent.back().frame.substr(3 + 8 + 3 + 4, 13); }
};

TEST_F(CurrentPostScreenTest, WhosePostsAreAskedForAndOnWhichFrame) {
    struct Case {
        const char* selected;
        std::string identity;
        int frame;
    };
    const std::vector<Case> cases = {
        {"", "SG10000000005", CurrentPostScreen::OWN_POSTS_FRAME},
        {"SG40000000001", "SG40000000001", CurrentPostScreen::OTHER_POSTS_FRAME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // The selection has to be in the store before the screen is shown, because the request
        // that names the player leaves during show.
        store().currentAuctionSelected = c.selected;
        show(std::make_shared<CurrentPostScreen>(requests));
        EXPECT_EQ(frame(), c.frame);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().frame.substr(0, 3), "608");
        EXPECT_EQ(sentIdentity(), c.identity);
        // 3 + 8 + 3 + 4 + 13 makes 31 characters, so the frame ends with the identity.
        EXPECT_EQ(sent.back().frame.size(), 3u + 8 + 3 + 4 + 13) << "no payload";
        EXPECT_EQ(loadingWindows(), 1u);
        screen->removeFromParent();
        // The second case is the one that proves this, as the first starts with no selection. A
        // name left behind would make the next visit ask for that player's posts instead of the
        // player's own.
        EXPECT_EQ(store().currentAuctionSelected, "") << "forgotten once the screen has left";
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(CurrentPostScreenTest, ItsOwnReplyFillsTheListWithListingRows) {
    show(std::make_shared<CurrentPostScreen>(requests));
    postsReply("0", {listingRow("800000001", "Oathbreaker"), listingRow("800000002", "Ringmail Hauberk")});
    EXPECT_EQ(loadingWindows(), 0u);
    const auto& rows = posts()->list()->rowArray();
    ASSERT_EQ(rows.size(), 2u);
    auto first = std::dynamic_pointer_cast<AuctionHouseHomeRenderer>(rows[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->itemNameTxt()->text(), " OATHBREAKER");
    EXPECT_TRUE(first->countingDown());
    EXPECT_TRUE(notices().empty());
    // A later reply is another screen's: the list stays.
    postsReply("0", {});
    // The second reply carries no rows, so a screen that still listened would now show an empty
    // list.
    EXPECT_EQ(posts()->list()->rowArray().size(), 2u);
    screen->removeFromParent();
    EXPECT_FALSE(first->countingDown()) << "the rows' count-downs end with the screen";

    struct Case {
        const char* respond;
        size_t notices;
    };
    // Both cases end with an empty list, so only the number of notices tells an empty answer from
    // a lost one. Each needs its own screen, because a screen takes just one reply.
    for (const Case& c : {Case{"0", 0}, Case{"", 1}}) {
        SCOPED_TRACE(c.respond);
        show(std::make_shared<CurrentPostScreen>(requests));
        postsReply(c.respond, {});
        EXPECT_TRUE(posts()->list()->rowArray().empty());
        EXPECT_EQ(notices().size(), c.notices);
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

TEST_F(CurrentPostScreenTest, BackRaisesBackToHomeOnTheStoreAndTakesTheScreenDown) {
    store().currentAuctionSelected = "SG40000000001";
    // Recording starts before the tap, so that the event raised by it is counted.
    record(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN);
    show(std::make_shared<CurrentPostScreen>(requests));
    tap("backBtn");
    EXPECT_EQ(count(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN), 1);
    EXPECT_FALSE(screen->parent());
    EXPECT_EQ(store().currentAuctionSelected, "");
    // This screen never had its reply, so it is its departure that shuts the rows out, and not an
    // earlier answer as in the test above.
    postsReply("0", {listingRow("800000001", "Oathbreaker")});
    EXPECT_TRUE(posts()->list()->rowArray().empty()) << "a late reply reaches nothing";
}
