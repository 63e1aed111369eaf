/*
 * Checks how a seeded world recovers, counts down and chats as time passes, and how it treats
 * accounts and broken seed text. Time moves only when a test adds to realMs, which the world reads
 * through its clock callback; the time scale turns that into world seconds. SetUp has already
 * built a world at scale 1, so a test that needs another scale or seed calls makeWorld again and
 * replaces it. After moving the clock a test asks the world for the character or the chat lines
 * again and compares the new answer.
 */
#include "standin/World.h"

#include <set>

#include "WorldFixture.h"

using standin::Character;
using standin::World;

using WorldTest = WorldFixture;

TEST_F(WorldTest, RecoveryRefillsInStepsOnTheScaledClock) {
    makeWorld(60.0);  // one real second is one world minute: one step
    struct Step {
        int64_t advanceRealMs;
        int64_t hp, energy, secondsLeft;
    };
    const Step steps[] = {
        {0, 820, 34, 60},
        {500, 820, 34, 30},    // half a step: nothing yet
        {500, 920, 40, 60},    // one step: a tenth of each maximum
        {1000, 1000, 46, 60},  // health capped at its maximum, energy goes on
        {2500, 1000, 58, 30},
        {500, 1000, 60, 0},    // fully recovered: no count-down
        {10000, 1000, 60, 0},
    };
    // The rows form one timeline, since realMs keeps adding up; inserting or reordering a row
    // changes what the later ones must expect. In the fifth row 2500 ms are two and a half steps:
    // energy goes 46, 52, 58 with 30 seconds left. The next half step would give 64 and is capped
    // at 60.
    for (const Step& s : steps) {
        realMs += s.advanceRealMs;
        const auto c = world->character("SG1", "0000000001");
        ASSERT_TRUE(c);
        EXPECT_EQ(c->hp, s.hp) << "at real ms " << realMs;
        EXPECT_EQ(c->energy, s.energy) << "at real ms " << realMs;
        EXPECT_EQ(world->secondsToRecovery(*c), s.secondsLeft) << "at real ms " << realMs;
    }
}

TEST_F(WorldTest, SpiritModeCountsDownAndRevivesWithHalfHealth) {
    // At ten world seconds per real second the 300-second count-down lasts 30,000 real ms. The
    // test stops one world second short of that, to show that death holds until the very end.
    makeWorld(10.0);
    auto c = world->character("SG1", "0000000008");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->dead);
    EXPECT_EQ(c->hp, 0);
    EXPECT_EQ(c->killedByName, "Morgrath the Pale");
    EXPECT_EQ(world->secondsToRecovery(*c), 300);
    realMs += 29900;  // 299 world seconds
    c = world->character("SG1", "0000000008");
    EXPECT_TRUE(c->dead);
    EXPECT_EQ(world->secondsToRecovery(*c), 1);
    realMs += 100;
    c = world->character("SG1", "0000000008");
    EXPECT_FALSE(c->dead);
    EXPECT_EQ(c->hp, 400);
    EXPECT_TRUE(c->killedByName.empty());
}

TEST_F(WorldTest, SpecialAccountsAndEveryReadyAccountWearsSeveralQualities) {
    // The totals here and below are pinned to the shipped seed files, so adding or changing a
    // seeded account means adjusting them too.
    const auto all = world->accounts().all();
    ASSERT_EQ(all.size(), 22u);
    int dead = 0, fighting = 0, levelled = 0;
    for (const standin::Account& a : all) {
        const auto c = world->character(a.realmId, a.pCharId);
        ASSERT_TRUE(c) << a.email;
        // Each flag adds 0 or 1, so the sums count characters.
        dead += c->dead;
        fighting += !c->combatStatus.empty();
        levelled += c->justLevelledUp;
        std::set<std::string> qualities;
        // A slot holds an item id, the item names its template, and the quality is read from the
        // template. The set drops repeats, so its size is the number of different qualities worn.
        for (const auto& [slot, itemId] : c->worn) {
            const auto item = world->item(itemId);
            ASSERT_TRUE(item) << a.email << " " << slot;
            qualities.insert(world->itemTemplate(item->templateId)->quality);
        }
        EXPECT_GE(qualities.size(), 2u) << a.email;
        EXPECT_LT(c->worn.size(), standin::wornSlotFields().size()) << a.email << ": some slot must be empty";
        EXPECT_FALSE(c->bag.empty()) << a.email;
    }
    EXPECT_EQ(dead, 1);
    // Mid-fight, waiting in a party lobby, in an arena fight, and the two in an arena lobby.
    EXPECT_EQ(fighting, 5);
    EXPECT_EQ(levelled, 1);
    EXPECT_EQ(world->character("SG1", "0000000009")->combatStatus, "S");
    EXPECT_EQ(world->character("SG1", "0000000032")->combatStatus, "P");
    EXPECT_EQ(world->character("SG1", "0000000033")->combatStatus, "K");
    // An account without a seeded character gets a starter kit on first sight.
    std::string reason;
    // The fourth value is left empty, so the character id needed below is read back from the table
    // after the account is added.
    ASSERT_EQ(world->accounts().add({"new@qorvandel.test", std::string(32, 'a'), "SG1", "", "Newbie", "D", "F", "", ""}),
              standin::AccountTable::Added::Ok);
    const auto added = world->accounts().findByEmail("new@qorvandel.test");
    const auto starter = world->character(added->realmId, added->pCharId);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->level, 1);
    EXPECT_EQ(starter->worn.size(), 2u);
    EXPECT_FALSE(world->character("SG1", "0000009999"));  // no account: no character
}

TEST_F(WorldTest, SeedFilesThatAreMalformedAreRefusedWithTheReason) {
    struct Case {
        const char* items;
        const char* characters;
        const char* reasonHas;
    };
    // Each row expects its own complaint. The last column is a fragment of the reason, not the
    // whole message, so the wording around it may change.
    const Case cases[] = {
        {"{", R"({"characters":{}})", "malformed"},
        {R"({"templates":[{"id":"TOOLONG","name":"x","type":"B","quality":"N"}]})", R"({"characters":{}})",
         "5 characters"},
        {R"({"templates":[]})", R"({"characters":{"SG10000000001":{"wear":{"helmId":"B1001"}}}})",
         "unknown template"},
        {R"({"templates":[]})", R"({"characters":{"SG1":{}}})", "realm id"},
        {R"({"templates":[{"id":"B1001","name":"Cap","type":"B","quality":"N"}]})",
         R"({"characters":{"SG10000000001":{"bag":[["B1001",1,"YYY"]]}}})", "socket 'YYY'"},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps anything loaded by an earlier row out of the next one.
        World w;
        std::string reason;
        ASSERT_TRUE(w.accounts().loadText(
            "a@b.c|a74dc37dd682cdef785228b083d548ef|SG1|0000000001|Elowen|D|F\n", reason));
        // Items are loaded first because characters refer to templates by id. The && also skips
        // the characters once the items are refused, so the reason still describes the first
        // failure.
        const bool ok = w.loadItems(c.items, reason) && w.loadCharacters(c.characters, reason);
        EXPECT_FALSE(ok) << c.reasonHas;
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
    }
}

TEST_F(WorldTest, WorldChannelGrowsWithTheBotOnTheWorldClockAndTheSeedRepeatsIt) {
    // Rewinds the clock and rebuilds the world, so two calls with the same arguments start from
    // the same state. Passing the last mID back asks for the newer lines alone.
    auto linesAfter = [this](uint32_t seed, int64_t realMsLater) {
        realMs = 0;
        makeWorld(2.0, seed);
        const auto first = world->chatLines(World::WORLD_CHANNEL, "");
        realMs += realMsLater;
        return std::make_pair(first, world->chatLines(World::WORLD_CHANNEL, std::to_string(first.back().mID)));
    };
    const auto [seeded, later] = linesAfter(3, 6000);  // 12 world seconds: two bot lines
    ASSERT_EQ(seeded.size(), 3u);
    EXPECT_TRUE(seeded[0].pID.empty());  // a line from the system
    ASSERT_EQ(later.size(), 2u);
    EXPECT_GT(later[0].mID, seeded.back().mID);
    EXPECT_LT(later[0].date, later[1].date);
    const auto again = linesAfter(3, 6000).second;
    ASSERT_EQ(again.size(), 2u);
    // Speaker and text are what the seed has to repeat; ids and dates are not compared here.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again[i].name, later[i].name);
        EXPECT_EQ(again[i].value, later[i].value);
    }
    // A long pause catches up with a few lines only.
    realMs += 3600 * 1000;
    EXPECT_LE(world->chatLines(World::WORLD_CHANNEL, "").size(), World::CHAT_PAGE);
    // An empty id asks for a page from the start, as above, while one that is not a number yields
    // nothing. A channel without lines gives an empty list too.
    EXPECT_TRUE(world->chatLines(World::WORLD_CHANNEL, "not-a-number").empty());
    EXPECT_TRUE(world->chatLines("guild:SG100999", "").empty());
}
