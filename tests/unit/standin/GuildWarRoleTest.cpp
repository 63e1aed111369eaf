// The stand-in's guild wars read back through the client's parser: who may declare, answer,
// forfeit, attack, revive and use war items in which state of which war; the phases on the world's
// clock with the seconds left (hex in the count-down, decimal on the page); kills, deaths and
// revivals on the war's tally; forfeits and the history letters; the seed's checks; and the war
// entries over the wire (signed frames, the test switches).
#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"
#include "tests_support/ManualLoop.h"

using standin::GameRole;
using standin::WireText;

namespace {

// The Wardens (at war W000000101 with Ember Circle's bots), Silver Oaks (declared war W000000102
// on Ash Pact), Night Market and Harbour Watch (W000000103 in preparation).
constexpr const char* kGate = "SG100201";
// A guild id is eight characters, realm first, and payloads join ids without a separator:
// "SG100201" followed by "SG100203" asks the Wardens' war on Ash Pact. The lengths therefore
// matter whenever an id here is changed.
constexpr const char* kEmber = "SG100202";
constexpr const char* kOaks = "SG100120";
constexpr const char* kAsh = "SG100203";
constexpr const char* kMarket = "SG100045";
constexpr const char* kHarbour = "US100009";
// War ids are W and nine digits. The fighter lists take the id with a side letter behind it, so
// "W000000101D" asks for the defenders of this war.
constexpr const char* kWar = "W000000101";
constexpr const char* kDeclared = "W000000102";
constexpr const char* kPreparing = "W000000103";
// The Wardens' fighters.
constexpr const char* kOwner = "SG10000000041";
// The first three characters of a player id are the realm and the other ten the character:
// "SG10000000042" splits into "SG1" and "0000000042". The helpers below cut at that fixed place.
constexpr const char* kAdmin = "SG10000000042";
constexpr const char* kMember = "SG10000000043";
constexpr const char* kOutsider = "SG10000000045";
// Ember Circle's bots: too strong, lying dead, to be killed.
constexpr const char* kOswin = "SG19000000001";
constexpr const char* kBrielle = "SG19000000002";
constexpr const char* kFenwick = "SG19000000003";
// Ash Pact's admin, Silver Oaks' admin and owner, Night Market's and Harbour Watch's owners.
constexpr const char* kChallenged = "SG10000000046";
constexpr const char* kOaksAdmin = "SG10000000005";
constexpr const char* kOaksOwner = "SG10000000009";
constexpr const char* kMarketOwner = "SG10000000003";
constexpr const char* kHarbourOwner = "US10000000007";
constexpr const char* kHesper = "SG19000000004";
// Both items lie in kMember's bag. They are named by item id, not by template, so the tests can
// also ask for an item that belongs to somebody else or is already used up.
constexpr const char* kDragonBall = "0000003f7";
constexpr const char* kCrystal = "000000002";

// Collects one field from the rows of a reply's list, in reply order and without padding. A reply
// that lacks the group gives an empty vector, so callers that take back() or front() rely on at
// least one row being there.
std::vector<std::string> column(const FieldMap& reply, const char* group, const char* field) {
    std::vector<std::string> out;
    if (const FieldList* rows = reply.list(group)) {
        for (const FieldMap& row : *rows) out.push_back(WireText::trimmed(row.textOr(field)));
    }
    return out;
}

}  // namespace

// Runs the war handlers without a socket: a request goes straight to GameRole, and its answer is
// written as a wire reply and read back with the client's parser. Expectations are thus stated in
// what the client would see, padding and number base included.
class GuildWarRoleTest : public WorldFixture {
  public:
    void SetUp() override {
        WorldFixture::SetUp();
        reset();
    }
    // Puts the clock back to zero and builds the world and the role anew, so that a test can start
    // over in the middle of its body. The role is constructed from *world, which is why the world
    // has to be made first.
    void reset() {
        realMs = 0;
        makeWorld();
        game = std::make_unique<GameRole>(*world);
    }
    // Picks the handler for an entry name. Attack and steal share battleAction and differ in the
    // letter handed over. An entry used by a new test needs its line here.
    standin::ReplyFields answer(const std::string& entry, const std::string& player,
                                const std::string& payload) {
        const auto r = request(entry, player, payload);
        if (entry == "guildPageInfoData") return game->guildPage(r);
        if (entry == "declareWarData") return game->declareWar(r);
        if (entry == "acceptRejectWarData") return game->answerWar(r);
        if (entry == "warCountDownData") return game->warCountDown(r);
        if (entry == "warSummaryData") return game->warSummary(r);
        if (entry == "getWarPlayerData") return game->warPlayers(r);
        if (entry == "forfeitWarData") return game->forfeitWar(r);
        if (entry == "warHistoryData") return game->warHistory(r);
        if (entry == "getWarHistoryDetails") return game->warHistoryDetails(r);
        if (entry == "attackPlayerData") return game->battleAction(r, "A");
        if (entry == "stealPlayerData") return game->battleAction(r, "T");
        if (entry == "reviveOpponentData") return game->reviveOpponent(r);
        if (entry == "useItemData") return game->useItem(r);
        // ADD_FAILURE marks the test as failed without leaving the function, so an empty reply
        // still has to be returned.
        ADD_FAILURE() << "no handler for " << entry;
        return {};
    }
    // Performs the request and parses the answer. Nothing is cached: every call runs the handler
    // again, so asking twice for the code of a forfeit or an attack carries it out twice.
    FieldMap call(const std::string& entry, const std::string& player, const std::string& payload) {
        // The fighter and history lists are parsed with the flag off and the other entries with it
        // on, so a list entry added to answer() may have to be named here too.
        const bool hex =
            entry != "getWarPlayerData" && entry != "warHistoryData" && entry != "getWarHistoryDetails";
        // This server is never started; it serves as the writer of the reply. It is new for each
        // call, so it has to load the entry definitions and get the role installed before
        // buildReply.
        standin::StandinServer writer;
        writer.setLogSink([](const std::string&) {});
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(writer.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        game->install(writer);
        return DataConfigEntry::read(init, entry)
            .parse(writer.buildReply(entry, answer(entry, player, payload), "100"), hex);
    }
    std::string code(const std::string& entry, const std::string& player, const std::string& payload) {
        return call(entry, player, payload).textOr("respond");
    }
    // Trims the padding of fixed-width fields, so a blank field compares equal to "". code()
    // leaves the text as it came.
    std::string field(const std::string& entry, const std::string& player, const std::string& payload,
                      const char* name) {
        return WireText::trimmed(call(entry, player, payload).textOr(name));
    }
    // Hands out a copy, so a value read before an action has to be fetched again afterwards to see
    // the change. The player must exist, since the result is dereferenced unchecked.
    standin::Character character(const std::string& player) {
        return *world->character(player.substr(0, 3), player.substr(3));
    }
    // The first bag item of the template the player carries.
    std::string bagItem(const std::string& player, const std::string& templateId) {
        for (const std::string& id : character(player).bag) {
            if (auto item = world->item(id); item && item->templateId == templateId) return id;
        }
        // An empty id means that the player carries no such item; the tests compare against "" to
        // show that a bag holds none.
        return {};
    }
    // Moves only the clock, and the steps add up within a test. No tick is needed: the next call
    // finds the war in the phase that belongs to the new time.
    void advanceSeconds(int64_t seconds) { realMs += seconds * 1000; }

    std::unique_ptr<GameRole> game;
};

// A table of single requests, each on a fresh world and most without any preparation. Where a step
// must come first, the case carries it in its last member.
TEST_F(GuildWarRoleTest, EveryWarEntryAnswersTheCodeOfTheSendersRightsAndTheWarsState) {
    // A failed ASSERT leaves just this lambda, not the test, so the case that asked for the step
    // still runs and reports its own code as well.
    const auto rejectTheDeclaration = [](GuildWarRoleTest& t) {
        ASSERT_EQ(t.code("acceptRejectWarData", kChallenged, std::string(kAsh) + "R"), "0");
    };
    const auto acceptTheDeclaration = [](GuildWarRoleTest& t) {
        ASSERT_EQ(t.code("acceptRejectWarData", kChallenged, std::string(kAsh) + "A"), "0");
    };
    const auto forfeitTheWar = [](GuildWarRoleTest& t) {
        ASSERT_EQ(t.code("forfeitWarData", kOwner, kGate), "0");
    };
    // The rejection has to come first: while the declared war stands, the answer would be "2" for
    // the occupied guild and the empty purse would not be reached.
    const auto broke = [rejectTheDeclaration](GuildWarRoleTest& t) {
        rejectTheDeclaration(t);
        // The world takes realm and character apart, hence the realm as a literal and the id
        // without its first three characters.
        t.world->changeItems("SG1", std::string(kOaksAdmin).substr(3),
                             [](standin::World::ItemStock& s) { s.character.gold = 10; });
    };
    // The payload is a string because it is joined from ids, while the other texts are literals.
    // An empty function in the last member means that the seeded world is used as it stands.
    struct Case {
        const char* what;
        const char* entry;
        const char* sender;
        std::string payload;
        const char* code;
        std::function<void(GuildWarRoleTest&)> before;
    };
    // Strings and not literals, since two character pointers cannot be joined with a plus sign.
    const std::string gate = kGate, oaks = kOaks, ash = kAsh;
    // Several cases also fix the order of the checks. The Wardens are at war, yet a plain member
    // gets "1", the own guild "3" and an unknown target "9"; the "2" for a guild at war comes
    // after all of these. The codes belong to their entry: "1" is a missing right when declaring
    // but a won fight when attacking.
    const std::vector<Case> cases = {
        // Declaring: the owner or an admin of the first guild, on another free guild.
        {"a plain member", "declareWarData", kMember, gate + kAsh, "1", {}},
        {"an outsider naming a guild", "declareWarData", kOutsider, gate + kAsh, "1", {}},
        {"the page's blank right", "declareWarData", kMember, gate + kMarket, "1", {}},
        {"on one's own guild", "declareWarData", kOwner, gate + kGate, "3", {}},
        {"an unknown target", "declareWarData", kOwner, gate + "SG199999", "9", {}},
        {"half a payload", "declareWarData", kOwner, gate, "9", {}},
        {"both at war", "declareWarData", kOwner, gate + kAsh, "2", {}},
        {"the target in a declared war", "declareWarData", kOaksAdmin, oaks + kAsh, "2", {}},
        {"free again after the rejection", "declareWarData", kOaksAdmin, oaks + kAsh, "0",
         rejectTheDeclaration},
        {"too little gold", "declareWarData", kOaksAdmin, oaks + kAsh, "4", broke},
        // Answering: the challenged guild's owner or admins, while the declaration waits.
        {"the challenged admin accepts", "acceptRejectWarData", kChallenged, ash + "A", "0", {}},
        {"the challenged admin rejects", "acceptRejectWarData", kChallenged, ash + "R", "0", {}},
        {"the challenger's admin on the challenged guild",
         "acceptRejectWarData",
         kOaksAdmin,
         ash + "A",
         "1",
         {}},
        {"the challenger's own guild has nothing to answer",
         "acceptRejectWarData",
         kOaksAdmin,
         oaks + "A",
         "2",
         {}},
        {"a war already at war", "acceptRejectWarData", kOwner, gate + "A", "2", {}},
        {"answered already", "acceptRejectWarData", kChallenged, ash + "R", "2", acceptTheDeclaration},
        {"a plain member", "acceptRejectWarData", kMember, gate + "A", "1", {}},
        {"another letter", "acceptRejectWarData", kChallenged, ash + "Q", "9", {}},
        // Forfeiting: the owner or an admin of a guild at war.
        {"the owner", "forfeitWarData", kOwner, gate, "0", {}},
        {"the admin", "forfeitWarData", kAdmin, gate, "0", {}},
        {"a plain member", "forfeitWarData", kMember, gate, "1", {}},
        {"another guild's war", "forfeitWarData", kOwner, kEmber, "1", {}},
        {"a declared war", "forfeitWarData", kChallenged, ash, "2", {}},
        {"a war in preparation", "forfeitWarData", kMarketOwner, kMarket, "2", {}},
        {"a war already given up", "forfeitWarData", kAdmin, gate, "2", forfeitTheWar},
        // Attacks on war fighters: a fighter of the other side only.
        {"a fighter who can be killed", "attackPlayerData", kOwner, kFenwick, "1", {}},
        {"a plain member fights too", "stealPlayerData", kMember, kFenwick, "1", {}},
        {"a fighter too strong", "attackPlayerData", kOwner, kOswin, "8", {}},
        {"a fighter lying dead", "attackPlayerData", kOwner, kBrielle, "9", {}},
        {"an outsider", "attackPlayerData", kOutsider, kFenwick, "B", {}},
        {"a fighter of another guild's war", "attackPlayerData", kChallenged, kFenwick, "B", {}},
        {"one's own side", "attackPlayerData", kOwner, kMember, "B", {}},
        {"the war given up", "attackPlayerData", kOwner, kFenwick, "A", forfeitTheWar},
        {"a guild's player not at war is no opponent", "attackPlayerData", kOaksAdmin, kHesper, "A", {}},
        // Revivals: a dead fighter of the other side, for a crystal.
        {"with a crystal", "reviveOpponentData", kMember, kBrielle, "0", {}},
        {"without a crystal", "reviveOpponentData", kAdmin, kBrielle, "2", {}},
        {"not dead", "reviveOpponentData", kMember, kFenwick, "1", {}},
        {"by an outsider", "reviveOpponentData", kOutsider, kBrielle, "3", {}},
        {"one's own side", "reviveOpponentData", kOwner, kMember, "3", {}},
        {"a war not at war", "reviveOpponentData", kOaksAdmin, kChallenged, "4", {}},
        // War items: a crystal or a dragon ball heals while at war.
        {"a crystal at war", "useItemData", kMember, kCrystal, "0", {}},
        {"a dragon ball at war", "useItemData", kMember, kDragonBall, "0", {}},
        {"a crystal once the war is over", "useItemData", kMember, kCrystal, "4", forfeitTheWar},
        {"another player's crystal", "useItemData", kAdmin, kCrystal, "1", {}},
        // Reads of what does not exist.
        {"an unknown war's count-down", "warCountDownData", kOwner, "W999999999", "1", {}},
        {"an unknown war's summary", "warSummaryData", kOwner, "W999999999", "1", {}},
        {"a side letter of another kind", "getWarPlayerData", kOwner, std::string(kWar) + "X", "1", {}},
        {"an unknown guild's history", "warHistoryData", kOwner, "SG199999", "1", {}},
        {"an unknown war's fighters", "getWarHistoryDetails", kOwner, "W999999999A", "1", {}},
        {"an unknown sender", "declareWarData", "SG10000000999", gate + kAsh, "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + ": " + c.what);
        // The accepted requests change wars, gold or items, so without a new world the outcome
        // would hang on the order of the table.
        reset();
        if (c.before) c.before(*this);
        EXPECT_EQ(code(c.entry, c.sender, c.payload), c.code);
    }
}

// Reads the same wars from different seats. The status, war id, opponent and attacker flag
// describe the guild on the page; the two rights describe the viewer.
TEST_F(GuildWarRoleTest, ThePageShowsEachGuildsWarAndTheViewersRightsInIt) {
    struct Case {
        const char* viewer;
        const char* guild;
        const char* warStatus;
        const char* warId;
        const char* opponent;
        const char* attacker;
        const char* mayAccept;
        const char* mayDeclare;
    };
    // The attacker flag follows the guild shown: Ash Pact's admin sees "Y" on Silver Oaks, who
    // declared the war. The right to declare does not follow the war's state: Silver Oaks' admin
    // reads "Y" on Ash Pact although declaring there answers "2" while the war stands.
    const std::vector<Case> cases = {
        {kOwner, kGate, "W", kWar, "Ember Circle", "Y", "N", "N"},
        {kOutsider, kEmber, "W", kWar, "The Wardens of the Silver Gate", "N", "N", "N"},
        {kChallenged, kAsh, "D", kDeclared, "Silver Oaks", "N", "Y", "N"},
        {kOaksAdmin, kAsh, "D", kDeclared, "Silver Oaks", "N", "N", "Y"},
        {kChallenged, kOaks, "D", kDeclared, "Ash Pact", "Y", "N", "Y"},
        // A plain member of another guild: a blank right (the declaration is refused all the same).
        {kMember, kAsh, "D", kDeclared, "Silver Oaks", "N", "N", ""},
        {kMarketOwner, kHarbour, "P", kPreparing, "Night Market", "N", "N", "Y"},
        {kHarbourOwner, kMarket, "P", kPreparing, "Harbour Watch", "Y", "N", "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " on " + c.guild);
        const FieldMap page = call("guildPageInfoData", c.viewer, c.guild);
        EXPECT_EQ(page.textOr("respond"), "0");
        EXPECT_EQ(page.textOr("warStatus"), c.warStatus);
        EXPECT_EQ(page.textOr("warID"), c.warId);
        EXPECT_EQ(WireText::trimmed(page.textOr("opponentGuildname")), c.opponent);
        EXPECT_EQ(page.textOr("isGuildAttacker"), c.attacker);
        EXPECT_EQ(page.textOr("playerAllowToAccept"), c.mayAccept);
        // Trimmed because the blank right arrives as padding, which is a third value beside "Y"
        // and "N".
        EXPECT_EQ(WireText::trimmed(page.textOr("playerAllowToDeclare")), c.mayDeclare);
    }
    // After the rejection both guilds stand free again.
    ASSERT_EQ(code("acceptRejectWarData", kChallenged, std::string(kAsh) + "R"), "0");
    const FieldMap free = call("guildPageInfoData", kOaksAdmin, kAsh);
    EXPECT_EQ(free.textOr("warStatus"), "N");
    // A free guild has no war id and the field comes back blank, so it is trimmed before the
    // comparison.
    EXPECT_EQ(WireText::trimmed(free.textOr("warID")), "");
    EXPECT_EQ(free.textOr("playerAllowToDeclare"), "Y");
}

// One clock runs through the whole test. It stands at 79999, then 80000, 81800 and at last 89000
// seconds, where the declaration, the preparation and the war on Ash Pact end in turn. Any change
// to one step shifts all the later ones.
TEST_F(GuildWarRoleTest, PhasesMoveOnTheClockAndTheCountDownsTellTheSecondsLeft) {
    // Declared, 80000 seconds left: decimal on the page, hex in the count-down.
    EXPECT_EQ(field("guildPageInfoData", kChallenged, kAsh, "countdownSeconds"), "00080000");
    FieldMap countDown = call("warCountDownData", kChallenged, kDeclared);
    EXPECT_EQ(countDown.textOr("warStatus"), "D");
    // 80000 in hex is 13880: 65536 + 3 * 4096 + 8 * 256 + 8 * 16. The page above gives the same
    // number in decimal digits, so a mixed-up base shows at once.
    EXPECT_EQ(countDown.textOr("countDownSeconds"), "00013880");
    EXPECT_EQ(countDown.textOr("warID"), kDeclared);

    // One second before the end the declaration still waits. Together with the next step this pins
    // the change to the exact second.
    advanceSeconds(79999);
    EXPECT_EQ(call("warCountDownData", kOwner, kDeclared).textOr("countDownSeconds"), "00000001");
    // Unanswered, the declaration is taken as accepted: 1800 seconds of preparation (0708 in hex).
    advanceSeconds(1);
    countDown = call("warCountDownData", kOwner, kDeclared);
    EXPECT_EQ(countDown.textOr("warStatus"), "P");
    EXPECT_EQ(countDown.textOr("countDownSeconds"), "00000708");
    // With the preparation begun there is nothing left to answer, so the challenged admin loses
    // the right to accept.
    EXPECT_EQ(field("guildPageInfoData", kChallenged, kAsh, "playerAllowToAccept"), "N");
    advanceSeconds(1800);
    EXPECT_EQ(field("guildPageInfoData", kChallenged, kAsh, "warStatus"), "W");
    // The war began at this very second, so the full 7200 seconds are left, 1C20 in hex.
    EXPECT_EQ(call("warCountDownData", kOwner, kDeclared).textOr("countDownSeconds"), WireText::hex(7200, 8));
    // The Wardens' war (5400 seconds left at the start) ended long ago, on kills: the attacker won.
    EXPECT_EQ(field("guildPageInfoData", kOwner, kGate, "warStatus"), "N");
    const FieldMap history = call("warHistoryData", kOwner, kGate);
    // A finished war is added behind the seeded ones. The id of the last row is checked first, so
    // that the letter read next surely belongs to this war.
    ASSERT_EQ(column(history, "numberofWar", "warID").back(), kWar);
    // The letter follows from the seeded tally of 4 kills for the attacker against 1 for the
    // defender.
    EXPECT_EQ(column(history, "numberofWar", "warStatus").back(), "A");
    // A finished war can still be asked for by its id: it answers "0" with phase "N" and no time
    // left, whereas an unknown id answers "1".
    countDown = call("warCountDownData", kOwner, kWar);
    EXPECT_EQ(countDown.textOr("respond"), "0");
    EXPECT_EQ(countDown.textOr("warStatus"), "N");
    EXPECT_EQ(countDown.textOr("countDownSeconds"), "00000000");
    // The war over, nobody holds the kills: on a draw the defender holds.
    advanceSeconds(7200);
    EXPECT_EQ(field("guildPageInfoData", kChallenged, kAsh, "warStatus"), "N");
    EXPECT_EQ(column(call("warHistoryData", kChallenged, kAsh), "numberofWar", "warStatus").back(), "M");
}

TEST_F(GuildWarRoleTest, TheShortClockAndTheZeroCountDownSwitches) {
    // The new length also holds for the phases already running: the war of the Wardens had 5400
    // seconds left and now has 10.
    world->wars().setPhaseSeconds(10, world->nowSeconds());
    EXPECT_EQ(call("warCountDownData", kOwner, kWar).textOr("countDownSeconds"), "0000000A");
    // The same ten seconds as above, here in decimal digits, where the count-down wrote 0A.
    EXPECT_EQ(field("guildPageInfoData", kOwner, kHarbour, "countdownSeconds"), "00000010");
    // One step ends two phases at once: the preparation at Harbour Watch turns into war, and the
    // Wardens' war is over.
    advanceSeconds(10);
    EXPECT_EQ(field("guildPageInfoData", kOwner, kHarbour, "warStatus"), "W");
    EXPECT_EQ(field("guildPageInfoData", kOwner, kGate, "warStatus"), "N");
    // Every count-down then answers 0 while the phase stands where it is.
    world->wars().setCountdownZero(true);
    // This war has just begun and has ten seconds to run, so the zero comes from the switch and
    // not from the clock. The phase must stay "W" all the same.
    const FieldMap countDown = call("warCountDownData", kOwner, kPreparing);
    EXPECT_EQ(countDown.textOr("warStatus"), "W");
    EXPECT_EQ(countDown.textOr("countDownSeconds"), "00000000");
    EXPECT_EQ(field("warSummaryData", kOwner, kPreparing, "countdownSeconds"), "00000000");
    EXPECT_EQ(field("guildPageInfoData", kOwner, kHarbour, "warStatus"), "W");
}

// Follows fights and a revival through both views of a war, the totals in the summary and the rows
// per fighter. The kills of one side have to match the deaths of the other throughout.
TEST_F(GuildWarRoleTest, KillsDeathsAndRevivalsLandOnTheWarsTally) {
    // Asks anew each time, so the values are those after the latest fight. The sender belongs to
    // neither side: reading a war needs no part in it.
    const auto summary = [&](const char* name) { return field("warSummaryData", kOutsider, kWar, name); };
    const auto details = [&](const char* side, const char* what) {
        return column(call("getWarHistoryDetails", kOutsider, std::string(kWar) + side), "numParticipant",
                      what);
    };
    EXPECT_EQ(summary("attackerKill"), "00004");
    EXPECT_EQ(summary("defenderKill"), "00001");
    EXPECT_EQ(summary("attackerGuildName"), "The Wardens of the Silver Gate");
    EXPECT_EQ(summary("opponentGuildName"), "Ember Circle");

    ASSERT_EQ(code("attackPlayerData", kOwner, kFenwick), "1");
    // Being too weak is not a mere refusal. The fight takes place and is lost, which gives Oswin a
    // kill and the admin a death.
    ASSERT_EQ(code("attackPlayerData", kAdmin, kOswin), "8");
    // The won fight raises the attacker's kills from 4 to 5, and the lost one the defender's from
    // 1 to 2. The rows below add up to the same totals: 4 + 0 + 1 kills against 2 + 1 + 2 deaths.
    EXPECT_EQ(summary("attackerKill"), "00005");
    EXPECT_EQ(summary("attackerDeath"), "00002");
    EXPECT_EQ(summary("defenderKill"), "00002");
    EXPECT_EQ(summary("defenderDeath"), "00005");
    EXPECT_EQ(details("A", "pCharName"), (std::vector<std::string>{"Aldric", "Maelis", "Tobin"}));
    EXPECT_EQ(details("A", "kill"), (std::vector<std::string>{"00004", "00000", "00001"}));
    EXPECT_EQ(details("A", "death"), (std::vector<std::string>{"00001", "00001", "00000"}));
    EXPECT_EQ(details("D", "pCharName"), (std::vector<std::string>{"Oswin", "Brielle", "Fenwick"}));
    EXPECT_EQ(details("D", "death"), (std::vector<std::string>{"00002", "00001", "00002"}));
    EXPECT_EQ(details("D", "kill"), (std::vector<std::string>{"00002", "00000", "00000"}));

    // Fenwick lies dead now; Tobin's last crystal brings him back, and he can be killed again.
    EXPECT_EQ(code("attackPlayerData", kOwner, kFenwick), "9");
    // Makes sure that the revival takes the last crystal; with two in the stack, the checks for
    // its disappearance would fail for another reason.
    ASSERT_EQ(world->item(kCrystal)->quantity, 1);
    ASSERT_EQ(code("reviveOpponentData", kMember, kFenwick), "0");
    // An item used up is removed altogether, from the world and from the bag, and does not stay
    // behind with quantity 0.
    EXPECT_FALSE(world->item(kCrystal));
    EXPECT_EQ(bagItem(kMember, "FF300"), "");
    EXPECT_EQ(code("reviveOpponentData", kMember, kBrielle), "2") << "no crystal left";
    EXPECT_EQ(code("attackPlayerData", kMember, kFenwick), "1");
    // The revival takes nothing back: the earlier kill of Fenwick still counts, and the new one
    // makes it 6.
    EXPECT_EQ(summary("attackerKill"), "00006");
    // The kills' gold: 2000 seeded, then two kills of 500.
    EXPECT_EQ(summary("attackerGold"), "0000003000");
}

// The order of use matters. The dragon ball has to leave some health missing, so that the crystal
// is still accepted, and the crystal has to fill up the rest for the refusals at the end.
TEST_F(GuildWarRoleTest, WarItemsHealAtWarAndFullHealthRefusesThem) {
    const std::string potion = bagItem(kMember, "FF201");
    ASSERT_FALSE(potion.empty());
    // Taken before the first item is used, as the mark that the health must rise above.
    const int64_t hurt = character(kMember).hp;
    ASSERT_LT(hurt, character(kMember).hpMax);
    const FieldMap used = call("useItemData", kMember, kDragonBall);
    EXPECT_EQ(used.textOr("respond"), "0");
    EXPECT_EQ(WireText::trimmed(used.textOr("quantity")), "3");
    EXPECT_GT(character(kMember).hp, hurt);
    EXPECT_EQ(code("useItemData", kMember, kCrystal), "0");
    EXPECT_FALSE(world->item(kCrystal)) << "the last crystal is spent";
    // The spent crystal gets the same "1" as another player's item. The player is at full health
    // by now, so ownership is checked before health.
    EXPECT_EQ(code("useItemData", kMember, kCrystal), "1");
    // At full health every healing item is refused and kept.
    ASSERT_EQ(character(kMember).hp, character(kMember).hpMax);
    EXPECT_EQ(code("useItemData", kMember, potion), "5");
    EXPECT_EQ(code("useItemData", kMember, kDragonBall), "5");
    // The count is the one reported after the first use, so the refused attempt took nothing from
    // the stack.
    EXPECT_EQ(world->item(kDragonBall)->quantity, 3);
    EXPECT_EQ(code("useItemData", kOwner, bagItem(kOwner, "FF201")), "5");
    EXPECT_EQ(bagItem(kAdmin, "FF201"), "") << "the admin carries no war items";
}

// Covers both directions: the attacker giving up is recorded as "N" and the defender giving up as
// "B". In the history "N" is an outcome, while on the guild page the same letter says that the
// guild has no war.
TEST_F(GuildWarRoleTest, AForfeitEndsTheWarForTheOtherSide) {
    ASSERT_EQ(code("forfeitWarData", kAdmin, kGate), "0");
    EXPECT_EQ(field("guildPageInfoData", kOwner, kGate, "warStatus"), "N");
    EXPECT_EQ(field("guildPageInfoData", kOwner, kEmber, "warStatus"), "N");
    const FieldMap history = call("warHistoryData", kOutsider, kEmber);
    EXPECT_EQ(column(history, "numberofWar", "warID").back(), kWar);
    EXPECT_EQ(column(history, "numberofWar", "warStatus").back(), "N") << "the attacker gave up";
    EXPECT_EQ(column(history, "numberofWar", "defenderGold").back(), "0000010500");
    // For a finished war the summary gives the letter of the outcome, here "N" for the attacker's
    // forfeit, not a phase.
    EXPECT_EQ(field("warSummaryData", kOwner, kWar, "warStatus"), "N");
    // The fighters of the finished war keep what they did.
    EXPECT_EQ(column(call("getWarHistoryDetails", kOwner, std::string(kWar) + "A"), "numParticipant", "kill"),
              (std::vector<std::string>{"00003", "00000", "00001"}));

    // A defender that gives up its war hands the attacker a "B".
    advanceSeconds(1500);
    ASSERT_EQ(field("guildPageInfoData", kHarbourOwner, kHarbour, "warStatus"), "W");
    ASSERT_EQ(code("forfeitWarData", kHarbourOwner, kHarbour), "0");
    // Read from the attacker's history although the defender gave up: the letter describes the war
    // and is not turned round for the guild that asks.
    EXPECT_EQ(column(call("warHistoryData", kOwner, kMarket), "numberofWar", "warStatus").back(), "B");
}

// Checks the seeded wars, where the rows of the different fields belong together by position: the
// third letter, opponent and kill count all describe the third war.
TEST_F(GuildWarRoleTest, TheHistoryHoldsEveryLetterWithEachSidesFighters) {
    const FieldMap history = call("warHistoryData", kMember, kGate);
    EXPECT_EQ(history.textOr("realmGuildID"), kGate);
    EXPECT_EQ(history.textOr("realPlayerID"), kMember);
    EXPECT_EQ(column(history, "numberofWar", "warStatus"),
              (std::vector<std::string>{"A", "N", "M", "B", "X"}));
    // Despite its name, the field holds the war's defender. In the second, fourth and fifth war
    // the Wardens defended, so their own name stands in their own history.
    EXPECT_EQ(column(history, "numberofWar", "opponentGuildName"),
              (std::vector<std::string>{"Silver Oaks", "The Wardens of the Silver Gate", "Ash Pact",
                                        "The Wardens of the Silver Gate", "The Wardens of the Silver Gate"}));
    EXPECT_EQ(column(history, "numberofWar", "attackerKill"),
              (std::vector<std::string>{"00013", "00002", "00003", "00001", "00012"}));
    EXPECT_EQ(column(history, "numberofWar", "attackerGold").back(), "0001000000");
    // The side letter behind the war id selects the defenders, and the reply names their guild,
    // not the sender's.
    const FieldMap defenders = call("getWarHistoryDetails", kMember, "W000000011D");
    EXPECT_EQ(defenders.textOr("realmGuildID"), kOaks);
    EXPECT_EQ(column(defenders, "numParticipant", "pCharName"),
              (std::vector<std::string>{"Garrick", "Brannoc", "Elowen"}));
    EXPECT_EQ(column(defenders, "numParticipant", "realmPlayerID").front(), kOaksOwner);
    // 6 + 5 + 2 deaths make 13, the attacker's kills in the first row of the history.
    EXPECT_EQ(column(defenders, "numParticipant", "death"),
              (std::vector<std::string>{"00006", "00005", "00002"}));
    EXPECT_EQ(field("warSummaryData", kMember, "W000000014", "warStatus"), "B");
    // Another guild's history holds its own wars only.
    EXPECT_EQ(column(call("warHistoryData", kMember, kHarbour), "numberofWar", "warID"),
              (std::vector<std::string>{"W000000015"}));
    EXPECT_TRUE(column(call("warHistoryData", kMember, kMarket), "numberofWar", "warStatus") ==
                (std::vector<std::string>{"N"}));
}

// Checks the roster shown before a fight. The columns are compared in one fixed order, so position
// ties a level, class and pack to its player.
TEST_F(GuildWarRoleTest, EachSidesFightersCarryLevelClassAndProPack) {
    const FieldMap defenders = call("getWarPlayerData", kOwner, std::string(kWar) + "D");
    EXPECT_EQ(defenders.textOr("realmGuildID"), kEmber);
    EXPECT_EQ(defenders.textOr("warID"), kWar);
    EXPECT_EQ(column(defenders, "numParticipant", "realmPlayerID"),
              (std::vector<std::string>{kOswin, kBrielle, kFenwick}));
    // Levels are padded with zeros to three digits, hence "045" for level 45.
    EXPECT_EQ(column(defenders, "numParticipant", "level"), (std::vector<std::string>{"102", "045", "099"}));
    EXPECT_EQ(column(defenders, "numParticipant", "classType"), (std::vector<std::string>{"W", "D", "R"}));
    EXPECT_EQ(column(defenders, "numParticipant", "proPackIndicator"),
              (std::vector<std::string>{"Y", "N", "N"}));
    const FieldMap attackers = call("getWarPlayerData", kOswin, std::string(kWar) + "A");
    EXPECT_EQ(attackers.textOr("respond"), "1") << "a roster player signs in nowhere";
    // The sender takes no part in the war and still gets the list; what matters is that the sender
    // has a character.
    const FieldMap ours = call("getWarPlayerData", kOutsider, std::string(kWar) + "A");
    EXPECT_EQ(column(ours, "numParticipant", "pCharName"),
              (std::vector<std::string>{"Aldric", "Maelis", "Tobin"}));
    EXPECT_EQ(column(ours, "numParticipant", "level"), (std::vector<std::string>{"016", "013", "009"}));
}

TEST_F(GuildWarRoleTest, TheSeedIsRefusedWhenAWarCannotStand) {
    // Wraps the war objects in the list of running wars and gives back whether the seed was taken.
    // The reason for a refusal is not compared, only that there is one.
    const auto load = [&](const std::string& current) {
        std::string reason;
        return world->wars().load(R"({"current": [)" + current + "]}", 0, reason);
    };
    // The accepted seed comes first as the pattern: the refused ones below depart from it in one
    // respect each, so a refusal can be put down to that.
    EXPECT_TRUE(
        load(R"({"id": "W000000001", "attacker": "SG100201", "defender": "SG100202", "phase": "P"})"));
    // In order: an id that is too short, a defender that does not exist, a guild against itself, a
    // running war in phase "N", one guild in two wars at once, and a war without defender and
    // phase. The fifth text holds two objects, since each of its wars could stand alone.
    for (const std::string& bad : {
             std::string(R"({"id": "W1", "attacker": "SG100201", "defender": "SG100202", "phase": "P"})"),
             std::string(
                 R"({"id": "W000000001", "attacker": "SG100201", "defender": "SG199999", "phase": "P"})"),
             std::string(
                 R"({"id": "W000000001", "attacker": "SG100201", "defender": "SG100201", "phase": "P"})"),
             std::string(
                 R"({"id": "W000000001", "attacker": "SG100201", "defender": "SG100202", "phase": "N"})"),
             std::string(
                 R"({"id": "W000000001", "attacker": "SG100201", "defender": "SG100202", "phase": "W"},)"
                 R"({"id": "W000000002", "attacker": "SG100203", "defender": "SG100202", "phase": "D"})"),
             std::string(R"({"id": "W000000001", "attacker": "SG100201"})"),
         }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(load(bad));
    }
}

// Over the wire: every war entry is signed by its sender's key ("001" is taken on the apply
// alone), and the test switches reach each of them by name.
TEST_F(GuildWarRoleTest, WarFramesAreSignedByTheirSenderAndTheSwitchesReachEveryWarEntry) {
    ManualMainLoop loop;
    standin::StandinServer server;
    server.setLogSink([](const std::string&) {});
    ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
    game->install(server);
    // Supplies the key that belongs to the sender named in the frame. It is set before the start,
    // so that the first request already meets it.
    server.setKeyLookup([this](const std::string& realm, const std::string& pChar) {
        return world->accounts().keyFor(realm, pChar);
    });
    // Port 0 lets the system choose a free port, and the chosen one is returned for the client.
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    // Own signs with the sender's key and Other with the outsider's. Fixed keeps the sender's key
    // but replaces the frame's hash argument, so that a refusal there is due to the argument
    // alone.
    enum class Sign { Own, Other, Fixed };
    const auto post = [&](const char* entry, const std::string& sender, const std::string& payload,
                          Sign sign) {
        RequestFrame f;
        f.commandId = DataConfigEntry::read(init, entry).commandId();
        f.realmId = sender.substr(0, 3);
        f.pCharId = sender.substr(3);
        // The key is looked up in realm SG1 whatever the sender's realm, so senders passed to this
        // helper have to come from SG1.
        f.hashKey =
            world->accounts().keyFor("SG1", std::string(sign == Sign::Other ? kOutsider : sender).substr(3));
        f.payload = payload;
        if (sign == Sign::Fixed) f.hashArgument = std::string();
        httplib::Client client("127.0.0.1", port);
        // Limits the wait for an entry that does not answer, so the test goes on after five
        // seconds at most.
        client.set_read_timeout(5, 0);
        auto res =
            client.Post(DataConfigEntry::read(init, entry).requestLink().c_str(), f.build(), "text/plain");
        // A failed connection, another status and an empty body all become the same text, which
        // cannot be confused with a code.
        if (!res || res->status != 200 || res->body.empty()) return std::string("no reply");
        return DataConfigEntry::read(init, entry).parse(res->body).textOr("respond");
    };
    // Another's key or the fixed hash cannot forfeit the Wardens' war in the owner's name.
    EXPECT_NE(post("forfeitWarData", kOwner, kGate, Sign::Other), "0");
    EXPECT_NE(post("forfeitWarData", kOwner, kGate, Sign::Fixed), "0");
    EXPECT_NE(post("acceptRejectWarData", kChallenged, std::string(kAsh) + "A", Sign::Fixed), "0");
    // The checks above would also pass on "no reply", so the page is read to show that the war
    // goes on.
    EXPECT_EQ(field("guildPageInfoData", kOwner, kGate, "warStatus"), "W");
    // The counterpart to the refusals: the same request with the sender's own signature is
    // accepted, so the entry, payload and rights were in order before.
    EXPECT_EQ(post("acceptRejectWarData", kChallenged, std::string(kAsh) + "A", Sign::Own), "0");

    for (const char* entry :
         {"declareWarData", "acceptRejectWarData", "warCountDownData", "warSummaryData", "getWarPlayerData",
          "reviveOpponentData", "forfeitWarData", "warHistoryData", "getWarHistoryDetails"}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(server.forceFromOption(std::string(entry) + "=7"));
        EXPECT_TRUE(server.delayFromOption(std::string(entry) + "=10"));
        server.makeDead(entry);
        // Takes the override away again, so that the loop leaves no entry silenced for the
        // requests that follow.
        server.clearOverride(entry);
    }
    EXPECT_TRUE(server.forceFromOption("forfeitWarData=7"));
    // The owner's forfeit is properly signed and would answer "0"; the "7" shows that the forced
    // code reaches the wire.
    EXPECT_EQ(post("forfeitWarData", kOwner, kGate, Sign::Own), "7");
    server.makeDead("warCountDownData");
    EXPECT_EQ(post("warCountDownData", kOwner, kWar, Sign::Own), "no reply");
    server.stop();
}
