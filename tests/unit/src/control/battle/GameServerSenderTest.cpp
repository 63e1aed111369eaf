/*
 * Checks the frames a GameServerSender posts and what its handler gets when a request cannot
 * leave, fails or outlives the sender. The fixture tests swap the transport for recorder(), so a
 * test reads the frame from sent and plays the reply itself, while queued failures arrive once the
 * manual loop is advanced. The last test keeps the default transport and turns the real event loop
 * against a loopback server. The model store is one shared object, so both kinds of test reset it.
 */
#include <gtest/gtest.h>

#include "GameServerFixture.h"
#include "control/battle/GameServerSender.h"
#include "platform/core/EventLoop.h"
#include "unit/platform/net/LoopbackServer.h"

class GameServerSenderTest : public GameServerFixture {
  protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        sender = std::make_unique<GameServerSender>("TestCommand");
        sender->setPost(recorder());
    }
    // Sends the entry and counts what reaches the handler.
    void sendCounting(const std::string& entry) {
        sender->send(entry, "P", [this](const ReplyValue& reply) {
            ++answers;
            lastFailed = reply.isIOError();
        });
    }

    std::unique_ptr<GameServerSender> sender;
    int answers = 0;
    bool lastFailed = false;
};

TEST_F(GameServerSenderTest, ShortFrameLeavesTheIdentityOutAndCountsThePayloadAlone) {
    const Sent s = sendOne([&] {
        sender->send(
            "abadonArenaData", "SG100000000", [](const ReplyValue&) {},
            GameServerSender::Frame::WithoutIdentity);
    });
    // The length is hexadecimal and leaves the identity uncounted: SG100000000 has 11 characters,
    // hence 000B. Without a payload it is 0000.
    EXPECT_EQ(s.frame, head("163", "000B") + "SG100000000");
    EXPECT_EQ(GameServerSender::playerFrame("163", "", GameServerSender::Frame::WithoutIdentity),
              head("163", "0000"));
}

TEST_F(GameServerSenderTest, RequestsThatCannotLeaveFailOnALaterTurnWithALogLine) {
    struct Case {
        const char* what;
        std::string entry;
        Text server;
        const char* logPart;
    };
    const std::vector<Case> cases = {
        {"unknown entry", "noSuchEntry", std::string(kGame), "noSuchEntry"},
        {"never signed in", "battlePageData", std::nullopt, "sign in first"},
        {"sign-in gave no host", "battlePageData", std::string("http://"), "sign in first"},
        {"blank address", "battlePageData", std::string("   "), "sign in first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unknown entry gets a usable address, so its name is the one reason left for that
        // case to fail.
        store().loginData()->gameServerAddress = c.server;
        answers = 0;
        logLines.clear();
        sent.clear();
        sendCounting(c.entry);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(answers, 0) << "never inside the call";
        // No time has to pass: the failure waits for the next turn of the loop, so the caller's
        // code after send() runs before its handler does.
        loop.advance(0);
        EXPECT_EQ(answers, 1);
        EXPECT_TRUE(lastFailed);
        EXPECT_TRUE(logged(c.logPart));
        EXPECT_TRUE(logged("TestCommand"));
    }
}

TEST_F(GameServerSenderTest, NothingReachesTheHandlerOfAGoneSender) {
    sendCounting("battlePageData");
    store().loginData()->gameServerAddress = std::nullopt;
    sendCounting("battlePageData");  // its failure is on its way
    std::vector<Sent> pending = sent;
    sender.reset();
    // One answer comes through the recorded callback and one failure through the loop. Both have
    // to be dropped, as the handler belongs to a sender that is gone.
    for (Sent& s : pending) s.reply(ReplyValue::reply("0"));
    loop.advance(0);
    EXPECT_EQ(answers, 0);
}

TEST_F(GameServerSenderTest, FailureParsesAsAnEmptyReplyWhateverTheFailureRecordHolds) {
    ReplyValue failure = ReplyValue::ioError();
    failure.text = "150W553F10000000";  // a failure never counts as reply text
    const FieldMap fields = GameServerSender::parse("battlePageData", failure, true);
    // Cut by the layout, the text above would give its 16th character, 0, as the code. The count
    // field still yields a list, empty rather than null.
    EXPECT_EQ(fields.textOr("respond", "absent"), "");
    ASSERT_NE(fields.list("numOfPlayer"), nullptr);
    EXPECT_TRUE(fields.list("numOfPlayer")->empty());
}

// The default transport: real HTTP to a loopback server, on real time.
TEST(GameServerSenderHttp, TheFramePostsOverHttpAndTheReplyComesBack) {
    LoopbackServer server;
    MainData& store = MainData::getInstance();
    store.resetForTests();
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    pugi::xml_node link =
        doc->document_element().child("dataConfig").child("battlePageData").child("requestLink");
    // Changed before the store gets the document, the link becomes /echo/qor/battle_page.php, the
    // path the server is expected to see.
    link.text().set((std::string("/echo") + link.child_value()).c_str());
    store.setInit(doc);
    auto login = store.loginData();
    login->realmId = "SG1";
    login->pCharId = "0000000005";
    login->hashKey = "KEY9";
    login->gameServerAddress = "http://127.0.0.1:" + std::to_string(server.port);

    std::optional<ReplyValue> answer;
    GameServerSender sender("TestCommand");
    sender.send("battlePageData", "", [&](const ReplyValue& reply) { answer = reply; });
    ASSERT_TRUE(qor::EventLoop::main().runUntil([&] { return answer.has_value(); }, 5000, 5));
    EXPECT_FALSE(answer->isIOError());
    std::lock_guard<std::mutex> lock(server.mutex);
    ASSERT_EQ(server.seen.size(), 1u);
    const auto& seen = server.seen[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/echo/qor/battle_page.php");
    EXPECT_EQ(seen.contentType, "text/xml; charset=utf-8");
    EXPECT_EQ(seen.body.substr(0, 4), "150W");
    // The stamp comes from the real clock, so the hash is worked out again from the frame itself:
    // id at offsets 0 to 2, stamp at 3 to 10, hash at 11 to 13, length from 14.
    EXPECT_EQ(seen.body.substr(11, 3), QORLogic::createHash(seen.body.substr(3, 8), "KEY9"));
    // With an empty payload the length counts the 13 characters of the identity alone, 000D.
    EXPECT_EQ(seen.body.substr(14), "000DSG10000000005");
    EXPECT_EQ(answer->text, "POST /echo/qor/battle_page.php " + seen.body);
    store.resetForTests();
}
