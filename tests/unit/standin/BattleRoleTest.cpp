// The stand-in's player battles: the page lists the seeded opponents as the client reads them; an
// action answers the opponent's code after the attacker's own checks and moves gold, experience and
// level only for a win or a loss; a "1" leaves the opponent dead until a revival; the search by
// name finds opponents; the Druid's heal is for Druids.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "standin/GameRole.h"

using standin::GameRole;

namespace {

// An id is a three-character realm followed by the character's own number, so this one splits into
// "SG1" and "0000000005". The helpers below rely on that cut at position 3.
constexpr const char* kWarrior = "SG10000000005";
constexpr const char* kDruid = "SG10000000001";

// Each action builds a new GameRole over the same world, so whatever one call leaves for the next
// (energy, gold, a dead opponent) has to be kept in the world. The order of the calls within a
// test therefore matters.
class BattleRoleTest : public WorldFixture {
protected:
    // An unknown name gives an empty string. Passing that on to me() or change() throws, because
    // substr(3) is out of range on an empty text.
    std::string idOf(const std::string& name) { return world->playerIdByName(name).value_or(""); }
    // Returns a copy, so a snapshot taken before an action keeps its old values for comparison.
    // The player must exist, as the result is dereferenced unchecked.
    standin::Character me(const std::string& playerId) {
        return *world->character(playerId.substr(0, 3), playerId.substr(3));
    }
    void change(const std::string& playerId, const std::function<void(standin::Character&)>& edit) {
        world->changeItems(playerId.substr(0, 3), playerId.substr(3),
                           [&](standin::World::ItemStock& s) { edit(s.character); });
    }
    // The entry name picks the role method, and for the shared battleAction also the kind letter:
    // C for cast, T for steal, P for special. Every other name is treated as a plain attack, "A".
    FieldMap act(const char* entry, const std::string& payload, const std::string& player = kWarrior) {
        GameRole role(*world);
        auto r = request(entry, player, payload);
        if (std::string(entry) == "specialDruidAttackPlayerData") return wire(entry, role.druidSpecial(r));
        if (std::string(entry) == "reviveOpponentData") return wire(entry, role.reviveOpponent(r));
        const char* kind = std::string(entry) == "castPlayerData"            ? "C"
                           : std::string(entry) == "stealPlayerData"         ? "T"
                           : std::string(entry) == "specialAttackPlayerData" ? "P"
                                                                            : "A";
        return wire(entry, role.battleAction(r, kind));
    }
};

TEST_F(BattleRoleTest, PageListsAboutThirtyOpponentsThatNoAccountSignsInWith) {
    GameRole role(*world);
    const FieldMap page = wire("battlePageData", role.battlePage(request("battlePageData", kWarrior)));
    ASSERT_TRUE(page.list("numOfPlayer"));
    const auto& rows = *page.list("numOfPlayer");
    EXPECT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0].textOr("realmPlayerID"), "SG20000000001");
    EXPECT_EQ(rows[0].textOr("pCharName").substr(0, 5), "Vesna");
    EXPECT_EQ(rows[0].textOr("helmTempID"), "B3003");
    for (const FieldMap& row : rows) {
        EXPECT_FALSE(world->accounts().findByCharacter(row.textOr("realmPlayerID").substr(0, 3),
                                                       row.textOr("realmPlayerID").substr(3)))
            << row.textOr("realmPlayerID");
    }
    EXPECT_EQ(idOf("orrin"), "SG20000000002") << "the search by name finds opponents";
}

// The cases run one after another on the same world, so each compares the attacker with a snapshot
// taken just before its own action, not with the starting values. Here "moves" means that energy
// changed.
TEST_F(BattleRoleTest, EachOpponentAnswersItsCodeAndOnlyWinsAndLossesMoveTheAttacker) {
    struct Case {
        const char* name;
        const char* entry;
        std::string code;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"Orrin", "attackPlayerData", "0", true},   {"Tavish", "castPlayerData", "8", true},
        {"Brisa", "stealPlayerData", "0", true},    {"Cassia", "attackPlayerData", "5", false},
        {"Dagny", "castPlayerData", "6", false},    {"Edric", "attackPlayerData", "7", false},
        {"Fenwick", "attackPlayerData", "9", false}, {"Gunnar", "stealPlayerData", "C", false},
        {"Hesper", "attackPlayerData", "F", false},  {"Ilse", "castPlayerData", "S", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = me(kWarrior);
        const FieldMap reply = act(c.entry, idOf(c.name));
        EXPECT_EQ(reply.textOr("respond"), c.code);
        const auto after = me(kWarrior);
        EXPECT_EQ(after.energy != before.energy, c.moves);
        // Only code "0" pays gold. Tavish's "8" also changes energy but leaves the gold as it was.
        if (c.code == "0") {
            EXPECT_GT(after.gold, before.gold);
            // goldCurrent is the new total, not the amount won.
            EXPECT_EQ(std::stoll(reply.textOr("goldCurrent")), after.gold);
        } else {
            EXPECT_EQ(after.gold, before.gold);
        }
    }
    // A steal's reply carries no damage at all.
    const FieldMap steal = act("stealPlayerData", idOf("Brisa"));
    EXPECT_EQ(steal.textOr("respond"), "0");
    EXPECT_FALSE(steal.contains("damgeInflicted"));
}

TEST_F(BattleRoleTest, AttackerChecksComeFirstAndAWinCanBringALevel) {
    // Orrin answers "0" to a Warrior with energy, so the "5" here comes from the attacker's own
    // check.
    change(kWarrior, [](standin::Character& c) { c.energy = 0; });
    EXPECT_EQ(act("attackPlayerData", idOf("Orrin")).textOr("respond"), "5");
    change(kWarrior, [](standin::Character& c) {
        c.energy = 10;
        c.dead = true;
        // The LL suffix is needed, since shifting a 32-bit int by 40 is undefined.
        c.reviveAt = 1LL << 40;
    });
    const FieldMap spirit = act("attackPlayerData", idOf("Orrin"));
    EXPECT_EQ(spirit.textOr("respond"), "S");
    EXPECT_EQ(spirit.textOr("spiritMode"), "Y");
    // Only the dead flag is cleared. The energy of 10 set above remains, which the fights below
    // need.
    change(kWarrior, [](standin::Character& c) { c.dead = false; });
    const int level = me(kWarrior).level;
    const FieldMap win = act("attackPlayerData", idOf("Vesna"));
    EXPECT_EQ(win.textOr("respond"), "0");
    EXPECT_EQ(win.textOr("hasLevel"), "Y");
    EXPECT_GT(me(kWarrior).level, level);
    EXPECT_EQ(act("attackPlayerData", "SG2999999999").textOr("respond"), "A");
    // The payload of a special is the opponent's id plus one letter. The same opponent gives "D"
    // for S and "0" for B, so the letter alone decides the refusal.
    EXPECT_EQ(act("specialAttackPlayerData", idOf("Orrin") + "S").textOr("respond"), "D")
        << "a Warrior's special is Berserk";
    EXPECT_EQ(act("specialAttackPlayerData", idOf("Orrin") + "B").textOr("respond"), "0");
}

// Each step depends on the one before: the kill gives "1", the next attack meets a dead opponent
// and gives "9", and the revival makes him attackable again. The last fight is an ordinary win,
// "0", not a second kill.
TEST_F(BattleRoleTest, AKillLeavesTheOpponentDeadUntilRevivedOnce) {
    const std::string halvard = idOf("Halvard");
    EXPECT_EQ(act("attackPlayerData", halvard).textOr("respond"), "1");
    EXPECT_EQ(act("attackPlayerData", halvard).textOr("respond"), "9");
    EXPECT_EQ(act("reviveOpponentData", halvard).textOr("respond"), "0");
    EXPECT_EQ(act("reviveOpponentData", halvard).textOr("respond"), "1") << "not dead any more";
    EXPECT_EQ(act("attackPlayerData", halvard).textOr("respond"), "0");
    EXPECT_EQ(act("reviveOpponentData", "SG2999999999").textOr("respond"), "3");
}

TEST_F(BattleRoleTest, OnlyADruidHeals) {
    // The low hp makes a full heal visible, and energy is set so that a lack of it cannot be the
    // reason for a refusal.
    change(kDruid, [](standin::Character& c) {
        c.hp = 5;
        c.energy = 10;
    });
    EXPECT_EQ(act("specialDruidAttackPlayerData", "", kDruid).textOr("respond"), "0");
    EXPECT_EQ(me(kDruid).hp, me(kDruid).hpMax);
    EXPECT_EQ(act("specialDruidAttackPlayerData", "", kWarrior).textOr("respond"), "2");
}

}  // namespace
