// The desktop billing backend against a stand-in server whose billing routes answer what each
// case needs: what the service reports for each answer, and that stopping abandons what is in
// flight.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/billing/StandinBillingService.h"
#include "platform/core/EventLoop.h"
#include "standin/StandinServer.h"

namespace {

// Turns each status into one string so a test can compare whole vectors: the code alone when the
// level is empty, otherwise code, space and level, as in "BILLING_EXTENSION_ERROR unreadable
// answer". The handler keeps a pointer to this object, so it must not move or die while the
// service can still report.
struct Heard {
    std::vector<std::string> notices;
    void attach(qor::BillingService& service) {
        service.setStatusHandler([this](const std::string& code, const std::string& level) {
            notices.push_back(level.empty() ? code : code + " " + level);
        });
    }
};

}  // namespace

// The route handlers read startAnswer and purchaseAnswer when a request comes in, so a test
// changes the next answer by assigning the string, without registering the route again. lastBody
// holds the body of the latest request on either route.
class StandinBillingServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.setLogSink([](const std::string&) {});
        server.handleForm("start", "/Billing/start", [this](const std::string& body, const auto&) {
            lastBody = body;
            return startAnswer;
        });
        server.handleForm("purchase", "/Billing/purchase", [this](const std::string& body, const auto&) {
            lastBody = body;
            return purchaseAnswer;
        });
        port = server.start(0);
        ASSERT_GT(port, 0);
        // The URL can be built only now, because the port comes from start().
        service = std::make_unique<qor::StandinBillingService>("http://127.0.0.1:" + std::to_string(port) + "/Billing/",
                                                                "device-7");
        heard.attach(*service);
    }
    void TearDown() override {
        // The service goes first, while the server still runs and heard still exists. heard is
        // declared after service, so without this reset it would be destroyed before the service
        // whose handler points at it.
        service.reset();
        server.stop();
    }
    bool runUntil(const std::function<bool()>& pred, int64_t ms = 5000) {
        return qor::EventLoop::main().runUntil(pred, ms, 5);
    }

    standin::StandinServer server;
    int port = -1;
    std::string startAnswer, purchaseAnswer, lastBody;
    std::unique_ptr<qor::StandinBillingService> service;
    Heard heard;
};

TEST_F(StandinBillingServiceTest, StartReportsSupportThenEveryPendingPurchase) {
    struct Case {
        std::string answer;
        std::vector<std::string> notices;
    };
    // In the first case the second pending entry has a number as its signed text and no signature,
    // and it gives no notice. In the second case the pending purchase is not reported, because
    // billing is not supported.
    const std::vector<Case> cases = {
        {R"({"supported":true,"pending":[{"signed":"{\"orders\":[]}","signature":"s1"},{"signed":7}]})",
         {"PURCHASE_SUPPORTED", R"(PURCHASE_INFO {"signature":"s1","signed":"{\"orders\":[]}"})"}},
        {R"({"supported":false,"pending":[{"signed":"x","signature":"y"}]})", {"PURCHASE_NOT_SUPPORTED"}},
        {"<html>", {"BILLING_EXTENSION_ERROR unreadable answer"}},
    };
    for (const Case& c : cases) {
        heard.notices.clear();
        startAnswer = c.answer;
        EXPECT_TRUE(service->startBilling());
        ASSERT_TRUE(runUntil([&] { return heard.notices.size() >= c.notices.size(); })) << c.answer;
        // The wait above ends as soon as enough notices are there. These further 50 ms let a
        // surplus one arrive, which the comparison would then catch.
        qor::EventLoop::main().runUntil([] { return false; }, 50, 5);
        EXPECT_EQ(heard.notices, c.notices) << c.answer;
        EXPECT_EQ(lastBody, "account=device-7");
    }
}

TEST_F(StandinBillingServiceTest, APurchaseReportsItsResultAndItsInformation) {
    struct Case {
        std::string answer;
        std::vector<std::string> notices;
    };
    const std::vector<Case> cases = {
        {R"({"result":"RESULT_OK","purchase":{"signed":"S","signature":"G"}})",
         {"RESULT_OK", R"(PURCHASE_INFO {"signature":"G","signed":"S"})"}},
        {R"({"result":"RESULT_ITEM_UNAVAILABLE"})", {"RESULT_ITEM_UNAVAILABLE"}},
        {"not json", {"RESULT_SERVICE_UNAVAILABLE"}},
    };
    // The nonce holds a space and an ampersand so that the body check below proves the escaping:
    // "N 1&" must go out as N%201%26. It is added once, and the third request still carries it.
    service->addNonce("N 1&");
    for (const Case& c : cases) {
        heard.notices.clear();
        purchaseAnswer = c.answer;
        service->requestPurchase("com.kelbrin.studios.p_sg", "SG10000000005");
        ASSERT_TRUE(runUntil([&] { return heard.notices.size() >= c.notices.size(); })) << c.answer;
        EXPECT_EQ(heard.notices, c.notices) << c.answer;
    }
    EXPECT_EQ(lastBody, "account=device-7&itemId=com.kelbrin.studios.p_sg&devPayload=SG10000000005&nonce=N%201%26");
}

TEST_F(StandinBillingServiceTest, SilenceDeadRoutesAndStoppingGiveWhatTheyShould) {
    purchaseAnswer = "{}";
    service->requestPurchase("p", "d");
    // A predicate that stays false turns runUntil into a plain wait, the way to show that nothing
    // is reported.
    qor::EventLoop::main().runUntil([] { return false; }, 300, 5);
    EXPECT_TRUE(heard.notices.empty()) << "an answer without a result reports nothing";

    server.makeDead("purchase");
    service->requestPurchase("p", "d");
    ASSERT_TRUE(runUntil([&] { return !heard.notices.empty(); }));
    EXPECT_EQ(heard.notices, (std::vector<std::string>{"RESULT_SERVICE_UNAVAILABLE"}));

    heard.notices.clear();
    // Bring the route back to life first, so that the silence checked below can come only from the
    // stop.
    server.clearOverride("purchase");
    // The reply is held for 200 ms so that stopBilling() runs while the request is in flight. The
    // 500 ms wait afterwards outlasts that delay, so a reply that was not dropped would show up.
    server.delayReply("purchase", 200);
    purchaseAnswer = R"({"result":"RESULT_OK"})";
    service->requestPurchase("p", "d");
    service->stopBilling();
    qor::EventLoop::main().runUntil([] { return false; }, 500, 5);
    EXPECT_TRUE(heard.notices.empty()) << "a stopped service reports nothing more";
}
