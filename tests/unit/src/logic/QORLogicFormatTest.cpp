/*
 * Fixes the wording and layout of values shown to the player: amounts, elapsed times, countdowns,
 * class and quality names, server roots and chat text. The helpers are static and take all their
 * input as arguments, the current time included, so most tests are tables of input and expected
 * text. The edge cases sit at unit boundaries, at zero and below zero.
 */
#include <gtest/gtest.h>

#include "logic/QORLogic.h"

TEST(QORLogicFormat, ThousandSeparator) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // Groups after the first are padded to three digits, which is why 1005 gives 1,005 and not
    // 1,5. A negative amount comes back without separators.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1005, "1,005"},
                          Case{1000000, "1,000,000"}, Case{1234567, "1,234,567"},
                          Case{5000000000000, "5,000,000,000,000"}, Case{-5000, "-5000"}}) {
        EXPECT_EQ(QORLogic::thousandSeperator(c.amount), c.text) << c.amount;
    }
    EXPECT_EQ(QORLogic::fillThousandString("5", 3), "005");
}

TEST(QORLogicFormat, ElapsedTimeInWords) {
    const int64_t now = 1700000000;
    struct Case {
        int64_t ago;
        const char* text;
    };
    // Units round down, so 3599 seconds is 59 minutes. A month is 28 days (2419200 seconds), and
    // twelve of them (29030400) turn the text into Never. No elapsed time, or a moment in the
    // future, reads as Just now.
    for (const Case& c : {Case{1, "1 second ago"}, Case{59, "59 seconds ago"}, Case{60, "1 minute ago"},
                          Case{3599, "59 minutes ago"}, Case{7200, "2 hours ago"}, Case{86399, "23 hours ago"},
                          Case{86400, "1 day ago"}, Case{604800, "1 week ago"}, Case{2419200, "1 month ago"},
                          Case{29030399, "11 months ago"}, Case{29030400, "Never"}, Case{0, "Just now"},
                          Case{-5, "Just now"}}) {
        EXPECT_EQ(QORLogic::convertTimeToString(now, now - c.ago), c.text) << c.ago;
    }
    // A zero time lies far beyond the twelve-month limit, so it reads as Never too.
    EXPECT_EQ(QORLogic::convertTimeToString(now, 0), "Never");
}

TEST(QORLogicFormat, CountDowns) {
    struct Case {
        int64_t seconds;
        const char* mmss;
        const char* hhmmss;
    };
    // convertTime lets minutes run past 59, while convertToHHMMSS adds hours only from 3600
    // seconds on: 3725 gives 62:05 and 01:02:05. Negative input counts as zero.
    for (const Case& c : {Case{0, "00:00", "00:00"}, Case{59, "00:59", "00:59"}, Case{65, "01:05", "01:05"},
                          Case{125, "02:05", "02:05"}, Case{3600, "60:00", "01:00:00"},
                          Case{3725, "62:05", "01:02:05"}, Case{6000, "100:00", "01:40:00"},
                          Case{360000, "6000:00", "100:00:00"}, Case{-3, "00:00", "00:00"}}) {
        EXPECT_EQ(QORLogic::convertTime(c.seconds), c.mmss) << c.seconds;
        EXPECT_EQ(QORLogic::convertToHHMMSS(c.seconds), c.hhmmss) << c.seconds;
    }
    EXPECT_EQ(QORLogic::doubleDigitFormat(7), "07");
    EXPECT_EQ(QORLogic::doubleDigitFormat(12), "12");
}

// Codes must match exactly, so a trailing blank gives an empty name. Class and quality letters are
// separate sets: D is a class but no quality.
TEST(QORLogicFormat, ClassAndQualityNames) {
    EXPECT_EQ(QORLogic::getTypeDes("D"), "Druid");
    EXPECT_EQ(QORLogic::getTypeDes("R"), "Rogue");
    EXPECT_EQ(QORLogic::getTypeDes("W"), "Warrior");
    EXPECT_EQ(QORLogic::getTypeDes("A"), "All");
    EXPECT_EQ(QORLogic::getTypeDes("X"), "");
    EXPECT_EQ(QORLogic::getTypeDes("W "), "");
    const std::pair<const char*, const char*> qualities[] = {
        {"N", "Normal"}, {"U", "Unique"}, {"E", "Epic"}, {"L", "Legendary"},
        {"R", "Refined (Gem)"}, {"P", "Perfect (Gem)"}, {"D", ""}, {"Z", ""}, {"", ""}};
    for (const auto& [letter, name] : qualities) EXPECT_EQ(QORLogic::getFullQuality(letter), name) << letter;
}

TEST(QORLogicFormat, RootUrl) {
    EXPECT_EQ(QORLogic::getRootURL("http://game.example:8080/qor/api/"), "http://game.example:8080");
    EXPECT_EQ(QORLogic::getRootURL("chat.example/x"), "http://chat.example");
    EXPECT_EQ(QORLogic::getRootURL("http://host"), "http://host");
    EXPECT_EQ(QORLogic::getRootURL("http://"), "http://");
}

TEST(QORLogicFormat, ChatCleanUp) {
    const std::regex entity("&#.*?;");
    // The pattern needs &# and so does not match &apos;, which stringReplace turns into an
    // apostrophe itself. Removing the numeric entity leaves the blanks on both sides of it.
    EXPECT_EQ(QORLogic::stringReplace("Tom&apos;s &#38; sword", entity, ""), "Tom's  sword");
    EXPECT_EQ(QORLogic::stringReplace("&apos;&apos;&#1;&#2;x", entity, ""), "''x");
    EXPECT_EQ(QORLogic::stringReplace("plain", entity, ""), "plain");
}

TEST(QORLogicFormat, ChatCleanUpOfLongMessages) {
    const std::regex entity("&#.*?;");
    // Entities all along a long text are removed wherever they fall.
    std::string text, expected;
    for (int i = 0; i < 3000; ++i) {
        text += "Tom&apos;s &#38; sword ";
        expected += "Tom's  sword ";
    }
    EXPECT_EQ(QORLogic::stringReplace(text, entity, ""), expected);
    // One endless reference (a hostile message) neither crashes nor loses the rest of the text.
    const std::string hostile = "&#" + std::string(300000, '9') + ";tail";
    const std::string cleaned = QORLogic::stringReplace(hostile, entity, "");
    // These two checks accept the long reference either removed or left in place; only growth or a
    // lost tail fails.
    EXPECT_LE(cleaned.size(), hostile.size());
    EXPECT_EQ(cleaned.substr(cleaned.size() - 4), "tail");
}
