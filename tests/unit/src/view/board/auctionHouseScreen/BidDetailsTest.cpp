// The item detail with the shipped art on the manual clock: its page request, what the two replies
// show (codes, class and quality captions, sockets), its own count-down, the bid gate (both replies
// in, a detail with code "0", one bid in flight), the gold a won bid takes, the bid codes, and a
// screen that answers only its own item and nothing once it has gone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "unit/src/view/board/auctionHouseScreen/AuctionScreenFixture.h"
#include "view/board/auctionHouseScreen/BidDetails.h"
#include "view/window/ConfirmWindow.h"

namespace {

// Opens the item detail screen on a stored selection and plays the server by answering its
// recorded requests in an order each test chooses. The screen sends 602 for the item and 603 for
// its bidder, and a confirmed bid goes out as 604; the reply helpers call back the newest frame of
// their command. Which replies have come decides what is shown, when the loading window closes and
// whether a bid may leave. Tests that open several screens clear the sent list and take the old
// screen down between passes.
const std::string kOwner = "SG10000000007";
// Both ids are pasted unpadded into frames and replies, so they have to keep their wire widths: 13
// characters for the owner, 9 for the item.
const std::string kItem = "000000101";

}  // namespace

// Holds one selected auction and a purse of 10000 gold, the starting point for the sums in the bid
// tests.
class BidDetailsTest : public AuctionScreenFixture {
  protected:
    void SetUp() override {
        AuctionScreenFixture::SetUp();
        // The selection has to be in the model before open(), because the screen takes the ids of
        // its two requests and its first quality colour from it.
        auto row = std::make_shared<FieldMap>();
        row->set("itemOwnerRealmPlayerID", kOwner);
        row->set("itemID", kItem);
        row->set("itemTemplateID", std::string("AB101"));
        row->set("itemQuality", std::string("L"));
        model().setSelectedAuctionItemData(row);
        store().homeData()->gold = std::string("10000");
    }
    void TearDown() override {
        // Several tests take the screen down themselves, so it is removed only if it still has a
        // parent.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        AuctionScreenFixture::TearDown();
    }
    std::shared_ptr<BidDetails> open() {
        screen = std::make_shared<BidDetails>();
        stage->addChildAt(screen, 0);
        return screen;
    }
    void detailReply(std::map<std::string, std::string> values, const std::string& code = "0") {
        // emplace leaves an existing key alone, so a value passed by the test wins over these
        // defaults. A test can thus send a foreign item id or leave the rest to the helper.
        values.emplace("respond", code);
        values.emplace("commandId", "602");
        values.emplace("itemID", kItem);
        values.emplace("itemOwnerRealmPlayerID", kOwner);
        answerTo("602", replyFor("auctionItemDetailData", values));
    }
    // Unless the test says otherwise, this is an auction asking 5 dragon balls, no crystals and
    // 1500 gold, with 90 seconds left and 3 bids.
    void bidderReply(std::map<std::string, std::string> values) {
        values.emplace("respond", "0");
        values.emplace("commandId", "603");
        values.emplace("itemID", kItem);
        values.emplace("dragonBallAsk", "0005");
        values.emplace("crystalAsk", "0000");
        values.emplace("gold", "000001500");
        values.emplace("secondToExpiry", "000090");
        values.emplace("currentBidderName", "Mirelle");
        values.emplace("totalBidCount", "0003");
        answerTo("603", replyFor("curentBidderForItemData", values));
    }
    // Builds the fixed-width reply by hand; the item can be replaced to imitate the reply to a bid
    // on something else.
    void bidReply(const std::string& code, const std::string& item = kItem) {
        answerTo("604", replyHead("604", code) + "SG10000000005" + kOwner + item + "0005" + "0000" +
                            "000001500" + "00" + "00");
    }
    // Brings the screen to the state in which a bid may leave: both replies in, the detail with
    // code "0".
    void bothReplies() {
        detailReply({{"itemName", "Iron sword"}});
        bidderReply({});
    }
    // Taps bid and confirms.
    void bidAndConfirm() {
        // The question is expected to open even when no bid may go, so the screen's gate is tested
        // at the confirmation, not at this tap.
        screen->onBidClick();
        auto confirm = screen->confirmWindow();
        ASSERT_TRUE(confirm);
        confirm->onConfirm();
    }
    std::string text(const char* part) const { return screen->textOf(part); }

    std::shared_ptr<BidDetails> screen;
};

TEST_F(BidDetailsTest, AsksForTheItemAndItsBidderUnderTheLoadingWindow) {
    open();
    // The length 0023 is hexadecimal for 35: identity 13, owner 13 and item 9 characters.
    EXPECT_EQ(framesOf("602"), std::vector<std::string>{head("602", "0023") + kOwner + kItem});
    EXPECT_EQ(framesOf("603"), std::vector<std::string>{head("603", "0023") + kOwner + kItem});
    // Two requests go out, yet they share a single loading window.
    EXPECT_EQ(loadingWindows(), 1);
    EXPECT_FALSE(screen->allPageLoaded());
    for (const char* gem : {"gemContainerBackground1.gem.g01", "gemContainerBackground2.gem.g06"}) {
        EXPECT_FALSE(screen->artPart(gem)->visible()) << gem;
    }
    // No reply has come yet, so the orange background can only stem from the quality "L" of the
    // selected row.
    EXPECT_TRUE(screen->artPart("bigItemContainer.background.orange")->visible());
    EXPECT_FALSE(screen->artPart("bigItemContainer.background.red")->visible());
}

TEST_F(BidDetailsTest, TheItemDetailShowsItsCaptionsWhateverItsCode) {
    struct Case {
        const char* code;
        std::map<std::string, std::string> values;
        const char* name;
        const char* level;
        const char* classText;
        const char* quality;
        std::vector<std::string> notices;
    };
    // Fields missing from a reply read as empty, which gives "Level: 0" and "Class:  ()" instead
    // of an error. The name is shown in capitals, and a code other than "0" adds its notice
    // without holding back the captions.
    const Case cases[] = {
        {"0",
         {{"itemName", "Iron sword"},
          {"level", "012"},
          {"classAllowed", "W"},
          {"gender", "M"},
          {"quality", "E"},
          {"itemOwnerName", "Bramwell"}},
         "IRON SWORD",
         "Level: 12",
         "Class: Warrior (M)",
         "Quality: Epic",
         {}},
        {"0",
         {{"classAllowed", "A"}, {"gender", "F"}, {"quality", "D"}},
         "",
         "Level: 0",
         "Class: All (F)",
         "Quality: Divine",
         {}},
        {"1",
         {{"itemName", "ring"}},
         "RING",
         "Level: 0",
         "Class:  ()",
         "Quality: ",
         {"This item is no longer on auction."}},
        {"2", {}, "", "Level: 0", "Class:  ()", "Quality: ", {"This auction has ended."}},
        {"3",
         {},
         "",
         "Level: 0",
         "Class:  ()",
         "Quality: ",
         {"The item details cannot be read right now. Please try again."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.name);
        sent.clear();
        open();
        detailReply(c.values, c.code);
        // The detail reply closes the loading window whatever its code. A notice has to be opened
        // after that closing, or it would vanish along with it.
        EXPECT_EQ(loadingWindows(), 0);
        EXPECT_EQ(notices(), c.notices);
        EXPECT_EQ(text("itemNameTxt"), c.name);
        EXPECT_EQ(text("levelTxt"), c.level);
        EXPECT_EQ(text("classTxt"), c.classText);
        EXPECT_EQ(text("qualityTxt"), c.quality);
        WindowLayer::getInstance()->closeAllWindow();
        // Takes this pass's screen off the stage before the next open() replaces the pointer to
        // it.
        screen->removeFromParent();
    }
    // A lost detail: the connection notice.
    sent.clear();
    open();
    answerLostTo("602");
    EXPECT_EQ(notices(), std::vector<std::string>{connectionNotice()});
}

TEST_F(BidDetailsTest, SocketsFollowTheItemTypeAndTheirGemIds) {
    struct Case {
        const char* type;
        const char* gem1;
        const char* gem2;
        double alpha1;
        bool second;
        double alpha2;
        const char* shown1;
        const char* shown2;
    };
    // The rows cover an unused socket, an open one without a gem and one with a gem, in both
    // positions. For "G" the second id "04" is ignored, as that type has no second socket.
    const Case cases[] = {
        {"A", "00", "00", 0.5, true, 0.5, "", ""},    {"A", "YY", "03", 1.0, true, 1.0, "", "g03"},
        {"H", "05", "YY", 1.0, true, 1.0, "g05", ""}, {"G", "02", "04", 1.0, false, 0, "g02", ""},
        {"F", "00", "YY", 0.5, false, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.gem1 + c.gem2);
        sent.clear();
        open();
        detailReply({{"itemType", c.type}, {"gem1SlotID", c.gem1}, {"gem2SlotID", c.gem2}});
        auto first = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
            screen->artPart("gemContainerBackground1"));
        auto second = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
            screen->artPart("gemContainerBackground2"));
        EXPECT_DOUBLE_EQ(first->alpha(), c.alpha1);
        EXPECT_EQ(second->visible(), c.second);
        // The 0 given as second alpha for "G" and "F" is a filler; the transparency is compared
        // just for a socket that shows.
        if (c.second) {
            EXPECT_DOUBLE_EQ(second->alpha(), c.alpha2);
        }
        // Checks all gems of both sockets, so a gem left visible beside the right one fails. It
        // includes the hidden second socket, where no gem may be switched on.
        for (const auto& [socket, shown] : {std::pair{first, c.shown1}, std::pair{second, c.shown2}}) {
            auto gems = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(socket->getChildByName("gem"));
            for (const auto& gem : gems->children())
                EXPECT_EQ(gem->visible(), gem->name() == shown) << gem->name();
        }
        screen->removeFromParent();
    }
}

TEST_F(BidDetailsTest, TheBidderShowsTheAsksAndStartsTheDetailsOwnCountDown) {
    open();
    // A count of blanks must read as 0, just as a padded zero would.
    bidderReply({{"totalBidCount", "    "}, {"gold", "000001000"}});
    EXPECT_EQ(text("dgBidAsk"), "x 5");
    EXPECT_EQ(text("crystalBidAsk"), "x 0");
    EXPECT_EQ(text("goldBidAsk"), "1,000");
    EXPECT_EQ(text("highestBidderTxt"), "Mirelle");
    EXPECT_EQ(text("totalBid"), "0");
    EXPECT_EQ(loadingWindows(), 1) << "the bidder reply closes no window";
    const std::string before = text("timeExpiry");
    // One millisecond short of a second nothing may change; the next one completes the tick and
    // takes 90 seconds to 89, shown as 01:29.
    loop.advance(999);
    EXPECT_EQ(text("timeExpiry"), before);
    loop.advance(1);
    EXPECT_EQ(text("timeExpiry"), " 01:29");
    // A refresh's bidder reply replaces the count-down: only the last one runs.
    screen->pageRequest();
    // Three seconds is far from the 89 left on the first count-down, so a tick from the old one
    // would show at once in the text.
    bidderReply({{"secondToExpiry", "000003"}});
    loop.advance(1000);
    EXPECT_EQ(text("timeExpiry"), " 00:02");
    // Runs well past the end to show that the time stays at zero and does not turn negative.
    loop.advance(10000);
    EXPECT_EQ(text("timeExpiry"), " 00:00");
    EXPECT_FALSE(screen->countingDown()) << "it stops at zero";
}

TEST_F(BidDetailsTest, ABidGoesOutOnlyWithBothRepliesInADetailCodeZeroAndNoBidInFlight) {
    struct Case {
        const char* what;
        bool detail;
        const char* detailCode;
        bool bidder;
        bool sent;
    };
    // Replies alone are not enough: an item that is gone or a detail that was lost blocks the bid
    // even when the bidder is known.
    const Case cases[] = {
        {"nothing in yet", false, "0", false, false},
        {"the detail alone", true, "0", false, false},
        {"the bidder alone", false, "0", true, false},
        {"both in", true, "0", true, true},
        {"both in, the item is gone", true, "1", true, false},
        {"both in, the detail lost", true, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        open();
        if (c.detail) {
            // An empty code in the table means that the detail request fails, not that a reply
            // with an empty code arrives.
            if (*c.detailCode) {
                detailReply({}, c.detailCode);
            } else {
                answerLostTo("602");
            }
        }
        if (c.bidder) bidderReply({});
        // Clears the loading window and any notice first, so that a loading window counted later
        // could only come from the bid.
        WindowLayer::getInstance()->closeAllWindow();
        bidAndConfirm();
        const auto bids = framesOf("604");
        // Must be fatal, since bids[0] is read next. The count of zero also proves that the
        // confirmed question sent nothing.
        ASSERT_EQ(bids.size(), c.sent ? 1u : 0u);
        // The length 0034 in the expected frame is hexadecimal for 52: identity 13, owner 13, item
        // 9, then asks of 4, 4 and 9 characters.
        if (c.sent) {
            // The owner as the row holds it, the item, then the asks in their wire widths.
            EXPECT_EQ(body(bids[0]), "0034SG10000000005" + kOwner + kItem + "0005" + "0000" + "000001500");
            EXPECT_EQ(loadingWindows(), 0) << "the bid opens no loading window";
            // A second confirmation while the first is out sends nothing.
            bidAndConfirm();
            // Still one frame, because the first bid has had no reply and so remains in flight.
            EXPECT_EQ(framesOf("604").size(), 1u);
        }
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

TEST_F(BidDetailsTest, TheQuestionRepeatsTheAsksAsShown) {
    open();
    bothReplies();
    screen->onBidClick();
    auto confirm = screen->confirmWindow();
    ASSERT_TRUE(confirm && confirm->notice());
    // The amounts are those on the screen, not the wire texts: "000001500" is asked as 1,500.
    EXPECT_EQ(confirm->notice()->text(), "Dragon Ball : x 5\nCrystal : x 0\nGold : 1,500\n?");
    // Cancel: nothing goes.
    confirm->onClosePopUpHandler();
    EXPECT_TRUE(framesOf("604").empty());
}

TEST_F(BidDetailsTest, AWonBidTakesTheGoldSentAndAsksForTheProfileAndThePageAgain) {
    open();
    bothReplies();
    bidAndConfirm();
    // A newer price arrives before the bid's reply: the gold taken is still the one sent.
    screen->pageRequest();
    // With the new price of 9000 the purse would drop to 1000; taking the 1500 that was sent
    // leaves 8500.
    bidderReply({{"gold", "000009000"}});
    detailReply({});
    // Counted after the refresh above, so the checks below see just the requests that the bid's
    // reply causes. The two page requests go out in pairs, hence one number serves both.
    const size_t pages = framesOf("602").size();
    const int profilesBefore = profileRequests();
    bidReply("0");
    EXPECT_EQ(store().homeData()->gold.value_or(""), "8500");
    EXPECT_EQ(profileRequests(), profilesBefore + 1);
    EXPECT_EQ(framesOf("602").size(), pages + 1);
    EXPECT_EQ(framesOf("603").size(), pages + 1);
    // The notice must outlast the new page request, so it is still open here, until the detail
    // reply comes.
    EXPECT_EQ(notices(), std::vector<std::string>{"Your bid has been placed."});
    // The page's detail reply closes every window, the notice among them.
    detailReply({});
    EXPECT_TRUE(notices().empty());
    // The gold never goes below zero.
    bidderReply({{"gold", "000099999"}});
    bidAndConfirm();
    bidReply("0");
    // 8500 less 99999 would be negative, so the purse stops at 0.
    EXPECT_EQ(store().homeData()->gold.value_or(""), "0");
}

TEST_F(BidDetailsTest, RefusedBidsShowTheirNoticeAndChangeNothing) {
    // Ordered by reply code, starting at 1: code 4 reads texts[3], the auction that has ended.
    const char* const texts[] = {
        "You do not have enough dragon balls for this bid.",
        "You do not have enough crystals for this bid.",
        "You do not have enough gold for this bid.",
        "This auction has ended.",
        "You cannot bid on your own item.",
        "Someone else has bid meanwhile. Please look at the new price and try again."};
    open();
    bothReplies();
    for (int code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        WindowLayer::getInstance()->closeAllWindow();
        // Drops the page requests made when the screen opened; otherwise the check for no new page
        // request would find them.
        sent.clear();
        bidAndConfirm();
        // A refusal must also end the flight, or the next pass could not send its bid and no 604
        // frame would be there to answer.
        bidReply(std::to_string(code));
        EXPECT_EQ(notices(), std::vector<std::string>{texts[code - 1]});
        EXPECT_EQ(store().homeData()->gold.value_or(""), "10000");
        EXPECT_TRUE(framesOf("602").empty()) << "no page request";
        EXPECT_FALSE(screen->bidInFlight());
    }
    // A lost bid reply: the connection notice, the gold unchanged, and a new bid may go.
    WindowLayer::getInstance()->closeAllWindow();
    bidAndConfirm();
    answerLostTo("604");
    EXPECT_EQ(notices(), std::vector<std::string>{connectionNotice()});
    EXPECT_EQ(store().homeData()->gold.value_or(""), "10000");
    // A reply that got lost frees the screen for another try just as a refusal does.
    EXPECT_FALSE(screen->bidInFlight());
}

TEST_F(BidDetailsTest, AnswersOnlyItsOwnItemAndNothingOnceItHasGone) {
    open();
    // Another item's replies (another detail screen's, or a late one) are not this screen's.
    answerTo(
        "602",
        replyFor("auctionItemDetailData",
                 {{"commandId", "602"}, {"respond", "0"}, {"itemID", "000000999"}, {"itemName", "Other"}}));
    // Carries another item's id, so neither its gold nor its code may count as this screen's
    // bidder reply.
    answerTo("603",
             replyFor("curentBidderForItemData",
                      {{"commandId", "603"}, {"respond", "0"}, {"itemID", "000000999"}, {"gold", "1"}}));
    EXPECT_EQ(text("itemNameTxt"), "");
    // Had the foreign detail been accepted, it would have closed the loading window.
    EXPECT_EQ(loadingWindows(), 1);
    // answerTo leaves a frame in the sent list, so the same two requests are answered once more,
    // now for the right item.
    bothReplies();
    EXPECT_TRUE(screen->allPageLoaded());
    bidAndConfirm();
    bidReply("0", "000000999");
    EXPECT_EQ(store().homeData()->gold.value_or(""), "10000") << "another item's bid reply";
    // The foreign success must not end the flight either; the screen still waits for its own
    // reply.
    EXPECT_TRUE(screen->bidInFlight());

    // Back: the screen goes, the selection empties without a new detail, late replies reach nothing.
    record(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL);
    tapObject(screen->artPart("backBtn"));
    EXPECT_FALSE(screen->parent());
    EXPECT_FALSE(model().selectedAuctionItemData());
    // Emptying the selection must not raise the event that opens a detail, or leaving would lead
    // straight to a new one.
    EXPECT_EQ(count(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL), 0);
    EXPECT_FALSE(screen->countingDown());
    // The bid is still out when the screen goes. Its late success may neither take the 1500 gold
    // nor open a notice, even though the fixture keeps the screen object alive.
    bidReply("0");
    EXPECT_EQ(store().homeData()->gold.value_or(""), "10000");
    EXPECT_TRUE(notices().empty());
}
