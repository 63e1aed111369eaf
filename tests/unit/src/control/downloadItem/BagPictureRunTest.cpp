/*
 * Tests the run that loads details and pictures for the player's bag, one entry after another,
 * against a fake game server, a fake picture server and the table that caches items. A test fills
 * the bag with setBag, starts a run through the download command and lets serve answer whatever is
 * waiting until nothing is left. An entry that is not cached costs two game requests, details and
 * then a download id, and a picture fetch; a fully cached one costs none. Results are read from
 * the store's item list and counter and from two events the fixture counts. Some tests end a run
 * early and check that its late answers leave the store alone.
 */
#include "control/downloadItem/BagPictureRun.h"

#include "Base64.h"
#include "PictureWorld.h"
#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "model/MainDataTypes.h"
#include "model/character/InventoryItem.h"

// Requests stay open until a test answers them, which lets it interrupt a run at an exact step.
class BagLoader : public PictureWorld {
protected:
    void SetUp() override {
        PictureWorld::SetUp();
        // The command is reached through a singleton that outlasts the test, hence this call here
        // and again ahead of the base TearDown.
        command().newSignIn();
        // Raised once for each finished entry, a failed one included.
        subs += store().subscribe(MainData::LOAD_INVENTORY_COMPLETE, [this](qor::Event&) { ++progress; });
        // Raised once per run, after its last entry.
        subs += store().subscribe(MainData::LOAD_ALL_INVENTORY_COMPLETE, [this](qor::Event&) { ++done; });
    }
    void TearDown() override {
        command().newSignIn();
        PictureWorld::TearDown();
    }
    MainData& store() { return MainData::getInstance(); }
    DownLoadItemCommand& command() { return *MainCommand::getInstance().downloadItemCommand; }
    static std::string digits(int i, size_t width) {
        std::string n = std::to_string(i);
        // digits(7, 3) gives 007; a number longer than the width is returned uncut. The comparison
        // keeps the unsigned subtraction from wrapping in that case.
        return std::string(width > n.size() ? width - n.size() : 0, '0') + n;
    }
    // Both kinds of id end in the same three digits, entry 7 being 000001007 and BG007, so entryOf
    // can map either one back. This holds up to entry 999.
    static std::string idOf(int i) { return "000001" + digits(i, 3); }
    static std::string tempOf(int i) { return "BG" + digits(i, 3); }
    // The entry an item or template id of the bag belongs to.
    static int entryOf(const std::string& payload) {
        // Reads only the tail, so it does not matter what stands before the id. A payload under
        // three characters gives -1, and stoi throws if the tail is not a number.
        return payload.size() < 3 ? -1 : std::stoi(payload.substr(payload.size() - 3));
    }

    void setBag(int entries) {
        FieldList rows;
        for (int i = 0; i < entries; ++i) {
            FieldMap row;
            row.set("itemId", idOf(i));
            row.set("itemTempId", tempOf(i));
            // Differs from the quantity of 1 in the details reply and ends in blanks, so a test
            // can see which count wins and that it is trimmed: entry 2 holds 12 and two blanks and
            // must show 12.
            row.set("itemQuantity", std::to_string(10 + i) + "  ");
            rows.push_back(row);
        }
        store().profileAndInventoryData()->numItems = rows;
    }
    // Answers as a healthy server would, but details of failingEntry answer "1".
    void serve(int failingEntry = -1) {
        // A run sends its next request only after the last one is answered, so answers are given
        // in rounds. The limit stops a run that keeps asking; 140 uncached entries need about 280
        // rounds for their two game requests each.
        for (int round = 0; round < 1000; ++round) {
            settle();
            bool any = false;
            for (size_t i : game.waiting()) {
                any = true;
                const auto& r = game.requests[i];
                const int entry = entryOf(r.payload);
                // The entry is worked out from the payload, so an answer fits its request in
                // whatever order requests come. For the failing entry, respond 1 ends the matter:
                // no download id is asked for.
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
                // A round with nothing but pictures to answer still counts as busy, so the loop
                // does not end before they are delivered.
                any = true;
                pictures.answer(i, FakePictureServer::ok(png()));
            }
            if (!any) break;
        }
        settle();
    }
    // The subscriptions last for the whole test, so these are set back to zero before a further
    // run is counted.
    int progress = 0, done = 0;
    qor::SubscriptionBag subs;
};

TEST_F(BagLoader, AnEmptyBagRaisesNothing) {
    setBag(0);
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
    // An empty bag does not even raise the final event, so a listener must not wait for it.
    EXPECT_EQ(progress + done, 0);
    EXPECT_TRUE(store().inventoryItems()->empty());
}

TEST_F(BagLoader, AFailedEntryMovesOnAndACachedBagNeedsNoRequest) {
    setBag(5);
    command().getDownloadInventoryItem();
    serve(2);
    // The failed entry is counted like the others; otherwise the run would stay at 4 and not reach
    // its end.
    EXPECT_EQ(store().countLoadInventoryComplete(), 5);
    EXPECT_EQ(progress, 5);
    EXPECT_EQ(done, 1);
    auto items = store().inventoryItems();
    ASSERT_EQ(items->size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(*items->at(i)->itemId, idOf(i));
        EXPECT_EQ(*items->at(i)->quantity, std::to_string(10 + i));  // the bag's count, not the details'
        // The failed entry keeps its place in the list with the id and quantity known from the
        // bag, but with an empty name and no loader.
        EXPECT_EQ(*items->at(i)->itemName, i == 2 ? "" : "Bag " + std::to_string(i));
        EXPECT_EQ(items->at(i)->loader() != nullptr, i != 2);
    }
    // Four for five entries, since entry 2 stopped at its details.
    EXPECT_EQ(game.count(ItemRequest::GET_DOWNLOAD_ITEM_ID), 4);
    EXPECT_EQ(pictures.fetches.size(), 4u);

    // The next run takes the four stored items from the cache and asks only for the one that failed.
    const size_t requestsBefore = game.requests.size();
    progress = done = 0;
    command().getDownloadInventoryItem();
    serve();
    // The details and the download id of entry 2.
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
    // Opaque green, unlike what the picture server hands out, so that the pixel check below can
    // tell the two apart.
    const std::string picture = png(4, 4, 0xFF00FF00);
    const std::string stored64 = Base64::encodeBytes(reinterpret_cast<const uint8_t*>(picture.data()), picture.size());
    // A picture without details is not enough for a cache hit, so the run still asks the server
    // for this entry.
    SQLiteManager::getInstance().insertToDB({idOf(0), tempOf(0), std::nullopt, stored64});
    setBag(1);
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(game.count(ItemRequest::GET_TEMP_ITEM_ID), 1);
    auto stored = rows("tbl_items");
    ASSERT_EQ(stored.size(), 1u);
    // The row stored before is completed in place: its details and the picture just fetched.
    EXPECT_NE(stored[0]["sItemInfo"], "null");
    EXPECT_NE(stored[0]["sItemImage"], stored64);
    // Kept to show that later runs neither replace the row nor add a second one.
    const std::string rowId = stored[0]["id"];

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const size_t requests = game.requests.size();
        const size_t fetches = pictures.fetches.size();
        command().getDownloadInventoryItem();
        serve();
        EXPECT_EQ(game.requests.size(), requests);
        EXPECT_EQ(pictures.fetches.size(), fetches);
        EXPECT_EQ(*store().inventoryItems()->at(0)->itemName, "Bag 0");
        // The colour of the fetched picture; the one stored at first would give 0xFF00FF00.
        EXPECT_EQ(store().inventoryItems()->at(0)->loader()->content()->getPixel32(1, 1), 0xFF3366CCu);
        stored = rows("tbl_items");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]["id"], rowId);
    }
}

TEST_F(BagLoader, AProfileRequestMidRunDropsTheOldRunsAnswers) {
    setBag(3);
    command().getDownloadInventoryItem();
    // Entry 0 goes through; entry 1 waits for its download id.
    for (int round = 0; round < 3; ++round) {
        settle();
        for (size_t i : game.waiting()) {
            const auto& r = game.requests[i];
            const int entry = entryOf(r.payload);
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
    // After the null the store hands out a new, empty list. It is held here to check that the old
    // run neither fills it nor puts another in its place.
    auto fresh = store().inventoryItems();
    // The old run's request is still open, so its answer does arrive, but only after the reset.
    game.answer(waiting[0], ReplyValue::reply(reply(ItemRequest::GET_DOWNLOAD_ITEM_ID,
                                                     {{"respond", "0"}, {"itemTempId", tempOf(1)}, {"itemDownloadId", "b"}})));
    settle();
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
    EXPECT_TRUE(fresh->empty());
    EXPECT_EQ(store().inventoryItems(), fresh);

    // Entry 0 of the dropped run has already raised a progress event, which must not count for the
    // new run.
    progress = done = 0;
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(store().countLoadInventoryComplete(), 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(store().inventoryItems()->size(), 3u);
}

TEST_F(BagLoader, AProfileRequestStopsTheRequestTheRunWaitsFor) {
    setBag(3);
    command().getDownloadInventoryItem();
    settle();
    ASSERT_EQ(game.waiting().size(), 1u) << "entry 0 waits for its details";
    // The details request is the latest one sent, so its index is sent - 1.
    const size_t sent = game.requests.size();
    // Goes through the real command, where the test above resets the store by hand: here the open
    // request is stopped as well, and no late answer is left to come.
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
    EXPECT_TRUE(game.requests[sent - 1].stopped()) << "the details request was stopped";
    EXPECT_TRUE(game.waiting().empty());
    settle();
    EXPECT_EQ(game.requests.size(), sent) << "the ended run asks for nothing more";
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
}

TEST_F(BagLoader, CacheAnswersOfAnEndedRunChangeNothing) {
    setBag(3);
    command().getDownloadInventoryItem();
    // Fills the cache, so that the runs below wait for the cache and not for the server.
    serve();  // all three stored
    ASSERT_EQ(rows("tbl_items").size(), 3u);
    struct Case {
        const char* what;
        std::function<void()> endRun;
        size_t records;  // in the bag list once the loop has settled
        int counter;
    };
    // A new run takes over and completes all three entries. A profile request leaves no run
    // behind, so list and counter stay empty.
    const Case cases[] = {
        {"a new run", [this] { command().getDownloadInventoryItem(); }, 3, 3},
        {"a profile request",
         [this] {
             store().setCountLoadInventoryComplete(0);
             store().setInventoryItems(nullptr);
             store().setAllInventoryItemRequest(nullptr);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        command().getDownloadInventoryItem();
        // Held past the reset, to check that the ended run does not go on adding to its own list.
        auto endedList = store().inventoryItems();
        ASSERT_EQ(endedList->size(), 1u);  // entry 0 waits for its cache answer
        c.endRun();
        // Cleared once the old run has ended: from here on three progress events belong to the new
        // run, and none may follow a profile request.
        progress = done = 0;
        const size_t requests = game.requests.size();
        // No request is expected here; the call lets the pending cache answers come in.
        serve();
        EXPECT_EQ(endedList->size(), 1u);
        EXPECT_EQ(store().inventoryItems()->size(), c.records);
        EXPECT_EQ(store().countLoadInventoryComplete(), c.counter);
        EXPECT_EQ(progress, c.counter);
        EXPECT_EQ(done, c.counter > 0 ? 1 : 0);
        EXPECT_EQ(game.requests.size(), requests);
        for (int i = 0; i < static_cast<int>(c.records); ++i) {
            EXPECT_EQ(*store().inventoryItems()->at(i)->itemId, idOf(i));
        }
    }
}

TEST_F(BagLoader, ARunCoversEveryEntryOfALargeBag) {
    constexpr int entries = 140;  // the bag count is two hexadecimal digits: up to 255
    setBag(entries);
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(store().countLoadInventoryComplete(), entries);
    EXPECT_EQ(progress, entries);
    EXPECT_EQ(done, 1);
    auto items = store().inventoryItems();
    ASSERT_EQ(items->size(), static_cast<size_t>(entries));
    // Entry 139, with the id 000001139.
    EXPECT_EQ(*items->back()->itemId, idOf(entries - 1));
    EXPECT_EQ(*items->back()->itemName, "Bag " + std::to_string(entries - 1));
    // One details request per entry: none is skipped and none is asked for twice.
    EXPECT_EQ(game.count(ItemRequest::GET_TEMP_ITEM_ID), entries);
    EXPECT_EQ(rows("tbl_items").size(), static_cast<size_t>(entries));

    // The next run takes every entry from the cache.
    const size_t requests = game.requests.size();
    progress = done = 0;
    command().getDownloadInventoryItem();
    serve();
    EXPECT_EQ(game.requests.size(), requests);
    EXPECT_EQ(progress, entries);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(*store().inventoryItems()->at(entries - 1)->itemName, "Bag " + std::to_string(entries - 1));
}
