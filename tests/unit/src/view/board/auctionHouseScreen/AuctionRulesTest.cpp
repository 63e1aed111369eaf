// The plain rules of the auction screens: wire numbers, the ask, gold and time texts, the quality
// backgrounds, the detail's captions and the socket looks, in tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "view/board/auctionHouseScreen/AuctionRules.h"

// Calls the AuctionRules functions on literal inputs and compares exact results, from the reading
// of wire numbers to captions, quality colours and socket looks. Blanks and zeros used as padding
// must not change a result, and unreadable text must count as nothing. Apart from the quality
// background, which needs a small sprite tree, no display objects or fixture are involved, so the
// tests can run in any order.
TEST(AuctionRulesTest, WireNumbersAndTheTextsMadeOfThem) {
    struct Case {
        const char* wire;
        int64_t number;
        const char* ask;
        const char* gold;
    };
    // The value decides, not the length: 9999999999999999999 is beyond the int64_t limit of
    // 9223372036854775807 and reads as 0, while a longer text of zeros ending in 42 reads as 42.
    const Case cases[] = {
        {"0012", 12, "x 12", "12"},
        {"  7 ", 7, "x 7", "7"},
        {"", 0, "x 0", "0"},
        {"    ", 0, "x 0", "0"},
        {"0000", 0, "x 0", "0"},
        {"1000000", 1000000, "x 1000000", "1,000,000"},
        {"000001500", 1500, "x 1500", "1,500"},
        // Unreadable texts read as nothing rather than as part of a number.
        {"12a", 0, "x 0", "0"},
        {"-5", 0, "x 0", "0"},
        {"9999999999999999999", 0, "x 0", "0"},
        {"0000000000000000000000042", 42, "x 42", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.wire + "'");
        EXPECT_EQ(AuctionRules::number(c.wire), c.number);
        EXPECT_EQ(AuctionRules::askText(c.wire), c.ask);
        EXPECT_EQ(AuctionRules::goldText(c.wire), c.gold);
    }
}

TEST(AuctionRulesTest, TimeLeftTexts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The hour part appears once there is a full hour: 3599 is 59:59, 5399 is 1 hour, 29 minutes
    // and 59 seconds. A whole day stays 24 hours, and a negative time is shown as zero.
    const Case cases[] = {
        {59, "Time Remaining: 00:59"},      {0, "Time Remaining: 00:00"},
        {-3, "Time Remaining: 00:00"},      {3599, "Time Remaining: 59:59"},
        {5399, "Time Remaining: 01:29:59"}, {86400, "Time Remaining: 24:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(AuctionRules::timeRemainingText(c.seconds), c.text) << c.seconds;
}

TEST(AuctionRulesTest, QualityBackgroundsShowOnlyTheQualitysChild) {
    auto holder = std::make_shared<qor::Sprite>();
    auto background = std::make_shared<qor::Sprite>();
    background->setName("background");
    // Hidden at first, so the first pass proves that showQuality turns the background on.
    background->setVisible(false);
    holder->addChild(background);
    for (const char* name : {"base", "green", "purple", "orange", "red"}) {
        auto child = std::make_shared<qor::Sprite>();
        child->setName(name);
        background->addChild(child);
    }
    struct Case {
        const char* quality;
        const char* shown;
    };
    const Case cases[] = {{"U", "green"}, {"E", "purple"}, {"L", "orange"}, {"D", "red"},
                          {"N", ""},      {"R", ""},       {"", ""},        {" E", "purple"}};
    // The same tree serves all rows, so a pass must also undo the one before: "E" shows purple and
    // has to hide the green left by "U". For "N" all five children are hidden, "base" included,
    // though the background itself stays visible.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(AuctionRules::qualityChild(c.quality), c.shown);
        AuctionRules::showQuality(holder, c.quality);
        EXPECT_TRUE(background->visible());
        for (const auto& child : background->children()) {
            EXPECT_EQ(child->visible(), child->name() == c.shown) << child->name();
        }
    }
    AuctionRules::showQuality(nullptr, "U");  // no holder: nothing to do
}

TEST(AuctionRulesTest, DetailCaptions) {
    // The class letter is translated but the gender is put in as it comes, so an empty gender
    // leaves empty brackets.
    EXPECT_EQ(AuctionRules::classText("A", "M"), "Class: All (M)");
    EXPECT_EQ(AuctionRules::classText("W", "F"), "Class: Warrior (F)");
    EXPECT_EQ(AuctionRules::classText("D", ""), "Class: Druid ()");
    EXPECT_EQ(AuctionRules::levelText("012"), "Level: 12");
    EXPECT_EQ(AuctionRules::levelText(""), "Level: 0");
    struct Case {
        const char* letter;
        const char* text;
    };
    // An unknown letter such as "X" keeps the label and leaves the rest blank.
    const Case qualities[] = {{"N", "Quality: Normal"},        {"U", "Quality: Unique"},
                              {"E", "Quality: Epic"},          {"L", "Quality: Legendary"},
                              {"D", "Quality: Divine"},        {"R", "Quality: Refined (Gem)"},
                              {"P", "Quality: Perfect (Gem)"}, {"X", "Quality: "}};
    for (const Case& c : qualities) EXPECT_EQ(AuctionRules::qualityText(c.letter), c.text) << c.letter;
}

TEST(AuctionRulesTest, SocketLooks) {
    struct Case {
        const char* slot;
        double alpha;
        const char* gem;
    };
    // "00" and an empty id give a half-transparent socket without a gem, and "YY" a solid one
    // without a gem. Other ids name the gem with a "g" in front, after trimming, so " 05" becomes
    // "g05".
    const Case cases[] = {
        {"00", 0.5, ""}, {"", 0.5, ""}, {"YY", 1.0, ""}, {"03", 1.0, "g03"}, {" 05", 1.0, "g05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto look = AuctionRules::socket(c.slot);
        EXPECT_DOUBLE_EQ(look.alpha, c.alpha);
        EXPECT_EQ(look.gem, c.gem);
    }
    // Types "G" and "F" have one socket; the other types tried here have two.
    for (const char* type : {"G", "F"}) EXPECT_FALSE(AuctionRules::hasSecondSocket(type)) << type;
    for (const char* type : {"A", "H", "K", "1"}) EXPECT_TRUE(AuctionRules::hasSecondSocket(type)) << type;
}
