/*
 * Checks the auction model held by the main store: which setters raise which events, how often,
 * and when a logout code takes effect. The fixture resets the store around each test, subscribes
 * by event name and appends each raise to one list, which the tests then count. Setters raise
 * their events before they return, so most tests never touch the loop. The manual loop is moved on
 * only to give delayed work its chance to run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/AuctionItemDetailData.h"
#include "model/trade/BidItemRespondData.h"
#include "model/trade/CollectLockItemRespond.h"
#include "model/trade/CollectUnlockItemRespond.h"
#include "model/trade/CurentBidderForItemData.h"
#include "model/trade/CurrentBidsData.h"
#include "model/trade/CurrentPotsData.h"
#include "model/trade/GetAHVaultsData.h"
#include "model/trade/GetPostingFeesData.h"
#include "model/trade/ListingAHItemData.h"
#include "model/trade/PostingItemRespondData.h"
#include "tests_support/ManualLoop.h"
#include "view/screen/HomeScreenEvents.h"

class AuctionHouseDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store().resetForTests();
        // Replaces the logout notice's handlers with empty ones, because one test really does
        // force a logout.
        ForcedLogoutNotice::setHandlers({[] {}, [](const std::string&) {}});
    }
    void TearDown() override {
        // The order matters. Subscriptions go first, so nothing run by the advance is recorded.
        // The loop is moved on while the empty handlers are still in place, and only then are the
        // real ones put back. Clearing here also keeps handlers from outliving raised, which is
        // declared after events and so destroyed before it.
        events.clear();
        loop.advance(60000);
        ForcedLogoutNotice::resetHandlers();
        store().resetForTests();
    }
    void record(const char* event) {
        // Only the pointer to the name is captured, so it must outlive the subscription; the
        // literals and constants passed here do. Recording the same name twice would count each
        // raise twice.
        events += store().subscribe(event, [this, event](qor::Event&) { raised.push_back(event); });
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : raised) n += e == event;
        // The comparison yields 0 or 1, which is added to the total.
        return n;
    }
    MainData& store() { return MainData::getInstance(); }

    ManualMainLoop loop;
    qor::SubscriptionBag events;
    std::vector<std::string> raised;
};

TEST_F(AuctionHouseDataTest, TheStoreHoldsOneModelForTheWholeRun) {
    const auto first = store().auctionHouseData();
    ASSERT_TRUE(first);
    first->currentSearchCriteria = "2";
    // Compares the pointers, so an equal copy would not pass. The criteria written through first
    // must then also show up through a second fetch.
    EXPECT_EQ(store().auctionHouseData(), first);
    EXPECT_EQ(store().auctionHouseData()->currentSearchCriteria, "2");
}

TEST_F(AuctionHouseDataTest, EverySetterRaisesItsEventOnTheStoreEachTime) {
    using M = AuctionHouseData;
    struct Case {
        const char* event;
        std::function<void(M&)> set;
        std::function<bool(const M&)> holds;
    };
    // The event names are written out as text because listeners match them exactly, and they
    // follow no single pattern: "onGetPostingFeesData" has no "Change" at the end, and "UnLock"
    // has a capital L.
    const Case cases[] = {
        {"onListingAHItemDataChange",
         [](M& m) { m.setListingAHItemData(std::make_shared<ListingAHItemData>()); },
         [](const M& m) { return m.listingAHItemData() != nullptr; }},
        {"onAuctionItemDetailDataChange",
         [](M& m) { m.setAuctionItemDetail(std::make_shared<AuctionItemDetailData>()); },
         [](const M& m) { return m.auctionItemDetail() != nullptr; }},
        {"onCurentBidderForItemDataChange",
         [](M& m) { m.setCurentBidderForItemData(std::make_shared<CurentBidderForItemData>()); },
         [](const M& m) { return m.curentBidderForItemData() != nullptr; }},
        {"onBidItemDataChange", [](M& m) { m.setBidItemData(std::make_shared<BidItemRespondData>()); },
         [](const M& m) { return m.bidItemData() != nullptr; }},
        {"onGetPostingFeesData",
         [](M& m) { m.setGetPostingFeesData(std::make_shared<GetPostingFeesData>()); },
         [](const M& m) { return m.getPostingFeesData() != nullptr; }},
        {"onPostingItemRespondDataChange",
         [](M& m) { m.setPostingItemRespondData(std::make_shared<PostingItemRespondData>()); },
         [](const M& m) { return m.postingItemRespondData() != nullptr; }},
        {"onCurrentBidsDataChange", [](M& m) { m.setCurrentBidsData(std::make_shared<CurrentBidsData>()); },
         [](const M& m) { return m.currentBidsData() != nullptr; }},
        {"onCurrentPotsDataChange", [](M& m) { m.setCurrentPotsData(std::make_shared<CurrentPotsData>()); },
         [](const M& m) { return m.currentPotsData() != nullptr; }},
        {"onGetAHVaultsDataChange", [](M& m) { m.setGetAHVaultsData(std::make_shared<GetAHVaultsData>()); },
         [](const M& m) { return m.getAHVaultsData() != nullptr; }},
        {"onCollectLockItemRespondDataChange",
         [](M& m) { m.setCollectLockItemRespond(std::make_shared<CollectLockItemRespond>()); },
         [](const M& m) { return m.collectLockItemRespond() != nullptr; }},
        {"onCollectUnLockItemRespondDataChange",
         [](M& m) { m.setCollectUnLockItemRespond(std::make_shared<CollectUnlockItemRespond>()); },
         [](const M& m) { return m.collectUnLockItemRespond() != nullptr; }},
        {"editPostingDataChange", [](M& m) { m.setEditPostingData(std::make_shared<FieldMap>()); },
         [](const M& m) { return m.editPostingData() != nullptr; }},
    };
    // A plain reference is enough, since the store keeps the model alive for the whole test.
    M& model = *store().auctionHouseData();
    for (const Case& c : cases) {
        record(c.event);
        c.set(model);
        EXPECT_TRUE(c.holds(model)) << c.event;
        // The setter's lambda makes a new object on each call, so this second set replaces one
        // value with another and must raise the event again, giving 2.
        c.set(model);
        EXPECT_EQ(count(c.event), 2) << c.event;
        EXPECT_EQ(raised.size(), 2u) << c.event << ": no other event";
        // Both are cleared so that the next case starts from zero and the old subscription adds
        // nothing to its count.
        raised.clear();
        events.clear();
    }
}

TEST_F(AuctionHouseDataTest, SelectingARowOpensTheDetailEachTimeEmptyingRaisesNothing) {
    AuctionHouseData& model = *store().auctionHouseData();
    record(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL);
    auto row = std::make_shared<FieldMap>();
    row->set("itemID", std::string("100000042"));
    model.setSelectedAuctionItemData(row);
    // The very same row again, and it must raise again: a setter that skipped unchanged values
    // would stop a player from reopening the detail of the row just closed.
    model.setSelectedAuctionItemData(row);
    EXPECT_EQ(count(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL), 2);
    model.setSelectedAuctionItemData(nullptr);
    // The count stays at 2, so emptying the selection changes the value silently and does not open
    // a detail with no row.
    EXPECT_EQ(count(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL), 2);
    EXPECT_FALSE(model.selectedAuctionItemData());
}

TEST_F(AuctionHouseDataTest, PlainMapsAreNeverExaminedForTheLogoutCodes) {
    // A listing row and the edit map are plain maps: an "L" or "H" in them forces nothing, while a
    // record's code does at once.
    record(HomeScreenEvents::ON_LOGOUT);
    AuctionHouseData& model = *store().auctionHouseData();
    for (const char* code : {"L", "H"}) {
        auto map = std::make_shared<FieldMap>();
        map->set("respond", std::string(code));
        model.setSelectedAuctionItemData(map);
        model.setEditPostingData(map);
    }
    // Gives a logout that was only scheduled time to fire, so the zero covers delayed raises as
    // well as immediate ones.
    loop.advance(2000);
    EXPECT_EQ(count(HomeScreenEvents::ON_LOGOUT), 0);

    auto bid = std::make_shared<BidItemRespondData>();
    // The record is never handed to the model and the loop is not moved on, so the check sits in
    // the record's own setter and acts at once.
    bid->setRespond("H");
    EXPECT_EQ(count(HomeScreenEvents::ON_LOGOUT), 1);
}
