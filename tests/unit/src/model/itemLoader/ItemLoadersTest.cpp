/*
 * Drives the item picture loaders with scripted game replies and picture answers, then reads back
 * what lands in the picture tables. In most tests a loader is created, its download id request is
 * answered through game, its picture fetch is answered through pictures, and settle() is called
 * before rows or completions are read. The fixture's subscription turns each battle item
 * completion into one string, so the number and the outcome of completions are compared together
 * as a list.
 */
#include "Base64.h"
#include "event/ObjectDataEvent.h"
#include "model/character/InventoryItem.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "model/itemLoader/BigItemImageLoader.h"
#include "model/itemLoader/ItemImageLoader.h"
#include "model/itemLoader/ItemPictureCache.h"
#include "model/itemLoader/ItemLoader.h"
#include "unit/src/control/downloadItem/PictureWorld.h"

class ItemPictureLoaders : public PictureWorld {
protected:
    // The base SetUp runs first, then the subscription. A completion without info, or with a null
    // info pointer, is recorded as "(none)"; otherwise the template id of the item is recorded.
    void SetUp() override {
        PictureWorld::SetUp();
        sub = MainData::getInstance().subscribeAs<ObjectDataEvent>(
            BattleItemLoader::DOWNLOAD_ITEM_IMAGE_COMPLETE, [this](ObjectDataEvent& e) {
                auto info = e.dataAs<std::shared_ptr<FieldMap>>();
                completions.push_back(info && *info ? ItemRequest::field(**info, "itemTempId") : std::string("(none)"));
            });
    }
    // Answers the request at the front of the waiting list with a download id reply. The ASSERT
    // leaves only this helper when nothing is waiting, so the calling test carries on after the
    // recorded failure.
    void answerDownloadId(const std::string& respond, const std::string& tempId, const std::string& downloadId) {
        ASSERT_FALSE(game.waiting().empty());
        game.answer(game.waiting().front(),
                    ReplyValue::reply(reply(ItemRequest::GET_DOWNLOAD_ITEM_ID, {{"respond", respond},
                                                                                {"itemTempId", tempId},
                                                                                {"itemDownloadId", downloadId}})));
        settle();
    }
    std::vector<std::string> completions;
    qor::Subscription sub;
};

TEST_F(ItemPictureLoaders, ADownloadStoresItsPictureAsBase64PngAndIdsWithQuotesFindIt) {
    const std::string quoted = "Q'1\"";
    auto dl = ItemImageLoader::create();
    dl->itemId = "";
    dl->itemTempId = quoted;
    dl->itemInfo.set("itemName", std::string("Ember \"Blade\""));
    // The outer blanks of the id are cut and the inner one is percent-encoded: " dl 7 " becomes
    // dl%207 in the address.
    dl->setItemDownloadId(" dl 7 ");
    ASSERT_EQ(pictures.fetches.size(), 1u);
    EXPECT_EQ(pictures.fetches[0].url, "http://download.test/item/dl%207/thumbnail.png");
    dl.reset();  // the download keeps itself until its picture has arrived
    const std::string sent = png(7, 5, 0xFF10A040);
    pictures.answer(0, FakePictureServer::ok(sent));
    settle();
    auto stored = rows("tbl_items");
    ASSERT_EQ(stored.size(), 1u);
    // The empty itemId set above is stored as the text "null", while the template id keeps its
    // quotes unchanged.
    EXPECT_EQ(stored[0]["sItemId"], "null");
    EXPECT_EQ(stored[0]["sItemTempId"], quoted);
    EXPECT_EQ(stored[0]["sItemInfo"], R"({"itemName":"Ember \"Blade\""})");
    ASSERT_TRUE(ItemPictureCache::isWellFormedBase64(stored[0]["sItemImage"]));
    // The stored text is decoded all the way back to pixels, so the test holds for any PNG
    // encoding that keeps the size 7 by 5 and the colour.
    Base64::Bytes bytes = Base64::decodeToByteArray(stored[0]["sItemImage"]);
    auto decoded = qor::BitmapData::fromBytes(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 7);
    EXPECT_EQ(decoded->getPixel32(3, 3), 0xFF10A040u);

    // A second download of the same item does not add a row; a failed one stores nothing.
    auto again = ItemImageLoader::create();
    again->itemTempId = quoted;
    again->setItemDownloadId("dl7");
    pictures.answer(1, FakePictureServer::ok(png(3, 3)));
    auto failed = BigItemImageLoader::create();
    failed->itemTempId = quoted;
    failed->setItemDownloadId("dl7");
    // Status 404 gives no picture, so the table for big pictures must stay empty.
    pictures.answer(2, FakePictureServer::status(404));
    settle();
    EXPECT_EQ(rows("tbl_items").size(), 1u);
    EXPECT_TRUE(rows("tbl_bigItems").empty());

    // The lookup by a template id with quotes finds that row.
    std::optional<SQLResult> found;
    SQLiteManager::getInstance().getItemFromDB("", quoted, [&](const std::optional<SQLResult>& r, const SQLItemIds&) {
        found = r;
    });
    settle();
    ASSERT_TRUE(found && found->data);
    EXPECT_EQ(found->data->size(), 1u);
}

TEST_F(ItemPictureLoaders, BattleItemLoaderCompletesExactlyOnceWhateverHappens) {
    // One row for each way a load can end. serve runs after the loader has been built and plays
    // the servers' part; fetches is the number of picture fetches that this case alone may cause.
    struct Case {
        const char* what;
        std::string tempId;
        std::function<void()> serve;
        std::string completion;  // the template named, or "(none)"
        size_t fetches;
    };
    const Case cases[] = {
        {"no item", "00000", [] {}, "(none)", 0},
        {"an empty id", "   ", [] {}, "(none)", 0},
        {"a refused reply", "FF300", [this] { answerDownloadId("1", "FF300", "x"); }, "(none)", 0},
        {"a lost reply",
         "FF300",
         [this] {
             game.answer(game.waiting().front(), ReplyValue::ioError());
             settle();
         },
         "(none)", 0},
        {"a downloaded picture",
         "FF301",
         [this] {
             answerDownloadId("0", "FF301", "  d301  ");
             pictures.answer(pictures.waiting().front(), FakePictureServer::ok(png()));
             settle();
         },
         "FF301", 1},
        {"a failed download",
         "FF201",
         [this] {
             answerDownloadId("0", "FF201", "d201");
             pictures.answer(pictures.waiting().front(), FakePictureServer::status(404));
             settle();
         },
         "(none)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completions.clear();
        // Without this, a picture stored by one case could answer a later one and change its fetch
        // count.
        emptyCache();
        // The request and fetch lists grow over all cases, so each case compares against the sizes
        // taken here.
        const size_t fetchesBefore = pictures.fetches.size();
        const size_t requestsBefore = game.requests.size();
        auto loader = std::make_shared<BattleItemLoader>(c.tempId, BattleItemLoader::THUMBNAIL_TYPE);
        c.serve();
        // Running the clock through the whole load timeout gives a late timer the chance to raise
        // a second completion. The list comparison below would then see two entries instead of
        // one.
        loop.advance(ImageLoader::LOAD_TIMEOUT_MS);
        EXPECT_EQ(completions, std::vector<std::string>{c.completion});
        EXPECT_EQ(pictures.fetches.size() - fetchesBefore, c.fetches);
        // Both ids stand for no item, so not even the download id may be asked for. The fetch
        // count would not show such a request.
        if (c.tempId == "00000" || c.tempId == "   ") EXPECT_EQ(game.requests.size(), requestsBefore);
    }
    EXPECT_EQ(game.requests.back().payload, "FF201");  // sent unpadded
}

TEST_F(ItemPictureLoaders, BattleItemLoaderTakesACachedBigPictureAtOnceWithoutDownloading) {
    auto first = std::make_shared<BattleItemLoader>("AB123");
    answerDownloadId("0", "AB123", "dAB");
    ASSERT_EQ(pictures.fetches.size(), 1u);
    // Built without a type argument, the loader asks for image.png and its picture goes to
    // tbl_bigItems.
    EXPECT_NE(pictures.fetches[0].url.find("/image.png"), std::string::npos);
    pictures.answer(0, FakePictureServer::ok(png(9, 9)));
    settle();
    ASSERT_EQ(rows("tbl_bigItems").size(), 1u);

    completions.clear();
    auto second = std::make_shared<BattleItemLoader>("AB123");
    int infoEvents = 0;
    auto infoSub = second->addEventListener(BattleItemLoader::GET_DOWNLOAD_ITEM_INFO_COMPLETE,
                                            [&](qor::Event&) { ++infoEvents; });
    // The second loader still asks for the download id, and the info event is still raised once.
    // Only the picture fetch is saved: the total stays at 1 and the 9 pixel wide picture comes
    // from the table.
    answerDownloadId("0", "AB123", "dAB");
    EXPECT_EQ(infoEvents, 1);
    EXPECT_EQ(completions, std::vector<std::string>{"AB123"});
    EXPECT_EQ(pictures.fetches.size(), 1u);
    ASSERT_TRUE(second->picture());
    EXPECT_TRUE(second->picture()->loaded());
    EXPECT_EQ(second->picture()->content()->width(), 9);
    EXPECT_EQ(second->numChildren(), 1);

    // A loader dropped before its reply raises nothing.
    completions.clear();
    { auto gone = std::make_shared<BattleItemLoader>("ZZ999"); }
    settle();
    // Dropping the loader stops its pending request, so no reply can reach an object that is gone.
    EXPECT_TRUE(game.requests.back().stopped());
    EXPECT_TRUE(completions.empty());
}

TEST_F(ItemPictureLoaders, ItemLoaderFillsItsOwnLoaderAndRecordWithoutTheCache) {
    ItemLoader item("GM001");
    // The inventory item and the ItemLoader share one picture loader, so a picture that arrives is
    // visible through both.
    EXPECT_EQ(item.inventoryItem()->loader(), item.loader());
    EXPECT_EQ(item.itemTempId(), "GM001");
    EXPECT_EQ(game.requests.back().payload, "GM001");
    // The code is not examined: the download id of the reply is used as it comes.
    answerDownloadId("7", "GM001", " g 1 ");
    ASSERT_EQ(pictures.fetches.size(), 1u);
    EXPECT_EQ(pictures.fetches[0].url, "http://download.test/item/g%201/thumbnail.png");
    pictures.answer(0, FakePictureServer::ok(png()));
    settle();
    EXPECT_TRUE(item.loader()->loaded());
    // The picture is loaded, yet no row is written, because this path bypasses the cache tables.
    EXPECT_TRUE(rows("tbl_items").empty());
}
