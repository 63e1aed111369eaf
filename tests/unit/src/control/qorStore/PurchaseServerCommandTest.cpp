/*
 * Tests the exchange with the purchase server: asking for a nonce, sending a receipt, and reading
 * both replies and the purchase text. The fixture replaces the command's post function with one
 * that stores address, body and callback, so a test sends first and then plays the server by
 * calling a stored callback. The read functions are static and are fed prepared replies directly,
 * without any post. Two further tests look at what the command writes to the log and what it must
 * keep out of it.
 */
#include <nlohmann/json.hpp>

#include "control/qorStore/PurchaseServerCommand.h"
#include "unit/src/control/merchant/TradeFixture.h"

class PurchaseServerCommandTest : public TradeFixture {
  protected:
    // One recorded post. Its reply stays uncalled until a test calls it, so the test decides when
    // the server answers and with what.
    struct Posted {
        std::string address;
        RequestBody body;
        HTTPRequest::Callback reply;
    };
    void SetUp() override {
        TradeFixture::SetUp();
        // The lambda captures this, which holds because command is a member of the same fixture.
        // Moving cb into posted means nothing is answered while the sending call still runs.
        command.setPost(
            [this](const std::string& address, const RequestBody& body, HTTPRequest::Callback cb) {
                posted.push_back({address, body, std::move(cb)});
            });
    }
    PurchaseServerCommand command;
    std::vector<Posted> posted;
};

TEST_F(PurchaseServerCommandTest, BothExchangesPostTheirFormFieldsToTheLocationsServer) {
    std::vector<PurchaseServerCommand::NonceReply> nonces;
    command.requestNonce([&](const PurchaseServerCommand::NonceReply& r) { nonces.push_back(r); });
    // Sent while the nonce request is still unanswered: neither exchange waits for the other, so
    // both posts are there in call order.
    command.sendReceipt("{\"orders\":[]}", "c2ln&=", [](const PurchaseServerCommand::VerifyReply&) {});
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].address, "http://127.0.0.1:47800/PlayStore/GetNonce");
    EXPECT_EQ(posted[0].body.kind, RequestBody::Kind::Form);
    // The player id travels as ten characters of text; as a number, 0000000005 would shrink to 5
    // and no longer match.
    EXPECT_EQ(posted[0].body.form, (qor::FormFields{{"realmID", "SG1"}, {"playerID", "0000000005"}}));
    EXPECT_EQ(posted[1].address, "http://127.0.0.1:47800/PlayStore/VerifyReceipt");
    // The signature contains & and =, the separators of an encoded form. They are expected
    // unchanged, so the body holds raw values and escaping is not done when the fields are filled
    // in.
    EXPECT_EQ(posted[1].body.form, (qor::FormFields{{"realmID", "SG1"},
                                                    {"playerID", "0000000005"},
                                                    {"signedData", "{\"orders\":[]}"},
                                                    {"signature", "c2ln&="}}));
    // The reply names the same realm and player as the request. With a different player id the
    // nonce would not be granted.
    posted[0].reply(
        ReplyValue::reply(R"({"status":0,"nonce":"N1","realmID":"SG1","playerID":"0000000005"})"));
    ASSERT_EQ(nonces.size(), 1u);
    EXPECT_TRUE(nonces[0].granted);
    EXPECT_EQ(nonces[0].nonce, "N1");
}

TEST_F(PurchaseServerCommandTest, NonceRepliesAreGrantedOnlyWhenWholeTypedAndTheirOwn) {
    struct Case {
        const char* what;
        std::string text;
        bool readable;
        bool granted;
    };
    const std::string own = R"("nonce":"N1","realmID":"SG1","playerID":"0000000005")";
    // The two flags are independent. Readable means a JSON object whose text fields have the right
    // type; granted also needs status 0 as a number or exactly "0", a nonce, and the player's own
    // id. So "00", false and null must not pass as zero, and a missing nonce is readable but
    // refused, while the number 7 as nonce makes the whole reply unreadable.
    const std::vector<Case> cases = {
        {"status number 0", "{\"status\":0," + own + "}", true, true},
        {"status text 0", "{\"status\":\"0\"," + own + "}", true, true},
        {"status 1", "{\"status\":1," + own + "}", true, false},
        {"status text 00", "{\"status\":\"00\"," + own + "}", true, false},
        {"status false", "{\"status\":false," + own + "}", true, false},
        {"status null", "{\"status\":null," + own + "}", true, false},
        {"no status", "{" + own + "}", true, false},
        {"another player", R"({"status":0,"nonce":"N1","realmID":"SG1","playerID":"0000000006"})", true,
         false},
        {"no nonce", R"({"status":0,"realmID":"SG1","playerID":"0000000005"})", true, false},
        {"a nonce that is a number", R"({"status":0,"nonce":7,"realmID":"SG1","playerID":"0000000005"})",
         false, false},
        {"a player id that is a number", R"({"status":0,"nonce":"N1","realmID":"SG1","playerID":5})", false,
         false},
        {"a list", "[0]", false, false},
        {"a bare number", "0", false, false},
        {"not JSON", "<html>502</html>", false, false},
        {"cut off", "{\"status\":0,\"nonce\":\"N", false, false},
        {"empty", "", false, false},
        {"too large", "{\"status\":0," + own + ",\"pad\":\"" + std::string(70000, 'x') + "\"}", false, false},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), false, false},
    };
    for (const Case& c : cases) {
        // Any text that arrived counts as reached, even an empty one. The nested case opens 5000
        // lists, so it also shows that the reader returns normally on deep input.
        const auto r = PurchaseServerCommand::readNonceReply(ReplyValue::reply(c.text));
        EXPECT_TRUE(r.reached) << c.what;
        EXPECT_EQ(r.readable, c.readable) << c.what;
        EXPECT_EQ(r.granted, c.granted) << c.what;
    }
    // A transport error is the one outcome here with reached false, which lets a caller tell a
    // lost reply from a refusal.
    const auto lost = PurchaseServerCommand::readNonceReply(ReplyValue::ioError());
    EXPECT_FALSE(lost.reached);
    EXPECT_FALSE(lost.granted);
}

TEST_F(PurchaseServerCommandTest, VerificationTextIsShownCutAndStatusDecides) {
    struct Case {
        const char* what;
        std::string text;
        bool readable;
        bool accepted;
    };
    // Unlike a nonce reply, this one is accepted on status alone: the message may be missing, and
    // a message of "ok" without a status accepts nothing.
    const std::vector<Case> cases = {
        {"accepted", R"({"status":0,"message":"ok"})", true, true},
        {"accepted as text", R"({"status":"0"})", true, true},
        {"refused", R"({"status":3,"message":"bad signature"})", true, false},
        {"no status", R"({"message":"ok"})", true, false},
        {"not JSON", "Internal Server Error", false, false},
    };
    for (const Case& c : cases) {
        const auto r = PurchaseServerCommand::readVerifyReply(ReplyValue::reply(c.text));
        EXPECT_EQ(r.readable, c.readable) << c.what;
        EXPECT_EQ(r.accepted, c.accepted) << c.what;
        // The server's raw text is kept for display even when it is not JSON, so an error page can
        // still be shown.
        EXPECT_EQ(r.shownText, c.text) << c.what;
    }
    // 301 characters, two bytes each: 300 are shown, none split.
    std::string longText;
    for (int i = 0; i < 301; ++i) longText += "\xC3\xA9";
    // The cut counts characters, not bytes: 301 characters are 602 bytes, and the first 300 take
    // 600. Cutting by bytes could leave half a letter at the end.
    EXPECT_EQ(PurchaseServerCommand::readVerifyReply(ReplyValue::reply(longText)).shownText,
              longText.substr(0, 600));
    EXPECT_FALSE(PurchaseServerCommand::readVerifyReply(ReplyValue::ioError()).reached);
}

TEST_F(PurchaseServerCommandTest, PurchaseInformationIsReadTwiceAndEveryOrderCounted) {
    struct Case {
        const char* what;
        std::string data;
        bool readable;
        std::vector<std::string> ids;
        size_t orders;
    };
    // Builds JSON whose signed field is itself JSON text, which is why the reader has to parse
    // twice. dump() escapes the inner quotes.
    auto info = [](const std::string& signedText) {
        return nlohmann::json{{"signed", signedText}, {"signature", "SIG"}}.dump();
    };
    // The ids and the count can differ: three entries without a text id give no ids but an order
    // count of 3, so the two must not be paired by index. A missing order list is readable and
    // means no orders, whereas one of the wrong type makes the whole information unreadable.
    const std::vector<Case> cases = {
        {"two orders",
         info(R"({"orders":[{"notificationId":"a1"},{"notificationId":"b2"}]})"),
         true,
         {"a1", "b2"},
         2},
        {"no orders", info(R"({"orders":[]})"), true, {}, 0},
        {"no order list", info(R"({"nonce":1})"), true, {}, 0},
        {"an order without an id, one with a number id",
         info(R"({"orders":[{},{"notificationId":5},"x"]})"),
         true,
         {},
         3},
        {"orders that are no list", info(R"({"orders":{"notificationId":"a1"}})"), false, {}, 0},
        {"signed that is no JSON", info("not json"), false, {}, 0},
        {"signed that is an object, not a text",
         R"({"signed":{"orders":[]},"signature":"SIG"})",
         false,
         {},
         0},
        {"not JSON at all", "}{", false, {}, 0},
    };
    for (const Case& c : cases) {
        const auto r = PurchaseServerCommand::readPurchaseInfo(c.data);
        EXPECT_EQ(r.readable, c.readable) << c.what;
        EXPECT_EQ(r.notificationIds, c.ids) << c.what;
        EXPECT_EQ(r.orderCount, c.orders) << c.what;
    }
    EXPECT_EQ(PurchaseServerCommand::readPurchaseInfo(info(R"({"orders":[]})")).signature, "SIG");
}

TEST_F(PurchaseServerCommandTest, ReceiptsNeverReachTheLog) {
    command.sendReceipt("SECRET-RECEIPT", "SECRET-SIGNATURE",
                        [](const PurchaseServerCommand::VerifyReply&) {});
    // Neither this reply nor the signed text below is JSON, so both calls take their failure
    // paths, where quoting the input in a log line would be tempting.
    posted.back().reply(ReplyValue::reply("not json"));
    PurchaseServerCommand::readPurchaseInfo(R"({"signed":"SECRET-RECEIPT","signature":"SECRET-SIGNATURE"})");
    EXPECT_EQ(logCount("SECRET"), 0);
    // Shows that log lines were written at all; without it, a silent command would pass the check
    // above.
    EXPECT_GE(logCount("PurchaseServerCommand"), 2);
}

TEST_F(PurchaseServerCommandTest, MissingSettingsAreNamedInTheLog) {
    useDocument([](pugi::xml_document& doc) { doc.child("data").remove_child("IAPServerSG"); });
    // With its server setting gone the address is empty as a whole, not just the path on its own.
    EXPECT_EQ(PurchaseServerCommand::address(PurchaseServerCommand::NONCE_PATH_SETTING), "");
    EXPECT_GE(logCount("IAPServerSG"), 1);
}
