/*
 * Checks the text helpers of the store with tables of raw input and expected output: prices,
 * balances, picture labels and product IDs. Padded, empty and non-numeric input is included
 * throughout the number cases, and it reads as a trimmed number or as zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/board/qorStore/StoreFormat.h"

TEST(StoreFormatTest, DollarPricesAreShortestDecimalsWithGroupedWholeDollars) {
    // Trailing zeros are dropped, so 250 cents is "2.5" and 1000 is "10", while 7 keeps its
    // leading zeros as "0.07".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"499", "4.99"},       {"250", "2.5"},           {"1000", "10"},         {"", "0"},
        {"  99   ", "0.99"},   {"123456", "1,234.56"},   {"100000000", "1,000,000"},
        {"abc", "0"},          {"7", "0.07"},            {"99999", "999.99"},
    };
    for (const auto& [cents, dollars] : cases) EXPECT_EQ(StoreFormat::dollars(cents), dollars) << cents;
}

TEST(StoreFormatTest, SpecialPricesJoinTheCostsOtherThanZeroInCurrencyOrder) {
    struct Case {
        const char* gold;
        const char* crystal;
        const char* ball;
        std::string text;
    };
    // A blank or unreadable cost counts as zero and is left out together with its separator; "012"
    // becomes 12.
    const std::vector<Case> cases = {
        {"1500", "0", "5", "1,500 Gold , 5 DragonBall"},
        {"0", "0", "0", ""},
        {"", " ", "", ""},
        {"25000   ", "012", "  3", "25,000 Gold , 12 Crystal , 3 DragonBall"},
        {"999", "0", "0", "999 Gold"},
        {"x", "20", "0", "20 Crystal"},
    };
    for (const Case& c : cases) EXPECT_EQ(StoreFormat::gameItemPrice(c.gold, c.crystal, c.ball), c.text) << c.gold;
}

TEST(StoreFormatTest, BalancesPictureLabelsAndProductIds) {
    EXPECT_EQ(StoreFormat::plainNumber(" 0012 "), "12");
    EXPECT_EQ(StoreFormat::plainNumber(""), "0");
    EXPECT_EQ(StoreFormat::plainNumber("n/a"), "0");

    // The label is the part between the first and second underscore: "A__B" gives an empty one,
    // and an ID without underscores is kept whole.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"IAP_CRYSTAL50_SG  ", "CRYSTAL50"}, {" IAP_BALL10", "BALL10"}, {"PLAIN", "PLAIN"},
        {"A__B", ""},                         {"_X", "X"},               {"", ""},
    };
    for (const auto& [id, label] : labels) EXPECT_EQ(StoreFormat::pictureLabel(id), label) << id;

    EXPECT_EQ(StoreFormat::productId("  IAP_Crystal50   ", "SG"), "com.kelbrin.studios.iap_crystal50_sg");
    EXPECT_EQ(StoreFormat::productId("P", "US"), "com.kelbrin.studios.p_us");
}
