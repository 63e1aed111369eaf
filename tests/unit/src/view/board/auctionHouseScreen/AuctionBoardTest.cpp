// The auction board on the manual clock with the shipped art: the first listing under the loading
// window, the home replaced by every listing with code "0" and kept on a failed one (a failed
// first one gives a notice and an empty home), the child screens opened by their events (one item
// detail and one post screen at a time, the vault made and remade by its replies), the collect
// replies, and a board that has left the stage hearing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "model/trade/CollectLockItemRespond.h"
#include "model/trade/CollectUnlockItemRespond.h"
#include "model/trade/GetAHVaultsData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/auctionHouseScreen/AuctionScreenFixture.h"
#include "view/MyButton.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/board/auctionHouseScreen/BidDetails.h"
#include "view/board/auctionHouseScreen/CurrentBidScreen.h"

namespace {

// Stands in for the screens of the posting side when their classes are not part of the test.
class StandInScreen : public BaseScreen {};

const AuctionBoard::ChildDescriptor* const POSTING_SIDE[] = {
    &AuctionBoard::postScreenInfo, &AuctionBoard::currentPostScreenInfo, &AuctionBoard::vaultScreenInfo};

}  // namespace

// Most tests follow one path: show() puts a board on the stage, answerTo("601", ...) delivers a
// listing, and then an event raised on the store or a record set on the model makes the board act.
// The outcome is read straight afterwards from the board's own screen members and layers. The
// names added to the class registry are shared state that outlives a test, so they are undone in
// TearDown.
class AuctionBoardTest : public AuctionScreenFixture {
  protected:
    void SetUp() override {
        AuctionScreenFixture::SetUp();
        auto& registry = ClassRegistry<BaseScreen>::instance();
        for (const auto* d : POSTING_SIDE) {
            // A class that is already registered stays in use. Recording only the names added here
            // keeps TearDown from removing a registration that this fixture did not make.
            if (!registry.contains(d->className)) {
                registry.add<StandInScreen>(d->className);
                added_.push_back(d->className);
            }
        }
    }
    void TearDown() override {
        // The board is null if a test never called show(), and has no parent if the test already
        // took it off the stage. It goes before the registry names and before the base fixture's
        // teardown, so it never outlives what it was built on.
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        for (const auto& name : added_) ClassRegistry<BaseScreen>::instance().remove(name);
        AuctionScreenFixture::TearDown();
    }

    // Only the latest board is held here. A test that calls this twice has to take the earlier
    // board off the stage first, because TearDown removes just the one in the member.
    std::shared_ptr<AuctionBoard> show() {
        board = std::make_shared<AuctionBoard>();
        stage->addChildAt(board, 0);
        return board;
    }
    // Null until a listing has been answered, and also null if the slot holds some other kind of
    // screen.
    std::shared_ptr<AuctionHouseHome> home() const {
        return std::dynamic_pointer_cast<AuctionHouseHome>(board->auctionHouseScreen);
    }
    // In display order, bottom first, so back() is the topmost child screen.
    std::vector<std::shared_ptr<qor::DisplayObject>> children() const {
        return board->autionHouseHomeChildLayer->children();
    }
    // The section titles and item names the home's list shows, top to bottom.
    std::vector<std::string> homeRows() const;
    // Only the reply code is filled in. The board reacts inside the setter, which is why tests can
    // read vaultScreen on the next line.
    void setVault(const std::string& code) {
        auto record = std::make_shared<GetAHVaultsData>();
        record->setRespond(code);
        model().setGetAHVaultsData(record);
    }

    std::shared_ptr<AuctionBoard> board;
    std::vector<std::string> added_;
};

// A missing home gives the same empty list as a home without rows, so tests that rely on the rows
// assert home() first. A listing with one sword in its first section reads as "Listing", " SWORD",
// "Hottest", "Newest".
std::vector<std::string> AuctionBoardTest::homeRows() const {
    std::vector<std::string> out;
    if (!home()) return out;
    for (const auto& row : home()->list()->rowArray()) {
        auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(row);
        auto title = art ? std::dynamic_pointer_cast<qor::TextField>(art->findByPath("titleTxt")) : nullptr;
        auto name = art ? std::dynamic_pointer_cast<qor::TextField>(art->findByPath("itemNameTxt")) : nullptr;
        // Some rows carry the name field one level down, inside their first child, so that child
        // is searched when the row itself has no name.
        if (!name && art && art->numChildren() > 0) {
            auto inner = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(art->getChildAt(0));
            name =
                inner ? std::dynamic_pointer_cast<qor::TextField>(inner->findByPath("itemNameTxt")) : nullptr;
        }
        // A title wins over a name. A row with neither still adds "?", which keeps the positions
        // and the row count true when a comparison fails.
        out.push_back(title ? title->text() : name ? name->text() : std::string("?"));
    }
    return out;
}

TEST_F(AuctionBoardTest, AsksForTheStandardListingUnderTheLoadingWindowAndStacksItsLayers) {
    show();
    // Comparing the whole list also proves that just one such frame was sent.
    EXPECT_EQ(framesOf("601"), std::vector<std::string>{head("601", "000E") + "0"});
    EXPECT_EQ(model().currentSearchCriteria, "0");
    EXPECT_EQ(loadingWindows(), 1);
    // Index order is drawing order: the cover lies at the bottom, the home above it, and the child
    // screens over both.
    ASSERT_EQ(board->numChildren(), 3);
    EXPECT_EQ(board->getChildAt(0)->name(), "cover");
    EXPECT_EQ(board->getChildAt(1), board->auctionHouseHomeLayer);
    EXPECT_EQ(board->getChildAt(2), board->autionHouseHomeChildLayer);
    // Measured in the board's own coordinates, so the board's place on the stage does not affect
    // the size.
    const auto cover = board->getChildAt(0)->getBounds(board.get());
    EXPECT_DOUBLE_EQ(cover.width, AuctionBoard::WIDTH);
    EXPECT_DOUBLE_EQ(cover.height, AuctionBoard::HEIGHT);
    EXPECT_FALSE(home()) << "nothing is shown before the first listing";
}

TEST_F(AuctionBoardTest, EveryListingWithCodeZeroReplacesTheHomeAndAFailedOneKeepsIt) {
    show();
    Row sword;
    answerTo("601", listingReply("0", {sword}));
    // Holding this pointer keeps the replaced home alive, so its parent can still be checked and a
    // new home cannot reuse its address.
    auto first = home();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), board->auctionHouseHomeLayer.get());
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(homeRows(), (std::vector<std::string>{"Listing", " SWORD", "Hottest", "Newest"}));

    Row axe;
    axe.name = "Axe";
    first->requestStandardListing();
    // The axe is in the third list of the reply, so it has to appear after "Newest", while the
    // sword from the earlier reply is gone.
    answerTo("601", listingReply("0", {}, {}, {axe}));
    ASSERT_TRUE(home());
    EXPECT_NE(home(), first);
    EXPECT_FALSE(first->parent()) << "the old home left";
    EXPECT_EQ(board->auctionHouseHomeLayer->numChildren(), 1);
    EXPECT_EQ(homeRows(), (std::vector<std::string>{"Listing", "Hottest", "Newest", " AXE"}));

    const auto shown = home();
    // With a home already showing, a failed listing closes the loading window but opens no notice.
    // The notice belongs to a failed first listing.
    for (const char* code : {"1", "9"}) {
        shown->requestStandardListing();
        answerTo("601", listingReply(code, {sword}));
        EXPECT_EQ(home(), shown) << code;
        EXPECT_EQ(loadingWindows(), 0) << code;
        EXPECT_TRUE(notices().empty()) << code;
    }
}

TEST_F(AuctionBoardTest, AFailedFirstListingGivesTheConnectionNoticeAndAWorkingEmptyHome) {
    struct Case {
        const char* what;
        bool lost;
        const char* code;
    };
    // The lost case goes through answerLostTo, so its code is never read.
    const Case cases[] = {{"lost", true, ""}, {"refused", false, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on each pass so that the frame count below covers this pass alone.
        sent.clear();
        show();
        if (c.lost) {
            answerLostTo("601");
        } else {
            answerTo("601", listingReply(c.code, {}));
        }
        EXPECT_EQ(loadingWindows(), 0);
        EXPECT_EQ(notices(), std::vector<std::string>{connectionNotice()});
        ASSERT_TRUE(home());
        // An empty home still shows its three section titles, with no item rows between them.
        EXPECT_EQ(homeRows(), (std::vector<std::string>{"Listing", "Hottest", "Newest"}));
        // Its listing button asks again.
        WindowLayer::getInstance()->closeAllWindow();
        tapObject(home()->artPart("listingBtn"));
        // One frame comes from show() and the second from the tap on the button.
        EXPECT_EQ(framesOf("601").size(), 2u);
        WindowLayer::getInstance()->closeAllWindow();
        // The next pass shows a new board. Left on the stage, this one would still be there to
        // hear that pass's replies.
        board->removeFromParent();
    }
}

TEST_F(AuctionBoardTest, ChildScreensOpenOnTheirEventsOneDetailAndOnePostScreenAtATime) {
    show();
    answerTo("601", listingReply("0", {Row{}}));
    auto row = std::make_shared<FieldMap>();
    row->set("itemID", std::string("000000101"));
    model().setSelectedAuctionItemData(row);
    auto firstDetail = board->bidDetailsScreen;
    // The very same row object is set again, and a new detail screen is still expected: choosing
    // an item twice counts as two choices.
    model().setSelectedAuctionItemData(row);
    ASSERT_TRUE(std::dynamic_pointer_cast<BidDetails>(board->bidDetailsScreen));
    EXPECT_NE(board->bidDetailsScreen, firstDetail);
    EXPECT_FALSE(firstDetail->parent()) << "the earlier detail gave way";
    EXPECT_EQ(children(), std::vector<std::shared_ptr<qor::DisplayObject>>{board->bidDetailsScreen});

    // The player's bids and posts stack.
    store().raise(AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN);
    // Kept so that the second bids screen can be told from the first, and the first can be shown
    // to have stayed on its layer.
    auto bids = board->currentBidScreen;
    store().raise(AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN);
    ASSERT_TRUE(std::dynamic_pointer_cast<CurrentBidScreen>(board->currentBidScreen));
    EXPECT_NE(board->currentBidScreen, bids);
    EXPECT_TRUE(bids->parent()) << "an earlier bids screen stays where it is";
    store().raise(AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN);
    store().raise(AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN);
    // One detail, two bids screens and two posts screens make five.
    EXPECT_EQ(children().size(), 5u);
    EXPECT_EQ(children().back(), board->currentPostScreen) << "the newest on top";

    store().raise(AuctionHouseData::ON_OPEN_POST_SCREEN);
    auto post = board->postScreen;
    store().raise(AuctionHouseData::ON_OPEN_POST_SCREEN);
    EXPECT_NE(board->postScreen, post);
    EXPECT_FALSE(post->parent());
    // The second post screen took the place of the first, so two events add only one child to the
    // earlier five.
    EXPECT_EQ(children().size(), 6u);

    // A child that removed itself is only forgotten.
    board->postScreen->removeFromParent();
    // The screen already has no parent here. Removing it through its descriptor must cope with
    // that and still empty the slot.
    board->removeScreen(AuctionBoard::postScreenInfo);
    EXPECT_FALSE(board->postScreen);
    EXPECT_EQ(board->auctionHouseScreen->parent(), board->auctionHouseHomeLayer.get())
        << "the home stays below";
}

TEST_F(AuctionBoardTest, TheVaultIsMadeByItsFirstReplyAndRemadeByEveryLaterOne) {
    show();
    answerTo("601", listingReply("0", {}));
    setVault("0");
    auto first = board->vaultScreen;
    ASSERT_TRUE(first);
    setVault("7");  // the code is not looked at: the vault draws what came
    auto second = board->vaultScreen;
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->parent());
    // Its back button removes it; the next reply makes a new one.
    second->removeFromParent();
    setVault("0");
    // The second vault is still held by this test, so a different pointer really means a new
    // screen.
    EXPECT_TRUE(board->vaultScreen && board->vaultScreen != second && board->vaultScreen->parent());
    // Three vaults were made in all, and only the last is on the layer.
    EXPECT_EQ(children().size(), 1u);
}

TEST_F(AuctionBoardTest, ACollectedItemIsAnnouncedAndItsNoticeAsksForTheVaultAndTheProfile) {
    show();
    answerTo("601", listingReply("0", {}));
    const auto lock = [this](const std::string& code) {
        auto r = std::make_shared<CollectLockItemRespond>();
        r->setRespond(code);
        model().setCollectLockItemRespond(r);
    };
    const auto unlock = [this](const std::string& code) {
        auto r = std::make_shared<CollectUnlockItemRespond>();
        r->setRespond(code);
        model().setCollectUnLockItemRespond(r);
    };
    // The two lambdas have different types, so each is wrapped in a std::function to let one list
    // hold both.
    for (const auto& collect :
         {std::function<void(const std::string&)>(lock), std::function<void(const std::string&)>(unlock)}) {
        sent.clear();
        // Opened by hand, so that the count of zero afterwards shows that the reply itself closed
        // it, even a refused one.
        WindowLayer::getInstance()->openLoadingWindow();
        collect("3");
        EXPECT_EQ(loadingWindows(), 0);
        EXPECT_TRUE(notices().empty()) << "a refused collect says nothing";
        EXPECT_TRUE(sent.empty());

        WindowLayer::getInstance()->openLoadingWindow();
        collect("0");
        ASSERT_EQ(notices(), std::vector<std::string>{AuctionBoard::COLLECT_SUCCESS});
        EXPECT_EQ(loadingWindows(), 0);
        EXPECT_TRUE(sent.empty()) << "nothing is asked before the notice closes";
        // No loading window is left and there is a single notice, so the front window is that
        // notice.
        auto alert = std::dynamic_pointer_cast<AlertWindow>(WindowLayer::getInstance()->windows().front());
        // Compared as a difference, so profile requests made earlier do not matter.
        const int profilesBefore = profileRequests();
        tapObject(alert->closeButton());
        // Time moves only when the loop is advanced, so anything the closing notice has put off
        // runs here.
        loop.advance(1000);
        EXPECT_EQ(framesOf("609").size(), 1u);
        EXPECT_EQ(profileRequests(), profilesBefore + 1);
        EXPECT_EQ(loadingWindows(), 1);
        // Closes the loading window opened by the new requests, so the second collect starts with
        // none.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(AuctionBoardTest, ABoardThatLeftTheStageHearsNothing) {
    show();
    answerTo("601", listingReply("0", {}));
    auto shownHome = home();
    // The fixture still holds the board, so the silence checked below comes from leaving the stage
    // and not from the board being destroyed.
    board->removeFromParent();
    // From here on come the signals that would replace the home, open child screens or give a
    // notice on a board still on the stage.
    answerTo("601", listingReply("0", {Row{}}));
    model().setSelectedAuctionItemData(std::make_shared<FieldMap>());
    store().raise(AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN);
    store().raise(AuctionHouseData::ON_OPEN_POST_SCREEN);
    setVault("0");
    auto r = std::make_shared<CollectLockItemRespond>();
    r->setRespond("0");
    model().setCollectLockItemRespond(r);
    EXPECT_EQ(home(), shownHome);
    EXPECT_TRUE(children().empty());
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(framesOf("607").size(), 0u);
}
