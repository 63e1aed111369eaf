// The monster-details request: its frame and address, and every reply (refused and lost ones too)
// announced as a new record.
#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "control/game/CommandSender.h"
#include "event/ObjectDataEvent.h"
#include "model/combat/MonsterInfoData.h"
#include "standin/WireLayout.h"
#include "unit/src/control/game/HomeHubFixture.h"

// Replaces the command's way of sending, so nothing leaves the test: each request is kept in sent
// together with its handler, and the test plays the server by calling that handler. What the
// command announces through the store ends up in heard.
class DownLoadMonsterInfoCommandTest : public HomeHubFixture {
  protected:
    struct Sent {
        std::string address, body;
        CommandSender::Handler handler;
    };
    void SetUp() override {
        HomeHubFixture::SetUp();
        command.setPost(
            [this](const std::string& address, const std::string& body, CommandSender::Handler h) {
                sent.push_back({address, body, std::move(h)});
            });
        sub = store().subscribe(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, [this](qor::Event& e) {
            auto* event = dynamic_cast<ObjectDataEvent*>(&e);
            const auto* record = event ? event->dataAs<std::shared_ptr<MonsterInfoData>>() : nullptr;
            // An event of another type, or with other data, is stored as a null record. It then
            // fails the test visibly where it would otherwise go unnoticed.
            heard.push_back(record ? *record : nullptr);
        });
    }
    // Takes the widths and names from the same entry the command uses, joined with commas for
    // WireLayout, so the reply follows the configured layout and not a copy of it.
    static std::string reply(const standin::ReplyFields& fields) {
        const DataConfigEntry entry = CommandSender::entry(DownLoadMonsterInfoCommand::ENTRY);
        auto join = [](const std::vector<std::string>& parts) {
            std::string out;
            for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
            return out;
        };
        return standin::WireLayout::fromLists(join(entry.lengthArray()), join(entry.varNameArray()))
            .build(fields, entry.commandId());
    }

    DownLoadMonsterInfoCommand command;
    std::vector<Sent> sent;
    std::vector<std::shared_ptr<MonsterInfoData>> heard;
    // Declared last and so destroyed first, before the list its handler writes to.
    qor::Subscription sub;
};

TEST_F(DownLoadMonsterInfoCommandTest, SendsTheTemplateIdUnchangedAndAnnouncesEveryReplyAsANewRecord) {
    command.getMonsterInfoByID("MO07 ");
    ASSERT_EQ(sent.size(), 1u);
    const DataConfigEntry entry = CommandSender::entry(DownLoadMonsterInfoCommand::ENTRY);
    EXPECT_EQ(sent[0].address, CommandSender::gameServerAddress() + entry.requestLink());
    EXPECT_EQ(sent[0].body.substr(0, 3), "183");
    // The trailing blank belongs to the id; a trimmed id would end the frame differently.
    EXPECT_EQ(sent[0].body.substr(sent[0].body.size() - 5), "MO07 ");
    // Each reply, whatever its code, is announced once with a record of its own.
    sent[0].handler(ReplyValue::reply(reply(standin::ReplyFields()
                                                .set("respond", "0")
                                                .set("monsterTmpID", "MO07")
                                                .set("monsterName", "Marsh Adder")
                                                .set("level", "007"))));
    // The same handler is called three times, so it must not be used up by its first reply.
    sent[0].handler(ReplyValue::reply(reply(standin::ReplyFields().set("respond", "1"))));
    sent[0].handler(ReplyValue::ioError());
    ASSERT_EQ(heard.size(), 3u);
    ASSERT_TRUE(heard[0] && heard[1] && heard[2]);
    EXPECT_NE(heard[0], heard[1]);
    // The fields keep the blanks of their widths.
    EXPECT_EQ(heard[0]->monsterTmpID, "MO07 ");
    EXPECT_EQ(heard[0]->level, "007");
    // A refused reply still hands over its code. A lost one has no fields, so its record is there
    // but empty, and listeners tell the cases apart by respond().
    EXPECT_EQ(heard[1]->respond(), "1");
    EXPECT_EQ(heard[2]->respond(), "");
    EXPECT_EQ(heard[2]->monsterTmpID.value_or(""), "");
}

TEST_F(DownLoadMonsterInfoCommandTest, AReplyAfterTheCommandWentReachesNothing) {
    auto shortLived = std::make_unique<DownLoadMonsterInfoCommand>();
    CommandSender::Handler handler;
    // The handler is moved out to a local variable so that it outlives the command, like a reply
    // still on its way.
    shortLived->setPost(
        [&](const std::string&, const std::string&, CommandSender::Handler h) { handler = std::move(h); });
    shortLived->getMonsterInfoByID("MO01");
    shortLived.reset();
    // Calling an empty std::function would throw, so the test stops here if nothing was posted.
    ASSERT_TRUE(handler);
    // A good reply, which a living command would announce; the handler has to notice that its
    // command is gone and do nothing.
    handler(ReplyValue::reply(reply(standin::ReplyFields().set("respond", "0").set("monsterTmpID", "MO01"))));
    EXPECT_TRUE(heard.empty());
}
