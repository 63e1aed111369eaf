// The fight item counts over hostile bag rows: quantities that are padded, fractional, negative,
// unreadable or so large that their sum would overflow, ids with spaces and other items; a record
// without a bag; uses that never go below 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logic/FieldMap.h"
#include "model/character/ProfileAndInventoryData.h"
#include "view/fightMonster/FightItemCounts.h"

namespace {

// Rows go in as given, with repeats, padding and unreadable numbers kept, so that the counting has
// to deal with them.
std::shared_ptr<ProfileAndInventoryData> bag(const std::vector<std::pair<std::string, std::string>>& rows) {
    auto profile = std::make_shared<ProfileAndInventoryData>();
    FieldList list;
    for (const auto& [id, quantity] : rows) {
        FieldMap row;
        row.set("itemTempId", id);
        row.set("itemQuantity", quantity);
        list.push_back(row);
    }
    // Set even when there are no rows. That makes an empty bag, which differs from a fresh record
    // where the list was not set at all.
    profile->numItems = list;
    return profile;
}

TEST(FightItemCountsTest, RecountReadsEachRowAsAWholeNumberOfNoneOrMore) {
    // FF201 counts as potions, FF301 as dragon balls and FF300 as crystals. In the first case 3
    // and 2 add up to 5, and 0004 is read as 4.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> rows;
        int potions, dragonBalls, crystals;
    };
    const Case cases[] = {
        {"rows of one item add up; other items count for nothing",
         {{"FF201", "3"}, {"FF301", "1"}, {"FF201", "2"}, {"FF300", "0004"}, {"AA100", "9"}},
         5,
         1,
         4},
        {"padded ids and quantities", {{" FF201 ", " 7 "}, {"FF300\t", "+2"}}, 7, 0, 2},
        {"a fraction counts its whole part", {{"FF301", "2.9"}}, 0, 2, 0},
        {"a negative row takes nothing away", {{"FF201", "5"}, {"FF201", "-3"}}, 5, 0, 0},
        {"an unreadable quantity is none", {{"FF201", "lots"}, {"FF300", ""}, {"FF301", "1e3"}}, 0, 0, 0},
        {"huge rows stop at the cap instead of overflowing",
         {{"FF201", "999999999999"}, {"FF201", "2000000000"}, {"FF201", "2000000000"}},
         FightItemCounts::MAX_COUNT,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FightItemCounts counts;
        // True means that a bag was there to read, even if none of its rows gave a usable number.
        EXPECT_TRUE(counts.recount(bag(c.rows).get()));
        EXPECT_EQ(counts.potions(), c.potions);
        EXPECT_EQ(counts.dragonBalls(), c.dragonBalls);
        EXPECT_EQ(counts.crystals(), c.crystals);
    }
}

// A false result leaves the earlier counts alone, so the 4 potions survive both a null record and
// one without a bag. A bag that is present replaces all three counts, even when it is empty.
TEST(FightItemCountsTest, ARecountReplacesTheCountsAndNoBagKeepsThem) {
    FightItemCounts counts;
    ASSERT_TRUE(counts.recount(bag({{"FF201", "4"}, {"FF300", "1"}}).get()));
    EXPECT_FALSE(counts.recount(nullptr));
    EXPECT_FALSE(counts.recount(std::make_shared<ProfileAndInventoryData>().get()))
        << "a record listing no bag";
    EXPECT_EQ(counts.potions(), 4);
    ASSERT_TRUE(counts.recount(bag({{"FF301", "2"}}).get()));
    EXPECT_EQ(counts.potions(), 0) << "a recount starts from nothing";
    EXPECT_EQ(counts.dragonBalls(), 2);
    ASSERT_TRUE(counts.recount(bag({}).get()));
    EXPECT_EQ(counts.dragonBalls(), 0) << "an empty bag holds none";
}

TEST(FightItemCountsTest, EachUseTakesOneOfItsItemAndNeverGoesBelowNone) {
    FightItemCounts counts;
    counts.recount(bag({{"FF201", "2"}, {"FF300", "1"}}).get());
    // The potions go from 2 to 1 to 0 and stay there at the third use, the padded id counting like
    // the plain one. The second crystal and the dragon ball find nothing to take, and the last two
    // ids match no counted item.
    for (const char* id : {"FF201", " FF201", "FF201", "FF300", "FF300", "FF301", "AA100", ""})
        counts.useOne(id);
    EXPECT_EQ(counts.potions(), 0);
    EXPECT_EQ(counts.crystals(), 0);
    EXPECT_EQ(counts.dragonBalls(), 0);
}

}  // namespace
