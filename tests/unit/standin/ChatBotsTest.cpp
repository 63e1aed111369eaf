// The stand-in's chat players of chat.json: bots and server lines on the world clock, read back
// through the client's own parser and payload reader, the party's other member, and the guild
// announcement read.
#include <set>

#include "WorldFixture.h"
#include "model/social/ChatPayload.h"
#include "standin/ChatRole.h"

// Runs the chat role over a fresh world, with its bots loaded from the world files. A test moves
// the manual clock through realMs and then reads a channel, so the lines it sees depend on the
// time it has let pass.
class ChatBotsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        role = std::make_unique<standin::ChatRole>(*world);
        std::string reason;
        // A fatal failure in SetUp keeps the test body from running, so no test reads a channel
        // without its bots.
        ASSERT_TRUE(role->loadBots(QOR_SOURCE_DIR "/standin/world", reason)) << reason;
    }
    // Passes the reply through the client's parser and returns the messages. An announcement keeps
    // them in allMessageXML, a chat channel in payloadField. Respond must be "0" here, so tests of
    // refusals call wire() themselves. An unreadable payload fails the test but returns an empty
    // list.
    FieldList read(const std::string& entry, const standin::ReplyFields& reply) {
        const FieldMap fields = wire(entry, reply);
        EXPECT_EQ(fields.textOr("respond"), "0");
        auto messages = ChatPayload::read(fields.textOr(entry == "announcementData" ? "allMessageXML" : "payloadField"));
        EXPECT_TRUE(messages) << "the payload is a well-formed document";
        return messages ? *messages : FieldList{};
    }
    std::unique_ptr<standin::ChatRole> role;
};

TEST_F(ChatBotsTest, EightOtherPlayersSpeakOnTheWorldClockAndTheirTextSurvivesTheWire) {
    std::set<std::string> speakers;
    std::set<std::string> values;
    bool system = false;
    for (int minute = 0; minute < 3; ++minute) {
        realMs += 60000;
        for (const auto& m : read("worldChatData", role->worldChat(request("worldChatData", "SG10000000002", "L")))) {
            // Server lines have no speaker, so they must stay out of the set that is counted
            // below.
            if (m.textOr("pID").empty()) system = true;
            else speakers.insert(m.textOr("pID"));
            values.insert(m.textOr("value"));
        }
        // Each guild needs a reader of its own, because a read of another guild is refused.
        for (const auto& m : read("guildChatData", role->guildChat(request("guildChatData", "SG10000000001", "SG100120L"))))
            speakers.insert(m.textOr("pID"));
        for (const auto& m : read("guildChatData", role->guildChat(request("guildChatData", "SG10000000003", "SG100045L"))))
            speakers.insert(m.textOr("pID"));
    }
    int bots = 0;
    // rfind at position 0 is a starts-with test. The prefix has 12 of an identity's 13 characters,
    // so only the last one may differ between bots, and each match adds 1.
    for (const auto& id : speakers) bots += id.rfind("SG1999999990", 0) == 0;
    EXPECT_EQ(bots, 8);
    EXPECT_TRUE(system) << "a server line has an empty pID";
    EXPECT_TRUE(values.count("Potions <3 for everyone today") || values.count("Selling two dragon balls, 5 < 7 gold each"))
        << "markup characters come back as typed";
}

TEST_F(ChatBotsTest, AnIdleHourCatchesUpWithAFewLinesNotThousands) {
    read("worldChatData", role->worldChat(request("worldChatData", "SG10000000002", "L")));
    const auto before = read("worldChatData", role->worldChat(request("worldChatData", "SG10000000002", "L")));
    const std::string last = before.back().textOr("mID");
    realMs += 3600 * 1000;
    // N carries the last mID the reader holds, where L carries none.
    const auto after = read("worldChatData", role->worldChat(request("worldChatData", "SG10000000002", "N" + last)));
    EXPECT_GT(after.size(), 0u);
    EXPECT_LE(after.size(), standin::World::CHAT_PAGE);
}

TEST_F(ChatBotsTest, TheGuildAnnouncementAnswersOnlyThePlayersOwnGuild) {
    const auto oaks = read("announcementData", role->guildAnnouncement(request("announcementData", "SG10000000001", "SG100120L")));
    ASSERT_EQ(oaks.size(), 1u);
    EXPECT_EQ(oaks[0].textOr("value"), "Silver Oaks: war council tonight at the north gate.");
    EXPECT_EQ(read("announcementData", role->guildAnnouncement(request("announcementData", "SG10000000001", "SG100120N1"))).size(), 1u);
    // Another guild, the own guild without a read letter, and a letter without a guild.
    for (const char* payload : {"SG100045L", "SG100120", "L"}) {
        const FieldMap refused = wire("announcementData", role->guildAnnouncement(request("announcementData", "SG10000000001", payload)));
        EXPECT_EQ(refused.textOr("respond"), standin::ChatRole::REFUSED) << payload;
    }
}

TEST_F(ChatBotsTest, ThePartysOtherMemberSpeaksInItsPartyChannel) {
    const auto party = world->parties().partyOf("SG10000000005");
    if (!party) GTEST_SKIP() << "the seed has no party led by SG10000000005";
    // The party channel is named by the leader's identity followed by the combat id.
    const std::string key = party->leaderId + party->combatId;
    std::string reader = party->members.size() > 1 ? party->members[1] : "SG10000000002";
    const auto lines = read("partyChatData", role->partyChat(request("partyChatData", reader, key + "L")));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().textOr("pID"), reader);
    EXPECT_FALSE(lines.back().textOr("name").empty());
}
