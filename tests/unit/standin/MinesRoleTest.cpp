/*
 * Digs in the mines of a seeded world and checks the code, the energy spent and the bag after each
 * dig. The helpers first put a character into a known state through the world's edit callback,
 * then send a dig to a new role, so the run of random outcomes has to continue in the world and
 * not in the role. Refusals must cost nothing, whereas a dig that takes place costs energy
 * whatever it yields. Replies are read as named fields, with padded values trimmed before they are
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/MineDig.h"
#include "standin/WireText.h"

using standin::GameRole;
using standin::MineDig;
using standin::WireText;

namespace {

// SG10000000002: level 6, energy 30, a Miner's Pick (K1001) in the bag and a staff in the right hand.
constexpr const char* kMiner = "SG10000000002";
// SG10000000001: level 14, no pick axe anywhere.
constexpr const char* kNoPick = "SG10000000001";

}  // namespace

class MinesRoleTest : public WorldFixture {
protected:
    // Puts the character's first bag pick axe into the right hand, and sets what the checks read.
    void prepare(const std::string& playerId, int level, int64_t energy, int slots = 40) {
        world->changeItems(playerId.substr(0, 3), playerId.substr(3), [&](standin::World::ItemStock& s) {
            auto& bag = s.character.bag;
            for (size_t i = 0; i < bag.size(); ++i) {
                // The kind of an item is not in the bag, which holds ids: the id leads to the
                // item, the item to its template, and type "K" marks a pick axe.
                if (s.templates.at(s.items.at(bag[i]).templateId).type == "K") {
                    // A swap and not a move: the weapon held before takes the pick's place in the
                    // bag, so the number of used slots stays the same.
                    std::swap(s.character.worn["rWeaponId"], bag[i]);
                    break;
                }
            }
            s.character.level = level;
            s.character.energy = energy;
            s.character.numOfSlots = slots;
        });
    }
    // Asks where the pick is without digging, so no energy is spent.
    MineDig::Pick pickOf(const std::string& playerId) {
        MineDig::Pick pick = MineDig::Pick::None;
        world->changeItems(playerId.substr(0, 3), playerId.substr(3), [&](standin::World::ItemStock& s) {
            pick = MineDig(s, world->mines()).pick();
        });
        return pick;
    }
    FieldMap digAs(const std::string& playerId, const std::string& mineId) {
        GameRole role(*world);
        return wire("diggingData", role.dig(request("diggingData", playerId, mineId)));
    }
    // Joins the answers of successive digs into one string, so that two whole runs can be compared
    // at once.
    std::string codes(const std::string& playerId, const std::string& mineId, int digs) {
        std::string out;
        for (int i = 0; i < digs; ++i) out += digAs(playerId, mineId).textOr("respond");
        return out;
    }
};

TEST_F(MinesRoleTest, ListHasFourTiersOneClosedAndReadsBackThroughTheClientParser) {
    GameRole role(*world);
    const FieldMap reply = wire("miningData", role.minesList(request("miningData", kMiner)));
    EXPECT_EQ(reply.textOr("respond"), "0");
    const FieldList* rows = reply.list("Num_Mine");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 4u);
    std::vector<std::string> levels, open;
    for (const FieldMap& row : *rows) {
        levels.push_back(WireText::trimmed(row.textOr("BaseLevel")));
        open.push_back(row.textOr("IsAvailable"));
        EXPECT_EQ(row.textOr("MineID").size(), 5u);
        EXPECT_FALSE(WireText::trimmed(row.textOr("MineName")).empty());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"5", "20", "40", "60"}));
    // The closed mine is still listed, marked "N"; digging in it is refused separately.
    EXPECT_EQ(open, (std::vector<std::string>{"Y", "Y", "Y", "N"}));
    // An unknown player gets code "1" instead of a list.
    EXPECT_EQ(wire("miningData", role.minesList(request("miningData", "SG19999999999"))).textOr("respond"), "1");
}

TEST_F(MinesRoleTest, PickIsFoundInTheHandInTheBagOrNowhere) {
    EXPECT_EQ(pickOf(kNoPick), MineDig::Pick::None);
    EXPECT_EQ(pickOf(kMiner), MineDig::Pick::InBag);
    prepare(kMiner, 6, 30);
    EXPECT_EQ(pickOf(kMiner), MineDig::Pick::InHand);
}

TEST_F(MinesRoleTest, EachRefusalHasItsCodeAndSpendsNothing) {
    struct Case {
        const char* what;
        const char* player;
        bool pickInHand;
        int level;
        int64_t energy;
        int slots;
        const char* mine;
        const char* code;
    };
    // Each row is meant to fail for one reason. Level 99 is above the closed mine's 60, so the
    // level cannot be the cause there; 19 is one below the 20 that mine 00002 asks for. In the
    // last row the level and the energy suffice, and the limit of 3 slots is what makes the bag
    // full.
    const Case cases[] = {
        {"no pick axe at all", kNoPick, false, 14, 30, 40, "00001", "5"},
        {"a pick axe only in the bag", kMiner, false, 14, 30, 40, "00001", "5"},
        {"a closed mine", kMiner, true, 99, 30, 40, "00004", "3"},
        {"an unknown mine", kMiner, true, 99, 30, 40, "00099", "3"},
        {"below the mine's level", kMiner, true, 19, 30, 40, "00002", "2"},
        {"too little energy", kMiner, true, 20, 3, 40, "00002", "1"},
        {"a full bag", kMiner, true, 20, 30, 3, "00002", "4"},
    };
    for (const Case& c : cases) {
        makeWorld();
        // prepare also moves the pick into the hand, so rows that need it elsewhere set just the
        // level. Their energy and slots columns have no effect.
        if (c.pickInHand) prepare(c.player, c.level, c.energy, c.slots);
        else world->changeItems(std::string(c.player).substr(0, 3), std::string(c.player).substr(3),
                                [&](standin::World::ItemStock& s) { s.character.level = c.level; });
        // The dereferenced character is copied here, so the dig cannot alter the values it is
        // compared with.
        const auto before = *world->character(std::string(c.player).substr(0, 3), std::string(c.player).substr(3));
        const FieldMap reply = digAs(c.player, c.mine);
        EXPECT_EQ(reply.textOr("respond"), c.code) << c.what;
        const auto after = *world->character(std::string(c.player).substr(0, 3), std::string(c.player).substr(3));
        EXPECT_EQ(after.energy, before.energy) << c.what;
        EXPECT_EQ(after.bag, before.bag) << c.what;
    }
}

TEST_F(MinesRoleTest, DigsGiveEveryOutcomeAndTheFindsLandInTheBag) {
    // Each dig in this mine costs 2, so 200 digs use 400, and the supply cannot run out within the
    // loop.
    prepare(kMiner, 6, 100000);
    std::map<std::string, int> seen;
    for (int i = 0; i < 200; ++i) {
        const auto before = *world->character("SG1", "0000000002");
        const FieldMap reply = digAs(kMiner, "00001");
        const std::string code = reply.textOr("respond");
        ++seen[code];
        const auto after = *world->character("SG1", "0000000002");
        // Checked before the code is looked at: a fight, a find and an empty dig all cost the
        // same.
        EXPECT_EQ(after.energy, before.energy - 2);
        // Code 6 is a fight: the reply says where to join it, and nothing enters the bag.
        if (code == "6") {
            EXPECT_EQ(WireText::trimmed(reply.textOr("combatServerIP")), world->mines().combatHost());
            EXPECT_EQ(reply.textOr("combatID"), "0000000101");
            EXPECT_EQ(after.bag, before.bag);
        } else if (code == "0") {
            const FieldList* finds = reply.list("numItems");
            ASSERT_NE(finds, nullptr);
            ASSERT_GE(finds->size(), 1u);
            ASSERT_LE(finds->size(), 2u);
            const int xp = std::stoi(WireText::trimmed(reply.textOr("xpReward")));
            EXPECT_GE(xp, 5);
            EXPECT_LE(xp, 20);
            for (const FieldMap& f : *finds) {
                const std::string id = f.textOr("itemID");
                // The reported id must be in the bag and must lead to an item of the reported
                // template.
                EXPECT_NE(std::find(after.bag.begin(), after.bag.end(), id), after.bag.end()) << id;
                const auto item = world->item(id);
                ASSERT_TRUE(item);
                EXPECT_EQ(item->templateId, f.textOr("itemTemplateID"));
            }
        } else {
            // Code 3 is a dig that finds nothing. A closed or unknown mine gives the same code,
            // but spends no energy.
            EXPECT_EQ(code, "3");
        }
    }
    // A code that never came up is created here with 0, so the check fails plainly instead of
    // throwing.
    EXPECT_GT(seen["0"], 0);
    EXPECT_GT(seen["3"], 0);
    EXPECT_GT(seen["6"], 0);
}

TEST_F(MinesRoleTest, ALevelUpIsReportedWithTheNewLevel) {
    prepare(kMiner, 6, 100000);
    world->changeItems("SG1", "0000000002", [](standin::World::ItemStock& s) {
        s.character.xp = 0;
        // A find gives at least 5 experience, so the first one passes the mark of 1 and lifts the
        // character from level 6 to 7 or higher.
        s.character.requiredXp = 1;  // any experience makes the next level
    });
    for (int i = 0; i < 50; ++i) {
        const FieldMap reply = digAs(kMiner, "00001");
        // Fights and empty digs are passed over, and the test ends at the first find. The failure
        // after the loop is reached only if none of the 50 digs gives one.
        if (reply.textOr("respond") != "0") continue;
        EXPECT_EQ(reply.textOr("hasLevel"), "Y");
        EXPECT_GE(std::stoi(WireText::trimmed(reply.textOr("level"))), 7);
        return;
    }
    FAIL() << "no successful dig in 50";
}

TEST_F(MinesRoleTest, TheSeedMakesTheDigsRepeatable) {
    makeWorld(1.0, 42);
    prepare(kMiner, 6, 100000);
    const std::string first = codes(kMiner, "00001", 40);
    // Rebuilding with the same seed restarts the random run. The character has to be prepared
    // again, as the new world starts from the seed data.
    makeWorld(1.0, 42);
    prepare(kMiner, 6, 100000);
    EXPECT_EQ(codes(kMiner, "00001", 40), first);
    makeWorld(1.0, 43);
    prepare(kMiner, 6, 100000);
    // Another seed must give another string; with 40 digs, an equal one by chance is very
    // unlikely.
    EXPECT_NE(codes(kMiner, "00001", 40), first);
}

TEST_F(MinesRoleTest, AMalformedMinesFileIsRefusedWithTheReason) {
    standin::MineTable table;
    std::string reason;
    // The id "1" has one character, while the wire needs exactly 5, as in "00001".
    EXPECT_FALSE(table.load("{\"mines\": [{\"id\": \"1\", \"name\": \"x\", \"baseLevel\": 5, \"finds\": [[\"OR501\", 1]]}]}", reason));
    EXPECT_NE(reason.find("5 characters"), std::string::npos) << reason;
    // Emptied so that the next check reads what the second load reports.
    reason.clear();
    EXPECT_FALSE(table.load("{\"mines\": 3", reason));
    EXPECT_NE(reason.find("malformed"), std::string::npos) << reason;
}
