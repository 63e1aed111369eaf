#include "control/downloadItem/BagPictureRun.h"

#include "Base64.h"
#include "PictureWorld.h"
#include "control/MainCommand.h"
#include "model/MainDataTypes.h"
#include "model/character/InventoryItem.h"

class BagLoader : public PictureWorld {
protected:
    void SetUp() override {
        PictureWorld::SetUp();
        command().newSignIn();
        subs += store().subscribe(MainData::LOAD_INVENTORY_COMPLETE, [this](qor::Event&) { ++progress; });
        subs += store().subscribe(MainData::LOAD_ALL_INVENTORY_COMPLETE, [this](qor::Event&) { ++done; });
    }
    void TearDown() override {
        command().newSignIn();
        PictureWorld::TearDown();
    }
    MainData& store() { return MainData::getInstance(); }
    DownLoadItemCommand& command() { return *MainCommand::getInstance().downloadItemCommand; }
    static std::string idOf(int i) { return "00000010" + std::to_string(i); }
    static std::string tempOf(int i) { return "BG00" + std::to_string(i); }

    void setBag(int entries) {
        FieldList rows;
        for (int i = 0; i < entries; ++i) {
            FieldMap row;
            row.set("itemId", idOf(i));
            row.set("itemTempId", tempOf(i));
            row.set("itemQuantity", std::to_string(10 + i) + "  ");
            rows.push_back(row);
        }
        store().profileAndInventoryData()->numItems = rows;
    }
    // Answers as a healthy server would, but details of failingEntry answer "1".
    void serve(int failingEntry = -1) {
        for (int round = 0; round < 40; ++round) {
            settle();
            bool any = false;
            for (size_t i : game.waiting()) {
                any = true;
                const auto& r = game.requests[i];
                const int entry = r.payload.back() - '0';
                if (r.entry == ItemRequest::GET_TEMP_ITEM_ID) {
                    game.answer(i, ReplyValue::reply(reply(r.entry, {{"respond", entry == failingEntry ? "1" : "0"},
                                                                     {"itemId", idOf(entry)},
                                                                     {"itemTempId", tempOf(entry)},
                                                                     {"itemName", "Bag " + std::to_string(entry)},
                                                                     {"quantity", "1"}})));
                } else {
                    game.answer(i, ReplyValue::reply(reply(r.entry, {{"respond", "0"},
                                                                     {"itemTempId", tempOf(entry)},
                                                                     {"itemDownloadId", "b" + std::to_string(entry)}})));
                }
            }
            for (size_t i : pictures.waiting()) {
                any = true;
                pictures.answer(i, FakePictureServer::ok(png()));
            }
            if (!any) break;
        }
        settle();
    }
    int progress = 0, done = 0;
    qor::SubscriptionBag subs;
};

TEST_F(BagLoader, AnEmptyBagRaisesNothing) {
    setBag(0);
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
    EXPECT_EQ(progress + done, 0);
    EXPECT_TRUE(store().inventoryItems()->empty());
}

TEST_F(BagLoader, AFailedEntryMovesOnAndACachedBagNeedsNoRequest) {
    setBag(5);
    command().getDownloadInventoryItem();
    serve(2);
    EXPECT_EQ(store().countLoadInventoryComplete(), 5);
    EXPECT_EQ(progress, 5);
    EXPECT_EQ(done, 1);
    auto items = store().inventoryItems();
    ASSERT_EQ(items->size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(*items->at(i)->itemId, idOf(i));
        EXPECT_EQ(*items->at(i)->quantity, std::to_string(10 + i));  // the bag's count, not the details'
        EXPECT_EQ(*items->at(i)->itemName, i == 2 ? "" : "Bag " + std::to_string(i));
        EXPECT_EQ(items->at(i)->loader() != nullptr, i != 2);
    }
    EXPECT_EQ(game.count(ItemRequest::GET_DOWNLOAD_ITEM_ID), 4);
    EXPECT_EQ(pictures.fetches.size(), 4u);

    // The next run takes the four stored items from the cache and asks only for the one that failed.
    const size_t requestsBefore = game.requests.size();
    progress = done = 0;
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(game.requests.size() - requestsBefore, 2u);
    EXPECT_EQ(progress, 5);
    EXPECT_EQ(done, 1);
    items = store().inventoryItems();
    ASSERT_EQ(items->size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(*items->at(i)->itemName, "Bag " + std::to_string(i));
        EXPECT_EQ(*items->at(i)->quantity, std::to_string(10 + i));
        ASSERT_TRUE(items->at(i)->loader());
        EXPECT_TRUE(items->at(i)->loader()->loaded());
    }
}

TEST_F(BagLoader, AThumbnailStoredWithoutDetailsGetsThemOnceAndIsThenTakenFromTheCache) {
    const std::string picture = png(4, 4, 0xFF00FF00);
    const std::string stored64 = Base64::encodeBytes(reinterpret_cast<const uint8_t*>(picture.data()), picture.size());
    SQLiteManager::getInstance().insertToDB({idOf(0), tempOf(0), std::nullopt, stored64});
    setBag(1);
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(game.count(ItemRequest::GET_TEMP_ITEM_ID), 1);
    auto stored = rows("tbl_items");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0]["sItemInfo"], "null");      // the details joined the row stored before
    EXPECT_EQ(stored[0]["sItemImage"], stored64);  // whose picture stays

    const size_t requests = game.requests.size();
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(game.requests.size(), requests);
    EXPECT_EQ(*store().inventoryItems()->at(0)->itemName, "Bag 0");
    EXPECT_EQ(store().inventoryItems()->at(0)->loader()->content()->getPixel32(1, 1), 0xFF00FF00u);
}

TEST_F(BagLoader, AProfileRequestMidRunDropsTheOldRunsAnswers) {
    setBag(3);
    command().getDownloadInventoryItem();
    // Entry 0 goes through; entry 1 waits for its download id.
    for (int round = 0; round < 3; ++round) {
        settle();
        for (size_t i : game.waiting()) {
            const auto& r = game.requests[i];
            const int entry = r.payload.back() - '0';
            if (entry == 1 && r.entry == ItemRequest::GET_DOWNLOAD_ITEM_ID) continue;
            game.answer(i, ReplyValue::reply(r.entry == ItemRequest::GET_TEMP_ITEM_ID
                                                 ? reply(r.entry, {{"respond", "0"}, {"itemId", idOf(entry)},
                                                                   {"itemTempId", tempOf(entry)}})
                                                 : reply(r.entry, {{"respond", "0"}, {"itemTempId", tempOf(entry)},
                                                                   {"itemDownloadId", "b"}})));
        }
    }
    settle();
    ASSERT_EQ(store().countLoadInventoryComplete(), 1);
    const auto waiting = game.waiting();
    ASSERT_EQ(waiting.size(), 1u);
    // What the profile request does to the bag state.
    store().setCountLoadInventoryComplete(0);
    store().setInventoryItems(nullptr);
    store().setAllInventoryItemRequest(nullptr);
    auto fresh = store().inventoryItems();
    game.answer(waiting[0], ReplyValue::reply(reply(ItemRequest::GET_DOWNLOAD_ITEM_ID,
                                                     {{"respond", "0"}, {"itemTempId", tempOf(1)}, {"itemDownloadId", "b"}})));
    settle();
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
    EXPECT_TRUE(fresh->empty());
    EXPECT_EQ(store().inventoryItems(), fresh);

    progress = done = 0;
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(store().countLoadInventoryComplete(), 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(store().inventoryItems()->size(), 3u);
}
