#include "control/chat/GetChatInfoCommand.h"

#include <algorithm>

#include "logic/QORLogic.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "model/social/MessageStatusData.h"
#include "model/social/WorldAnnoucementData.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/control/game/HomeHubFixture.h"

namespace {
// Thirteen characters: the realm id SG1 and the ten-digit character id 0000000001. They open the
// body, so they count towards its length.
constexpr const char* kOwnId = "SG10000000001";
constexpr const char* kGuild = "SG100120";  // Elowen's guild
}  // namespace

class GetChatInfoCommandTest : public HomeHubFixture {
protected:
    // Gives the store the two lobby fields a party request needs. They lead the party payload,
    // leader first, so a read without a line id sends SG10000000005 + 0000004711 + L.
    void setLobby() {
        auto lobby = std::make_shared<FieldMap>();
        lobby->set("partyLeaderID", std::string("SG10000000005"));
        lobby->set("combatID", std::string("0000004711"));
        store().setLobbyData(lobby);
    }
    // The frame as the stand-in received it, whole.
    static std::string whole(const standin::StandinRequest& r) {
        return r.frame.commandId + r.frame.timeStamp + r.frame.hash + r.frame.length + r.frame.body;
    }
    // The standard frame of the own player for a received time stamp.
    std::string expected(const std::string& commandId, const std::string& stamp, const std::string& payload) {
        const std::string key = store().loginData()->hashKey.value_or("");
        const std::string body = kOwnId + payload;
        // The clock runs on between call and check, so the stamp comes from the received frame and
        // the hash is computed again from it. The length covers the body alone, as four
        // hexadecimal digits: 13 id characters and one payload character make 14, written 000E.
        return commandId + stamp + QORLogic::createHash(stamp, key) +
               QORLogic::convertDecToHex(QORLogic::textLength(body), 4) + body;
    }
};

TEST_F(GetChatInfoCommandTest, EveryRequestSendsItsFrameByteExact) {
    // The party rows need a lobby; without one they would send nothing and the wait in the loop
    // would fail.
    setLobby();
    struct Case {
        const char* entry;
        const char* commandId;
        std::function<void(GetChatInfoCommand&)> call;
        std::string payload;
    };
    // Lives outside the table because the lambda that sends it holds it by reference.
    const std::string line200(200, 'x');
    // An empty line id becomes L, any other becomes N plus the id, so 5003 gives N5003. Guild rows
    // put the guild id in front of that, party rows the leader and combat ids. Keep the order of
    // the rows: two of them are looked up by position after the loop.
    const Case cases[] = {
        {"getMessageStatus", "201", [](auto& c) { c.getMessageStatus(); }, ""},
        {"getWorldAnnoucement", "202", [](auto& c) { c.getWorldAnnoucement(); }, ""},
        {"getMessageList", "203", [](auto& c) { c.getMessageList(); }, "L"},
        {"worldChatData", "204", [](auto& c) { c.getWorldChat(""); }, "L"},
        {"worldChatData", "204", [](auto& c) { c.getWorldChat("5003"); }, "N5003"},
        {"guildChatData", "205", [](auto& c) { c.getGuildChat(kGuild, ""); }, std::string(kGuild) + "L"},
        {"guildChatData", "205", [](auto& c) { c.getGuildChat(kGuild, "77"); }, std::string(kGuild) + "N77"},
        {"partyChatData", "206", [](auto& c) { c.getPartyChat(""); }, "SG100000000050000004711L"},
        {"sendWorldChatData", "207", [&](auto& c) { c.sendWorldChat(line200); }, line200},
        {"sendWorldChatData", "207", [](auto& c) { c.sendWorldChat("h\xC3\xA9llo"); }, "h\xC3\xA9llo"},
        {"sendGuildChatData", "208", [](auto& c) { c.sendGuildChat(kGuild, "Oaks!"); }, std::string(kGuild) + "Oaks!"},
        {"sendPartyChatData", "209", [](auto& c) { c.sendPartyChat("go"); }, "SG100000000050000004711go"},
        {"deleteEventMessage", "210", [](auto& c) { c.deleteEventMessage("5001"); }, "5001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.payload.substr(0, 20));
        record(c.entry);
        // Taken before the call, so that the wait ends on this row's own request and back() is not
        // the previous row's.
        const size_t before = seenCount();
        GetChatInfoCommand command;
        c.call(command);
        ASSERT_TRUE(runUntil([&] { return seenCount() == before + 1; }));
        const standin::StandinRequest r = seen().back();
        EXPECT_EQ(r.entry, c.entry);
        EXPECT_EQ(whole(r), expected(c.commandId, r.frame.timeStamp, c.payload));
    }
    // Lengths count characters, not bytes: 13 + 200 is 00D5, 13 + 5 is 0012.
    const auto all = seen();
    // Each row sent one request, so positions 8 and 9 are the 200-character line and the accented
    // word, which has six bytes but five characters.
    EXPECT_EQ(all[8].frame.length, "00D5");
    EXPECT_EQ(all[9].frame.length, "0012");
}

TEST_F(GetChatInfoCommandTest, LengthOfTheChatFrameWithAManualClock) {
    // The manual clock fixes the time stamp and the key set here fixes the hash, so the whole
    // frame can be compared with a literal.
    ManualMainLoop loop;
    store().loginData()->hashKey = std::string("KEY9");
    // In order: command id 204, time stamp W553F100, hash 6fd, and length 000E for 13 + 1
    // characters.
    EXPECT_EQ(GetChatInfoCommand::chatFrame("worldChatData", "L"), std::string("204W553F1006fd000E") + kOwnId + "L");
    EXPECT_EQ(GetChatInfoCommand::direction(""), "L");
    EXPECT_EQ(GetChatInfoCommand::direction("12"), "N12");
}

TEST_F(GetChatInfoCommandTest, UnreadCountersOfTheWorldReachTheStatusRecord) {
    struct Case {
        const char* charId;
        int64_t events, wall;
    };
    for (const Case& c : {Case{"0000000008", 5, 1}, Case{"0000000002", 0, 0}}) {
        signInAs("SG1", c.charId);
        GetChatInfoCommand command;
        int updates = 0;
        auto sub = store().subscribe(MainData::UPDATE_MESSAGE_STATUS_DATA, [&](qor::Event&) { ++updates; });
        // Fetched before the request, to show that the reply is written into this record and does
        // not replace it.
        const auto record = store().messageStatusData();
        command.getMessageStatus();
        ASSERT_TRUE(runUntil([&] { return updates == 1; }));
        EXPECT_EQ(store().messageStatusData(), record);  // the same record, assigned again
        EXPECT_EQ(record->respond(), "0");
        const auto messages = record->messages();
        // The list may be absent, so it is checked before it is dereferenced; the raw payload is
        // printed to show why.
        ASSERT_TRUE(messages) << record->payloadField.value_or("");
        EXPECT_EQ(ChatPayload::unreadOf(*messages, ChatPayload::PLAYER_EVENT), c.events) << c.charId;
        EXPECT_EQ(ChatPayload::unreadOf(*messages, ChatPayload::PLAYER_WALL), c.wall) << c.charId;
    }
}

TEST_F(GetChatInfoCommandTest, ASentLineComesBackWithTheNextReadOfItsChannel) {
    GetChatInfoCommand command;
    int sent = 0, read = 0;
    auto s1 = store().subscribe(MainData::UPDATE_SEND_GUILD_CHAT_DATA, [&](qor::Event&) { ++sent; });
    auto s2 = store().subscribe(MainData::UPDATE_GUILD_CHAT_DATA, [&](qor::Event&) { ++read; });
    // Carries a numeric and a named entity, so that the round trip also shows what becomes of
    // each.
    command.sendGuildChat(kGuild, "Meet at the &#9733; gate, it&apos;s late");
    ASSERT_TRUE(runUntil([&] { return sent == 1; }));
    EXPECT_EQ(store().sendGuildChatData()->textOr("respond"), "0");
    command.getGuildChat(kGuild, "");
    ASSERT_TRUE(runUntil([&] { return read == 1; }));
    const auto lines = store().guildChatData()->messages();
    ASSERT_TRUE(lines && !lines->empty());
    // Lists run from oldest to newest, so the line just sent is the last one.
    const FieldMap& last = lines->back();
    EXPECT_EQ(last.textOr("name"), "Elowen");
    EXPECT_EQ(last.textOr("pID"), kOwnId);
    // The star is dropped but the blanks on both sides of it stay, hence two in a row; the other
    // entity turns into a plain apostrophe.
    EXPECT_EQ(ChatPayload::cleanLine(last.textOr("value")), "Meet at the  gate, it's late");
    // After that line's id: nothing new.
    const std::string since = last.textOr("mID");
    command.getGuildChat(kGuild, since);
    ASSERT_TRUE(runUntil([&] { return read == 2; }));
    EXPECT_TRUE(store().guildChatData()->messages()->empty());
    // Another guild's channel is refused.
    command.getGuildChat("SG100045", "");
    ASSERT_TRUE(runUntil([&] { return read == 3; }));
    // A refusal raises the same update as a good reply, so a listener has to look at respond to
    // tell them apart.
    EXPECT_EQ(store().guildChatData()->respond(), "2");
}

TEST_F(GetChatInfoCommandTest, PolledReadsAreNotStackedAndALostReadKeepsThePayload) {
    server().delayReply("worldChatData", 150);
    GetChatInfoCommand command;
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_WORLD_CHAT_DATA, [&](qor::Event&) { ++updates; });
    // The first read goes out; the other two ask for the same thing while it is pending and are
    // dropped.
    for (int tick = 0; tick < 3; ++tick) command.getWorldChat("");
    EXPECT_TRUE(command.isPending("worldChatData"));
    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    // Longer than the reply delay, so that a second request, had there been one, would have been
    // answered and counted by now.
    runFor(200);
    EXPECT_EQ(updates, 1);  // one request, one reply
    // Reads of other lines are not held back by a poll in flight.
    command.getWorldChat("");
    // Its payload is N1 and not L, so it goes out beside the pending read, and the two replies
    // bring the count to three.
    command.getWorldChat("1");
    ASSERT_TRUE(runUntil([&] { return updates == 3; }));
    const std::string payload = store().worldChatData()->payloadField.value_or("");
    ASSERT_FALSE(payload.empty());
    EXPECT_EQ(payload.rfind("<?xml", 0), 0u);  // kept whole, not trimmed
    const std::string payloadNow = store().worldChatData()->payloadField.value_or("");
    server().makeDead("worldChatData");
    command.getWorldChat("");
    ASSERT_TRUE(runUntil([&] { return updates == 4; }));
    // A lost read still raises the update, but with an empty respond, while the payload keeps the
    // last good text. A listener must therefore check respond before it takes the payload for new.
    EXPECT_EQ(store().worldChatData()->respond(), "");
    EXPECT_EQ(store().worldChatData()->payloadField, payloadNow);
}

TEST_F(GetChatInfoCommandTest, PartyRequestsWithoutALobbySendNothing) {
    record("partyChatData");
    record("sendPartyChatData");
    GetChatInfoCommand command;
    command.getPartyChat("");
    command.sendPartyChat("hello");
    // There is no event to wait for, so the loop simply runs long enough for a frame to show up.
    runFor(150);
    EXPECT_EQ(seenCount(), 0u);
    EXPECT_EQ(logCount("no lobby"), 2);
}

TEST_F(GetChatInfoCommandTest, EventLogAnnouncementAndDelete) {
    signInAs("SG1", "0000000008");  // thirteen entries (events.json), the newest five unread
    GetChatInfoCommand command;
    int lists = 0, announced = 0;
    auto s1 = store().subscribe(MainData::UPDATE_MESSAGE_LIST_DATA, [&](qor::Event&) { ++lists; });
    auto s2 = store().subscribe(MainData::UPDATE_WORLD_ANNOUCEMENT_DATA, [&](qor::Event&) { ++announced; });
    command.getMessageList();
    command.getWorldAnnoucement();
    // Waits for both, so the order of the two replies does not matter.
    ASSERT_TRUE(runUntil([&] { return lists == 1 && announced == 1; }));
    const auto entries = store().messageListData()->messages();
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 13u);
    EXPECT_EQ((*entries)[0].textOr("new"), "N");
    EXPECT_EQ(entries->back().textOr("new"), "Y");
    EXPECT_EQ(std::count_if(entries->begin(), entries->end(), [](const FieldMap& m) { return m.textOr("new") == "Y"; }),
              5);
    EXPECT_EQ(store().wordAnnoucementData()->messages()->size(), 2u);
    // The oldest entry, marked N and so already read: deleting it cannot be what brings the unread
    // counter to zero below.
    command.deleteEventMessage((*entries)[0].textOr("mID"));
    int status = 0;
    auto s3 = store().subscribe(MainData::UPDATE_MESSAGE_STATUS_DATA, [&](qor::Event&) { ++status; });
    command.getMessageStatus();
    ASSERT_TRUE(runUntil([&] { return status == 1; }));
    // Read once, so no longer unread.
    EXPECT_EQ(ChatPayload::unreadOf(*store().messageStatusData()->messages(), ChatPayload::PLAYER_EVENT), 0);
    runFor(100);  // the delete's reply is dropped: give it time to land
    command.getMessageList();
    ASSERT_TRUE(runUntil([&] { return lists == 2; }));
    EXPECT_EQ(store().messageListData()->messages()->size(), 12u);
}

TEST_F(GetChatInfoCommandTest, ARunOfLostPollsIsLoggedOnce) {
    std::vector<std::string> lines;
    auto previous = qor::Log::setSink([&](qor::LogLevel, std::string_view line) { lines.emplace_back(line); });
    GetChatInfoCommand command;
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_MESSAGE_STATUS_DATA, [&](qor::Event&) { ++updates; });
    server().makeDead("getMessageStatus");
    for (int i = 1; i <= 4; ++i) {
        command.getMessageStatus();
        // Each lost poll ends with an update. Waiting for it keeps the next call from meeting a
        // poll still in flight, so four separate losses take place.
        ASSERT_TRUE(runUntil([&] { return updates == i; }));
    }
    qor::Log::setSink(std::move(previous));
    const auto lost = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("did not answer getMessageStatus") != std::string::npos;
    });
    EXPECT_EQ(lost, 1);
}

TEST_F(GetChatInfoCommandTest, TheLengthCountsTheIdsAndThePayloadInCharacters) {
    ManualMainLoop loop;
    // chatFrame takes the ids from this shared record, so changing them here is enough to change
    // the frame.
    auto login = store().loginData();
    login->realmId = std::string("SG1");
    login->pCharId = std::string("00000001");
    struct Case {
        std::string payload;
        const char* length;
    };
    std::string accented;
    // Ends up as 100 characters in 200 bytes. With 100 plain letters the third payload has 300
    // bytes but 200 characters, so its length must equal that of the plain line: 11 + 200 = 211,
    // written 00D3.
    for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";
    // Three-character realm id and eight-character character id: 11 characters before the payload.
    for (const Case& c : {Case{"L", "000C"}, Case{std::string(200, 'x'), "00D3"},
                          Case{std::string(100, 'x') + accented, "00D3"}}) {
        const std::string frame = GetChatInfoCommand::chatFrame("sendWorldChatData", c.payload);
        // command id (3), time stamp (8), hash (3), then the length.
        EXPECT_EQ(frame.substr(14, 4), c.length) << c.payload.size() << " bytes";
    }
}
