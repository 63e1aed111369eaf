/*
 * Checks the home, recovery, profile and item replies as a client would read them, and then the
 * server that carries them. The first three tests call the role directly: the fixture builds a
 * request, the role answers with fields, and wire() turns these into a reply and parses it back by
 * the entry's configuration. Expected values are therefore texts from the wire, often with filling
 * blanks to trim. The last test sends real HTTP requests to a started server and checks its log,
 * its forced replies and its delays. All tests read the seeded world that the fixture provides, so
 * the ids and numbers here must match that seed.
 */
#include "standin/GameRole.h"

#include <httplib.h>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "standin/LoginRole.h"
#include "standin/WireText.h"

#include <set>
#include "tests_support/ManualLoop.h"

using standin::GameRole;

using GameRoleTest = WorldFixture;

TEST_F(GameRoleTest, HomeDataOfTheSpecialAccountsReadsBackThroughTheClientParser) {
    GameRole role(*world);
    struct Case {
        const char* player;
        const char* status;
        const char* tomb;
        const char* killedBy;
        const char* combatStatus;
        const char* level;
    };
    // One account for each special state: a dead one with a tomb and its killer's name, one with a
    // combat status, and a plain one. The empty strings matter as well, since a field left over
    // from another state would show there.
    const Case cases[] = {
        {"SG10000000008", "S", "Y", "Morgrath the Pale", "", "11"},
        {"SG10000000009", "A", "N", "", "S", "15"},
        {"SG10000000010", "A", "N", "", "", "10"},
    };
    for (const Case& c : cases) {
        const FieldMap m = wire("homeData", role.homeData(request("homeData", c.player)));
        // Reads from this round's reply and takes off the blanks, so the table can hold plain
        // values.
        auto text = [&](const char* name) { return standin::WireText::trimmed(m.textOr(name)); };
        EXPECT_EQ(text("respond"), "0") << c.player;
        EXPECT_EQ(text("status"), c.status) << c.player;
        EXPECT_EQ(text("tombIndicator"), c.tomb) << c.player;
        EXPECT_EQ(text("killedByName"), c.killedBy) << c.player;
        EXPECT_EQ(text("combatStatus"), c.combatStatus) << c.player;
        EXPECT_EQ(text("level"), c.level) << c.player;
    }
    // Worn slots carry 9-digit instance ids; empty ones "000000000".
    const FieldMap druid = wire("homeData", role.homeData(request("homeData", "SG10000000001")));
    // The spelling is the field's name in the configuration and has to stay. The value is compared
    // untrimmed, because its nine zeros fill the field.
    EXPECT_EQ(druid.textOr("gaunttletsId"), "000000000");
    // The reply gives an instance id, not a template; only the world can tell which template the
    // worn helm is made from.
    const auto helm = world->item(druid.textOr("helmId"));
    ASSERT_TRUE(helm);
    EXPECT_EQ(helm->templateId, "B3003");
    EXPECT_EQ(wire("homeData", role.homeData(request("homeData", "SG10000009999"))).textOr("respond"), "1");
}

TEST_F(GameRoleTest, RecoveryCountDownIsHexadecimalSeconds) {
    GameRole role(*world);
    const FieldMap alive = wire("recoveryData", role.recoveryData(request("recoveryData", "SG10000000001")));
    // The digits are base 16: 3C is 3 * 16 + 12 = 60 seconds. Read as a decimal number the text
    // would stop at the 3.
    EXPECT_EQ(standin::WireText::trimmed(alive.textOr("secondToRecovery")), "3C");
    EXPECT_EQ(standin::WireText::trimmed(alive.textOr("hpCurrent")), "820");
    const FieldMap dead = wire("recoveryData", role.recoveryData(request("recoveryData", "SG10000000008")));
    EXPECT_EQ(standin::WireText::trimmed(dead.textOr("status")), "S");
    EXPECT_EQ(standin::WireText::trimmed(dead.textOr("secondToRecovery")), "12C");  // 300 seconds
}

TEST_F(GameRoleTest, ProfileBagDetailAndDownloadIdFollowOneAnother) {
    GameRole role(*world);
    const FieldMap profile =
        wire("profileAndInventoryData", role.profileAndInventory(request("profileAndInventoryData", "SG10000000005")));
    const FieldList* bag = profile.list("numItems");
    // The loop below dereferences this pointer, so a reply without the list has to end the test
    // here.
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->size(), 47u);
    std::set<std::string> types;
    for (const FieldMap& row : *bag) {
        // Each bag row's instance gives its details, whose template gives the download id.
        const FieldMap detail =
            wire("getTempItemId", role.itemDetail(request("getTempItemId", "SG10000000005", row.textOr("itemId"))));
        ASSERT_EQ(detail.textOr("respond"), "0") << row.textOr("itemId");
        // The bag row and the detail reply are filled by different methods and must name the same
        // template, or the download asked for next would be another item's picture.
        EXPECT_EQ(detail.textOr("itemTempId"), row.textOr("itemTempId"));
        types.insert(detail.textOr("itemType"));
        const FieldMap download = wire(
            "getDownloadItemId", role.downloadId(request("getDownloadItemId", "SG10000000005", row.textOr("itemTempId"))));
        EXPECT_EQ(download.textOr("respond"), "0");
        EXPECT_EQ(standin::WireText::trimmed(download.textOr("itemDownloadId")), "pic" + row.textOr("itemTempId"));
    }
    // The set keeps one entry per type, so 47 items of a single type would count as 1. The lower
    // limit leaves room for changes to the bag.
    EXPECT_GE(types.size(), 5u);  // potions, crystals, dragon balls, weapons, ore, treasure, gems
    // Guild mates are the allies; the statistics include the worn items.
    const FieldList* allies = profile.list("numAllies");
    ASSERT_NE(allies, nullptr);
    EXPECT_EQ(allies->size(), 2u);  // Elowen and Garrick, the other members of Silver Oaks
    EXPECT_NE(standin::WireText::trimmed(profile.textOr("physicAttackDerived")), "0");

    const char* unknown[][2] = {{"getTempItemId", "999999999"}, {"getDownloadItemId", "ZZ999"}};
    for (const auto& [entry, payload] : unknown) {
        // The entry is a char pointer; without the conversion to std::string, == would compare
        // addresses and not the names.
        const auto fields = std::string(entry) == "getTempItemId"
                                ? role.itemDetail(request(entry, "SG10000000005", payload))
                                : role.downloadId(request(entry, "SG10000000005", payload));
        EXPECT_EQ(wire(entry, fields).textOr("respond"), "1") << entry;
    }
}

TEST_F(GameRoleTest, ServerLogsOneLinePerRequestAndHonoursTheSwitches) {
    ManualMainLoop loop;  // the client's time stamp
    standin::StandinServer server;
    std::mutex mutex;
    std::vector<std::string> lines;
    // The sink may be called on a thread of the server, so the lines are guarded by the mutex here
    // and again when they are read.
    server.setLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    });
    ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
    standin::LoginRole login(world->accounts());
    login.install(server, "117");
    GameRole role(*world);
    role.install(server);
    // Port 0 lets the system pick a free one, so tests running side by side do not collide; the
    // real port is returned.
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    // Sends one signed request for SG10000000001, whose id is split into the realm SG1 and the
    // remaining ten digits. A failed connection gives an empty map, so its respond is empty and
    // matches no expected code.
    auto post = [&](const std::string& entry) {
        const DataConfigEntry e = DataConfigEntry::read(init, entry);
        RequestFrame f;
        f.commandId = e.commandId();
        f.realmId = "SG1";
        f.pCharId = "0000000001";
        f.hashKey = world->accounts().keyFor("SG1", "0000000001");
        httplib::Client client("127.0.0.1", port);
        auto res = client.Post(e.requestLink().c_str(), f.build(), "text/plain");
        return res ? e.parse(res->body) : FieldMap();
    };
    EXPECT_EQ(post("homeData").textOr("respond"), "0");
    ASSERT_TRUE(server.forceFromOption("recoveryData=9"));
    EXPECT_EQ(post("recoveryData").textOr("respond"), "9");
    // Refused options must leave nothing behind: a delay that is no number, and an entry that
    // init.xml does not know.
    EXPECT_FALSE(server.delayFromOption("recoveryData=soon"));
    EXPECT_FALSE(server.delayFromOption("noSuchEntry=10"));
    EXPECT_TRUE(server.delayFromOption("homeData=30"));
    EXPECT_EQ(post("homeData").textOr("respond"), "0");
    // Stopped before the lines are read, so no request is still running that could add one.
    server.stop();
    std::lock_guard<std::mutex> lock(mutex);
    // Three posts give three lines. A forced reply is marked as such, while the delayed one looks
    // like any other, and the refused options leave no line.
    const std::vector<std::string> expected = {"GameRole homeData SG10000000001 0",
                                               "GameRole recoveryData SG10000000001 9 (forced)",
                                               "GameRole homeData SG10000000001 0"};
    EXPECT_EQ(lines, expected);
}
