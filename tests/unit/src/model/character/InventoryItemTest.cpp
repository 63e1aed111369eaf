/*
 * Drives an InventoryItem tile on a test stage, from the empty tile through the wait for its
 * picture to the shown picture. A waiting tile on the stage checks its loader on frame ticks, and
 * once the loader has a picture, the tile shows it with the frame for its quality. The usual order
 * is therefore to give the tile a loader, add it to the stage, let downloads settle and then tick
 * a frame. The fixture supplies the stage and the art with the child names that are looked up.
 */
#include "model/character/InventoryItem.h"

#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "unit/src/control/downloadItem/PictureWorld.h"

class InventoryTiles : public PictureWorld {
protected:
    void SetUp() override {
        PictureWorld::SetUp();
        define(InventoryItem::ART_CLASS, [] {
            auto art = std::make_shared<qor::Sprite>();
            auto frame = std::make_shared<qor::Sprite>();
            frame->graphics().beginFill(0x202020);
            // The frame's 90 by 80 size fixes the centre at 45, 40, which the centring test relies
            // on.
            frame->graphics().drawRect(0, 0, 90, 80);
            art->addChild(frame);
            auto background = std::make_shared<qor::Sprite>();
            background->setName("background");
            for (const char* q : {"green", "purple", "orange", "red"}) {
                auto part = std::make_shared<qor::Sprite>();
                part->setName(q);
                background->addChild(part);
            }
            art->addChild(background);
            for (const char* n : {"border", "loadingTxt"}) {
                auto part = std::make_shared<qor::Sprite>();
                part->setName(n);
                art->addChild(part);
            }
            return art;
        });
        stage = std::make_shared<qor::Stage>();
    }
    void TearDown() override {
        stage->removeChildren();
        stage.reset();
        PictureWorld::TearDown();
    }
    std::shared_ptr<ImageLoader> loadedLoader() {
        auto loader = std::make_shared<ImageLoader>();
        loader->loadBytes(png(20, 10));
        // Settling before the return gives callers a loader whose picture is ready, so a single
        // frame tick is enough to show it.
        settle();
        return loader;
    }
    static std::vector<std::string> shownFrames(const InventoryItem& tile) {
        std::vector<std::string> out;
        auto background = tile.art()->getChildByName("background");
        auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(background);
        for (int i = 0; i < container->numChildren(); ++i)
            if (container->getChildAt(i)->visible()) out.push_back(container->getChildAt(i)->name());
        return out;
    }
    static bool loadingTextShown(const InventoryItem& tile) { return tile.art()->getChildByName("loadingTxt")->visible(); }
    std::shared_ptr<qor::Stage> stage;
};

TEST_F(InventoryTiles, ANewTileHidesItsBorderAndFramesAndFillsTrimmedFieldsByName) {
    auto tile = std::make_shared<InventoryItem>();
    ASSERT_TRUE(tile->border());
    EXPECT_FALSE(tile->border()->visible());
    EXPECT_TRUE(shownFrames(*tile).empty());
    EXPECT_TRUE(loadingTextShown(*tile));
    EXPECT_EQ(*tile->itemDownloadID, "");

    FieldMap reply;
    reply.set("itemId", std::string("000000042"));
    reply.set("itemName", std::string("  Ember Blade        "));
    reply.set("quanlity", std::string("Q "));
    reply.set("XP_Percent", std::string(" 12"));
    reply.set("notAField", std::string("ignored"));
    // Fields are matched by name: an unknown one such as notAField is skipped, and blanks are cut
    // only at the ends, so the one inside "Ember Blade" stays.
    QORLogic::convertDynamicToStaticObject(reply, *tile);
    EXPECT_EQ(*tile->itemName, "Ember Blade");
    EXPECT_EQ(*tile->quanlity, "Q");
    EXPECT_EQ(*tile->XP_Percent, "12");
    // Every field of the item-detail reply has its place in the record.
    const DataConfigEntry entry =
        DataConfigEntry::read(MainData::getInstance().init()->document_element(), "getTempItemId");
    for (const std::string& name : entry.varNameArray()) EXPECT_TRUE(tile->textField(name)) << name;
}

TEST_F(InventoryTiles, TheQualityPicksOneFrameOrNone) {
    // N, R, P and an empty quality show no frame. Blanks around the letter do not matter: " L "
    // gives orange as "L" does.
    const std::pair<const char*, const char*> cases[] = {
        {"U", "green"}, {"E", "purple"}, {"L", "orange"}, {"D", "red"}, {"N", ""}, {"R", ""}, {"P", ""}, {"", ""},
        {" L ", "orange"},
    };
    for (const auto& [quality, frame] : cases) {
        SCOPED_TRACE(quality);
        auto tile = std::make_shared<InventoryItem>();
        // Quality goes in before the frame tick, because the frame is picked when the picture is
        // shown and later changes have no effect.
        tile->quality = std::string(quality);
        tile->setLoader(loadedLoader());
        stage->addChild(tile);
        stage->tickFrame();
        ASSERT_TRUE(tile->showsPicture());
        const auto shown = shownFrames(*tile);
        if (*frame) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], frame);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        stage->removeChild(tile);
    }
}

TEST_F(InventoryTiles, AShownPictureIsCentredSizedAndTakesTheWholeTouch) {
    auto tile = std::make_shared<InventoryItem>();
    auto loader = loadedLoader();
    tile->setLoader(loader);
    stage->addChild(tile);
    EXPECT_TRUE(tile->isPolling());
    // One tick is enough: the loader is ready, so the tile shows the picture and drops its frame
    // listener.
    stage->tickFrame();
    EXPECT_FALSE(tile->isPolling());
    EXPECT_FALSE(tile->hasEventListener(qor::DisplayEvent::ENTER_FRAME));
    EXPECT_FALSE(loadingTextShown(*tile));
    EXPECT_FALSE(tile->mouseChildren());
    auto picture = std::dynamic_pointer_cast<qor::Bitmap>(tile->getChildAt(tile->numChildren() - 1));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bitmapData(), loader->content());  // the pixels are shared, not copied
    EXPECT_NEAR(picture->width(), InventoryItem::PICTURE_WIDTH, 1e-6);
    EXPECT_NEAR(picture->height(), InventoryItem::PICTURE_HEIGHT, 1e-6);
    // The left edge is the middle of the 90 wide frame minus half the picture width; the top
    // follows from 80 in the same way.
    EXPECT_NEAR(picture->x(), 45 - InventoryItem::PICTURE_WIDTH / 2, 1e-6);
    EXPECT_NEAR(picture->y(), 40 - InventoryItem::PICTURE_HEIGHT / 2, 1e-6);
    // Taken once: a later loader or quality does not redraw.
    const int children = tile->numChildren();
    tile->setLoader(loadedLoader());
    tile->quality = std::string("D");
    stage->tickFrame();
    EXPECT_EQ(tile->numChildren(), children);
    // D would light the red frame if the tile were drawn again.
    EXPECT_TRUE(shownFrames(*tile).empty());
}

TEST_F(InventoryTiles, WaitingChecksOnlyOnStageStopsOnFailureAndResumesOnceWhenBack) {
    // No loader: keeps waiting and checking while on stage.
    auto none = std::make_shared<InventoryItem>();
    stage->addChild(none);
    for (int i = 0; i < 5; ++i) stage->tickFrame();
    EXPECT_TRUE(none->isPolling());
    EXPECT_TRUE(loadingTextShown(*none));

    // Off stage: no check at all, even for a loader that is still waiting.
    auto tile = std::make_shared<InventoryItem>();
    auto loader = std::make_shared<ImageLoader>();
    loader->load("http://download.test/item/9/thumbnail.png");
    tile->setLoader(loader);
    EXPECT_FALSE(tile->isPolling());
    stage->addChild(tile);
    EXPECT_TRUE(tile->isPolling());
    stage->removeChild(tile);
    EXPECT_FALSE(tile->isPolling());
    pictures.answer(pictures.waiting().at(0), FakePictureServer::ok(png()));
    settle();
    // The download is finished, but a tile off the stage gets no frame check, so it does not learn
    // of it yet.
    EXPECT_TRUE(tile->isWaiting());

    // Back on stage, twice over: one check, and the picture shows once.
    stage->addChild(tile);
    stage->removeChild(tile);
    stage->addChild(tile);
    EXPECT_TRUE(tile->isPolling());
    const int before = tile->numChildren();
    stage->tickFrame();
    EXPECT_TRUE(tile->showsPicture());
    // The count was taken before the tick, so exactly one added child shows that coming back twice
    // did not add the picture twice.
    EXPECT_EQ(tile->numChildren(), before + 1);
    EXPECT_FALSE(tile->hasEventListener(qor::DisplayEvent::ENTER_FRAME));

    // A picture that fails ends the wait, on stage too; the loading text stays.
    auto failing = std::make_shared<InventoryItem>();
    auto broken = std::make_shared<ImageLoader>();
    broken->load("http://download.test/item/8/thumbnail.png");
    failing->setLoader(broken);
    stage->addChild(failing);
    // The earlier request has been answered, so the first one waiting belongs to broken.
    pictures.answer(pictures.waiting().at(0), FakePictureServer::status(500));
    settle();
    stage->tickFrame();
    EXPECT_FALSE(failing->isPolling());
    EXPECT_TRUE(loadingTextShown(*failing));
    stage->removeChild(failing);
    stage->addChild(failing);
    // The failure is remembered: going back on the stage does not restart the wait for the same
    // loader.
    EXPECT_FALSE(failing->isPolling());
    // A new loader given later starts the wait again.
    failing->setLoader(loadedLoader());
    // Holds without a stage change: setLoader itself starts the polling when the tile is on the
    // stage.
    EXPECT_TRUE(failing->isPolling());
    stage->tickFrame();
    EXPECT_TRUE(failing->showsPicture());
}

TEST_F(InventoryTiles, LetterCodesAndNoItemIds) {
    EXPECT_EQ(InventoryItem::qualityConfig().at("R"), "Refined");
    EXPECT_EQ(InventoryItem::qualityConfig().at("P"), "Perfect");
    EXPECT_EQ(InventoryItem::qualityConfig().size(), 7u);
    EXPECT_EQ(InventoryItem::classAllowedConfig().at("A"), "All");
    EXPECT_EQ(InventoryItem::classAllowedConfig().size(), 4u);
    EXPECT_STREQ(InventoryItem::POTION_TYPE, "2");
    // Blank ids and ids made of zeros alone count as no item, whether one zero or nine. One other
    // character is enough to make an item, even a blank between zeros or a minus sign.
    for (const char* id : {"000000000", "", "   ", "0", "00000"}) EXPECT_TRUE(InventoryItem::isNoItem(id)) << id;
    for (const char* id : {"000000001", "FF300", "0000 0000", "-0"}) EXPECT_FALSE(InventoryItem::isNoItem(id)) << id;
    EXPECT_TRUE(InventoryItem::isNoSocket("00"));
    EXPECT_TRUE(InventoryItem::isNoSocket(""));
    EXPECT_FALSE(InventoryItem::isNoSocket("YY"));
    EXPECT_TRUE(InventoryItem::isOpenSocket("YY"));
    EXPECT_FALSE(InventoryItem::isOpenSocket("07"));
}
