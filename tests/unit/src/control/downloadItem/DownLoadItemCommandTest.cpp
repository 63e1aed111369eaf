/*
 * Runs the item download command through whole chains against two fake servers: a getTempSlotId()
 * call asks for item details, then for a download id, then fetches a big picture and a thumbnail.
 * SlotChains starts the chains, and serve() plays both servers, spoiling one slot at one step if
 * told to. The rule under test is that a chain adds one to both load counters however it ends,
 * unless a logout cuts it off. Posted work runs only in settle() and time-outs only in
 * loop.advance(), so results are checked after one of them.
 */
#include "control/downloadItem/DownLoadItemCommand.h"

#include <optional>

#include "PictureWorld.h"
#include "control/MainCommand.h"
#include "model/MainDataTypes.h"
#include "model/character/InventoryItem.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

// The tests below compare the counters with a written-out 10, so a change of SLOT_COUNT means
// changing those numbers too.
constexpr size_t kSlots = EquipmentData::SLOT_COUNT;

// Pads the one-based number with zeros to nine digits: slot 0 gives "000000001", slot 9 gives
// "000000010".
std::string itemIdOf(size_t slot) {
    std::string id = std::to_string(slot + 1);
    return std::string(9 - id.size(), '0') + id;
}
// Five characters for slots 0 to 9, such as "TP003". reply() pads or cuts a value to its field's
// width, so a longer id could come back shortened and no longer match in slotOfPayload().
std::string tempIdOf(size_t slot) { return "TP00" + std::to_string(slot); }
std::string downloadIdOf(size_t slot) { return "dl-" + std::to_string(slot); }

// Where one slot's chain goes wrong.
enum class Fault {
    none,
    detailsCode,       // item details answered "1"
    detailsTransport,  // item details: transport failure
    detailsSilent,     // item details never answered
    downloadIdCode,    // download id answered "2"
    downloadIdTransport,
    downloadIdSilent,
    // From here on a fault spoils a single picture, after both game server answers went well, so
    // the slot's other picture still loads. The faults above end the chain before any picture is
    // fetched; the row counts checked later rest on this split.
    bigPicture404,
    thumbnailTransport,
    thumbnailNotAPicture,
    bigPictureTooLarge,
    thumbnailSilent,
};

}  // namespace

class SlotChains : public PictureWorld {
protected:
    void SetUp() override {
        PictureWorld::SetUp();
        // Subscribed once per test, although some tests call signIn() again halfway and still
        // expect these handlers to hear the events: resetting the store must keep its subscribers.
        subs += store().subscribe(MainData::LOAD_WEAPON_COMPLETE, [this](qor::Event&) { ++bigEvents; });
        subs += store().subscribe(MainData::LOAD_WEAPON_THUMBNAIL_COMPLETE, [this](qor::Event&) { ++thumbEvents; });
    }
    MainData& store() { return MainData::getInstance(); }
    DownLoadItemCommand& command() { return *MainCommand::getInstance().downloadItemCommand; }

    void startAll() {
        // Only starts the chains; the fakes hold the requests until serve() or the test itself
        // answers them. The item id follows the index, which lets a payload or address be traced
        // back to its slot.
        for (size_t s = 0; s < kSlots; ++s) command().getTempSlotId(EquipmentData::slots()[s].slot, itemIdOf(s));
    }
    // The slot whose ids a request or fetch names; kSlots when none.
    static size_t slotOfPayload(const std::string& payload) {
        // A details request carries the item id and a download id request the temp id, so one
        // lookup serves both. The result depends on the id alone, not on the equipment slot the
        // chain was started for.
        for (size_t s = 0; s < kSlots; ++s)
            if (payload == itemIdOf(s) || payload == tempIdOf(s)) return s;
        return kSlots;
    }
    static size_t slotOfUrl(const std::string& url) {
        // The slashes on both sides make the match exact: "/item/dl-1/" is not found in an address
        // that holds "/item/dl-10/".
        for (size_t s = 0; s < kSlots; ++s)
            if (url.find("/item/" + downloadIdOf(s) + "/") != std::string::npos) return s;
        return kSlots;
    }

    // Answers requests and fetches (round after round, until nothing more is answered) as a
    // healthy server would, except for the faulty slot.
    void serve(size_t faultySlot = kSlots, Fault fault = Fault::none) {
        // One answer can bring the next request of the chain, hence the rounds. The limit of 20
        // ends the loop even if a chain kept asking for ever.
        for (int round = 0; round < 20; ++round) {
            settle();
            bool answered = false;
            for (size_t i : game.waiting()) {
                // A reference into the vector of requests: answering may add a request and move
                // the vector, so everything needed from r is read before the answer goes out.
                const auto& r = game.requests[i];
                const size_t s = slotOfPayload(r.payload);
                // With the default arguments an id of no slot gives kSlots, which equals
                // faultySlot, and so counts as faulty. Fault::none matches no branch below, so it
                // still gets the healthy answer.
                const bool faulty = s == faultySlot;
                const bool details = r.entry == ItemRequest::GET_TEMP_ITEM_ID;
                // Skipped without setting answered, so the loop ends once silent requests are all
                // that is left. They stay open until a time-out.
                if (faulty && ((details && fault == Fault::detailsSilent) ||
                               (!details && fault == Fault::downloadIdSilent)))
                    continue;
                answered = true;
                if (faulty && ((details && fault == Fault::detailsTransport) ||
                               (!details && fault == Fault::downloadIdTransport))) {
                    game.answer(i, ReplyValue::ioError());
                } else if (details) {
                    // The refused reply carries the same full fields as a good one, so the
                    // "respond" code alone makes it a failure. The last slot gets type "K", which
                    // the pick-axe check relies on.
                    game.answer(i, ReplyValue::reply(reply(
                                       ItemRequest::GET_TEMP_ITEM_ID,
                                       {{"respond", faulty && fault == Fault::detailsCode ? "1" : "0"},
                                        {"itemId", itemIdOf(s)},
                                        {"itemTempId", tempIdOf(s)},
                                        {"itemName", "Item " + std::to_string(s)},
                                        {"itemType", s == kSlots - 1 ? "K" : "B"},
                                        {"quality", "E"}})));
                } else {
                    game.answer(i, ReplyValue::reply(reply(
                                       ItemRequest::GET_DOWNLOAD_ITEM_ID,
                                       {{"respond", faulty && fault == Fault::downloadIdCode ? "2" : "0"},
                                        {"itemTempId", tempIdOf(s)},
                                        {"itemDownloadId", downloadIdOf(s)}})));
                }
            }
            for (size_t i : pictures.waiting()) {
                // Copied, not referenced, because an answer may start another fetch and move the
                // vector.
                const std::string url = pictures.fetches[i].url;
                const bool faulty = slotOfUrl(url) == faultySlot;
                const bool big = url.find("/image.png") != std::string::npos;
                if (faulty && !big && fault == Fault::thumbnailSilent) continue;
                answered = true;
                if (faulty && big && fault == Fault::bigPicture404) {
                    pictures.answer(i, FakePictureServer::status(404));
                } else if (faulty && !big && fault == Fault::thumbnailTransport) {
                    pictures.answer(i, FakePictureServer::ioError());
                } else if (faulty && !big && fault == Fault::thumbnailNotAPicture) {
                    pictures.answer(i, FakePictureServer::ok("<html>busy</html>"));
                } else if (faulty && big && fault == Fault::bigPictureTooLarge) {
                    // One byte over the limit, the smallest body that has to be refused for its
                    // size.
                    pictures.answer(i, FakePictureServer::ok(std::string(ImageLoader::MAX_PICTURE_BYTES + 1, 'x')));
                } else {
                    pictures.answer(i, FakePictureServer::ok(png()));
                }
            }
            if (!answered) break;
        }
        // Lets the work posted by the last answers, such as decoding and database writes, finish
        // before the caller checks anything.
        settle();
    }

    int bigEvents = 0;
    int thumbEvents = 0;
    qor::SubscriptionBag subs;
};

TEST_F(SlotChains, TenSlotsLoadBothCountersAndFillEverySlot) {
    startAll();
    serve();
    EXPECT_EQ(store().countLoadWeaponComplete(), 10);
    EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 10);
    EXPECT_EQ(bigEvents, 10);
    EXPECT_EQ(thumbEvents, 10);
    // Ten chains with two requests and two pictures each: 10 details, 10 download ids and 20
    // fetches, none of them repeated.
    EXPECT_EQ(game.count(ItemRequest::GET_TEMP_ITEM_ID), 10);
    EXPECT_EQ(game.count(ItemRequest::GET_DOWNLOAD_ITEM_ID), 10);
    EXPECT_EQ(pictures.fetches.size(), 20u);
    auto equipment = store().equipmentData();
    auto worn = store().weaponItem();
    ASSERT_EQ(worn->size(), kSlots);
    for (size_t s = 0; s < kSlots; ++s) {
        const auto& held = equipment->slot(EquipmentData::slots()[s].slot);
        EXPECT_EQ(held.id, itemIdOf(s));
        EXPECT_EQ(held.tempId, tempIdOf(s));
        EXPECT_EQ(held.quality, "E");
        // Cutting to four characters drops the padding of the reply field. "dl-3" is four long
        // only while the slot index has one digit.
        EXPECT_EQ(held.downloadId.substr(0, 4), downloadIdOf(s));  // as received, blanks included
        auto picture = std::dynamic_pointer_cast<ImageLoader>(held.image);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->loaded());
        // Records in the order their chains started, with details and a loaded thumbnail.
        EXPECT_EQ(*worn->at(s)->itemId, itemIdOf(s));
        EXPECT_EQ(*worn->at(s)->itemName, "Item " + std::to_string(s));
        ASSERT_TRUE(worn->at(s)->loader());
        EXPECT_TRUE(worn->at(s)->loader()->loaded());
    }
    EXPECT_TRUE(store().isUsingPickAxe);  // the right weapon is of type "K"
    EXPECT_EQ(rows("tbl_items").size(), kSlots);
    EXPECT_EQ(rows("tbl_bigItems").size(), kSlots);
}

TEST_F(SlotChains, NineLoadedAndOneFailedAtAnyStepStillBringsBothCountersToTen) {
    struct Case {
        const char* what;
        Fault fault;
        bool needsTimeout;
    };
    const Case cases[] = {
        {"details answered with another code", Fault::detailsCode, false},
        {"details lost in transport", Fault::detailsTransport, false},
        {"details never answered", Fault::detailsSilent, true},
        {"download id answered with another code", Fault::downloadIdCode, false},
        {"download id lost in transport", Fault::downloadIdTransport, false},
        {"download id never answered", Fault::downloadIdSilent, true},
        {"big picture missing on the server", Fault::bigPicture404, false},
        {"thumbnail lost in transport", Fault::thumbnailTransport, false},
        {"thumbnail bytes are no picture", Fault::thumbnailNotAPicture, false},
        {"big picture over 4 MB", Fault::bigPictureTooLarge, false},
        {"thumbnail download never ends", Fault::thumbnailSilent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No logout event is raised between the cases, so the command is told of the new sign-in
        // directly, after the store was reset. The event totals go back to zero last, so that
        // nothing raised by the reset is counted.
        signIn();
        command().newSignIn();
        bigEvents = thumbEvents = 0;
        // Otherwise a later case would find the pictures stored by the one before, fetch nothing
        // and never meet its picture fault.
        emptyCache();  // every picture is downloaded
        const size_t faulty = 3;
        startAll();
        serve(faulty, c.fault);
        if (c.needsTimeout) {
            // A silent request leaves 9 + 9 = 18, since its slot has counted nothing yet. A silent
            // thumbnail leaves 10 + 9 = 19, as its big picture has already counted.
            EXPECT_LT(store().countLoadWeaponComplete() + store().countLoadWeaponThumbnailComplete(), 20);
            loop.advance(ItemRequest::REPLY_TIMEOUT_MS);
            // The fault stays in force, so what was silent is still not answered: the missing
            // counts have to come from the time-out.
            serve(faulty, c.fault);
        }
        EXPECT_EQ(store().countLoadWeaponComplete(), 10);
        EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 10);
        EXPECT_EQ(bigEvents, 10);
        EXPECT_EQ(thumbEvents, 10);
        // The picture that failed is not cached; the nine others are.
        const size_t stored = rows("tbl_items").size() + rows("tbl_bigItems").size();
        // Ten slots have 20 pictures in the two tables together. One spoiled picture leaves 19; a
        // spoiled request costs its slot both pictures and leaves 18.
        EXPECT_EQ(stored, c.fault == Fault::bigPicture404 || c.fault == Fault::thumbnailTransport ||
                                  c.fault == Fault::thumbnailNotAPicture || c.fault == Fault::bigPictureTooLarge ||
                                  c.fault == Fault::thumbnailSilent
                              ? 19u
                              : 18u);
    }
}

TEST_F(SlotChains, AFailedDetailsReplyLeavesTheSlotAsItWasAndTheRecordWithItsIdOnly) {
    auto equipment = store().equipmentData();
    // The old temp id and the flag are planted so that a value left alone can be told from one
    // that was cleared.
    equipment->setTempId(EquipmentSlot::rightWeapon, "OLD01");
    store().isUsingPickAxe = true;
    command().getTempSlotId(EquipmentSlot::rightWeapon, "000000077");
    settle();
    ASSERT_EQ(game.waiting().size(), 1u);
    game.answer(game.waiting()[0],
                ReplyValue::reply(reply(ItemRequest::GET_TEMP_ITEM_ID, {{"respond", "3"}, {"itemId", "000000077"}})));
    settle();
    // The item id reaches the slot although the details failed, while the temp id, which comes
    // with the details reply, keeps its old value.
    EXPECT_EQ(equipment->rightWeaponId(), "000000077");
    EXPECT_EQ(equipment->rightWeaponTempId(), "OLD01");
    EXPECT_TRUE(store().isUsingPickAxe);  // left as it was
    ASSERT_EQ(store().weaponItem()->size(), 1u);
    EXPECT_EQ(*store().weaponItem()->at(0)->itemName, "");
    // The chain ends after its first reply but counts for both pictures, so whoever waits for the
    // two totals is not left one short.
    EXPECT_EQ(store().countLoadWeaponComplete(), 1);
    EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 1);
    EXPECT_EQ(game.count(ItemRequest::GET_DOWNLOAD_ITEM_ID), 0);
}

TEST_F(SlotChains, CachedPicturesNeedNoDownloadOnTheNextSignIn) {
    startAll();
    serve();
    ASSERT_EQ(pictures.fetches.size(), 20u);
    // Sign out and in again: the home screen drops the slots and resets its counters.
    store().raise(HomeScreenEvents::ON_LOGOUT);
    store().setEquipmentData(nullptr);
    store().setWeaponItem(nullptr);
    store().setCountLoadWeaponComplete(0);
    store().setCountLoadWeaponThumbnailComplete(0);
    startAll();
    serve();
    EXPECT_EQ(pictures.fetches.size(), 20u);  // not one more
    // The details are asked for again, 10 + 10; the cache spares only the picture downloads.
    EXPECT_EQ(game.count(ItemRequest::GET_TEMP_ITEM_ID), 20);
    EXPECT_EQ(store().countLoadWeaponComplete(), 10);
    EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 10);
    for (const auto& info : EquipmentData::slots()) {
        auto picture = std::dynamic_pointer_cast<ImageLoader>(store().equipmentData()->slot(info.slot).image);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->loaded()) << info.name;
        ASSERT_TRUE(picture->content());
        // The width and colour are the defaults of png(), so the cached picture was really decoded
        // and is not just marked as loaded.
        EXPECT_EQ(picture->content()->width(), 6);
        EXPECT_EQ(picture->content()->getPixel32(2, 2), 0xFF3366CCu);
    }
    EXPECT_EQ(rows("tbl_items").size(), kSlots);  // the second sign-in stored nothing more
}

TEST_F(SlotChains, ALateChainOfAnEarlierSignInNeverCountsTowardTheNextGate) {
    startAll();
    settle();
    // The first sign-in ends with all its requests unanswered.
    const auto earlier = game.waiting();
    ASSERT_EQ(earlier.size(), kSlots);
    store().raise(HomeScreenEvents::ON_LOGOUT);
    store().setEquipmentData(nullptr);
    store().setWeaponItem(nullptr);
    store().setCountLoadWeaponComplete(0);
    store().setCountLoadWeaponThumbnailComplete(0);

    // The next sign-in loads one slot only; the others are empty and counted by the home screen.
    command().getTempSlotId(EquipmentSlot::helm, "000000555");
    settle();
    // Requests are kept in the order they were sent, so the last one waiting is the helm's,
    // whether or not the logout stopped the earlier ten.
    const size_t mine = game.waiting().back();
    game.answer(mine, ReplyValue::reply(reply(ItemRequest::GET_TEMP_ITEM_ID,
                                              {{"respond", "0"}, {"itemId", "000000555"}, {"itemTempId", "NEW01"}})));
    // The earlier chains' replies arrive now, all of them.
    for (size_t i : earlier) {
        const std::string id = game.requests[i].payload;
        // The fake passes nothing to a stopped request, so the checks below hold both when the
        // logout released these requests and when their late replies are ignored.
        game.answer(i, ReplyValue::reply(reply(ItemRequest::GET_TEMP_ITEM_ID,
                                               {{"respond", "0"}, {"itemId", id}, {"itemTempId", "OLD01"}})));
    }
    // Finishes the helm's chain. Its temp id "NEW01" belongs to no test slot, so serve() answers
    // with the ids of index 10, healthy like the rest.
    serve();
    // The helm alone gives 1; with the ten old chains counted as well it would be 11.
    EXPECT_EQ(store().countLoadWeaponComplete(), 1);
    EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 1);
    EXPECT_EQ(store().equipmentData()->helmTempId(), "NEW01");
    EXPECT_EQ(store().equipmentData()->bodyAmourId(), "");
    ASSERT_EQ(store().weaponItem()->size(), 1u);
    EXPECT_EQ(game.count(ItemRequest::GET_DOWNLOAD_ITEM_ID), 1);  // the old chains went no further
}

TEST_F(SlotChains, LogoutMidChainStopsEveryLaterWriteAndCount) {
    struct Case {
        const char* what;
        int stepsBeforeLogout;  // rounds of answers before the logout
    };
    for (const Case c : {Case{"after the details", 1}, Case{"after the download ids", 2},
                         Case{"with pictures on the way", 3}}) {
        SCOPED_TRACE(c.what);
        signIn();
        emptyCache();
        startAll();
        // A step answers the game requests waiting at that moment: the details first, the download
        // ids next. Picture fetches are left open, so no picture has counted when the logout
        // comes.
        for (int step = 0; step < c.stepsBeforeLogout; ++step) {
            settle();
            for (size_t i : game.waiting()) {
                const auto& r = game.requests[i];
                const size_t s = slotOfPayload(r.payload);
                game.answer(i, ReplyValue::reply(r.entry == ItemRequest::GET_TEMP_ITEM_ID
                                                     ? reply(r.entry, {{"respond", "0"},
                                                                       {"itemId", itemIdOf(s)},
                                                                       {"itemTempId", tempIdOf(s)}})
                                                     : reply(r.entry, {{"respond", "0"},
                                                                       {"itemTempId", tempIdOf(s)},
                                                                       {"itemDownloadId", downloadIdOf(s)}})));
            }
        }
        settle();
        store().raise(HomeScreenEvents::ON_LOGOUT);
        // The totals run on from case to case, so the checks compare with the values taken here,
        // after the logout and before the reset. Each setter call raises one event even when the
        // count was 0 already, hence the + 1 below.
        const int bigBefore = bigEvents, thumbBefore = thumbEvents;
        store().setCountLoadWeaponComplete(0);
        store().setCountLoadWeaponThumbnailComplete(0);
        // Offers healthy answers to whatever is still open; a chain that survived the logout would
        // count or raise an event now.
        serve();
        EXPECT_EQ(store().countLoadWeaponComplete(), 0);
        EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 0);
        EXPECT_EQ(bigEvents, bigBefore + 1);  // the reset alone
        EXPECT_EQ(thumbEvents, thumbBefore + 1);
    }
}

TEST_F(SlotChains, OverlappingChainsOfOneItemShareItsRecordAndCountTwice) {
    // Counting goes by chain and not by record: two calls for item "000000007" give one record but
    // add two to each counter.
    command().getTempSlotId(EquipmentSlot::rightRing, itemIdOf(6));
    command().getTempSlotId(EquipmentSlot::rightRing, itemIdOf(6));
    serve();
    ASSERT_EQ(store().weaponItem()->size(), 1u);
    EXPECT_EQ(store().countLoadWeaponComplete(), 2);
    EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 2);
    ASSERT_TRUE(store().weaponItem()->at(0)->loader());
    EXPECT_TRUE(store().weaponItem()->at(0)->loader()->loaded());
    // Another item in the same slot is a record of its own.
    command().getTempSlotId(EquipmentSlot::rightRing, itemIdOf(5));
    serve();
    EXPECT_EQ(store().weaponItem()->size(), 2u);
}

TEST_F(SlotChains, ACorruptCachedPictureFallsBackToTheDownloadAndIsReplaced) {
    struct Case {
        const char* what;
        std::string stored;
    };
    const std::string notPng = "R0lGODlhAQABAAAAACw=";  // Base64 of a GIF header
    const std::string truncatedPng = "iVBORw0KGgoAAAANSUhEUgAA";  // a PNG that stops after its header
    // Each case gets a step further before it fails: text that cannot be decoded, bytes that are
    // no PNG, and a PNG with its data missing.
    for (const Case& c : {Case{"not Base64", "%%% not base64 %%%"}, Case{"Base64 of no PNG", notPng},
                          Case{"a PNG cut short", truncatedPng}}) {
        SCOPED_TRACE(c.what);
        signIn();
        command().newSignIn();
        emptyCache();
        // The same bad text goes into both tables under the ids serve() reports for slot 0, so the
        // big picture and the thumbnail both meet it.
        SQLiteManager::getInstance().insertBigItems({itemIdOf(0), tempIdOf(0), std::nullopt, c.stored});
        SQLiteManager::getInstance().insertToDB({itemIdOf(0), tempIdOf(0), std::nullopt, c.stored});
        // Lets the posted inserts reach the database before the chain looks for the pictures.
        settle();
        const size_t fetchesBefore = pictures.fetches.size();
        command().getTempSlotId(EquipmentSlot::helm, itemIdOf(0));
        serve();
        // One download for each of the two bad entries. The difference is checked because fetches
        // piles up over the cases.
        EXPECT_EQ(pictures.fetches.size(), fetchesBefore + 2);
        auto picture = std::dynamic_pointer_cast<ImageLoader>(store().equipmentData()->helmImage());
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->loaded());
        ASSERT_TRUE(store().weaponItem()->at(0)->loader());
        EXPECT_TRUE(store().weaponItem()->at(0)->loader()->loaded());
        EXPECT_EQ(store().countLoadWeaponComplete(), 1);
        EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 1);
        for (const char* table : {"tbl_items", "tbl_bigItems"}) {
            auto stored = rows(table);
            // A single row with other content means that the bad entry was replaced; a second row
            // beside it would fail here.
            ASSERT_EQ(stored.size(), 1u) << table;
            EXPECT_NE(stored[0]["sItemImage"], c.stored) << table;
        }
    }
}

TEST_F(SlotChains, AFileAddressFromTheServerIsNeverFetchedAndStillCounts) {
    // Both game server answers are healthy, so the chain gets as far as the pictures and only the
    // scheme of the address holds it back.
    store().loginData()->downloadServerAddress = std::string("file:///etc");
    command().getTempSlotId(EquipmentSlot::boots, itemIdOf(4));
    serve();
    EXPECT_TRUE(pictures.fetches.empty());
    EXPECT_EQ(store().countLoadWeaponComplete(), 1);
    EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 1);
    // At least one log line for each of the two refused pictures.
    EXPECT_GE(logCount("http(s)"), 2);
}
