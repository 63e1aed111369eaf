/*
 * Checks the text rules behind the blacksmith panels, which turn the decimal texts and codes of
 * items and offers into words, amounts and yes or no. They need neither a stage nor a store.
 */
#include "view/screen/BlacksmithRules.h"

#include <gtest/gtest.h>

// A band includes its lower edge: 4 is slim, 5 opens the next band, then 15, 40 and 60. Text that
// is no number, negative or too large falls into the lowest band.
TEST(BlacksmithRulesTest, ChanceWordsFollowTheirBands) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"4", "Slim but not Impossible!"}, {"5", "Low but worth a Try!"}, {"14", "Low but worth a Try!"},
        {"15", "Moderately Low"},          {"39", "Moderately Low"},      {"40", "Moderate"},
        {"59", "Moderate"},                {"60", "Good"},                {"", "Slim but not Impossible!"},
        {"abc", "Slim but not Impossible!"}, {"060", "Good"},           {" 100 ", "Good"},
        {"-20", "Slim but not Impossible!"}, {"99999999999999999999", "Slim but not Impossible!"},
    };
    for (const auto& [chance, word] : cases) EXPECT_EQ(BlacksmithRules::chanceWord(chance), word) << chance;
}

TEST(BlacksmithRulesTest, CostsAndShortfallsReadDecimalTexts) {
    EXPECT_EQ(BlacksmithRules::countText("001200"), "x1,200");
    EXPECT_EQ(BlacksmithRules::countText(""), "x0");
    EXPECT_EQ(BlacksmithRules::goldText("15000"), "15,000 gold");
    EXPECT_EQ(BlacksmithRules::goldText("999"), "999 gold");
    // The shortfall is the cost less what is held, so it turns negative when more is held than
    // needed: 10 - 25 gives -15.
    EXPECT_EQ(BlacksmithRules::shortfall("15000", "12000"), 3000);
    EXPECT_EQ(BlacksmithRules::shortfall("10", "25"), -15);
    EXPECT_EQ(BlacksmithRules::readCount("0017"), 17);
    // A count of 0 is a value, while unreadable text gives no value, so the two must not be mixed
    // up.
    EXPECT_EQ(BlacksmithRules::readCount("0"), 0);
    EXPECT_FALSE(BlacksmithRules::readCount(""));
    EXPECT_FALSE(BlacksmithRules::readCount("1 2"));
    EXPECT_FALSE(BlacksmithRules::readCount("-3"));
}

// The type is compared whole and by case: AB and a fail although A passes.
TEST(BlacksmithRulesTest, EquipmentAndSocketsByKind) {
    for (const char* type : {"A", "B", "F", "G", "J"}) EXPECT_TRUE(BlacksmithRules::isEquipment(type)) << type;
    for (const char* type : {"", "K", "1", "6", "AB", "a"}) EXPECT_FALSE(BlacksmithRules::isEquipment(type)) << type;
    EXPECT_FALSE(BlacksmithRules::hasSecondSocket("G"));
    EXPECT_FALSE(BlacksmithRules::hasSecondSocket("F"));
    EXPECT_TRUE(BlacksmithRules::hasSecondSocket("B"));
    EXPECT_EQ(BlacksmithRules::socketCode(""), "00");
    EXPECT_EQ(BlacksmithRules::socketCode(" YY "), "YY");
    EXPECT_TRUE(BlacksmithRules::holdsGem("04"));
    EXPECT_FALSE(BlacksmithRules::holdsGem("YY"));
    EXPECT_FALSE(BlacksmithRules::holdsGem("00"));
    EXPECT_FALSE(BlacksmithRules::holdsGem(""));
}
