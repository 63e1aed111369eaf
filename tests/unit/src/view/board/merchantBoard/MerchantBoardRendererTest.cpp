// A merchant row with the shipped art: its level and price labels, the lock against the player's
// level (decided when drawn), the buy hand-off with the very row object, the thumbnail loader in
// its clipped area, and a release that ends a drag of the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/merchantBoard/MerchantBoardRenderer.h"

namespace {

// Every call makes a fresh object, so a test can tell by pointer which row travelled. Values stay
// as wire text, for instance "012" for level 12, because the renderer does the parsing.
std::shared_ptr<FieldMap> item(const std::string& temp, const std::string& name, const std::string& level,
                               const std::string& price) {
    auto row = std::make_shared<FieldMap>();
    row->set("itemTempId", temp);
    row->set("itemName", name);
    row->set("level", level);
    row->set("priceGameBuy", price);
    return row;
}

}  // namespace

// Fixture that puts one renderer on the stage, taps it through stage pointer events and records
// what the buy event carries. Going through the stage means the row's own tap handling decides
// whether a purchase is raised. The store, stage and clock come from TradeFixture, so its SetUp
// runs first and its TearDown last.
class MerchantBoardRendererTest : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "merchant.xml"});
        // The lock cases are written around this level: rows up to 13 stay open and 14 is locked.
        store().homeData()->level = "13";
        buys = store().subscribe(MerchantBoardRenderer::OPEN_BUY_ITEM_WINDOW, [this](qor::Event& e) {
            // An event of another type, or one with another payload, is recorded as null, so it
            // shows up as a wrong entry instead of going unnoticed.
            auto* event = dynamic_cast<ObjectDataEvent*>(&e);
            const auto* row = event ? event->dataAs<std::shared_ptr<FieldMap>>() : nullptr;
            bought.push_back(row ? *row : nullptr);
        });
    }
    void TearDown() override {
        // The handler captures this fixture and writes to bought, so listening ends before
        // anything else is taken down.
        buys.reset();
        stage->removeChildren();
        TradeFixture::TearDown();
    }
    std::shared_ptr<MerchantBoardRenderer> row(const std::shared_ptr<FieldMap>& data) {
        auto r = std::make_shared<MerchantBoardRenderer>();
        r->setData(data);
        stage->addChildAt(r, 0);
        return r;
    }
    // Presses and releases at one point, 60 in from the left edge and halfway down, so the gesture
    // has no movement that could count as a drag.
    void release(const std::shared_ptr<qor::DisplayObject>& target) {
        const auto b = target->getBounds(stage.get());
        stage->pointerDown(b.x + 60, b.y + b.height / 2);
        stage->pointerUp(b.x + 60, b.y + b.height / 2);
    }

    qor::Subscription buys;
    std::vector<std::shared_ptr<FieldMap>> bought;
};

TEST_F(MerchantBoardRendererTest, LevelAndPriceLabels) {
    struct Case {
        const char* wire;
        const char* level;
        const char* price;
    };
    // One wire text feeds both formatters. Blanks around the digits are ignored, so "1200      "
    // gives 1200 and the price groups it as 1,200. Text with anything but digits reads as 0: "12x"
    // does not become 12, and "-5" does not become 5. The price label keeps its leading blank.
    for (const Case& c : std::vector<Case>{
             {"012", "Level 12", " 12 GP"},
             {"", "Level 0", " 0 GP"},
             {"  5", "Level 5", " 5 GP"},
             {"950", "Level 950", " 950 GP"},
             {"1000", "Level 1000", " 1,000 GP"},
             {"1200      ", "Level 1200", " 1,200 GP"},
             {"1234567890", "Level 1234567890", " 1,234,567,890 GP"},
             {"12x", "Level 0", " 0 GP"},
             {"-5", "Level 0", " 0 GP"},
         }) {
        EXPECT_EQ(MerchantBoardRenderer::levelLabel(c.wire), c.level) << c.wire;
        EXPECT_EQ(MerchantBoardRenderer::priceLabel(c.wire), c.price) << c.wire;
    }
    // The row shows the name exactly as it came, blanks included.
    auto r = row(item("H1001", "  Short Sword   ", "012", "950"));
    EXPECT_EQ(r->itemNameTxt()->text(), "  Short Sword   ");
    EXPECT_EQ(r->itemLevel()->text(), "Level 12");
    EXPECT_EQ(r->itemPrice()->text(), " 950 GP");
}

TEST_F(MerchantBoardRendererTest, RowsAboveThePlayersLevelAreLockedAndTakeNoTaps) {
    struct Case {
        const char* level;
        bool locked;
    };
    // The lock needs a level strictly above the player's 13. "013" shows that the comparison is by
    // number: it reads as 13 and stays open.
    for (const Case& c : std::vector<Case>{{"12", false}, {"13", false}, {"013", false}, {"14", true}}) {
        SCOPED_TRACE(c.level);
        // The record lives for the whole test, so it is emptied here to make the count of one
        // below belong to this pass alone.
        bought.clear();
        auto data = item("H5005", "Sunforged Blade", c.level, "670");
        auto r = row(data);
        EXPECT_EQ(r->lockIcon()->visible(), c.locked);
        EXPECT_EQ(r->takesTaps(), !c.locked);
        release(r);
        if (c.locked) {
            EXPECT_TRUE(bought.empty());
        } else {
            ASSERT_EQ(bought.size(), 1u);
            EXPECT_EQ(bought[0], data) << "the very row object travels";
        }
        // The next row is added at index 0, beneath the others, so a row left here would cover it
        // and take its tap.
        r->removeFromParent();
    }
}

TEST_F(MerchantBoardRendererTest, TheLockIsDecidedWhenTheRowIsDrawn) {
    auto data = item("H4004", "Oathbreaker", "14", "720");
    auto r = row(data);
    ASSERT_TRUE(r->lockIcon()->visible());
    // The player now reaches the row's level, but the drawn row still holds its old decision, so
    // the tap is refused until the redraw below compares 14 with 14 and opens it.
    store().homeData()->level = "14";
    release(r);
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(r->lockIcon()->visible());
    r->renderDyamicInfo();
    EXPECT_FALSE(r->lockIcon()->visible());
    release(r);
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(MerchantBoardRendererTest, OneThumbnailLoaderInAClippedAreaReplacedOnRedraw) {
    auto r = row(item(" H1001 ", "Short Sword", "1", "70"));
    ASSERT_TRUE(r->thumbnailItem());
    // The holder's stand-in drawing is hidden; the picture goes in after it.
    EXPECT_FALSE(r->thumbnailItem()->getChildAt(0)->visible());
    const auto first = r->thumbnail();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->imageType(), BattleItemLoader::THUMBNAIL_TYPE);
    // The clipped area is fetched while the loader is still attached, because the redraw below
    // detaches the loader and its parent becomes null.
    auto area = first->parent();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->scrollRect());
    EXPECT_EQ(area->scrollRect()->width, MerchantBoardRenderer::THUMBNAIL_WIDTH);
    EXPECT_EQ(area->scrollRect()->height, MerchantBoardRenderer::THUMBNAIL_HEIGHT);
    // New data on the same row must swap the loader: the old one loses its parent, and a child
    // count of 1 shows that pictures do not pile up on a reused row.
    r->setData(item("B1001", "Iron Cap", "1", "70"));
    EXPECT_NE(r->thumbnail(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(area->numChildren(), 1);
}

TEST_F(MerchantBoardRendererTest, AnythingButAnItemRowLeavesTheRowBlankAndLocked) {
    auto r = std::make_shared<MerchantBoardRenderer>();
    // A string stands where a FieldMap pointer is expected, so the row has no item to show or to
    // hand on.
    r->setData(std::string("not a row"));
    stage->addChildAt(r, 0);
    EXPECT_FALSE(r->takesTaps());
    EXPECT_EQ(r->itemNameTxt()->text(), "");
    release(r);
    EXPECT_TRUE(bought.empty());
}

TEST_F(MerchantBoardRendererTest, AReleaseThatEndsADragOfTheListReachesNoRow) {
    auto area = std::make_shared<qor::Sprite>();
    // The fill has alpha 0: it draws nothing visible but gives the scroll area its 560 by 300
    // extent.
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, 560, 300);
    auto view = std::make_shared<ScrollViewVosk>();
    // The row type is set before the data list, since the list needs it to build its rows.
    view->classNameForItem = ScrollViewVosk::rowClass<MerchantBoardRenderer>();
    stage->addChildAt(view, 0);
    view->setData(area, 6);
    std::vector<std::any> rows;
    // Level 1 is below the player's 13, so these rows are unlocked and a missing purchase below
    // can only come from the drag.
    for (int i = 0; i < 4; ++i) rows.emplace_back(item("H1001", "Short Sword", "1", "70"));
    view->setDataList(std::move(rows));
    view->updateScroll();
    // A tap reaches the row under it.
    stage->pointerDown(80, 60);
    stage->pointerUp(80, 60);
    ASSERT_EQ(bought.size(), 1u);
    bought.clear();
    loop.advance(1000);
    // The pointer travels 40 up in two steps of 20 with 40 ms before each, then lets go over the
    // list. The list takes this as a scroll, so the release must not count as a tap on a row.
    stage->pointerDown(80, 60);
    loop.advance(40);
    stage->pointerMove(80, 40);
    loop.advance(40);
    stage->pointerMove(80, 20);
    stage->pointerUp(80, 20);
    EXPECT_TRUE(bought.empty());
}
