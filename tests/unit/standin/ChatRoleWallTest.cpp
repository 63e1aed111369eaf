// The stand-in's wall entries: the seeded walls and their ids, the unread counter that bots raise
// and the own read clears, posts taken, blocked and refused (with and without a reason, read back
// as the client reads a refusal), the blacklist, the delete, and malformed frames.
#include <httplib.h>

#include <pugixml.hpp>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "tests_support/ManualLoop.h"
#include "model/social/WallMessageControler.h"
#include "standin/ChatRole.h"

using standin::ChatRole;

namespace {

constexpr const char* ELOWEN = "SG10000000001";
constexpr const char* VESSA = "SG10000000003";
constexpr const char* CORVIN = "SG10000000004";
constexpr const char* BRANNOC = "SG10000000005";

class ChatRoleWallTest : public WorldFixture {
protected:
    // The wall of owner as viewer reads it: the ids, oldest first.
    std::vector<std::string> ids(ChatRole& role, const std::string& owner, const std::string& viewer = BRANNOC) {
        const auto reply = role.wallRead(request(ChatRole::WALL_READ, viewer, owner + "L"));
        EXPECT_EQ(reply.text.at("respond"), "0");
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(reply.text.at("data").c_str()));
        std::vector<std::string> out;
        for (auto msg : doc.document_element().children("msg")) out.push_back(msg.attribute("mID").value());
        return out;
    }
    // The playerWall counter of the unread-counters reply (0 when absent).
    int unreadWall(ChatRole& role, const std::string& player) {
        role.syncUnreadWall(player);
        pugi::xml_document doc;
        doc.load_string(role.messageStatus(request("getMessageStatus", player)).text.at("payloadField").c_str());
        for (auto msg : doc.document_element().children("msg"))
            if (std::string(msg.attribute("type").value()) == "playerWall") return msg.attribute("unread").as_int();
        return 0;
    }
    // The reply text the client receives for a post.
    std::string postReply(ChatRole& role, const std::string& poster, const std::string& owner, const std::string& text) {
        standin::StandinServer server;
        server.setLogSink([](const std::string&) {});
        EXPECT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        return server.buildReply(ChatRole::WALL_POST, role.wallPost(request(ChatRole::WALL_POST, poster, owner + text)),
                                 "360");
    }
};

}  // namespace

TEST_F(ChatRoleWallTest, SeededWallsRollTheirIdsAndTheUnreadCounterFollowsBotsAndTheOwnRead) {
    ChatRole role(*world);
    EXPECT_EQ(ids(role, ELOWEN), (std::vector<std::string>{"96", "97", "98", "99", "100"}));
    EXPECT_EQ(unreadWall(role, ELOWEN), 1);
    // Another player's read does not mark anything read.
    EXPECT_EQ(unreadWall(role, ELOWEN), 1);
    realMs += 45 * 1000;  // two bot posts
    EXPECT_EQ(unreadWall(role, ELOWEN), 3);
    EXPECT_EQ(ids(role, ELOWEN, ELOWEN).size(), 7u);
    EXPECT_EQ(unreadWall(role, ELOWEN), 0);
    // A long pause catches up with a few posts only.
    realMs += 3600 * 1000;
    EXPECT_EQ(unreadWall(role, ELOWEN), standin::WallTable::MAX_CATCH_UP);
    // A wall nobody seeded is empty.
    EXPECT_TRUE(ids(role, "SG10000000006").empty());
}

TEST_F(ChatRoleWallTest, PostsAreTakenBlockedOrRefusedAsTheClientReadsThem) {
    ChatRole role(*world);
    struct Case {
        const char* what;
        const char* poster;
        const char* owner;
        std::string code;
        std::string reason;  // as WallMessageControler reads it from the 17th character on
    };
    const Case cases[] = {
        {"an open wall", ELOWEN, BRANNOC, "0", ""},
        {"the own wall", ELOWEN, ELOWEN, "0", ""},
        {"a wall with a reason to refuse", ELOWEN, VESSA, "5", "Vessa only takes messages from her guild."},
        {"a wall that refuses without a reason", ELOWEN, CORVIN, "5", ""},
        {"the owner blocked the poster", CORVIN, ELOWEN, "4", ChatRole::WALL_BLOCKED_REASON},
        {"the owner of a refusing wall on it", VESSA, VESSA, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string reply = postReply(role, c.poster, c.owner, "<hi & \"bye\">");
        ASSERT_GE(reply.size(), WallMessageControler::REPLY_HEAD_LENGTH);
        EXPECT_EQ(reply.substr(15, 1), c.code);
        EXPECT_EQ(WallMessageControler::refusalReason(reply), c.reason);
    }
    // The message kept its markup characters as text, cut to the window's limit.
    const auto reply = role.wallRead(request(ChatRole::WALL_READ, ELOWEN, std::string(BRANNOC) + "L"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(reply.text.at("data").c_str()));
    EXPECT_EQ(std::string(doc.document_element().last_child().attribute("value").value()), "<hi & \"bye\">");
    role.wallPost(request(ChatRole::WALL_POST, ELOWEN, std::string(BRANNOC) + std::string(400, 'x')));
    const auto cut = role.wallRead(request(ChatRole::WALL_READ, ELOWEN, std::string(BRANNOC) + "L"));
    ASSERT_TRUE(doc.load_string(cut.text.at("data").c_str()));
    EXPECT_EQ(std::string(doc.document_element().last_child().attribute("value").value()).size(),
              standin::WallTable::MAX_TEXT);
}

TEST_F(ChatRoleWallTest, BlacklistBlockUnblockAndDelete) {
    ChatRole role(*world);
    auto blacklist = [&](const std::string& viewer, const std::string& named) {
        const auto reply = role.wallBlacklist(request(ChatRole::WALL_BLACKLIST, viewer, named));
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(reply.text.at("data").c_str()));
        std::string out = std::string("count=") + doc.document_element().attribute("count").value();
        for (auto msg : doc.document_element().children("msg"))
            out += std::string(" ") + msg.attribute("pID").value() + ":" + msg.attribute("name").value();
        return out;
    };
    // The viewer's own list, whichever identity the read names.
    EXPECT_EQ(blacklist(ELOWEN, ""), std::string("count=1 ") + CORVIN + ":Corvin");
    EXPECT_EQ(blacklist(ELOWEN, BRANNOC), std::string("count=1 ") + CORVIN + ":Corvin");
    EXPECT_EQ(blacklist(BRANNOC, ""), "count=0");
    auto block = [&](const std::string& target) { return role.wallBlock(request(ChatRole::WALL_BLOCK, ELOWEN, target), true).text.at("respond"); };
    auto unblock = [&](const std::string& target) { return role.wallBlock(request(ChatRole::WALL_UNBLOCK, ELOWEN, target), false).text.at("respond"); };
    EXPECT_EQ(block(BRANNOC), "0");
    EXPECT_EQ(block(BRANNOC), "2") << "already blocked";
    EXPECT_EQ(block(ELOWEN), "2") << "not oneself";
    EXPECT_EQ(block("SG20000000001"), "0") << "a battle-page opponent";
    EXPECT_EQ(block("SG1"), "2") << "not an identity";
    EXPECT_EQ(blacklist(ELOWEN, ""), std::string("count=3 ") + CORVIN + ":Corvin " + BRANNOC + ":Brannoc SG20000000001:Vesna");
    EXPECT_EQ(unblock(CORVIN), "0");
    EXPECT_EQ(unblock(CORVIN), "1");
    EXPECT_EQ(unblock("SG10000000009"), "1");
    // Delete takes a message of the own wall only.
    auto remove = [&](const std::string& who, const std::string& id) {
        return role.wallDelete(request(ChatRole::WALL_DELETE, who, id)).text.at("respond");
    };
    EXPECT_EQ(remove(BRANNOC, "99"), "1") << "not his wall's";
    EXPECT_EQ(remove(ELOWEN, "99"), "0");
    EXPECT_EQ(remove(ELOWEN, "99"), "1");
    EXPECT_EQ(ids(role, ELOWEN), (std::vector<std::string>{"96", "97", "98", "100"}));
}

TEST_F(ChatRoleWallTest, MalformedFramesAndUnknownPlayers) {
    ChatRole role(*world);
    struct Case {
        const char* what;
        std::function<standin::ReplyFields()> call;
        const char* code;
    };
    const Case cases[] = {
        {"read without the L", [&] { return role.wallRead(request(ChatRole::WALL_READ, ELOWEN, ELOWEN)); }, "2"},
        {"read of a short id", [&] { return role.wallRead(request(ChatRole::WALL_READ, ELOWEN, "SG1L")); }, "2"},
        {"post without a text", [&] { return role.wallPost(request(ChatRole::WALL_POST, ELOWEN, BRANNOC)); }, "2"},
        {"read by an unknown player", [&] { return role.wallRead(request(ChatRole::WALL_READ, "SG10000009999", std::string(ELOWEN) + "L")); }, "1"},
        {"post by an unknown player", [&] { return role.wallPost(request(ChatRole::WALL_POST, "SG10000009999", std::string(ELOWEN) + "x")); }, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call().text["respond"], c.code) << c.what;
}

// Over HTTP: each wall command id reaches its own entry on the one wall link (so --force can name
// it), and the counters reply is brought up to date with the bots' posts before it is written.
TEST_F(ChatRoleWallTest, EachCommandIdReachesItsEntryAndTheCountersFollowTheBots) {
    ManualMainLoop loop;
    standin::StandinServer server;
    server.setLogSink([](const std::string&) {});
    ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
    server.setHashKey("K3Y");
    ChatRole role(*world);
    role.install(server);
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    auto send = [&](const std::string& entry, const std::string& commandId, const std::string& payload) {
        RequestFrame f;
        f.commandId = commandId;
        f.realmId = "SG1";
        f.pCharId = "0000000001";
        f.hashKey = "K3Y";
        f.payload = payload;
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(5, 0);
        auto res = client.Post(DataConfigEntry::read(init, entry).requestLink().c_str(), f.build(), "text/plain");
        return res ? res->body : std::string("(no answer)");
    };
    struct Case {
        const char* entry;
        const char* commandId;
        std::string payload;
        std::string code;
    };
    const Case cases[] = {
        {ChatRole::WALL_READ, "358", std::string(ELOWEN) + "L", "0"},
        {ChatRole::WALL_BLACKLIST, "366", "", "0"},
        {ChatRole::WALL_POST, "360", std::string(VESSA) + "hello", "5"},
        {ChatRole::WALL_DELETE, "362", "12345", "1"},
        {ChatRole::WALL_BLOCK, "368", CORVIN, "2"},
        {ChatRole::WALL_UNBLOCK, "370", BRANNOC, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(DataConfigEntry::read(init, c.entry).requestLink(), "/chat/wall.php");
        const std::string reply = send(c.entry, c.commandId, c.payload);
        ASSERT_GE(reply.size(), 16u) << reply;
        EXPECT_EQ(reply.substr(15, 1), c.code);
        // Forced by its entry's name, that command id alone answers the forced code.
        server.forceReply(c.entry, "9");
        EXPECT_EQ(send(c.entry, c.commandId, c.payload).substr(15, 1), "9");
        server.clearOverride(c.entry);
    }
    // Two bot posts later the counters reply counts them (the own read above marked the wall read).
    realMs += 45 * 1000;
    pugi::xml_document doc;
    const FieldMap status =
        DataConfigEntry::read(init, "getMessageStatus").parse(send("getMessageStatus", DataConfigEntry::read(init, "getMessageStatus").commandId(), ""));
    ASSERT_TRUE(doc.load_string(status.textOr("payloadField").c_str())) << status.textOr("payloadField");
    int wall = -1;
    for (auto msg : doc.document_element().children("msg"))
        if (std::string(msg.attribute("type").value()) == "playerWall") wall = msg.attribute("unread").as_int();
    EXPECT_EQ(wall, 2);
    server.stop();
}
