/*
 * Calls the chat role's entries directly and checks their reply fields, without a server or the
 * client's parser. One test runs a table of malformed, forbidden and unknown requests against
 * their answer codes. The other follows a single line from the send through the world's channel
 * into the XML payload. Each test builds its own role over the fixture's world.
 */
#include "standin/ChatRole.h"

#include <pugixml.hpp>

#include "WorldFixture.h"

using standin::ChatRole;

using ChatRoleTest = WorldFixture;

TEST_F(ChatRoleTest, HostilePayloadsAreRefusedAndUnknownPlayersNotFound) {
    ChatRole role(*world);
    // The call is stored as a function, so it runs only in the loop, in table order and on the
    // same role.
    struct Case {
        const char* what;
        std::function<standin::ReplyFields()> call;
        const char* code;
    };
    const std::string own = "SG10000000001";
    // Code "2" answers a malformed or forbidden request, "1" an unknown player or entry, and "0" a
    // request that is taken.
    const Case cases[] = {
        {"world read without a direction", [&] { return role.worldChat(request("worldChatData", own, "X")); }, "2"},
        {"world read, N without an id", [&] { return role.worldChat(request("worldChatData", own, "N")); }, "2"},
        {"world read, N with a non-number", [&] { return role.worldChat(request("worldChatData", own, "Nabc")); }, "2"},
        {"world read with a prefix", [&] { return role.worldChat(request("worldChatData", own, "SG1L")); }, "2"},
        {"guild read of another guild", [&] { return role.guildChat(request("guildChatData", own, "SG100045L")); }, "2"},
        {"guild read of the own guild", [&] { return role.guildChat(request("guildChatData", own, "SG100120L")); }, "0"},
        {"party read with a short id", [&] { return role.partyChat(request("partyChatData", own, "SG1L")); }, "2"},
        {"guild send into another guild", [&] { return role.sendGuild(request("sendGuildChatData", own, "SG100045hi")); }, "2"},
        {"party send without a combat id", [&] { return role.sendParty(request("sendPartyChatData", own, "SG10000000005hi")); }, "2"},
        {"delete of an unknown entry", [&] { return role.deleteEvent(request("deleteEventMessage", own, "nope")); }, "1"},
        {"status of an unknown player", [&] { return role.messageStatus(request("getMessageStatus", "SG10000009999")); }, "1"},
        {"send of an unknown player", [&] { return role.sendWorld(request("sendWorldChatData", "SG10000009999", "hi")); }, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call().text["respond"], c.code) << c.what;
}

TEST_F(ChatRoleTest, SentLinesAreKeptToTheInputLimitAndEscapedInThePayload) {
    ChatRole role(*world);
    // 17 characters of markup and 300 of filler make 317, which is over the limit, so the stored
    // line has to be cut.
    const std::string line = "<b>\"hi\" & bye</b>" + std::string(300, 'z');
    EXPECT_EQ(role.sendWorld(request("sendWorldChatData", "SG10000000001", line)).text["respond"], "0");
    const auto lines = world->chatLines(standin::World::WORLD_CHANNEL, "");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().value.size(), ChatRole::MAX_LINE);
    const std::string payload = ChatRole::linesPayload({lines.back()});
    EXPECT_EQ(payload.rfind("<?xml", 0), 0u);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(payload.c_str())) << payload;
    // pugixml decodes the entities when it reads the attribute, so equality shows that escaping
    // loses nothing.
    EXPECT_EQ(std::string(doc.document_element().child("msg").attribute("value").value()), lines.back().value);
}
