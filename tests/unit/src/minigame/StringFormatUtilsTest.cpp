/*
 * Pins the text that static functions make from numbers, money amounts and long names, using
 * tables of input and expected output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "minigame/CommonClassFolder/StringFormatUtils.h"

using slot::StringFormatUtils;

TEST(StringFormatUtils, NumberFormatTable) {
    struct Row {
        double value;
        int decimals;
        bool force;
        bool international;
        const char* expected;
    };
    // With international true, the dot groups thousands and the comma starts the decimals; false
    // swaps them. Rounding can carry into the whole part, as 1999.996 to 2.000, and a value that
    // rounds to zero loses its minus sign. Trailing zeros go unless force keeps them: 2.5 gives
    // 2,5 but a forced 5 gives 5,00.
    const Row rows[] = {
        {15758468, 2, false, true, "15.758.468"},
        {1234.5, 2, false, true, "1.234,5"},
        {-1234, 2, false, true, "-1.234"},
        {-123456, 2, false, true, "-123.456"},
        {999, 2, false, true, "999"},
        {1000, 2, false, true, "1.000"},
        {0.005, 2, false, true, "0,01"},
        {2.5, 2, false, true, "2,5"},
        {1234.567, 2, false, true, "1.234,57"},
        {5, 2, true, true, "5,00"},
        {1234.5, 2, true, false, "1,234.50"},
        {0, 2, false, true, "0"},
        {-0.001, 2, false, true, "0"},
        {1999.996, 2, false, true, "2.000"},
        {1234567.891, 1, false, true, "1.234.567,9"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(StringFormatUtils::numberFormat(r.value, r.decimals, r.force, r.international), r.expected)
            << r.value << " d=" << r.decimals;
}

TEST(StringFormatUtils, ConvertMoneyTable) {
    struct Row {
        double amount;
        const char* expected;
    };
    // Digits past the first decimal are cut, not rounded: 999999 stays 999.9K and does not become
    // 1M. The negative amount comes back unshortened.
    const Row rows[] = {{0, "0"},        {999, "999"},        {-5000, "-5000"},   {1000, "1K"},
                        {1200, "1.2K"},  {1500, "1.5K"},      {999999, "999.9K"}, {2567890, "2.5M"},
                        {1000000, "1M"}, {3456789012, "3.4B"}};
    for (const auto& r : rows) EXPECT_EQ(StringFormatUtils::convertMoney(r.amount), r.expected) << r.amount;
    // Amounts that are no number read as 0 instead of reaching past the suffix table.
    EXPECT_EQ(StringFormatUtils::convertMoney(std::nan("")), "0");
    EXPECT_EQ(StringFormatUtils::convertMoney(std::numeric_limits<double>::infinity()), "0");
}

TEST(StringFormatUtils, ShortenedStringTable) {
    EXPECT_EQ(StringFormatUtils::shortenedString(std::nullopt), "unknownName");
    EXPECT_EQ(StringFormatUtils::shortenedString(std::string()), "unknownName");
    EXPECT_EQ(StringFormatUtils::shortenedString(std::string("abcdefghij")), "abcdefghij");
    // The default limit is 10 and counts the dots: 11 letters become 7 plus three dots, and a
    // limit of 5 leaves 2.
    EXPECT_EQ(StringFormatUtils::shortenedString(std::string("abcdefghijk")), "abcdefg...");
    EXPECT_EQ(StringFormatUtils::shortenedString(std::string("abcdef"), 5), "ab...");
}
