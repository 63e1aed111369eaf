// The market end to end: the headless client with its shipped content against the stand-in servers
// on loopback (LoginWorld). The warrior (level 13, 77,000 gold, 47 of 50 bag slots) opens the
// market from the HUD, goes to the merchant's swords, finds the one above his level locked, buys
// the one of his level through the buy window, and sees the gold taken and the sword in his bag;
// a picture of the market, the list and the buy window.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/board/merchantBoard/MerchantBoard.h"
#include "view/board/merchantBoard/MerchantBoardRenderer.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/InventoryItemWindow.h"
#include "view/window/WindowLayer.h"

namespace {

std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

}  // namespace

class MerchantJourneyE2E : public HubJourneyFixture {
protected:
    MerchantJourneyE2E() : HubJourneyFixture("e2e-screens/trade") {}

    std::shared_ptr<MerchantBoard> board() {
        return std::dynamic_pointer_cast<MerchantBoard>(shell->homeScreen->screenIn(HomeScreen::marketScreenInfo));
    }
    std::vector<std::shared_ptr<MerchantBoardRenderer>> rows() {
        std::vector<std::shared_ptr<MerchantBoardRenderer>> out;
        if (auto b = board()) {
            for (const auto& r : b->list()->rowArray()) out.push_back(std::dynamic_pointer_cast<MerchantBoardRenderer>(r));
        }
        return out;
    }
    // A press and release near the top middle of a row (a row low in the list shows only its top).
    void tapOn(const std::shared_ptr<qor::DisplayObject>& target) {
        const auto b = target->getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + 30);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + 30);
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        }
        return "";
    }
    size_t bagEntries() {
        auto profile = store().profileAndInventoryData();
        return profile && profile->numItems ? profile->numItems->size() : 0;
    }
};

TEST_F(MerchantJourneyE2E, MarketListLockedRowAndAPurchase) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    ASSERT_TRUE(ui->waitFor([&] { return bagEntries() == 47; }, 10000));
    const int64_t gold = std::stoll(trimmed(store().homeData()->gold));

    ASSERT_TRUE(ui->tap("*.characterTab.*.marketButton"));
    ASSERT_TRUE(ui->waitShown("*.marketScreen.*.startForm", 5000));
    ui->settle(400);
    ui->screenshot("market.png");

    ASSERT_TRUE(ui->tap("*.marketScreen.*.merchantButton"));
    ui->settle(200);
    ui->screenshot("merchant-menu.png");
    ASSERT_TRUE(ui->tap("*.marketScreen.*.weaponsButton"));
    ui->settle(200);
    ui->screenshot("merchant-weapons.png");
    ASSERT_TRUE(ui->tap("*.marketScreen.*.daggersButton"));
    ASSERT_TRUE(ui->waitFor([&] { return rows().size() == 5 && windowsClosed(); }, 10000)) << rows().size();
    EXPECT_EQ(board()->title(), "Swords");
    // Levels 1, 8, 13, 14 and 20: the last two above the warrior's.
    std::vector<bool> locked;
    for (const auto& row : rows()) locked.push_back(row->lockIcon()->visible());
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true, true}));
    ui->settle(1500);  // the thumbnails
    ui->screenshot("merchant-list.png");

    // The locked sword opens nothing; the one of his level opens the buy window.
    tapOn(rows()[3]);
    ui->settle(200);
    EXPECT_TRUE(windowsClosed());
    tapOn(rows()[2]);
    ASSERT_TRUE(ui->waitShown("*.inventoryItemWindow", 3000));
    ui->settle(800);
    ui->screenshot("merchant-buy.png");

    ASSERT_TRUE(ui->tap("*.inventoryItemWindow.*.buyButton"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "Item has been added to your inventory."; }, 10000)) << notice();
    EXPECT_EQ(std::stoll(trimmed(store().homeData()->gold)), gold - (50 * 13 + 20));
    // The bag asked for again carries the sword, and the notice is still up.
    ASSERT_TRUE(ui->waitFor([&] { return bagEntries() == 48; }, 10000)) << bagEntries();
    EXPECT_EQ(QORLogic::removeWhiteSpace((*store().profileAndInventoryData()->numItems).back().textOr("itemTempId")),
              "H5005");
    ui->settle(600);
    EXPECT_EQ(notice(), "Item has been added to your inventory.");
    ui->screenshot("merchant-bought.png");
}
