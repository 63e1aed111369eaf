/*
 * Runs the billing controller between a scripted service and recording listeners. Status codes
 * reported by the service come out as controller events, which listen() writes down as text, while
 * operations called on the controller go the other way and are written down by the service. The
 * controller and the service opener are both static state, so SetUp and TearDown replace them
 * around each test. A test that changes how the service opens must do so before its first
 * getInstance().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/zeravevuduziza/billing/google/GoogleBillingController.h"
#include "com/zeravevuduziza/billing/google/GoogleBillingEvent.h"
#include "model/MainData.h"
#include "platform/billing/ScriptedBillingService.h"

class GoogleBillingControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainData::getInstance().resetForTests();
        service = std::make_shared<qor::ScriptedBillingService>();
        // The opener captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        qor::BillingService::installOpener([this](const std::string& id) -> std::shared_ptr<qor::BillingService> {
            opened.push_back(id);
            // The flag is read when the service is opened, not when the opener is installed, so a
            // test can still set it after SetUp.
            return offline ? nullptr : service;
        });
        GoogleBillingController::resetForTests();
    }
    void TearDown() override {
        // The subscriptions go first, while the controller they were made on still exists.
        subs.clear();
        GoogleBillingController::resetForTests();
        qor::BillingService::installOpener({});
    }
    // Records every billing event the controller raises, with its data.
    void listen() {
        for (const char* name : GoogleBillingEvent::ALL) {
            subs += GoogleBillingController::getInstance().subscribe(name, [this](qor::Event& e) {
                auto* event = dynamic_cast<GoogleBillingEvent*>(&e);
                ASSERT_TRUE(event);
                EXPECT_FALSE(event->bubbles());
                EXPECT_FALSE(event->cancelable());
                // The equals sign is added only when the event has data, so "resultOk" means no
                // data at all, while empty data would read "resultOk=".
                heard.push_back(e.type() + (event->data ? "=" + *event->data : std::string()));
            });
        }
    }

    std::shared_ptr<qor::ScriptedBillingService> service;
    std::vector<std::string> opened;
    bool offline = false;
    qor::SubscriptionBag subs;
    std::vector<std::string> heard;
};

TEST_F(GoogleBillingControllerTest, EveryStatusCodeBecomesItsEventWithTheLevelOnlyWhereItBelongs) {
    listen();
    // Each code is reported with the same payload, and only PURCHASE_INFO and
    // BILLING_EXTENSION_ERROR may pass it on, with its outer blanks kept. An empty expectation
    // means that no event is raised: this covers an unknown code, a code in lower case and an
    // empty one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"PURCHASE_SUPPORTED", "purchaseSupported"},
        {"PURCHASE_NOT_SUPPORTED", "purchaseNotSupported"},
        {"PURCHASE_INFO", "purchaseInfo= {\"signed\":\"x\"} "},
        {"RESULT_OK", "resultOk"},
        {"RESULT_USER_CANCELED", "resultUserCanceled"},
        {"RESULT_BILLING_UNAVAILABLE", "resultBillingUnavailable"},
        {"RESULT_DEVELOPER_ERROR", "resultDeveloperError"},
        {"RESULT_ERROR", "resultError"},
        {"RESULT_ITEM_UNAVAILABLE", "resultItemUnavailable"},
        {"RESULT_SERVICE_UNAVAILABLE", "resultServiceUnavailable"},
        {"BILLING_EXTENSION_ERROR", "billingExtensionError= {\"signed\":\"x\"} "},
        {"RESULT_UNKNOWN", ""},
        {"result_ok", ""},
        {"", ""},
    };
    for (const auto& [code, expected] : cases) {
        heard.clear();
        service->report(code, " {\"signed\":\"x\"} ");
        EXPECT_EQ(heard, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected}) << code;
    }
}

TEST_F(GoogleBillingControllerTest, TheServiceIsOpenedOnceAndTheOperationsGoToItByName) {
    GoogleBillingController& first = GoogleBillingController::getInstance();
    EXPECT_EQ(&first, &GoogleBillingController::getInstance());
    // Two getInstance() calls have been made by now, yet the opener has run once.
    EXPECT_EQ(opened, (std::vector<std::string>{GoogleBillingController::EXTENSION_ID}));
    EXPECT_TRUE(first.startBilling());
    first.addNonce("N1");
    first.requestPurchase("com.kelbrin.studios.p_sg", "SG10000000005");
    first.confirmNotifications("n1");
    first.stopBilling();
    EXPECT_EQ(service->calls(),
              (std::vector<std::string>{"startBilling", "addNonce N1", "requestPurchase com.kelbrin.studios.p_sg SG10000000005",
                                        "confirmNotifications n1", "stopBilling"}));
}

TEST_F(GoogleBillingControllerTest, WithoutAServiceTheControllerExistsAndDoesNothing) {
    // This has to come before the first getInstance(), which is when the opener is asked for a
    // service.
    offline = true;
    GoogleBillingController& controller = GoogleBillingController::getInstance();
    EXPECT_FALSE(controller.hasExtension());
    EXPECT_FALSE(controller.startBilling());
    EXPECT_FALSE(controller.addNonce("N1"));
    controller.requestPurchase("p", "d");
    controller.confirmNotifications("n");
    controller.stopBilling();
    EXPECT_TRUE(service->calls().empty());
    // The failed opening is not tried again by the later operations.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GoogleBillingControllerTest, AListenerMayDropTheControllerInsideItsOwnEvent) {
    GoogleBillingController::getInstance();
    int calls = 0;
    auto sub = GoogleBillingController::getInstance().subscribe(GoogleBillingEvent::RESULT_OK, [&](qor::Event&) {
        ++calls;
        // This destroys the controller while it is still raising the event, so the rest of the
        // dispatch must not depend on it being alive. The subscription in sub also outlives its
        // controller and is released only at the end of the test.
        GoogleBillingController::resetForTests();
    });
    service->report("RESULT_OK");
    EXPECT_EQ(calls, 1);
    service->report("RESULT_OK");  // the service no longer reaches a controller
    EXPECT_EQ(calls, 1);
}
