// The stand-in's party lobby: the poll read back through the client's parser (members, count-down,
// the start after the leader's engage, the end when disbanded), the leader's kick, abandoning, and
// the seeded bots that come and go.
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/PartyTable.h"
#include "standin/WireText.h"

using standin::GameRole;

namespace {

// Both ids are seeded accounts, and the fight must be one the party table knows, because create is
// expected to take its monster from there: the poll below reads MO004 for C000000104.
constexpr const char* kLeader = "SG10000000001";
constexpr const char* kMember = "SG10000000004";
constexpr const char* kFight = "C000000104";

// Collects the players in the order the reply lists them. Ids starting with SG1B are bots; rfind
// with position 0 matches only a prefix, so withBots = false leaves the real players. A reply
// without the list gives an empty vector, so a comparison fails instead of the test crashing.
std::vector<std::string> ids(const FieldMap& reply, bool withBots = true) {
    std::vector<std::string> out;
    if (const FieldList* rows = reply.list("numPlayers")) {
        for (const FieldMap& row : *rows) {
            const std::string id = row.textOr("realmPlayerId");
            if (withBots || id.rfind("SG1B", 0) != 0) out.push_back(id);
        }
    }
    return out;
}

}  // namespace

class GameRoleLobbyTest : public WorldFixture {
protected:
    // Fills the table directly, past the role, so a failure here points at the table. Create has
    // to come first, as the join names its leader and fight. The four blanks are the password of a
    // public party. An ASSERT in a helper returns from the helper only; the calling test still
    // runs on.
    void openParty(const std::string& fight = kFight) {
        ASSERT_EQ(world->parties().create(kLeader, "Aldra", fight, "    "), standin::PartyTable::CreateResult::Created);
        ASSERT_EQ(world->parties().join(kMember, 9, kLeader, fight, "    "), standin::PartyTable::JoinResult::Joined);
    }
    // The payload names the party as leader id plus fight id, and the leader is kLeader whoever
    // asks. The player argument changes only the sender.
    FieldMap poll(GameRole& role, const std::string& player, const std::string& fight = kFight) {
        return wire("getLobbyInfoData",
                    role.lobbyInfo(request("getLobbyInfoData", player, std::string(kLeader) + fight), "127.0.0.1:4711"));
    }
    // The payload holds the fight and the player to remove but no leader, so the sender has to be
    // the one leading the party.
    std::string kick(GameRole& role, const std::string& player, const std::string& who) {
        return wire("kickFromLobbyData", role.kickFromLobby(request("kickFromLobbyData", player, kFight + who)))
            .textOr("respond");
    }
    // No payload is given: the sender's id alone decides which party is left, and whether that is
    // a member's leaving or the leader's disbanding.
    std::string abandon(GameRole& role, const std::string& player) {
        return wire("abadonPartyData", role.abandonParty(request("abadonPartyData", player))).textOr("respond");
    }
};

TEST_F(GameRoleLobbyTest, WaitingLobbyListsTheMembersWithTheCountDown) {
    GameRole role(*world);
    openParty();
    const FieldMap first = poll(role, kMember);
    EXPECT_EQ(first.textOr("respond"), "0");
    EXPECT_EQ(first.textOr("status"), "W");
    EXPECT_EQ(first.textOr("monsterTemplateId"), "MO004");
    EXPECT_EQ(standin::WireText::trimmed(first.textOr("serverIp")), "127.0.0.1:4711");
    // Bots are left out of the comparison because they join by chance of the seed; the two real
    // players must be there in joining order.
    EXPECT_EQ(ids(first, false), (std::vector<std::string>{kLeader, kMember}));
    EXPECT_EQ(std::stoi(first.textOr("secondsToCountDown")), 600);
    // 65000 ms are 65 seconds, so 600 - 65 = 535 remain.
    realMs += 65000;
    EXPECT_EQ(std::stoi(poll(role, kLeader).textOr("secondsToCountDown")), 535);
    // Together with the first step this makes 600000 ms, exactly the whole count-down. The lobby
    // is thus already closed at zero, not one second later.
    realMs += 535000;
    EXPECT_EQ(poll(role, kLeader).textOr("status"), "D") << "past its count-down the lobby is gone";
    EXPECT_FALSE(world->parties().party(kLeader, kFight));
    // No such lobby, or a payload of another shape.
    EXPECT_EQ(poll(role, kMember, "C000000999").textOr("status"), "D");
    // An unknown sender is an error in respond, while a missing lobby is an answer with status D.
    // The two must stay apart.
    EXPECT_EQ(poll(role, "SG10000009999").textOr("respond"), "1");
}

TEST_F(GameRoleLobbyTest, LeaderKicksAndMembersAbandon) {
    GameRole role(*world);
    openParty();
    EXPECT_EQ(kick(role, kMember, kLeader), "1") << "a member leads no party";
    EXPECT_EQ(kick(role, kLeader, kLeader), "2") << "the leader is no member to remove";
    EXPECT_EQ(kick(role, kLeader, kMember), "0");
    // The same kick again finds no member to remove and gets the code of a wrong target, not a
    // second success.
    EXPECT_EQ(kick(role, kLeader, kMember), "2");
    EXPECT_EQ(poll(role, kMember).textOr("status"), "D") << "the removed member's lobby closes";
    EXPECT_EQ(poll(role, kLeader).textOr("status"), "W");
    // A kick is no ban: the player may join again, and has to, since the abandon below needs a
    // member.
    ASSERT_EQ(world->parties().join(kMember, 9, kLeader, kFight, "    "), standin::PartyTable::JoinResult::Joined);
    EXPECT_EQ(abandon(role, kMember), "0");
    EXPECT_EQ(ids(poll(role, kLeader), false), std::vector<std::string>{kLeader});
    EXPECT_EQ(abandon(role, kMember), "1") << "in no party any more";
    // Joined once more so that someone is left to see the party end when the leader goes.
    ASSERT_EQ(world->parties().join(kMember, 9, kLeader, kFight, "    "), standin::PartyTable::JoinResult::Joined);
    EXPECT_EQ(abandon(role, kLeader), "0");
    EXPECT_EQ(poll(role, kMember).textOr("status"), "D") << "the leader's leaving disbands the party";
    EXPECT_TRUE(world->parties().disbanded(kLeader, kFight));
}

TEST_F(GameRoleLobbyTest, LobbyStartsOnceTheLeaderEngagesItsFight) {
    GameRole role(*world);
    auto list = role.huntList(request("huntMonsterData", kLeader));
    ASSERT_FALSE(list.groups["monsterNumber"].empty());
    // The fight id comes from the leader's own hunt list, since the engage below has to name a
    // fight listed for that player.
    const std::string fight = list.groups["monsterNumber"].front().at("combatId");
    std::string reason;
    // The table must know this fight before openParty can create a party on it. The range 1 to 20
    // lets in the member, who joins with level 9.
    ASSERT_TRUE(world->parties().load(R"({"fights": [{"combatID": ")" + fight +
                                          R"(", "monsterTmpID": "MO004", "minLevel": 1, "maxLevel": 20}], "parties": []})",
                                      reason))
        << reason;
    openParty(fight);
    EXPECT_EQ(poll(role, kMember, fight).textOr("status"), "W");
    ASSERT_EQ(role.engageMonster(request("engageMonsterData", kLeader, fight), "127.0.0.1:4711").text.at("respond"),
              "0");
    const FieldMap started = poll(role, kMember, fight);
    EXPECT_EQ(started.textOr("status"), "G");
    EXPECT_EQ(standin::WireText::trimmed(started.textOr("serverIp")), "127.0.0.1:4711");
}

TEST_F(GameRoleLobbyTest, BotsComeAndGoTheSameWayForTheSameSeed) {
    // Each run builds its own world and only then the role, which takes a reference to it. Twenty
    // polls 15 seconds apart span 285 seconds from first to last, well inside the 600 of the
    // count-down, so the lobby stays open throughout.
    auto run = [this](uint32_t seed) {
        makeWorld(1.0, seed);
        GameRole role(*world);
        openParty();
        std::vector<std::vector<std::string>> seen;
        for (int step = 0; step < 20; ++step) {
            seen.push_back(ids(poll(role, kLeader)));
            realMs += 15000;
        }
        return seen;
    };
    const auto first = run(7);
    EXPECT_EQ(run(7), first);
    // The set folds equal snapshots together; more than one left means that the lobby's members
    // changed at least once.
    std::set<std::vector<std::string>> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 1u) << "bots join and leave over time";
    size_t bots = 0;
    for (const auto& lobby : first) {
        // Checked before the subtraction below, because size() - 2 is unsigned and would wrap to a
        // huge number for a lobby of one.
        ASSERT_GE(lobby.size(), 2u);
        EXPECT_EQ(lobby[0], kLeader);
        bots += lobby.size() - 2;
    }
    EXPECT_GT(bots, 0u);
}
