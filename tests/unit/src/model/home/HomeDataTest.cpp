/*
 * Checks how the home screen texts are turned into states, bar fractions and captions. HomeData
 * and RecoveryData hold server fields as optional text, and UserData combines the two into display
 * values. It does so in two ways: fromRecovery takes the bars from the recovery record, while
 * fromHome takes them from the home record and keeps the recovery's captions. Most inputs stay
 * text up to that point, which is why zeros, blanks and missing values have cases of their own.
 */
#include "model/home/HomeData.h"

#include <gtest/gtest.h>

#include "model/home/RecoveryData.h"
#include "model/home/UserData.h"

TEST(HomeData, SlotsGuildAndSpiritModeReadTheTextsAsTheHubDoes) {
    struct Slot {
        Text id;
        bool empty;
    };
    // A slot is empty when its id is missing, blank or nothing but zeros, whatever its length. One
    // other character makes it filled, and it need not be a digit: "00000000A" counts as an item.
    for (const Slot& s : {Slot{std::string("000000000"), true}, Slot{std::string(""), true}, Slot{std::nullopt, true},
                          Slot{std::string("   "), true}, Slot{std::string("0"), true},
                          Slot{std::string("100000001"), false}, Slot{std::string("00000000A"), false}}) {
        EXPECT_EQ(HomeData::isEmptySlot(s.id), s.empty) << s.id.value_or("(none)");
    }
    struct Guild {
        const char* id;
        bool in;
    };
    // Length does not decide: "SG10001" is a guild with 7 characters and "SG100000" is none with
    // 8. What counts is something other than zeros after the leading "SG1".
    for (const Guild& g : {Guild{"", false}, Guild{"SG1", false}, Guild{"SG100000", false}, Guild{"SG100120", true},
                           Guild{"SG100120XYZ", true}, Guild{"SG1000", false}, Guild{"SG10001", true}}) {
        HomeData h;
        h.realmGuildId = std::string(g.id);
        EXPECT_EQ(h.isInGuild(), g.in) << g.id;
    }
    struct Spirit {
        const char* status;
        const char* tomb;
        bool spirit;
    };
    // Spirit mode needs both the status "S" and the tomb indicator "Y"; either one alone is not
    // enough.
    for (const Spirit& s : {Spirit{"S", "Y", true}, Spirit{"S", "N", false}, Spirit{"A", "Y", false}, Spirit{"", "", false}}) {
        HomeData h;
        h.status = std::string(s.status);
        h.tombIndicator = std::string(s.tomb);
        EXPECT_EQ(h.isSpiritMode(), s.spirit) << s.status << s.tomb;
    }
}

namespace {
// All six arguments are plain text, so a swapped pair would compile; the order is hp, its maximum,
// energy, its maximum, status, seconds.
RecoveryData recovery(const char* hp, const char* hpMax, const char* eg, const char* egMax, const char* status,
                      const char* seconds) {
    RecoveryData r;
    r.hpCurrent = std::string(hp);
    r.hpDerived = std::string(hpMax);
    r.energyCurrent = std::string(eg);
    r.energyDerived = std::string(egMax);
    r.status = std::string(status);
    r.secondToRecovery = std::string(seconds);
    return r;
}
}  // namespace

TEST(UserData, RechargeLineComparesAsTextAndReadsTheCountDownAsHex) {
    struct Case {
        RecoveryData r;
        const char* line;
    };
    // The count-down is hexadecimal seconds: "5A" is 90, shown as 01:30, and "E10" is 3600, shown
    // as 60:00 because minutes do not roll over into hours. Full means that both current texts
    // equal their maximum character by character, so "060" against "60" still recharges. That test
    // comes before the status, which otherwise picks Revive for "S" and Recharge for "A".
    const Case cases[] = {
        {recovery("1000", "1000", "60", "60", "A", "0"), "Fully Recovered"},
        {recovery("0", "800", "5", "45", "S", "5A"), "Revive in 01:30"},
        {recovery("900", "1000", "60", "60", "A", "5A"), "Recharge in 01:30"},
        {recovery("900", "1000", "60", "60", "A", "3C"), "Recharge in 01:00"},
        {recovery("900", "1000", "60", "60", "A", "E10"), "Recharge in 60:00"},
        {recovery("1000", "1000", "060", "60", "A", "3C"), "Recharge in 01:00"},  // a leading zero is not equal
        {recovery("1000", "1000", "60", "60", "S", "3C"), "Fully Recovered"},     // whatever the status
    };
    for (const Case& c : cases) EXPECT_EQ(UserData::rechargeLine(c.r), c.line);
}

TEST(UserData, CardsAfterARecoveryReplyAndAfterASummaryUpdate) {
    HomeData h;
    h.pCharName = std::string("Elowen");
    h.level = std::string("014");
    h.gold = std::string("1254000");
    h.guildName = std::string("Silver Oaks");
    h.xp = std::string("5200");
    h.requiredXp = std::string("7800");
    h.proBackInd = std::string("Y");
    // These hit points differ from the recovery's 1234 of 2000 on purpose, so each bar below
    // reveals which record it was taken from.
    h.hpCurrent = std::string("500");
    h.hpDerived = std::string("1000");
    h.energyCurrent = std::string("0");
    h.energyDerived = std::string("0");
    const RecoveryData r = recovery("1234", "2000", "34", "60", "A", "3C");

    const UserData fromRecovery = UserData::fromRecovery(h, r, "http://pic/1");
    EXPECT_EQ(fromRecovery.name, "Elowen");
    // The leading zero of "014" goes, as the level is shown as a number.
    EXPECT_EQ(fromRecovery.level, "Level 14");
    EXPECT_EQ(fromRecovery.GP, "GP  1,254,000");
    EXPECT_EQ(fromRecovery.guild, "Guild - Silver Oaks");
    EXPECT_DOUBLE_EQ(fromRecovery.xp, 5200.0 / 7800.0);
    EXPECT_DOUBLE_EQ(fromRecovery.hp, 1234.0 / 2000.0);
    EXPECT_DOUBLE_EQ(fromRecovery.eg, 34.0 / 60.0);
    // The experience caption joins the raw texts without thousands separators or blanks, unlike
    // the hit point caption.
    EXPECT_EQ(fromRecovery.xpString, "5200/7800");
    EXPECT_EQ(fromRecovery.hpString, "1,234 / 2,000");
    EXPECT_EQ(fromRecovery.egString, "34 / 60");
    EXPECT_EQ(fromRecovery.timeRecharge, "Recharge in 01:00");
    EXPECT_TRUE(fromRecovery.characterProVisible);
    EXPECT_EQ(fromRecovery.avatarURL, "http://pic/1");

    const UserData fromHome = UserData::fromHome(h, r);
    // 500 / 1000 from the home record, where the recovery would give 0.617.
    EXPECT_DOUBLE_EQ(fromHome.hp, 0.5);
    EXPECT_DOUBLE_EQ(fromHome.eg, 0.0);  // a maximum of 0: an empty bar
    EXPECT_EQ(fromHome.hpString, "1,234 / 2,000");  // the texts stay the recovery's
    EXPECT_EQ(fromHome.timeRecharge, "");
    EXPECT_EQ(fromHome.avatarURL, "");

    HomeData empty;
    // With no field set, the maximum is missing too, so the fractions must come out as 0 and not
    // as a division by zero. The guild caption is left empty, without its "Guild - " prefix.
    const UserData blank = UserData::fromHome(empty, RecoveryData());
    EXPECT_EQ(blank.level, "Level 0");
    EXPECT_EQ(blank.guild, "");
    EXPECT_EQ(blank.GP, "GP  0");
    EXPECT_DOUBLE_EQ(blank.xp, 0.0);
}
