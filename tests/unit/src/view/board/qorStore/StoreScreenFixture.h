// StoreScreenFixture: what the store screen tests share: the trade fixture's signed-in player
// (SG1 + 0000000005) and recording transport, the shipped window and store art, a scripted
// billing service behind the billing controller, a recording transport for the purchase server,
// and a store screen on the stage with a package list of two special and three in-app packages.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "com/zeravevuduziza/billing/google/GoogleBillingController.h"
#include "control/MainCommand.h"
#include "control/qorStore/PurchaseServerCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "model/trade/PurchasePackageData.h"
#include "model/trade/QORStoreData.h"
#include "platform/billing/ScriptedBillingService.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/qorStore/QORStoreScreen.h"
#include "view/window/LoadingWindow.h"

// A test usually calls openStore(), then deliverList() to fill the screen, and afterwards drives
// both remote sides by hand: billing through the scripted service, the purchase server through
// answerPosted() and losePosted().
class StoreScreenFixture : public TradeFixture {
  protected:
    // A post that was caught instead of sent. Its callback is kept, so the request stays open
    // until a test answers or loses it.
    struct Posted {
        std::string address;
        RequestBody body;
        HTTPRequest::Callback reply;
    };

    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "store.xml"});
        billing = std::make_shared<qor::ScriptedBillingService>();
        // The lambda reads the billing member each time a service is opened, and it holds a
        // pointer to this fixture. TearDown must therefore replace it before the fixture is gone.
        qor::BillingService::installOpener([this](const std::string&) { return billing; });
        GoogleBillingController::resetForTests();
        MainCommand::getInstance().qorStoreCommand->setPost(recorder());
        record("updateProfileAndInventoryData");
    }
    void TearDown() override {
        // The screen goes first, while the controller, the scripted service and the recorded posts
        // it may still use are alive.
        if (screen && screen->parent()) screen->parent()->removeChild(screen);
        screen.reset();
        GoogleBillingController::resetForTests();
        qor::BillingService::installOpener({});
        // The command hangs on the MainCommand singleton and outlives the test, so the recorder
        // must not stay in it.
        MainCommand::getInstance().qorStoreCommand->setPost({});
        TradeFixture::TearDown();
    }

    void setDevice(const char* value) {
        store().init()->child("data").child("isDevice").text().set(value);
    }

    // Opens the store on the stage; its purchase server posts are recorded in posted.
    void openStore() {
        screen = std::make_shared<QORStoreScreen>();
        stage->addChild(screen);
        // Not every screen need have a purchase server, so a null one is passed over and posted
        // then stays empty. Posts made before this point are not recorded.
        if (screen->purchaseServer()) {
            screen->purchaseServer()->setPost(
                [this](const std::string& address, const RequestBody& body, HTTPRequest::Callback cb) {
                    posted.push_back({address, body, std::move(cb)});
                });
        }
    }

    static FieldMap special(const std::string& id, const std::string& name, const std::string& gold,
                            const std::string& crystal, const std::string& ball) {
        // Each value goes through fit() with the width of its field, for example 30 for the id and
        // 6 for the crystal cost, so rows look as they do in a fixed-width reply.
        FieldMap row;
        row.set("packageID", fit(id, 30));
        row.set("packageName", fit(name, 30));
        row.set("goldCost", fit(gold, 10));
        row.set("crystalCost", fit(crystal, 6));
        row.set("dragonballCost", fit(ball, 6));
        return row;
    }
    static FieldMap inApp(const std::string& id, const std::string& cents) {
        FieldMap row;
        row.set("packageID", fit(id, 30));
        row.set("packageName", fit("Pack " + id, 30));
        row.set("packageDescription", fit("A bag of crystals", 100));
        row.set("realMoney", fit(cents, 6));
        return row;
    }
    // Delivers a package list to the store record, as the command does.
    void deliverList(const std::string& crystal = " 0012", const std::string& ball = "3") {
        // The default crystal text has a leading blank and zeros and is stored as it is, without
        // fit(), so a screen has to cope with it. Of the two specials, the first costs gold and
        // balls, the second crystals only.
        auto list = std::make_shared<PurchasePackageData>();
        list->specialPackages = {special("SPECIAL001", "Gold Chest", "1500", "0", "5"),
                                 special("SPECIAL004", "New Name", "0", "20", "0")};
        list->setStorePackage({inApp("IAP_CRYSTAL50", "499"), inApp("IAP_BALL10", "123456"),
                               inApp("IAP_CRYSTAL120", "250")});
        list->crystal = crystal;
        list->dragonball = ball;
        // Handed over last, so whatever reacts to the new list finds it complete.
        store().qorStoreData()->setPurchasePackageData(list);
    }

    // The purchase information the billing service reports for orders with these ids.
    static std::string purchaseInfo(const std::vector<std::string>& ids, const std::string& tag = "a") {
        // The signed part is JSON dumped into a string inside the outer JSON, so a reader has to
        // parse twice. The id "1" gives an order with orderId "GPA.1", and the tag "a" gives the
        // signature "sig-a". Another tag makes a different receipt for the same orders.
        nlohmann::json orders = nlohmann::json::array();
        for (const auto& id : ids) orders.push_back({{"notificationId", id}, {"orderId", "GPA." + id}});
        nlohmann::json signedPart = {{"nonce", 7}, {"orders", orders}, {"tag", tag}};
        nlohmann::json info = {{"signed", signedPart.dump()}, {"signature", "sig-" + tag}};
        return info.dump();
    }

    std::vector<std::string> billingCalls() const { return billing->calls(); }
    bool loadingOpen() const {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (std::dynamic_pointer_cast<LoadingWindow>(w)) return true;
        return false;
    }
    void answerPosted(size_t index, const std::string& text) {
        ASSERT_LT(index, posted.size());
        // The callback is copied before the call because it may send another post; that would grow
        // the vector and could move the entry being run. Entries are never removed here, so an
        // index stays valid for the whole test.
        HTTPRequest::Callback cb = posted[index].reply;
        cb(ReplyValue::reply(text));
    }
    // Ends the post as a failed connection, where answerPosted() delivers a reply text.
    void losePosted(size_t index) {
        ASSERT_LT(index, posted.size());
        HTTPRequest::Callback cb = posted[index].reply;
        cb(ReplyValue::ioError());
    }

    // A successful nonce reply whose realm and player are those of the signed-in player; they have
    // to change together.
    static constexpr const char* kGrant = R"({"status":0,"nonce":"N1","realmID":"SG1","playerID":"0000000005"})";

    std::shared_ptr<qor::ScriptedBillingService> billing;
    std::shared_ptr<QORStoreScreen> screen;
    // In sending order, so index 0 is the first post after openStore().
    std::vector<Posted> posted;
};
