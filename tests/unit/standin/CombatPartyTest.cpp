// The stand-in's party fights and resumes: a party opened on a hunt offer, its lobby turning "G"
// for the members once the leader engages, a bot leader who starts, the party information of a
// running fight or a waiting lobby, the seeded fights the ready accounts resume, an arena fight,
// and the lobby status that kicks and abandons clear.
#include "CombatFixture.h"

using standin::CombatRole;
using standin::FightAction;
using standin::FightTable;
using standin::GameRole;

namespace {

// Identities are 13 characters long: three for the realm, ten for the character. Garrick and Sable
// have seeded fights, C000000301 and C000000401, and Wren a seeded place in a bot's lobby,
// C000000206. Rowan and Thornwick start without a party and form one in the tests.
const std::string ROWAN = "SG10000000031";
const std::string THORNWICK = "SG10000000002";
const std::string WREN = "SG10000000032";
const std::string SABLE = "SG10000000033";
const std::string GARRICK = "SG10000000009";

}  // namespace

// Adds the party calls to the combat fixture. Lobby and information reads pass "main:1" as their
// host, which differs from the fight hosts set by the fixture, so a reply that names a fight host
// cannot have echoed the argument.
struct CombatPartyTest : CombatFixture {
    // Reads the state stored on the character, not a reply: "P" in a waiting party, "G" in a party
    // or arena fight, "S" in a fight met alone, and empty once it is cleared.
    std::string status(const std::string& player) {
        return world->character(player.substr(0, 3), player.substr(3))->combatStatus;
    }
    std::string code(const standin::ReplyFields& f) { return f.text.at("respond"); }
    // The combat id comes first and 104 blanks follow it, which leaves the rest of the frame
    // empty.
    std::string create(const std::string& leader, const std::string& combatId) {
        return code(game->createParty(request("createPartyData", leader, combatId + std::string(100, ' ') + "    ")));
    }
    // Unlike the create frame, this one puts the leader's identity before the combat id.
    std::string join(const std::string& player, const std::string& leader, const std::string& combatId) {
        return code(game->joinParty(request("joinPartyData", player, leader + combatId + "    ")));
    }
    FieldMap lobby(const std::string& player, const std::string& leader, const std::string& combatId) {
        return wire("getLobbyInfoData", game->lobbyInfo(request("getLobbyInfoData", player, leader + combatId), "main:1"));
    }
    FieldMap info(const std::string& player) {
        return wire("getPartyInformationData",
                    game->partyInformation(request("getPartyInformationData", player), "main:1"));
    }
    static std::string t(const FieldMap& m, const char* name) { return standin::WireText::trimmed(m.textOr(name)); }
};

TEST_F(CombatPartyTest, APartyOnAHuntOfferFightsOnceItsLeaderEngages) {
    const std::string combatId = offerOf(ROWAN, "MO002");
    EXPECT_EQ(create(ROWAN, combatId), "0");
    EXPECT_EQ(join(THORNWICK, ROWAN, combatId), "0");
    EXPECT_EQ(status(ROWAN), "P");
    EXPECT_EQ(status(THORNWICK), "P");
    const FieldMap waiting = lobby(THORNWICK, ROWAN, combatId);
    EXPECT_EQ(t(waiting, "status"), "W");
    ASSERT_TRUE(waiting.list("numPlayers"));
    // Bots may join too, so the size is taken from the lobby and compared later instead of being
    // fixed at two.
    const size_t members = waiting.list("numPlayers")->size();  // the two players and the bots who came
    // Only the leader starts the fight.
    EXPECT_EQ(t(wire("engageMonsterData", game->engageMonster(request("engageMonsterData", THORNWICK, combatId), "x:1")),
                "respond"),
              "2");
    const FieldMap engaged = engage(ROWAN, combatId);
    ASSERT_EQ(t(engaged, "respond"), "0");
    // The engage reply spells this field serverIP, while the lobby and information replies spell
    // it serverIp.
    const std::string host = t(engaged, "serverIP");
    const FieldMap started = lobby(THORNWICK, ROWAN, combatId);
    EXPECT_EQ(t(started, "status"), "G");
    EXPECT_EQ(t(started, "serverIp"), host);
    EXPECT_EQ(status(THORNWICK), "G");
    const Reply member = poll(THORNWICK, ROWAN, combatId);
    ASSERT_EQ(member.code, "0");
    ASSERT_EQ(member.doc.players().size(), members);
    // The leader comes first and the player who joined comes next, ahead of any bots.
    EXPECT_EQ(member.doc.players()[0].pID, ROWAN);
    EXPECT_EQ(member.doc.players()[1].pID, THORNWICK);
    // A resume finds the running fight; the started party is no longer listed or open.
    const FieldMap resumed = info(THORNWICK);
    EXPECT_EQ(t(resumed, "respond"), "0");
    EXPECT_EQ(t(resumed, "status"), "G");
    EXPECT_EQ(t(resumed, "combatId"), combatId);
    EXPECT_EQ(t(resumed, "partyLeaderId"), ROWAN);
    EXPECT_EQ(t(resumed, "serverIp"), host);
    ASSERT_TRUE(resumed.list("numPlayers"));
    EXPECT_EQ(resumed.list("numPlayers")->size(), members);
    for (const auto& p : world->parties().list(false)) EXPECT_NE(p.leaderId, ROWAN);
    EXPECT_EQ(join("SG10000000006", ROWAN, combatId), GameRole::JOIN_NOT_OPEN);
}

TEST_F(CombatPartyTest, ABotLeaderStartsOnceAPlayerHasWaited) {
    const FieldMap waiting = lobby(WREN, "SG1B000000020", "C000000206");
    EXPECT_EQ(t(waiting, "status"), "W");
    EXPECT_EQ(t(info(WREN), "status"), "W") << "a resume finds the waiting lobby";
    // Nobody calls engage here: 30 seconds on the manual clock between two lobby reads are enough
    // for the bot to start.
    wait(30000);
    const FieldMap started = lobby(WREN, "SG1B000000020", "C000000206");
    ASSERT_EQ(t(started, "status"), "G");
    const std::string host = t(started, "serverIp");
    // Either of the fixture's two hosts may be given to the fight, so the test accepts both.
    EXPECT_TRUE(host == "127.0.0.1:47901" || host == "127.0.0.1:47902") << host;
    const Reply fight = poll(WREN, "SG1B000000020", "C000000206");
    ASSERT_EQ(fight.code, "0");
    EXPECT_EQ(fight.doc.players().front().pID, "SG1B000000020");
    EXPECT_EQ(status(WREN), "G");
}

TEST_F(CombatPartyTest, SeededAccountsResumeTheirFightsAndLobbies) {
    struct Case {
        std::string player, status, combatId, leader;
        bool monster;
        const char* timeLeft;
    };
    // A null timeLeft marks the lobby case, which has no fight to poll. The clock is never moved
    // in this test, so the other two times can be compared exactly.
    for (const Case& c : {Case{GARRICK, "G", "C000000301", GARRICK, true, "240"},
                          Case{SABLE, "G", "C000000401", SABLE, false, "160"},
                          Case{WREN, "W", "C000000206", "SG1B000000020", false, nullptr}}) {
        SCOPED_TRACE(c.player);
        const FieldMap m = info(c.player);
        ASSERT_EQ(t(m, "respond"), "0");
        EXPECT_EQ(t(m, "status"), c.status);
        EXPECT_EQ(t(m, "combatId"), c.combatId);
        EXPECT_EQ(t(m, "partyLeaderId"), c.leader);
        if (!c.timeLeft) continue;
        const Reply r = poll(c.player, c.leader, c.combatId);
        ASSERT_EQ(r.code, "0");
        EXPECT_EQ(r.doc.status(), "1");
        EXPECT_EQ(r.doc.timeLeft(), c.timeLeft) << "the clock went on from the first poll";
        EXPECT_EQ(r.doc.monster().has_value(), c.monster);
        if (c.monster) EXPECT_EQ(r.doc.monster()->hp, "1500");
    }
    EXPECT_EQ(t(info("SG10000000001"), "respond"), "1") << "in no fight and no lobby";
}

TEST_F(CombatPartyTest, AnArenaFightTakesAimedAttacksAndEndsOnStatusZero) {
    const std::string bot = "SG1B000000041";
    // The text after the combat id is the target's identity and a three-digit power. 151 is
    // refused below, while the loop fights with 150.
    auto attack = [&](const std::string& rest) {
        return act(SABLE, SABLE, "C000000401", FightAction::Physical, rest);
    };
    EXPECT_EQ(attack("").code, CombatRole::BAD_INPUT) << "an arena blow needs a target";
    EXPECT_EQ(attack(SABLE + "100").code, CombatRole::BAD_INPUT) << "not oneself";
    EXPECT_EQ(attack("SG1B000000099100").code, CombatRole::BAD_INPUT);
    EXPECT_EQ(attack(bot + "151").code, CombatRole::BAD_INPUT);
    // A Druid's special needs neither target nor power: it heals.
    const Reply heal = act(SABLE, SABLE, "C000000401", FightAction::Special);
    EXPECT_EQ(heal.code, "0");
    EXPECT_TRUE(has(heal.doc, "5"));
    Reply last;
    // The limit of 120 rounds ends the test with a failure, not a hang, if the fight never reaches
    // status "0".
    for (int i = 0; i < 120 && last.doc.status() != "0"; ++i) {
        last = poll(SABLE, SABLE, "C000000401");
        const auto& players = last.doc.players();
        std::string target;
        for (const CombatFighter& p : players) {
            // Each match overwrites the last, so the blow goes to the last listed opponent still
            // standing. With nobody left the target stays empty and the round passes without an
            // attack.
            if (p.pID != SABLE && p.hp != "0") target = p.pID;
            // Below 300 hit points Sable uses an item before she strikes, so that she lasts until
            // the end of the fight.
            if (p.pID == SABLE && CombatStatusPayload::number(p.hp) < 300) {
                act(SABLE, SABLE, "C000000401", FightAction::Item, "FF201");
            }
        }
        if (!target.empty()) attack(target + "150");
        // Without this pause the next blow would fall within the cool-down of the one before.
        wait(FightTable::coolDownMs(FightAction::Physical));
    }
    ASSERT_EQ(last.doc.status(), "0");
    EXPECT_TRUE(last.doc.hasSummary());
    EXPECT_EQ(last.doc.summary().size(), 3u);
    // A finished fight can still be looked up in the table, marked as over, while the player's own
    // status is already cleared.
    const auto fight = world->fights().fight(SABLE, "C000000401");
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->over);
    EXPECT_EQ(status(SABLE), "");
}

TEST_F(CombatPartyTest, KickAndAbandonClearTheLobbyStatus) {
    const std::string combatId = offerOf(ROWAN, "MO002");
    ASSERT_EQ(create(ROWAN, combatId), "0");
    ASSERT_EQ(join(THORNWICK, ROWAN, combatId), "0");
    // The kick frame holds the combat id first and then the player to remove, the reverse of the
    // join frame's order.
    EXPECT_EQ(code(game->kickFromLobby(request("kickFromLobbyData", THORNWICK, combatId + ROWAN))),
              GameRole::JOIN_LEVEL_HIGH) << "only the leader kicks";
    EXPECT_EQ(code(game->kickFromLobby(request("kickFromLobbyData", ROWAN, combatId + THORNWICK))), "0");
    EXPECT_EQ(status(THORNWICK), "");
    // Thornwick has to join again so that the abandon has a member's status to clear as well as
    // the leader's. It also shows that a kick does not bar a return.
    ASSERT_EQ(join(THORNWICK, ROWAN, combatId), "0");
    EXPECT_EQ(code(game->abandonParty(request("abadonPartyData", ROWAN))), "0");
    EXPECT_EQ(status(ROWAN), "");
    EXPECT_EQ(status(THORNWICK), "");
    EXPECT_EQ(t(lobby(THORNWICK, ROWAN, combatId), "status"), "D");
}

TEST_F(CombatPartyTest, AMonsterMetInAMineIsFoughtOnTheFirstPoll) {
    // No engage comes first: Rowan's own poll, naming himself as leader, opens the fight. It must
    // precede Thornwick's poll, which is refused although the fight is then running.
    const Reply r = poll(ROWAN, ROWAN, "0000000101");
    ASSERT_EQ(r.code, "0");
    ASSERT_TRUE(r.doc.monster());
    EXPECT_EQ(r.doc.monster()->dID, "MO003") << "the monster nearest the mine's tier";
    EXPECT_EQ(status(ROWAN), "S");
    EXPECT_EQ(poll(THORNWICK, ROWAN, "0000000101").code, CombatRole::NOT_IN_FIGHT) << "another player's meeting";
}
