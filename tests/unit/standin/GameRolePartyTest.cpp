// The stand-in's party list, creation and join, read back through the client's parser.
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/PartyTable.h"
#include "standin/WireText.h"

using standin::GameRole;

namespace {

// The create payload carries 100 blanks between the fight id and the password; a payload without
// them is refused with 3.
const std::string kBlanks100(100, ' ');

// Gives the leaders' names in the reply's order, without the blanks that fill the field. A reply
// without the list gives an empty vector.
std::vector<std::string> leaders(const FieldMap& reply) {
    std::vector<std::string> out;
    if (const FieldList* rows = reply.list("numOfSession")) {
        for (const FieldMap& row : *rows) out.push_back(standin::WireText::trimmed(row.textOr("partyLeaderName")));
    }
    return out;
}

}  // namespace

class GameRolePartyTest : public WorldFixture {
protected:
    FieldMap list(GameRole& role, const std::string& player, const std::string& scope) {
        return wire("partyListData", role.partyList(request("partyListData", player, scope)));
    }
    // The payload has no separators: 13 characters of leader, 10 of fight and 4 of password, 27 in
    // all. The password must therefore come already padded to four; a fifth character changes the
    // payload's shape.
    std::string join(GameRole& role, const std::string& player, const std::string& leader, const std::string& fight,
                     const std::string& password) {
        return wire("joinPartyData", role.joinParty(request("joinPartyData", player, leader + fight + password)))
            .textOr("respond");
    }
    // The parts are 10 + 100 + 4 characters, 114 in all. The blanks are added here on every call,
    // so a test of a payload without them has to build its own request.
    std::string create(GameRole& role, const std::string& player, const std::string& fight,
                       const std::string& password) {
        return wire("createPartyData",
                    role.createParty(request("createPartyData", player, fight + kBlanks100 + password)))
            .textOr("respond");
    }
};

TEST_F(GameRolePartyTest, ListsSplitPublicFromPrivateWithSizesAsTwoDigits) {
    GameRole role(*world);
    const FieldMap publicList = list(role, "SG10000000001", "N");
    EXPECT_EQ(publicList.textOr("respond"), "0");
    // The order is checked as well as the names, since the row checks below go by position.
    EXPECT_EQ(leaders(publicList), (std::vector<std::string>{"Brannoc", "Vessa", "Ulfar"}));
    ASSERT_TRUE(publicList.list("numOfSession"));
    const FieldList& rows = *publicList.list("numOfSession");
    // Sizes are compared as text: a party of two must read 02, with its leading zero.
    EXPECT_EQ(rows[0].textOr("numParty"), "02");
    EXPECT_EQ(rows[2].textOr("numParty"), "08");
    EXPECT_EQ(rows[0].textOr("partyLeaderID"), "SG10000000005");
    EXPECT_EQ(rows[0].textOr("combatID"), "C000000201");
    EXPECT_EQ(rows[0].textOr("monsterTmpID"), "MO001");
    // Any other letter reads the private parties.
    EXPECT_EQ(leaders(list(role, "SG10000000001", "Y")), (std::vector<std::string>{"Tamsin", "Mirelle"}));
    // An asker the world does not know gets an error code, not an empty list.
    EXPECT_EQ(list(role, "SG10000009999", "N").textOr("respond"), "1");
}

TEST_F(GameRolePartyTest, JoinChecksPasswordSizeLevelAndMembership) {
    GameRole role(*world);
    struct Case {
        const char* what;
        const char* player;  // levels: ...01 14, ...02 6, ...04 9
        const char* leader;
        const char* fight;
        std::string password;
        const char* code;
    };
    // All cases run on one world, so their order matters. SG10000000004 is refused twice before
    // its one successful join, and the case after that relies on this membership. SG10000000001
    // can make the public join at the end only because its earlier tries failed. The level cases
    // send the right password, so that the level alone decides.
    const std::vector<Case> cases = {
        {"wrong password", "SG10000000004", "SG10000000010", "C000000204", "oak8", "4"},
        {"a public party's password is four blanks", "SG10000000004", "SG10000000005", "C000000201", "x   ",
         "4"},
        {"full party", "SG10000000001", "SG10000000201", "C000000203", "    ", "3"},
        {"level above the range", "SG10000000001", "SG10000000010", "C000000204", "oak7", "1"},
        {"level below the range", "SG10000000002", "SG10000000010", "C000000204", "oak7", "2"},
        {"no such party", "SG10000000004", "SG10000000005", "C000000999", "    ", "5"},
        {"the leader cannot join his own party", "SG10000000005", "SG10000000005", "C000000201", "    ", "5"},
        {"a short password is padded like the client pads it", "SG10000000004", "SG10000000008", "C000000205",
         "ab  ", "0"},
        {"once in a party, no second one", "SG10000000004", "SG10000000005", "C000000201", "    ", "5"},
        {"a password past its field is a payload of another shape", "SG10000000001", "SG10000000005",
         "C000000201", "     ", "5"},
        {"public join", "SG10000000001", "SG10000000005", "C000000201", "    ", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(join(role, c.player, c.leader, c.fight, c.password), c.code) << c.what;
    }
    // The joins show in the list's sizes.
    const FieldMap after = list(role, "SG10000000001", "N");
    // Checked first because the next line dereferences the pointer, which is null when the reply
    // has no list.
    ASSERT_TRUE(after.list("numOfSession"));
    // Brannoc's party began at 02. Of the tries to enter it only the last case succeeded, so it
    // now reads 03; refused joins must not count.
    EXPECT_EQ(after.list("numOfSession")->at(0).textOr("numParty"), "03");
}

TEST_F(GameRolePartyTest, CreateOpensAPartyOnAKnownFightForAPlayerInNoParty) {
    GameRole role(*world);
    EXPECT_EQ(create(role, "SG10000000005", "C000000101", "    "), "1") << "already leads a party";
    EXPECT_EQ(create(role, "SG10000000006", "C000000101", "    "), "1") << "already a member";
    EXPECT_EQ(create(role, "SG10000000001", "C000000999", "    "), "2") << "no such fight";
    // Built by hand because the create helper would put the blanks in. Here the payload has 12
    // characters instead of 114.
    EXPECT_EQ(wire("createPartyData", role.createParty(request("createPartyData", "SG10000000001", "C000000101pw")))
                  .textOr("respond"),
              "3")
        << "the 100 blanks missing";
    EXPECT_EQ(create(role, "SG10000000001", "C000000103", "k9  "), "0");
    // Read from the table itself, to see what was stored and not only what was answered.
    const auto made = world->parties().party("SG10000000001", "C000000103");
    ASSERT_TRUE(made);
    // Nothing in the request says private; a password other than four blanks makes the party so.
    EXPECT_TRUE(made->isPrivate());
    EXPECT_EQ(made->leaderName, "Elowen");
    // The client sends no monster. The template comes from the fight, here C000000103.
    EXPECT_EQ(made->monsterTmpId, "MO003");
    // A new party is listed after the seeded ones, hence back().
    EXPECT_EQ(leaders(list(role, "SG10000000002", "Y")).back(), "Elowen");
    // Its own range (10 to 40) and password hold for those who join.
    EXPECT_EQ(join(role, "SG10000000002", "SG10000000001", "C000000103", "k9  "), "2");
    EXPECT_EQ(join(role, "SG10000000004", "SG10000000001", "C000000103", "k9  "), "2");
    EXPECT_EQ(join(role, "SG10000000003", "SG10000000001", "C000000103", "k9  "), "5") << "Vessa leads one";
    // Another fight than the first one, so it is leading a party at all that forbids a second.
    EXPECT_EQ(create(role, "SG10000000001", "C000000102", "    "), "1") << "one party per leader";
}

TEST_F(GameRolePartyTest, SeedFileRulesAreChecked) {
    standin::PartyTable table;
    std::string reason;
    // Valid JSON is not enough: a seed without its parties list is refused.
    EXPECT_FALSE(table.load("{\"fights\": []}", reason));
    EXPECT_FALSE(table.load("not json", reason));
    // Builds the ids SG10000000100 to SG10000000108. The first is the leader's own, so the list
    // has nine different players, one more than a party may hold.
    std::string nine = "[";
    for (int i = 0; i < 9; ++i) nine += std::string(i ? "," : "") + "\"SG1000000010" + std::to_string(i) + "\"";
    nine += "]";
    EXPECT_FALSE(table.load("{\"fights\": [], \"parties\": [{\"leaderID\": \"SG10000000100\", \"leaderName\": \"A\", "
                            "\"combatID\": \"C000000001\", \"monsterTmpID\": \"MO001\", \"members\": " + nine + "}]}",
                            reason));
    // The text is checked too, so that a refusal for some other mistake in this long literal does
    // not pass for the size rule.
    EXPECT_NE(reason.find("more than 8"), std::string::npos);
    // A seeded password longer than the field is kept as the 4 characters the wire can carry.
    ASSERT_TRUE(table.load("{\"fights\": [], \"parties\": [{\"leaderID\": \"SG10000000100\", \"leaderName\": \"A\", "
                           "\"combatID\": \"C000000001\", \"monsterTmpID\": \"MO001\", \"password\": \"abcdef\"}]}",
                           reason))
        << reason;
    EXPECT_EQ(table.party("SG10000000100", "C000000001")->password, "abcd");
    // The seed names no members, yet the leader is among them. A party therefore starts with size
    // one, and sizes count the leader.
    EXPECT_EQ(table.party("SG10000000100", "C000000001")->members, (std::vector<std::string>{"SG10000000100"}));
}
