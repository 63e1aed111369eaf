// The stand-in's monster fights through the game role's engage and the combat role's handlers: the
// combat servers handed out in turn, the status document as the client reads it, the message cursor
// of each fighter, the checks of every action (cool-downs, power, energy, items, membership), and
// how a fight ends (won with rewards, lost to death, left by running) and changes the world.
#include "CombatFixture.h"
#include "model/combat/CombatHost.h"

using standin::CombatRole;
using standin::FightAction;
using standin::FightTable;

namespace {

// An id is a three-character realm followed by a ten-character player id. The engage, poll and act
// helpers take it whole, while world->character takes the two halves, so this one is looked up as
// "SG1" and "0000000031".
const std::string ROWAN = "SG10000000031";    // level 8 warrior with fight items
const std::string BRANNOC = "SG10000000005";

}  // namespace

using CombatRoleTest = CombatFixture;

TEST_F(CombatRoleTest, EngageOpensTheFightOnTheCombatServersInTurnAndSpendsItsEnergy) {
    // The energy has to be read before engaging, because engaging is what takes the monster's cost
    // away and the check below compares against this figure.
    const int64_t energyBefore = world->character("SG1", "0000000031")->energy;
    const std::string combatId = offerOf(ROWAN, "MO001");
    const FieldMap first = engage(ROWAN, combatId);
    EXPECT_EQ(standin::WireText::trimmed(first.textOr("respond")), "0");
    const std::string host = standin::WireText::trimmed(first.textOr("serverIP"));
    EXPECT_EQ(host, "127.0.0.1:47901");
    EXPECT_TRUE(CombatHost::isHostAndPort(host));
    // The character is looked up after the engage so that both of its effects show: the energy
    // paid and the "S" status, which the later tests expect to be empty again once a fight is over
    // or left.
    const auto rowan = world->character("SG1", "0000000031");
    EXPECT_EQ(rowan->energy, energyBefore - world->monsters().find("MO001")->energyCost);
    EXPECT_EQ(rowan->combatStatus, "S");
    // The next fight goes to the other server; an offer engaged once is gone.
    EXPECT_EQ(standin::WireText::trimmed(engage(BRANNOC, offerOf(BRANNOC, "MO002")).textOr("serverIP")),
              "127.0.0.1:47902");
    // The offer is used up by the first engage even though its fight is still running, so the same
    // id now answers "3" and opens no second fight.
    EXPECT_EQ(standin::WireText::trimmed(engage(ROWAN, combatId).textOr("respond")), "3");
}

TEST_F(CombatRoleTest, EachPollHandsOutOnlyTheMessagesItsFighterHasNotSeen) {
    const std::string combatId = offerOf(ROWAN, "MO004");
    engage(ROWAN, combatId);
    // This poll moves Rowan's cursor past the opening messages. The next one, with no time passed
    // and no action between, must therefore come back empty.
    const Reply first = poll(ROWAN, ROWAN, combatId);
    ASSERT_EQ(first.code, "0");
    ASSERT_TRUE(first.doc.ok());
    EXPECT_EQ(first.doc.status(), "1");
    EXPECT_EQ(first.doc.timeLeft(), "300");
    ASSERT_TRUE(first.doc.monster());
    EXPECT_EQ(first.doc.monster()->dID, "MO004");
    EXPECT_EQ(first.doc.monster()->lvl, "7");
    EXPECT_EQ(first.doc.monster()->maxHp, "1450");
    // The size is asserted rather than expected because the lines below index the first player,
    // which would be undefined on an empty list.
    ASSERT_EQ(first.doc.players().size(), 1u);
    EXPECT_EQ(first.doc.players()[0].pID, ROWAN);
    EXPECT_EQ(first.doc.players()[0].name, "Rowan");
    EXPECT_EQ(first.doc.players()[0].className, "W");
    EXPECT_FALSE(first.doc.messages().empty());
    EXPECT_TRUE(poll(ROWAN, ROWAN, combatId).doc.messages().empty()) << "nothing new yet";
    // The monster's round, then the player's blow: the action's reply shows it without using it up.
    wait(FightTable::ROUND_MS);
    const Reply attack = act(ROWAN, ROWAN, combatId, FightAction::Physical);
    EXPECT_EQ(attack.code, "0");
    // Two messages are due here: the monster's from the round that passed, then the player's from
    // the blow. The action's reply already showed both, so finding them again proves that only a
    // poll moves the cursor.
    const Reply next = poll(ROWAN, ROWAN, combatId);
    ASSERT_EQ(next.doc.messages().size(), attack.doc.messages().size());
    ASSERT_EQ(next.doc.messages().size(), 2u);
    EXPECT_EQ(next.doc.messages()[0].src, "M");
    EXPECT_EQ(next.doc.messages()[1].src, "P");
    EXPECT_EQ(next.doc.messages()[1].sty, "PHY");
    // One ROUND_MS is the only wait in this test, so 297 is the opening 300 less that round. A
    // change to the round length has to be matched here.
    EXPECT_EQ(next.doc.timeLeft(), "297");
}

TEST_F(CombatRoleTest, ActionsAreRefusedInsideTheirCoolDownsAndAimedPowersOutsideZeroTo150) {
    const std::string combatId = offerOf(ROWAN, "MO004");
    engage(ROWAN, combatId);
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Physical).code, "0");
    // The second blow follows with no wait and is refused, while the magic attack at the same
    // moment passes, so the cool-downs are kept per kind and not per fighter.
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Physical).code, CombatRole::COOLING_DOWN);
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Magic).code, "0") << "each kind cools down on its own";
    // Waiting exactly the cool-down is enough, which fixes the boundary: the action is allowed
    // again at that moment, not one step after it.
    wait(FightTable::coolDownMs(FightAction::Physical));
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Physical).code, "0");
    struct Case {
        const char* power;
        const char* code;
    };
    // An aimed action carries a target of thirteen characters with the power as text straight
    // behind it, so thirteen zeros followed by "72.5" would read as power 72.5.
    const std::string target(13, '0');
    // Both ends of the range are allowed: 150 passes and 150.01 does not. "nan" needs its own case
    // because it compares false with both limits, and "12abc" shows that the whole text must be a
    // number, not just its start.
    for (const Case& c : {Case{"150", "0"}, Case{"72.56894049346879", "0"}, Case{"0", "0"}, Case{"150.01", "5"},
                          Case{"-1", "5"}, Case{"nan", "5"}, Case{"inf", "5"}, Case{"12abc", "5"}}) {
        SCOPED_TRACE(c.power);
        // An accepted special starts a cool-down, so each case waits first. Otherwise a bad power
        // could be answered with the cool-down code instead of the one under test.
        wait(FightTable::coolDownMs(FightAction::Special));
        EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Special, target + c.power).code, c.code);
    }
}

TEST_F(CombatRoleTest, SpecialsNeedTheirEnergyUntilACrystalGivesSomeBack) {
    const std::string combatId = offerOf(ROWAN, "MO004");
    const int64_t cost = world->monsters().find("MO004")->energyCost;
    // The fight starts with energy for one special.
    world->changeItems("SG1", "0000000031", [&](standin::World::ItemStock& s) {
        // Engaging takes cost away, which leaves SPECIAL_ENERGY + 1. The first special then leaves
        // 1, too little for a second.
        s.character.energy = cost + FightTable::SPECIAL_ENERGY + 1;
    });
    engage(ROWAN, combatId);
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Special).code, "0");
    // With the cool-down over, the refusal that follows can only come from the missing energy.
    wait(FightTable::coolDownMs(FightAction::Special));
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Special).code, CombatRole::NOT_ENOUGH);
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Item, "FF300").code, "0");
    // No wait is needed between the refused special and this one: a refusal starts no cool-down,
    // and the item used in between cools down separately.
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Special).code, "0");
    // A use takes one piece from the bag, so 39 rests on a seeded stock of 40.
    EXPECT_EQ(bagCount(ROWAN, "FF300"), 39);
}

TEST_F(CombatRoleTest, FightItemsAreTakenFromTheBagAndRunOut) {
    const std::string combatId = offerOf(ROWAN, "MO004");
    engage(ROWAN, combatId);
    // The loop below uses the item exactly twice, so the seeded stock must be two before the rest
    // of the test means anything.
    ASSERT_EQ(bagCount(ROWAN, "FF301"), 2);
    for (int i = 0; i < 2; ++i) {
        const Reply used = act(ROWAN, ROWAN, combatId, FightAction::Item, "FF301");
        EXPECT_EQ(used.code, "0");
        bool mine = false;
        // No poll was made, so the reply can also hold the fight's earlier messages. The item's
        // own message is therefore searched for by type, player, success and item id instead of by
        // position.
        for (const CombatMessage& m : used.doc.messages()) {
            mine |= m.type == "10" && m.pID == ROWAN && m.success == "1" && m.item == "FF301";
        }
        EXPECT_TRUE(mine);
        // The wait also runs after the last use. Without it the third attempt would meet the
        // cool-down before it could show that the stock is empty.
        wait(FightTable::coolDownMs(FightAction::Item));
    }
    EXPECT_EQ(bagCount(ROWAN, "FF301"), 0);
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Item, "FF301").code, CombatRole::NOT_ENOUGH);
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Item, "OR501").code, CombatRole::BAD_INPUT);
    // The two refusals just before used no cool-down, so this item is accepted at once.
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Item, "FF201").code, "0");
    EXPECT_EQ(bagCount(ROWAN, "FF201"), 4);
}

TEST_F(CombatRoleTest, OnlyTheFightersOfAFightReachIt) {
    const std::string combatId = offerOf(ROWAN, "MO004");
    engage(ROWAN, combatId);
    // Brannoc names the right leader and the right fight, so it is his own identity as the
    // requester that gets him refused.
    EXPECT_EQ(poll(BRANNOC, ROWAN, combatId).code, CombatRole::NOT_IN_FIGHT);
    EXPECT_EQ(act(BRANNOC, ROWAN, combatId, FightAction::Physical).code, CombatRole::NOT_IN_FIGHT);
    EXPECT_EQ(poll(ROWAN, ROWAN, "7999999999").code, CombatRole::NOT_IN_FIGHT);
    // One extra character behind a valid id must not match, so the id is compared as a whole and
    // not by its leading digits.
    EXPECT_EQ(poll(ROWAN, ROWAN, combatId + "x").code, CombatRole::NOT_IN_FIGHT);
    // Rowan is in the fight and passes the membership check. His target of five characters is
    // shorter than the thirteen needed, so the answer is bad input.
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Physical, "short").code, CombatRole::BAD_INPUT);
}

TEST_F(CombatRoleTest, AWonFightEndsWithRewardsThatTheWorldKeeps) {
    // The dereference makes a copy, so the figures from before the fight stay put while the
    // world's character is changed by the reward.
    const auto before = *world->character("SG1", "0000000031");
    const std::string combatId = offerOf(ROWAN, "MO001");
    engage(ROWAN, combatId);
    Reply last;
    // The limit of twenty blows turns a fight that never ends into a failed assertion below
    // instead of an endless loop.
    for (int i = 0; i < 20; ++i) {
        act(ROWAN, ROWAN, combatId, FightAction::Physical);
        wait(FightTable::coolDownMs(FightAction::Physical));
        last = poll(ROWAN, ROWAN, combatId);
        if (last.doc.status() == "0") break;
    }
    ASSERT_EQ(last.doc.status(), "0");
    // This points into the messages of last, so last must not be assigned again until the reward
    // has been read. Only the final poll is searched, which means the kill, the reward and the end
    // have to arrive together with status "0".
    const CombatMessage* reward = nullptr;
    bool slain = false, ended = false;
    for (const CombatMessage& m : last.doc.messages()) {
        slain |= m.type == "8" && m.pID == ROWAN;
        ended |= m.type == "1" && m.value == "Combat Ended";
        if (m.type == "4" && m.pID == ROWAN) reward = &m;
    }
    EXPECT_TRUE(slain);
    EXPECT_TRUE(ended);
    ASSERT_TRUE(reward);
    ASSERT_TRUE(last.doc.hasSummary());
    ASSERT_EQ(last.doc.summary().size(), 1u);
    EXPECT_EQ(last.doc.summary()[0].textOr("pID"), ROWAN);
    EXPECT_EQ(last.doc.summary()[0].textOr("dI"), "120");
    const auto after = *world->character("SG1", "0000000031");
    EXPECT_EQ(after.gold, before.gold + std::stoll(reward->gold));
    EXPECT_GT(std::stoll(reward->xp), 0);
    // The plain sum holds only while the reward stays below the required experience; crossing it
    // is tested separately at the end.
    EXPECT_EQ(after.xp, before.xp + std::stoll(reward->xp)) << "no level gained at this reward";
    EXPECT_EQ(after.combatStatus, "");
    // The game role is asked as well, to show that the reward reached the world both roles work on
    // and not just the fight's own record.
    const FieldMap home = wire("homeData", game->homeData(request("homeData", ROWAN)));
    EXPECT_EQ(standin::WireText::trimmed(home.textOr("gold")), std::to_string(after.gold));
    EXPECT_EQ(standin::WireText::trimmed(home.textOr("combatStatus")), "");
    // A fighter who won is still a member of the finished fight and is told that it is over,
    // whereas one who ran away is told that he is not in it.
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Physical).code, CombatRole::FIGHT_OVER);
}

TEST_F(CombatRoleTest, AFighterWhoFallsLiesInSpiritModeAndTheFightEndsLost) {
    const std::string combatId = offerOf(ROWAN, "MO006");
    engage(ROWAN, combatId);
    Reply last;
    bool fallen = false;
    // Rowan never acts here, so only the monster's rounds decide the fight. The limit of 200
    // rounds keeps a monster that cannot win from looping forever.
    for (int i = 0; i < 200 && last.doc.status() != "0"; ++i) {
        wait(FightTable::ROUND_MS);
        last = poll(ROWAN, ROWAN, combatId);
        // The flag is gathered over the polls because a message is handed out once and could
        // arrive before the poll that reports status "0".
        fallen |= has(last.doc, "7");
    }
    ASSERT_EQ(last.doc.status(), "0");
    EXPECT_TRUE(fallen);
    const auto rowan = world->character("SG1", "0000000031");
    EXPECT_TRUE(rowan->dead);
    EXPECT_EQ(rowan->killedByName, "Cinder Imp");
    EXPECT_EQ(rowan->combatStatus, "");
    // The fight's record can still be looked up after its end, and it says that the fight was not
    // won.
    EXPECT_EQ(world->fights().fight(ROWAN, combatId)->won, false);
}

TEST_F(CombatRoleTest, ASuccessfulRunLeavesTheFightAndFreesThePlayer) {
    const std::string combatId = offerOf(ROWAN, "MO004");
    engage(ROWAN, combatId);
    Reply ran;
    for (int i = 0; i < 20; ++i) {
        ran = act(ROWAN, ROWAN, combatId, FightAction::Run);
        // A failed attempt to run is still an accepted action with code "0"; only the status tells
        // whether the player got away, so the loop goes on until it turns "0".
        ASSERT_EQ(ran.code, "0");
        if (ran.doc.status() == "0") break;
        wait(FightTable::coolDownMs(FightAction::Run));
    }
    ASSERT_EQ(ran.doc.status(), "0");
    bool away = false;
    for (const CombatMessage& m : ran.doc.messages()) away |= m.type == "6" && m.success == "1";
    EXPECT_TRUE(away);
    EXPECT_EQ(world->character("SG1", "0000000031")->combatStatus, "");
    EXPECT_EQ(act(ROWAN, ROWAN, combatId, FightAction::Physical).code, CombatRole::NOT_IN_FIGHT);
}

TEST_F(CombatRoleTest, TheSameSeedRepeatsAFightBlowForBlow) {
    // The same script of actions in three worlds: seeds 7, 7 and 8.
    auto script = [this](uint32_t seed) {
        // The clock, the world and the roles are all started afresh, so nothing but the seed can
        // make two runs differ. The world has to be made before the roles that work on it.
        realMs = 0;
        makeWorld(1.0, seed);
        makeRoles();
        const std::string combatId = offerOf(ROWAN, "MO004");
        engage(ROWAN, combatId);
        std::string transcript;
        for (int i = 0; i < 12; ++i) {
            // The replies are ignored on purpose: a blow refused for its cool-down is refused at
            // the same step in each run. Magic falls on steps 0, 3, 6 and 9.
            act(ROWAN, ROWAN, combatId, i % 3 == 0 ? FightAction::Magic : FightAction::Physical);
            wait(1300);
            // The raw payload is collected instead of the parsed document, so a difference in any
            // field, even one the parser does not expose, makes the transcripts unequal.
            transcript += combat->status(request("getCombatStatusData", ROWAN, ROWAN + combatId)).text.at("payLoad");
        }
        return transcript;
    };
    const std::string first = script(7);
    EXPECT_EQ(script(7), first);
    // A different seed must give another fight; without this check a transcript that ignored the
    // seed would pass as well.
    EXPECT_NE(script(8), first);
}

TEST_F(CombatRoleTest, ARewardThatCrossesTheRequiredExperienceGainsALevel) {
    // One point short of the requirement, any reward of at least one point gains the level, so the
    // test does not depend on the size of the rolled reward.
    world->changeItems("SG1", "0000000031", [](standin::World::ItemStock& s) { s.character.xp = s.character.requiredXp - 1; });
    const std::string combatId = offerOf(ROWAN, "MO001");
    engage(ROWAN, combatId);
    std::string levelUp;
    // The loop stops as soon as a reward message has filled levelUp. If none comes within twenty
    // blows the text stays empty and the check below fails.
    for (int i = 0; i < 20 && levelUp.empty(); ++i) {
        act(ROWAN, ROWAN, combatId, FightAction::Physical);
        wait(FightTable::coolDownMs(FightAction::Physical));
        const Reply r = poll(ROWAN, ROWAN, combatId);
        for (const CombatMessage& m : r.doc.messages()) {
            if (m.type == "4") levelUp = m.lvlUp;
        }
    }
    EXPECT_EQ(levelUp, "1");
    const auto rowan = world->character("SG1", "0000000031");
    // Rowan is seeded at level 8, so one gained level makes 9.
    EXPECT_EQ(rowan->level, 9);
    EXPECT_TRUE(rowan->justLevelledUp);
}
