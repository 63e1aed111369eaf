// The store end to end: the headless client with its shipped content against the stand-in servers
// on loopback, with the stand-in's store, billing and purchase roles. The druid opens the store
// from the HUD's store code, looks at the packages, opens the change-name window and cancels it,
// then buys ten dragon balls through the billing service: the purchase is verified, credited
// once and the balance on the screen follows. A picture of each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "com/zeravevuduziza/billing/google/GoogleBillingController.h"
#include "e2e/home/HubJourneyFixture.h"
#include "platform/billing/BillingService.h"
#include "platform/display/TextField.h"
#include "standin/BillingRole.h"
#include "standin/PurchaseRole.h"
#include "standin/StoreCatalog.h"
#include "standin/StoreRole.h"
#include "view/board/qorStore/ChangeNameWindow.h"
#include "view/board/qorStore/QORStoreScreen.h"
#include "view/board/qorStore/StoreTexts.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/HomeNavigation.h"
#include "view/window/AlertWindow.h"

class StoreJourneyE2E : public HubJourneyFixture {
  protected:
    StoreJourneyE2E() : HubJourneyFixture("e2e-screens/store") {}

    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(catalog.loadDirectory(QOR_SOURCE_DIR "/standin/world", reason)) << reason;
        store_ = std::make_unique<standin::StoreRole>(world.world(), catalog);
        purchase_ = std::make_unique<standin::PurchaseRole>(world.world(), catalog, billing);
        store_->install(world.server);
        billing.install(world.server, "/Billing");
        purchase_->install(world.server, "/PlayStore/GetNonce", "/PlayStore/VerifyReceipt");
        pointSettingsAtTheStandin();
        qor::BillingService::installOpener({});
        GoogleBillingController::resetForTests();
        HubJourneyFixture::SetUp();
    }
    void TearDown() override {
        HubJourneyFixture::TearDown();
        GoogleBillingController::resetForTests();
    }

    // The store, purchase and billing addresses of the client's start-up document go to the stand-in.
    void pointSettingsAtTheStandin() {
        const std::string file = world.gamepath() + "/init.xml";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        pugi::xml_node data = doc.child("data");
        const std::string here = "http://127.0.0.1:" + std::to_string(world.port());
        data.child("qorStoreServer").text().set(here.c_str());
        data.child("IAPServerSG").text().set((here + "/PlayStore").c_str());
        data.child("IAPServerUS").text().set((here + "/PlayStore").c_str());
        data.child("billingServer").text().set((here + "/Billing").c_str());
        ASSERT_TRUE(doc.save_file(file.c_str()));
    }

    std::shared_ptr<QORStoreScreen> storeScreen() {
        return std::dynamic_pointer_cast<QORStoreScreen>(shell->homeScreen->screenIn(HomeScreen::qorStoreInfo));
    }
    int64_t balance(const char* templateId) {
        int64_t n = 0;
        world.world().changeItems("SG1", "0000000001", [&](standin::World::ItemStock& st) {
            n = standin::StoreCatalog::balance(st, templateId);
        });
        return n;
    }
    bool noticeShown(const std::string& text) {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w); a && a->notice() && a->notice()->text() == text)
                return true;
        return false;
    }
    std::string shown(const char* part) {
        auto screen = storeScreen();
        auto field = screen ? std::dynamic_pointer_cast<qor::TextField>(screen->content->findByPath(part)) : nullptr;
        return field ? field->text() : "";
    }

    standin::StoreCatalog catalog;
    standin::BillingRole billing;
    std::unique_ptr<standin::StoreRole> store_;
    std::unique_ptr<standin::PurchaseRole> purchase_;
};

TEST_F(StoreJourneyE2E, PackagesChangeNameWindowAndAnInAppPurchase) {
    ASSERT_TRUE(signIn("druid@qorvandel.test"));
    const int64_t crystals = balance(standin::StoreCatalog::CRYSTAL);
    const int64_t balls = balance(standin::StoreCatalog::DRAGON_BALL);

    // The HUD's store code.
    shell->homeScreen->navigation().onGameScreenChange(CharacterTab::QOR_STORE);
    ASSERT_TRUE(ui->waitShown("*.qorStoreScreen", 5000));
    ASSERT_TRUE(ui->waitFor([&] { return storeScreen() && storeScreen()->screenDataLoaded() && windowsClosed(); }, 10000));
    EXPECT_EQ(shown("currentCrystalTxt"), std::to_string(crystals));
    EXPECT_EQ(shown("currentDragonBallTxt"), std::to_string(balls));
    ui->settle(400);
    ui->screenshot("store.png");

    // The change-name package opens the store's own name window (no native dialogs here).
    ASSERT_TRUE(ui->tap("*.storeList.*.gameItemRenderer4.*.buyItemBtn"));
    ASSERT_TRUE(ui->waitShown("*.changeNameWindow", 3000));
    ui->settle(300);
    ui->screenshot("change-name.png");
    ASSERT_TRUE(ui->tap("*.changeNameWindow.*.cancelBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 3000));

    // The first in-app package (ten dragon balls): nonce, billing, verification, confirmation.
    ASSERT_TRUE(ui->tap("*.storeList.*.purchaseItemRenderer1.*.usdBuyItemButton"));
    ASSERT_TRUE(ui->waitFor([&] { return noticeShown(StoreTexts::TRANSACTION_DONE); }, 15000));
    ASSERT_TRUE(ui->waitFor([&] { return billing.unconfirmedOrders() == 0; }, 5000));
    EXPECT_EQ(balance(standin::StoreCatalog::DRAGON_BALL), balls + 10);
    ASSERT_TRUE(ui->waitFor([&] { return shown("currentDragonBallTxt") == std::to_string(balls + 10); }, 10000));
    EXPECT_EQ(purchase_->creditedOrders(), 1u);
    ui->settle(400);
    ui->screenshot("iap-done.png");
}
