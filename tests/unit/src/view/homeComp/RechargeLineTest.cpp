// The recovery line made from a recovery reply.
#include "view/homeComp/RechargeLine.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/home/RecoveryData.h"

namespace {

// Equal current and derived texts win over everything else, even status S. Otherwise S chooses
// "Revive in" and any other status tried here "Recharge in", followed by the count-down.
TEST(RechargeLine, RecoveryTexts) {
    struct Case {
        const char* what;
        // The count-down is hexadecimal seconds: 5A is 90, shown as 01:30, and E10 is 3600, shown
        // as 60:00 because minutes do not roll over into hours. Missing, empty, unreadable or
        // negative values give 00:00.
        Text hpCurrent, hpDerived, energyCurrent, energyDerived, status, secondToRecovery;
        const char* line;
    };
    // Health and energy are compared as texts, so "100" against "0100" counts as not recovered.
    // Two values never received are equal, which makes an empty reply read as fully recovered.
    const Case cases[] = {
        {"full health and energy", "1500", "1500", "100", "100", "A", "5A", "Fully Recovered"},
        {"full, even while dead", "1500", "1500", "100", "100", "S", "5A", "Fully Recovered"},
        {"nothing received yet reads as equal texts", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, "Fully Recovered"},
        {"ninety seconds", "900", "1500", "100", "100", "A", "5A", "Recharge in 01:30"},
        {"energy alone short", "1500", "1500", "40", "100", "A", "3C", "Recharge in 01:00"},
        {"equal numbers, different texts", "100", "0100", "100", "100", "A", "3C", "Recharge in 01:00"},
        {"an hour: minutes are not bounded", "1", "1500", "100", "100", "A", "E10", "Recharge in 60:00"},
        {"lower-case hexadecimal", "1", "1500", "100", "100", "A", "e10", "Recharge in 60:00"},
        {"dead", "0", "1500", "0", "100", "S", "5A", "Revive in 01:30"},
        {"status other than S is alive", "0", "1500", "0", "100", "s", "5A", "Recharge in 01:30"},
        {"no count-down", "1", "1500", "100", "100", "A", "", "Recharge in 00:00"},
        {"no count-down received", "1", "1500", "100", "100", "A", std::nullopt, "Recharge in 00:00"},
        {"unreadable count-down", "1", "1500", "100", "100", "A", "zz", "Recharge in 00:00"},
        {"negative count-down", "1", "1500", "100", "100", "A", "-3C", "Recharge in 00:00"},
        {"single seconds get two digits", "1", "1500", "100", "100", "A", "7", "Recharge in 00:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case keeps values of the previous one from leaking in.
        RecoveryData r;
        r.hpCurrent = c.hpCurrent;
        r.hpDerived = c.hpDerived;
        r.energyCurrent = c.energyCurrent;
        r.energyDerived = c.energyDerived;
        r.status = c.status;
        r.secondToRecovery = c.secondToRecovery;
        EXPECT_EQ(RechargeLine::timeRecharge(r), c.line);
    }
}

}  // namespace
