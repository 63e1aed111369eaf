// The stand-in's arenas read back through the client's parser: the seeded lobby of two ready
// players, its start into an arena fight with the fight's server, a count-down that runs out,
// creation and join codes, the list, the resume of a running arena fight, and the abandon entry's
// two uses: the own abandon and the kick, taken only with the hash of the lobby leader's key.
#include <string>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

using standin::GameRole;

namespace {

constexpr const char* kLeader = "SG10000000034";
constexpr const char* kMember = "SG10000000035";
constexpr const char* kSeeded = "A000000901";
constexpr const char* kWarrior = "SG10000000005";
constexpr const char* kRogue = "SG10000000003";
constexpr const char* kDruid = "SG10000000001";

}  // namespace

class GameRoleArenaTest : public WorldFixture {
protected:
    FieldMap lobby(GameRole& role, const std::string& player, const std::string& payload = "") {
        return wire("getLobbyArenaInfoData", role.arenaLobby(request("getLobbyArenaInfoData", player, payload), "127.0.0.1:4711"));
    }
    std::string code(const char* entry, const standin::ReplyFields& f) { return wire(entry, f).textOr("respond"); }
    // A frame on the abandon entry whose body is read whole, hashed with the key of signer.
    standin::StandinRequest abandonFrame(const std::string& signer, const std::string& body) {
        standin::StandinRequest r;
        r.entry = "abadonArenaData";
        r.frame.timeStamp = standin::WireText::timeStamp(standin::WireText::nowUnixSeconds());
        r.frame.hash = standin::WireText::requestHash(r.frame.timeStamp,
                                                      world->accounts().keyFor(signer.substr(0, 3), signer.substr(3)));
        r.frame.body = body;
        r.frame.payload = body;
        return r;
    }
    size_t members(GameRole& role, const std::string& player) {
        const FieldMap reply = lobby(role, player);
        const FieldList* rows = reply.list("numPlayer");
        return rows ? rows->size() : 0;
    }
};

TEST_F(GameRoleArenaTest, SeededLobbyGathersThenStartsIntoAnArenaFight) {
    GameRole role(*world);
    // Whatever combat id the poll carries, the sender's own lobby answers.
    const FieldMap first = lobby(role, kMember, "C000000000");
    EXPECT_EQ(first.textOr("respond"), "0");
    EXPECT_EQ(first.textOr("FFAArenaStatus"), "J");
    EXPECT_EQ(standin::WireText::trimmed(first.textOr("leaderId")), kLeader);
    EXPECT_EQ(std::stoi(first.textOr("secondToCountDown")), 570);
    EXPECT_EQ(std::stoll(first.textOr("wagerGold")), 25000);
    const FieldList* rows = first.list("numPlayer");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].textOr("pCharName").substr(0, 4), "Nyra");
    EXPECT_EQ((*rows)[1].textOr("classAllowed"), "R");
    EXPECT_EQ((*rows)[1].textOr("readyIndicator"), "Y");

    EXPECT_EQ(code("startArenaData", role.startArena(request("startArenaData", kMember, kSeeded), "127.0.0.1:4711")), "1")
        << "only the leader starts";
    EXPECT_EQ(code("startArenaData", role.startArena(request("startArenaData", kLeader, kSeeded), "127.0.0.1:4711")), "0");
    const FieldMap started = lobby(role, kMember);
    EXPECT_EQ(started.textOr("FFAArenaStatus"), "K");
    EXPECT_EQ(standin::WireText::trimmed(started.textOr("serverIp")), "127.0.0.1:4711");
    const auto fight = world->fights().fight(kLeader, kSeeded);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->kind, standin::Fight::Kind::Arena);
    EXPECT_EQ(world->character("SG1", "0000000035")->combatStatus, "K");
}

TEST_F(GameRoleArenaTest, StartNeedsTwoReadyMembersAndTheCountDownEndsTheLobby) {
    GameRole role(*world);
    EXPECT_EQ(code("readyUncheckArenaData", role.readyArena(request("readyUncheckArenaData", kMember, "N"))), "0");
    EXPECT_EQ(code("startArenaData", role.startArena(request("startArenaData", kLeader), "h:1")), "3");
    const auto created = wire("createArenaData", role.createArena(request("createArenaData", kWarrior,
                                                                              "0000000000000000001000A")));
    ASSERT_EQ(created.textOr("respond"), "0");
    EXPECT_EQ(code("startArenaData", role.startArena(request("startArenaData", kWarrior), "h:1")), "4");
    realMs += 600000;
    EXPECT_EQ(lobby(role, kLeader).textOr("FFAArenaStatus"), "D");
    EXPECT_EQ(world->character("SG1", "0000000034")->combatStatus, "");
}

TEST_F(GameRoleArenaTest, CreateListAndJoinCodes) {
    GameRole role(*world);
    struct Create {
        const char* player;
        std::string body;
        const char* code;
    };
    const Create creates[] = {
        {kRogue, "0000000000000000000000A", "4"},
        {kRogue, "0000000099999999999999A", "3"},
        {kRogue, "0000000000000000001000W", "5"},
        {kRogue, "000000000000000001000A", "1"},
        {kRogue, "00000000000000000x1000A", "1"},
        {kWarrior, "0005000000000000001000W", "0"},
        {kWarrior, "0005000000000000001000W", "5"},
    };
    for (const Create& c : creates) {
        EXPECT_EQ(code("createArenaData", role.createArena(request("createArenaData", c.player, c.body))), c.code) << c.body;
    }
    const FieldMap list = wire("getArenaListData", role.arenaList(request("getArenaListData", kRogue)));
    const FieldList* rows = list.list("numOfSessions");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    const FieldMap& mine = (*rows)[1];
    EXPECT_EQ(mine.textOr("partyClass"), "W");
    EXPECT_EQ(std::stoi(mine.textOr("peopleNum")), 1);
    const std::string target = mine.textOr("leaderId") + mine.textOr("combatId");
    EXPECT_EQ(code("joinArenaData", role.joinArena(request("joinArenaData", kRogue, target))), "6") << "a Warriors' arena";
    EXPECT_EQ(code("joinArenaData", role.joinArena(request("joinArenaData", kRogue, std::string(kLeader) + "A000000999"))), "5");
    EXPECT_EQ(code("joinArenaData", role.joinArena(request("joinArenaData", kRogue, std::string(kLeader) + kSeeded))), "0");
    EXPECT_EQ(code("joinArenaData", role.joinArena(request("joinArenaData", kDruid, std::string(kLeader) + kSeeded))), "0");
    EXPECT_EQ(members(role, kLeader), 4u);
    EXPECT_EQ(world->character("SG1", "0000000003")->combatStatus, "J");
}

TEST_F(GameRoleArenaTest, AKickIsTakenOnlyWithTheLeadersHash) {
    GameRole role(*world);
    EXPECT_EQ(code("abadonArenaData", role.abandonOrKickArena(abandonFrame(kRogue, kMember))), "1")
        << "a stranger's frame naming the member";
    EXPECT_EQ(code("abadonArenaData", role.abandonOrKickArena(abandonFrame(kMember, kLeader))), "1")
        << "a member cannot kick the leader";
    EXPECT_EQ(members(role, kLeader), 2u);
    EXPECT_EQ(code("abadonArenaData", role.abandonOrKickArena(abandonFrame(kLeader, kMember))), "0");
    EXPECT_EQ(members(role, kLeader), 1u);
    EXPECT_EQ(lobby(role, kMember).textOr("FFAArenaStatus"), "D");
}

TEST_F(GameRoleArenaTest, AbandonLeavesAndTheLeadersEndsTheLobby) {
    GameRole role(*world);
    EXPECT_EQ(code("abadonArenaData", role.abandonOrKickArena(abandonFrame(kMember, std::string(kMember) + "C000000000"))), "0");
    EXPECT_EQ(members(role, kLeader), 1u);
    EXPECT_EQ(world->character("SG1", "0000000035")->combatStatus, "");
    EXPECT_EQ(code("abadonArenaData", role.abandonOrKickArena(abandonFrame(kLeader, kLeader))), "0");
    EXPECT_EQ(lobby(role, kLeader).textOr("FFAArenaStatus"), "D");
    EXPECT_EQ(code("abadonArenaData", role.abandonOrKickArena(abandonFrame(kLeader, kLeader))), "1");
}

TEST_F(GameRoleArenaTest, ARunningArenaFightResumesAsStarted) {
    GameRole role(*world);
    const FieldMap resumed = lobby(role, "SG10000000033");
    EXPECT_EQ(resumed.textOr("FFAArenaStatus"), "K");
    EXPECT_EQ(standin::WireText::trimmed(resumed.textOr("combatId")), "C000000401");
    EXPECT_FALSE(standin::WireText::trimmed(resumed.textOr("serverIp")).empty());
}
