// AllyInfo with the shipped art: the fill rule from allies-list and hire-list rows, the starting
// state, and the two button events.
#include "view/allyInfo/AllyInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/MouseEvent.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"

namespace {

// Feeds reply rows in the server's fixed-width form to an ally row and checks what it shows, what
// it stores and which events its buttons raise. replyRow puts the two amounts under either the
// allies-list or the hire-list field names, and the kind passed to fill decides which pair is
// read, so the two must match. The first fixture loads the shipped art, while the last one leaves
// it out to show that the data is still filled in.
FieldMap replyRow(const std::string& letter, const std::string& level, const std::string& dragon,
                  const std::string& gold, bool hireList = false) {
    FieldMap row;
    row.set("realPlayerId", std::string("SG1000000077 "));
    row.set("pCharName", std::string("  Brannoc Vale               "));
    row.set("classAllowed", letter);
    row.set("level", level);
    row.set(hireList ? "dragonBallValue" : "dragonBall", dragon);
    row.set(hireList ? "goldValue" : "gold", gold);
    return row;
}

// Sends the click straight to the button with no hit test, so it works on a button that is hidden,
// as both are before a fill. The ASSERT leaves this helper only; the calling test goes on.
void press(const std::shared_ptr<qor::DisplayObject>& button) {
    ASSERT_TRUE(button);
    qor::MouseEvent e(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    button->dispatchEvent(e);
}

}  // namespace

class AllyInfoTest : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        ShippedArt::use({"foundation.xml", "allies.xml"});
    }
};

TEST_F(AllyInfoTest, StartsEmptyWithBothButtonsHidden) {
    auto row = std::make_shared<AllyInfo>();
    for (const char* part : {"allyName", "classAndLevel", "goldNumber", "dragonNumber"}) EXPECT_EQ(row->shown(part), "") << part;
    ASSERT_TRUE(row->dropButton);
    ASSERT_TRUE(row->hireButton);
    EXPECT_FALSE(row->dropButton->visible());
    EXPECT_FALSE(row->hireButton->visible());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(AllyInfoTest, FillRuleTable) {
    struct Case {
        const char* letter;
        const char* level;
        const char* dragon;
        const char* gold;
        bool hireList;
        const char* classAndLevel;
        const char* dragonShown;
        const char* goldShown;
    };
    // An unknown or empty letter blanks the whole class line, level included. Amounts lose their
    // leading zeros and gain thousands separators, and blanks, a stray character or a minus sign
    // give 0: "12x456" does not become 12. The twelve nines need more than 32 bits. Blanks around
    // the level are dropped, so " 7 " reads as 7.
    const Case cases[] = {
        {"W", "001", "000999", "000000000999", false, "Warrior - Level 1", "999", "999"},
        {"D", "045", "001000", "000001234567", false, "Druid - Level 45", "1,000", "1,234,567"},
        {"R", "012", "000012", "999999999999", false, "Rogue - Level 12", "12", "999,999,999,999"},
        {"A", "012", "000000", "000000000000", false, "", "0", "0"},
        {"", "012", "      ", "            ", false, "", "0", "0"},
        {"W", "100", "0003", "000000005000", true, "Warrior - Level 100", "3", "5,000"},
        {"R", " 7 ", "12x456", "-00000000001", false, "Rogue - Level 7", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + "/" + c.level + "/" + c.dragon + "/" + c.gold);
        AllyInfo row;
        row.fill(replyRow(c.letter, c.level, c.dragon, c.gold, c.hireList),
                 c.hireList ? AllyInfo::HIRE_ROW : AllyInfo::ALLY_ROW);
        // Id and name keep their padding exactly as sent; only the level and the amounts are
        // tidied.
        EXPECT_EQ(row.pId(), "SG1000000077 ");
        EXPECT_EQ(row.shown("allyName"), "  Brannoc Vale               ");
        EXPECT_EQ(row.shown("classAndLevel"), c.classAndLevel);
        EXPECT_EQ(row.shown("dragonNumber"), c.dragonShown);
        EXPECT_EQ(row.shown("goldNumber"), c.goldShown);
    }
}

TEST_F(AllyInfoTest, AllyRowAmountsAreNotReadFromHireFieldsAndBack) {
    // One row carries both pairs of fields with different values, 5 and 50 against 7 and 70, so
    // reading from the wrong pair shows up at once.
    FieldMap both = replyRow("W", "010", "000005", "000000000050");
    both.set("dragonBallValue", std::string("0007"));
    both.set("goldValue", std::string("000000000070"));
    AllyInfo ally;
    // Called without a kind, fill treats the row as an allies-list row.
    ally.fill(both);
    EXPECT_EQ(ally.dragonNumber(), 5);
    EXPECT_EQ(ally.goldNumber(), 50);
    AllyInfo hire;
    hire.fill(both, AllyInfo::HIRE_ROW);
    EXPECT_EQ(hire.dragonNumber(), 7);
    EXPECT_EQ(hire.goldNumber(), 70);
}

TEST_F(AllyInfoTest, ButtonsRaiseTheirOwnEvents) {
    auto row = std::make_shared<AllyInfo>();
    // Two counters, so that each press proves both that its own event was raised and that the
    // other was not.
    int drops = 0, hires = 0;
    auto a = row->addEventListener(AllyInfo::DROP_CLICK, [&](qor::Event&) { ++drops; });
    auto b = row->addEventListener(AllyInfo::HIRE_CLICK, [&](qor::Event&) { ++hires; });
    press(row->dropButton);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(hires, 0);
    press(row->hireButton);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(hires, 1);
}

// Without its art class (ArtFixture's provider knows none) the row logs and stays inert.
class AllyInfoWithoutArtTest : public ArtFixture {};

TEST_F(AllyInfoWithoutArtTest, MissingArtLeavesAnInertRow) {
    AllyInfo row;
    row.fill(replyRow("W", "003", "000001", "000000000002"));
    // The values are worked out from the row itself and not read back from text fields, so they
    // are right even with nothing to show them in.
    EXPECT_EQ(row.classAndLevel(), "Warrior - Level 3");
    EXPECT_EQ(row.goldNumber(), 2);
    EXPECT_FALSE(row.dropButton);
    EXPECT_FALSE(logLines.empty());
}
