// The player card built from the recovery reply and from the character summary.
#include <gtest/gtest.h>

#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"
#include "view/screen/HomeUserCard.h"

namespace {

// The order is health, its maximum, energy, its maximum, status and seconds. All are texts as the
// server sends them, and the seconds are hexadecimal.
RecoveryData recovery(const char* hp, const char* hpMax, const char* eg, const char* egMax, const char* status,
                      const char* seconds) {
    RecoveryData r;
    r.hpCurrent = hp;
    r.hpDerived = hpMax;
    r.energyCurrent = eg;
    r.energyDerived = egMax;
    r.status = status;
    r.secondToRecovery = seconds;
    return r;
}

}  // namespace

TEST(HomeUserCard, RecoveryLine) {
    struct Case {
        RecoveryData r;
        const char* line;
    };
    // Both pairs of texts must be equal for the fully recovered line, and the time is then
    // ignored. Otherwise "S" reads as revival and "A" as recharging. 5A is 90 seconds, so 01:30.
    // E10 is 3600 seconds, shown as 60:00 because minutes do not roll over into hours. An empty
    // time counts as zero.
    const Case cases[] = {
        {recovery("100", "100", "20", "20", "A", "5A"), "Fully Recovered"},
        {recovery("90", "100", "20", "20", "A", "5A"), "Recharge in 01:30"},
        {recovery("0", "100", "20", "20", "S", "5A"), "Revive in 01:30"},
        {recovery("100", "100", "5", "20", "A", "E10"), "Recharge in 60:00"},
        {recovery("100", "100", "5", "20", "A", ""), "Recharge in 00:00"},
        // compared as texts: "100" and "100.0" differ
        {recovery("100", "100.0", "20", "20", "A", "3C"), "Recharge in 01:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(HomeUserCard::timeRecharge(c.r), c.line);
}

TEST(HomeUserCard, BothWaysOfFillingTheCard) {
    HomeData home;
    home.pCharName = "Brannoc";
    home.level = "12.0";
    home.xp = "250.7";
    home.requiredXp = "1000";
    home.gold = "1234567";
    home.guildName = "";
    home.proBackInd = "Y";
    // The summary and the recovery reply carry different numbers on purpose, so each expectation
    // shows which of the two a field was taken from.
    home.hpCurrent = "50";
    home.hpDerived = "200";
    home.energyCurrent = "";
    home.energyDerived = "0";
    RecoveryData r = recovery("1500", "3000", "7", "14", "A", "0");

    const UserData fromRecovery = HomeUserCard::fromRecovery(home, r, "http://avatar");
    EXPECT_EQ(fromRecovery.name, "Brannoc");
    EXPECT_EQ(fromRecovery.level, "Level 12");
    EXPECT_EQ(fromRecovery.GP, "GP  1,234,567");
    EXPECT_EQ(fromRecovery.guild, "");
    EXPECT_TRUE(fromRecovery.characterProVisible);
    // The fraction is cut off and not rounded: 250.7 is shown as 250, just as the level 12.0 is
    // shown as 12.
    EXPECT_EQ(fromRecovery.xpString, "250/1000");
    EXPECT_EQ(fromRecovery.hpString, "1,500 / 3,000");
    EXPECT_EQ(fromRecovery.egString, "7 / 14");
    EXPECT_DOUBLE_EQ(fromRecovery.hp, 0.5);
    EXPECT_DOUBLE_EQ(fromRecovery.eg, 0.5);
    EXPECT_EQ(fromRecovery.avatarURL, "http://avatar");
    EXPECT_EQ(fromRecovery.timeRecharge, "Recharge in 00:00");

    home.guildName = "Wolves";
    const UserData fromHome = HomeUserCard::fromHome(home, r);
    EXPECT_EQ(fromHome.guild, "Guild - Wolves");
    // 50 of 200 from the summary is 0.25. The recovery reply would have given 1500 of 3000, which
    // is 0.5.
    EXPECT_DOUBLE_EQ(fromHome.hp, 0.25) << "the bars from the summary";
    EXPECT_DOUBLE_EQ(fromHome.eg, 0) << "no maximum: an empty bar";
    EXPECT_EQ(fromHome.hpString, "1,500 / 3,000") << "the texts from the last recovery reply";
    EXPECT_EQ(fromHome.timeRecharge, "");
    EXPECT_EQ(fromHome.avatarURL, "");
}

TEST(HomeUserCard, NumbersFromHostileTexts) {
    struct Case {
        const char* text;
        double value;
    };
    // Spaces around a number are accepted, but the rest must be a number as a whole: "12abc" gives
    // 0 and not 12. Overflow and "nan" also give 0, so a bar cannot receive a value that is not
    // finite.
    for (const Case& c : {Case{"12", 12}, Case{" 7 ", 7}, Case{"", 0}, Case{"abc", 0}, Case{"1e999", 0},
                          Case{"nan", 0}, Case{"12abc", 0}}) {
        EXPECT_DOUBLE_EQ(HomeUserCard::number(c.text), c.value) << c.text;
    }
    // A maximum of zero or less gives an empty bar, which avoids both a division by zero and a
    // negative width.
    EXPECT_DOUBLE_EQ(HomeUserCard::ratio("5", "0"), 0);
    EXPECT_DOUBLE_EQ(HomeUserCard::ratio("5", "-10"), 0);
}
