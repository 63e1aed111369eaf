// The home screen's market hand-offs: a merchant row opens the buy window on a trimmed copy of the
// row and the purchase goes out in the merchant's payload; the HUD's market code opens the market
// board, whose store button leads to the store and back to exactly one new board.
#include <gtest/gtest.h>

#include "unit/src/view/screen/HomeScreenFixture.h"

#include "control/MainCommand.h"
#include "control/merchant/MerchantCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/character/InventoryItem.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/board/merchantBoard/MerchantBoard.h"
#include "view/board/merchantBoard/MerchantBoardRenderer.h"
#include "view/board/qorStore/QORStoreScreenEvents.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/HomeHudLink.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/InventoryItemWindow.h"

namespace {

// The store screen of the test.
class StoreProbe : public BaseScreen {
public:
    // Plays the store's way back by raising the event the home screen is expected to listen for.
    void back() {
        // The listener may take this screen off the stage and drop the last handle while the event
        // is still being dispatched; the local handle keeps the object alive until back() returns.
        auto self = shared_from_this();
        qor::DisplayEvent e(QORStoreScreenEvents::BACK_TO_MARKET_SCREEN);
        dispatchEvent(e);
    }
    const char* kindName() const override { return "StoreProbe"; }
};

// A row with blank-padded level and prices, as fixed-width fields would deliver them. The name is
// stored as given, so a test can pad it and see whether the window trims it.
std::shared_ptr<FieldMap> merchantRow(const std::string& temp, const std::string& name, const std::string& type) {
    auto row = std::make_shared<FieldMap>();
    row->set("itemTempId", temp);
    row->set("itemName", name);
    row->set("itemType", type);
    row->set("level", std::string("1  "));
    row->set("classAllowed", std::string("A"));
    row->set("priceGameBuy", std::string("70        "));
    row->set("priceGameBuySell", std::string("25        "));
    return row;
}

// Sends the click straight to the object, without a pointer position or a hit test. A null object
// fails the test here, but ASSERT leaves just this helper and the caller goes on.
void click(const std::shared_ptr<qor::DisplayObject>& obj) {
    ASSERT_TRUE(obj);
    qor::MouseEvent e(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    obj->dispatchEvent(e);
}

}  // namespace

class MarketHandOffTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "merchant.xml"});
        // Frames are caught here rather than sent, and the callback is dropped, so a purchase gets
        // no answer. The lambda holds this fixture while the command belongs to a singleton that
        // outlives it, which is why TearDown must set an empty post again.
        MainCommand::getInstance().merchantCommand->setPost(
            [this](const std::string&, const std::string& frame, HTTPRequest::Callback) { frames.push_back(frame); });
        // The home screen makes its store by class name, so registering the probe under that name
        // puts it in the store's place. The registry is shared by the whole process and must be
        // cleaned up in TearDown.
        ClassRegistry<BaseScreen>::instance().add<StoreProbe>(HomeScreen::qorStoreInfo.className);
    }
    void TearDown() override {
        ClassRegistry<BaseScreen>::instance().remove(HomeScreen::qorStoreInfo.className);
        MainCommand::getInstance().merchantCommand->setPost({});
        HomeScreenFixture::TearDown();
    }
    // Returns the first match in window order, so a window left open from an earlier pass would be
    // found in place of the new one; tests close all windows in between.
    std::shared_ptr<InventoryItemWindow> buyWindow() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto window = std::dynamic_pointer_cast<InventoryItemWindow>(w)) return window;
        }
        return nullptr;
    }
    std::shared_ptr<ConfirmWindow> confirmWindow() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto window = std::dynamic_pointer_cast<ConfirmWindow>(w)) return window;
        }
        return nullptr;
    }
    void openBuy(const std::shared_ptr<FieldMap>& row) {
        ObjectDataEvent e(MerchantBoardRenderer::OPEN_BUY_ITEM_WINDOW, false, false, row);
        store().raise(e);
    }
    // The payload is the frame's last seven characters: a five-character template id and a
    // two-digit quantity. A frame shorter than that would make substr throw.
    std::string lastPayload() const { return frames.empty() ? "" : frames.back().substr(frames.back().size() - 7); }
    // Raises the screen change on the HUD's character tab, the way a press there would, so the
    // home screen's own routing is tested.
    void code(const std::string& c) {
        ObjectDataEvent e(CharacterTab::GAME_SCREEN_CHANGE, false, false, c);
        home->characterTab().panel()->dispatchEvent(e);
    }

    std::vector<std::string> frames;
};

TEST_F(MarketHandOffTest, AMerchantRowOpensTheBuyWindowOnATrimmedCopyAndBuysItsTemplate) {
    passGate();
    struct Case {
        const char* temp;
        const char* type;
        int adds;
        const char* payload;
    };
    // The window starts at a quantity of one, and each add raises it by one: 0 adds give "01", 2
    // give "03" and 11 give "12", which also covers a quantity that fills both digits.
    for (const Case& c : std::vector<Case>{{"H1001", "H", 0, "H100101"}, {"FF201", "2", 2, "FF20103"},
                                           {"FF201", "2", 11, "FF20112"}}) {
        SCOPED_TRACE(c.payload);
        auto row = merchantRow(c.temp, "  Short Sword      ", c.type);
        openBuy(row);
        auto window = buyWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isBuyItemWindow);
        ASSERT_TRUE(window->item);
        EXPECT_EQ(window->item->itemName.value_or(""), "Short Sword");
        EXPECT_EQ(window->item->itemTempId.value_or(""), c.temp);
        EXPECT_EQ(row->textOr("itemName"), "  Short Sword      ") << "the row itself stays as it came";
        EXPECT_TRUE(window->part("buyButton")->visible());
        EXPECT_FALSE(window->part("sellButton")->visible());
        for (int i = 0; i < c.adds; ++i) window->onAdd();
        click(window->part("buyButton"));
        auto confirm = confirmWindow();
        ASSERT_TRUE(confirm);
        // The buy button just opens the question; the frame goes out on confirming, so
        // lastPayload() is read after this.
        confirm->onConfirm();
        EXPECT_EQ(lastPayload(), c.payload);
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(MarketHandOffTest, NoRowOrAReleasedHomeScreenOpensNoWindow) {
    passGate();
    ObjectDataEvent empty(MerchantBoardRenderer::OPEN_BUY_ITEM_WINDOW);
    store().raise(empty);
    EXPECT_FALSE(buyWindow());
    EXPECT_GE(logCount("without a merchant row"), 1);
    // A plain field map is a row as well.
    ObjectDataEvent plain(MerchantBoardRenderer::OPEN_BUY_ITEM_WINDOW, false, false,
                          *merchantRow("B1001", "Iron Cap", "B"));
    store().raise(plain);
    EXPECT_TRUE(buyWindow());
    // The row above opened a window; left open, it would be found by the last check, which expects
    // none after the home screen has gone.
    WindowLayer::getInstance()->closeAllWindow();
    leaveHome();
    home.reset();
    // The event goes through the store, which outlives the home screen, so a listener left behind
    // there would still open a window.
    openBuy(merchantRow("B1001", "Iron Cap", "B"));
    EXPECT_FALSE(buyWindow());
}

TEST_F(MarketHandOffTest, MarketCodeOpensTheBoardAndTheStoreLeadsBackToExactlyOneNewBoard) {
    passGate();
    code(CharacterTab::MARKET);
    auto board = std::dynamic_pointer_cast<MerchantBoard>(home->screenIn(HomeScreen::marketScreenInfo));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->panel(), MerchantBoard::Panel::Start);
    // The second round starts from the board the first one brought back. A listener left over from
    // round one would show up here as a second board.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click(board->part("startForm.qorStoreButton"));
        auto shop = std::dynamic_pointer_cast<StoreProbe>(home->screenIn(HomeScreen::qorStoreInfo));
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->parent(), home->bigScreenLayer.get());
        EXPECT_EQ(home->screenIn(HomeScreen::marketScreenInfo), nullptr);
        EXPECT_EQ(board->parent(), nullptr);
        shop->back();
        auto next = std::dynamic_pointer_cast<MerchantBoard>(home->screenIn(HomeScreen::marketScreenInfo));
        ASSERT_TRUE(next);
        // The old board is still held by the local handle, so a different address proves that a
        // new object was made.
        EXPECT_NE(next, board) << "every visit makes a new board";
        EXPECT_EQ(home->screenIn(HomeScreen::qorStoreInfo), nullptr);
        // Looks through the layer's children as well, because screenIn() returns a single screen
        // and would not reveal a second board beside it.
        int boards = 0;
        for (int i = 0; i < next->parent()->numChildren(); ++i)
            boards += bool(std::dynamic_pointer_cast<MerchantBoard>(next->parent()->getChildAt(i)));
        EXPECT_EQ(boards, 1);
        board = next;
    }
}
