// The store's in-app purchases against the stand-in's billing, purchase and store roles over real
// HTTP: the client's billing backend, purchase server exchanges and store screen as shipped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "com/zeravevuduziza/billing/google/GoogleBillingController.h"
#include "com/zeravevuduziza/billing/google/GoogleBillingEvent.h"
#include "control/MainCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/billing/BillingService.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/display/TextField.h"
#include "standin/BillingRole.h"
#include "standin/GameRole.h"
#include "standin/LoginRole.h"
#include "standin/PurchaseRole.h"
#include "standin/StandinServer.h"
#include "standin/StoreCatalog.h"
#include "standin/StoreRole.h"
#include "standin/World.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/qorStore/PurchaseItemRenderer.h"
#include "view/board/qorStore/QORStoreScreen.h"
#include "view/board/qorStore/StoreTexts.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Members are built in declaration order, so world, catalog and billing must stand above the roles
// that take them: purchase, for example, is handed all three. Moving one of them below its user
// would pass on an object that is not yet constructed.
struct Standin {
    standin::World world;
    standin::StandinServer server;
    standin::StoreCatalog catalog;
    standin::LoginRole login{world.accounts()};
    standin::GameRole game{world};
    standin::StoreRole store{world, catalog};
    standin::BillingRole billing;
    standin::PurchaseRole purchase{world, catalog, billing};
    // Stays at -1 until SetUpTestSuite stores the port that the started server reports; SetUp
    // builds the client's addresses from it.
    int port = -1;
};

// The last test spells these two values out again in its nonce request and joins them in its
// devPayload, SG1 + 0000000004, so a change here has to be made there too.
constexpr const char* kRealm = "SG1";
constexpr const char* kChar = "0000000004";

}  // namespace

class StorePurchaseFlowTest : public ArtFixture {
  protected:
    static void SetUpTestSuite() {
        s_ = std::make_unique<Standin>();
        std::string reason;
        ASSERT_TRUE(s_->world.loadDirectory(QOR_SOURCE_DIR "/standin/world", "", reason)) << reason;
        ASSERT_TRUE(s_->catalog.loadDirectory(QOR_SOURCE_DIR "/standin/world", reason)) << reason;
        ASSERT_TRUE(s_->server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        s_->server.setLogSink([](const std::string&) {});
        s_->login.install(s_->server, "117");
        s_->game.install(s_->server);
        s_->store.install(s_->server);
        // The install paths here and on the next line must agree with the addresses SetUp writes
        // into the init data: billingServer ends in /Billing and IAPServerSG in /PlayStore.
        s_->billing.install(s_->server, "/Billing");
        s_->purchase.install(s_->server, "/PlayStore/GetNonce", "/PlayStore/VerifyReceipt");
        // Port 0 leaves the choice of a free port to the system, so the real number is known only
        // from the return value.
        s_->port = s_->server.start(0);
        ASSERT_GT(s_->port, 0);
    }
    static void TearDownTestSuite() { s_.reset(); }

    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "store.xml"});
        // A test that stops at a failed ASSERT never reaches its own clearOverride, and the server
        // outlives it. Clearing every entry here keeps a forced reply or a dead route out of the
        // next test.
        for (const std::string& entry : s_->server.entryNames()) s_->server.clearOverride(entry);
        const std::string base = "http://127.0.0.1:" + std::to_string(s_->port);
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        pugi::xml_node data = doc->child("data");
        // Only the document in memory is changed; the init.xml on disk keeps its own addresses.
        for (const char* key : {"domainUS", "domainSG1", "domainSG2", "qorStoreServer"}) data.child(key).text().set(base.c_str());
        data.child("IAPServerSG").text().set((base + "/PlayStore").c_str());
        data.child("billingServer").text().set((base + "/Billing").c_str());
        MainData::getInstance().setInit(doc);
        auto login = MainData::getInstance().loginData();
        login->gameServerAddress = base;
        login->realmId = kRealm;
        login->pCharId = kChar;
        login->hashKey = s_->world.accounts().keyFor(kRealm, kChar);
        // An opener left by another fixture, such as the scripted one of StoreScreenFixture, would
        // keep the purchases away from the billing role. The empty one replaces it before the
        // controller is reset.
        qor::BillingService::installOpener({});
        GoogleBillingController::resetForTests();
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
    }
    void TearDown() override {
        // The client goes while the stage still exists. A test that has already called quit() may
        // come through here again, since quit() checks for a missing screen.
        quit();
        stage->removeChildren();
        WindowLayer::resetForTests();
        runFor(100);  // what is still in flight ends before the next test
        ArtFixture::TearDown();
    }

    // Turns the main event loop until pred holds or the time is up, and the result tells which of
    // the two happened. The replies come over real HTTP, so a test waits here for their effect
    // before it checks.
    bool runUntil(const std::function<bool()>& pred, int64_t ms = 8000) {
        return qor::EventLoop::main().runUntil(pred, ms, 5);
    }
    // The condition is never true, so the loop turns for the full time. Tests use this to give
    // something unwanted, such as a second credit or a stray window, the time to appear before
    // they check that it did not.
    void runFor(int64_t ms) { qor::EventLoop::main().runUntil([] { return false; }, ms, 5); }

    // A fresh client visit of the store, its list drawn.
    void visit() {
        bool started = false;
        // Subscribed before the screen is made, so a start announced during its construction or on
        // entering the stage is not missed.
        auto sub = GoogleBillingController::getInstance().subscribe(GoogleBillingEvent::PURCHASE_SUPPORTED,
                                                                    [&](qor::Event&) { started = true; });
        screen = std::make_shared<QORStoreScreen>();
        stage->addChild(screen);
        ASSERT_TRUE(runUntil([&] { return screen->screenDataLoaded(); })) << "the package list never came";
        // The start's answer is a billing event as well; the purchases below come after it.
        ASSERT_TRUE(runUntil([&] { return started; })) << "billing never started";
    }
    // The client ends at once: the screen, the billing controller and its service go.
    void quit() {
        // The screen leaves its parent before the reference is dropped, because the stage holds it
        // too and reset() alone would leave it there.
        if (screen && screen->parent()) screen->parent()->removeChild(screen);
        screen.reset();
        GoogleBillingController::resetForTests();
        WindowLayer::getInstance()->closeAllWindow();
    }
    // Presses the buy handler of the first in-app row whose packageID contains the given text.
    // Containment lets an id with filling around it match, but a short id would also match a
    // longer one: IAP_CRYSTAL50 is found in IAP_CRYSTAL500 as well.
    void buy(const std::string& packageId) {
        for (const auto& row : screen->list()->rowArray()) {
            auto r = std::dynamic_pointer_cast<PurchaseItemRenderer>(row);
            if (r && r->row().textOr("packageID").find(packageId) != std::string::npos) {
                r->onBuyRelease();
                return;
            }
        }
        FAIL() << "no row of " << packageId;
    }
    // Reads the balance the server holds, not the one the client shows. The callback given to
    // changeItems only looks at the stock, so calling this changes nothing.
    int64_t crystals() {
        int64_t n = 0;
        s_->world.changeItems(kRealm, kChar, [&](standin::World::ItemStock& st) {
            n = standin::StoreCatalog::balance(st, standin::StoreCatalog::CRYSTAL);
        });
        return n;
    }
    // Gives one entry for each open alert, with an empty string for an alert that has no notice
    // field. The size therefore counts the alerts, and an empty list means that none is open.
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w)) out.push_back(a->notice() ? a->notice()->text() : "");
        return out;
    }
    bool noticeShown(const std::string& text) const {
        for (const auto& n : notices())
            if (n == text) return true;
        return false;
    }
    // A missing field gives an empty string, which never equals a number, so a wait on this value
    // goes on until its time runs out instead of failing on a null pointer.
    std::string shownCrystals() const {
        auto field = std::dynamic_pointer_cast<qor::TextField>(screen->content->findByPath("currentCrystalTxt"));
        return field ? field->text() : "";
    }

    static inline std::unique_ptr<Standin> s_;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<QORStoreScreen> screen;
};

TEST_F(StorePurchaseFlowTest, AnApprovedPurchaseIsCreditedConfirmedAndShownInTheBalance) {
    // The empty approval leaves the billing role to its normal answer with one order; the other
    // forces an answer with two. From a balance of 20 the passes would end at 70 and at 120.
    for (const char* approval : {"", standin::BillingRole::TWO_ORDERS}) {
        if (*approval) s_->server.forceReply(standin::BillingRole::PURCHASE, approval);
        visit();
        // Taken after the visit, because a visit can itself settle orders left open by an earlier
        // client and so move the balance.
        const int64_t before = crystals();
        const size_t credited = s_->purchase.creditedOrders();
        buy("IAP_CRYSTAL50");
        ASSERT_TRUE(runUntil([&] { return noticeShown(StoreTexts::TRANSACTION_DONE); })) << approval;
        const int orders = *approval ? 2 : 1;
        EXPECT_EQ(crystals(), before + 50 * orders) << approval;
        EXPECT_EQ(s_->purchase.creditedOrders(), credited + orders);
        // Confirmation needs a wait of its own: the notice appears even when the confirm route is
        // dead, as the last case of the cut-off test shows, so it does not prove that the orders
        // are confirmed.
        ASSERT_TRUE(runUntil([&] { return s_->billing.unconfirmedOrders() == 0; })) << "every order confirmed";
        ASSERT_TRUE(runUntil([&] { return shownCrystals() == std::to_string(before + 50 * orders); }));
        EXPECT_TRUE(noticeShown(StoreTexts::TRANSACTION_DONE)) << "the refreshed list leaves the notice up";
        EXPECT_FALSE(MainData::getInstance().isRecentPurchaseItem);
        // The client ends before the override is lifted, and the next pass starts with a new
        // screen and controller.
        quit();
        s_->server.clearOverride(standin::BillingRole::PURCHASE);
    }
}

TEST_F(StorePurchaseFlowTest, ABillingFailureCreditsNothingAndSaysWhy) {
    // An empty text means that no alert at all may open for that code; the other codes must open
    // exactly one with the given text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"RESULT_BILLING_UNAVAILABLE", StoreTexts::BILLING_UNAVAILABLE},
        {"RESULT_ITEM_UNAVAILABLE", StoreTexts::ITEM_UNAVAILABLE},
        {"RESULT_SERVICE_UNAVAILABLE", StoreTexts::SERVICE_UNAVAILABLE},
        {"BILLING_EXTENSION_ERROR", StoreTexts::EXTENSION_ERROR},
        {"RESULT_USER_CANCELED", ""},
        {"RESULT_ERROR", ""},
        {"RESULT_DEVELOPER_ERROR", ""},
    };
    for (const auto& [code, notice] : cases) {
        // Each pass overwrites the reply of the one before. The last one stays in place until the
        // next SetUp clears it.
        s_->server.forceReply(standin::BillingRole::PURCHASE, code);
        visit();
        const int64_t before = crystals();
        // The flag may be set and cleared between two looks at it, so the billing service's own
        // answer marks the purchase's end.
        bool answered = false;
        qor::SubscriptionBag results;
        for (const char* name : GoogleBillingEvent::ALL) {
            // This event reports the start of billing, not the outcome of a purchase, so counting
            // it could end the wait too early.
            if (std::string(name) == GoogleBillingEvent::PURCHASE_SUPPORTED) continue;
            results += GoogleBillingController::getInstance().subscribe(name, [&](qor::Event&) { answered = true; });
        }
        buy("IAP_CRYSTAL50");
        ASSERT_TRUE(runUntil([&] { return answered; })) << code;
        // The flag is also clear before a purchase begins, so this wait means something only after
        // the answer has been seen.
        ASSERT_TRUE(runUntil([&] { return !MainData::getInstance().isRecentPurchaseItem; })) << code;
        // A loaded machine may draw the notice a little later than the flag clears.
        if (!notice.empty()) runUntil([&] { return !notices().empty(); }, 2000);
        // For the codes without a text this is the time in which a wrong alert could still show
        // up.
        runFor(50);
        EXPECT_EQ(notices(), notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice}) << code;
        EXPECT_EQ(crystals(), before) << code;
        quit();
    }
}

TEST_F(StorePurchaseFlowTest, SilenceThenLeavingClearsThePurchaseFlag) {
    s_->server.forceReply(standin::BillingRole::PURCHASE, standin::BillingRole::SILENT);
    visit();
    buy("IAP_CRYSTAL50");
    ASSERT_TRUE(runUntil([&] { return MainData::getInstance().isRecentPurchaseItem; }));
    runFor(300);
    EXPECT_TRUE(MainData::getInstance().isRecentPurchaseItem) << "the service has not answered";
    // The screen is taken off the stage directly and not through quit(). The fixture still holds
    // it and the controller is untouched, so it is the removal that has to clear the flag.
    stage->removeChild(screen);
    EXPECT_FALSE(MainData::getInstance().isRecentPurchaseItem);
}

// An approved order stays unconfirmed at the billing role until the client has finished with it,
// and that is what the next visit picks up. Each case breaks one step, ends the client, repairs
// the route and lets a new client complete the order.
TEST_F(StorePurchaseFlowTest, APurchaseCutOffAtAnyStepIsCreditedOnceAtTheNextVisit) {
    struct Case {
        const char* what;
        const char* deadEntry;  // the route that fails during the first visit
        bool waitForNotice;     // the first visit lasts until its notice, else it ends at the approval
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"killed after approval, before verification", standin::PurchaseRole::ORDER, false, ""},
        {"dead verification server", standin::PurchaseRole::ORDER, true, StoreTexts::CANNOT_CONNECT},
        {"killed after verification, before confirmation", standin::BillingRole::CONFIRM, true,
         StoreTexts::TRANSACTION_DONE},
    };
    for (const Case& c : cases) {
        // Both baselines are read before the first visit, since the credit may fall in either
        // visit and only the sum of the two is fixed.
        const int64_t before = crystals();
        const size_t unconfirmed = s_->billing.unconfirmedOrders();
        s_->server.makeDead(c.deadEntry);
        visit();
        buy("IAP_CRYSTAL50");
        // The approval shows on the billing side as one more unconfirmed order, whichever later
        // route is dead. In the first case the client is ended right here.
        ASSERT_TRUE(runUntil([&] { return s_->billing.unconfirmedOrders() == unconfirmed + 1; })) << c.what;
        if (c.waitForNotice) {
            ASSERT_TRUE(runUntil([&] { return noticeShown(c.notice); }, 15000)) << c.what;
            runFor(200);
        }
        // The client must be gone before the route works again; otherwise it might finish the
        // order itself and the second visit would have nothing to prove.
        quit();
        s_->server.clearOverride(c.deadEntry);
        // Used for the failure message only. When confirmation is the dead step the 50 may already
        // be credited here, and the second visit must then add 0.
        const int64_t afterFirst = crystals();
        EXPECT_EQ(s_->billing.unconfirmedOrders(), unconfirmed + 1) << c.what;

        visit();  // the restarted client
        ASSERT_TRUE(runUntil([&] { return s_->billing.unconfirmedOrders() == unconfirmed; })) << c.what;
        // The order is settled by now; this leaves time for a second credit to show before the
        // balance is checked.
        runFor(200);
        EXPECT_EQ(crystals(), before + 50) << c.what << " (after the first visit: +" << afterFirst - before << ")";
        quit();
    }
}

TEST_F(StorePurchaseFlowTest, AReplayedOrForgedReceiptGivesNothing) {
    visit();
    std::string signedData, signature;
    {
        // A purchase of the stand-in's own, then its receipt sent as the client would.
        standin::BillingRole& billing = s_->billing;
        // The nonce has to come first because the purchase request carries it. The roles are
        // called directly here, without HTTP, so the test can hold the receipt and send it in
        // altered forms.
        const std::string nonceReply = s_->purchase.nonce("realmID=SG1&playerID=0000000004", std::nullopt);
        const auto nonce = nlohmann::json::parse(nonceReply).at("nonce").get<std::string>();
        const auto approved = nlohmann::json::parse(billing.purchase(
            "account=replay&itemId=com.kelbrin.studios.iap_crystal50_sg&devPayload=SG10000000004&nonce=" + nonce,
            std::nullopt));
        signedData = approved["purchase"]["signed"].get<std::string>();
        signature = approved["purchase"]["signature"].get<std::string>();
    }
    // The signed text is percent-encoded so that any & or = inside it cannot split the form into
    // wrong fields.
    auto form = [](const std::string& player, const std::string& s, const std::string& sig) {
        return "realmID=SG1&playerID=" + player + "&signedData=" + qor::HttpClient::percentEncode(s) + "&signature=" + sig;
    };
    const int64_t before = crystals();
    struct Case {
        const char* what;
        std::string body;
        int status;
        int64_t gained;
    };
    // The order matters. The two refused attempts come before the valid one and so show that they
    // do not use up the receipt. The gain is counted from one common baseline: the replay is
    // answered with status 0 again but stays at 50, which means it added 0.
    const std::vector<Case> cases = {
        {"forged signature", form(kChar, signedData, std::string(64, '0')), standin::PurchaseRole::BAD_SIGNATURE, 0},
        {"another player's receipt", form("0000000001", signedData, signature), standin::PurchaseRole::OTHER_PLAYER, 0},
        {"first verification", form(kChar, signedData, signature), 0, 50},
        {"replay", form(kChar, signedData, signature), 0, 50},
    };
    for (const Case& c : cases) {
        const auto reply = nlohmann::json::parse(s_->purchase.verify(c.body, std::nullopt));
        EXPECT_EQ(reply.at("status").get<int>(), c.status) << c.what;
        EXPECT_EQ(crystals() - before, c.gained) << c.what;
    }
}
