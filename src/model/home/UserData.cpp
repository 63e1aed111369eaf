/*
 * Turns the texts of the character summary and the recovery reply into the labels and bar ratios
 * of the player card. Both builders start from fromSummary(), which fills the shared fields, and
 * then set the health and energy bars from their own source. Numeric texts pass through number(),
 * so an empty or unreadable one counts as 0.
 */
#include "model/home/UserData.h"

#include <cmath>
#include <cstdlib>

#include "logic/QORLogic.h"
#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"

namespace {

std::string textOf(const Text& t) { return QORLogic::removeWhiteSpace(t.value_or("")); }

double number(const Text& t) {
    const std::string s = textOf(t);
    if (s.empty()) return 0;
    char* end = nullptr;
    // strtod reads the longest numeric start and the rest is ignored: "12abc" gives 12, "abc"
    // gives 0.
    const double v = std::strtod(s.c_str(), &end);
    // Infinity or NaN, as from "1e999" or "nan", must not reach the integer cast in whole(), where
    // it would be undefined.
    return std::isfinite(v) ? v : 0;
}

int64_t whole(const Text& t) { return static_cast<int64_t>(std::trunc(number(t))); }

// A maximum of 0 gives no valid ratio: the bar shows empty.
double ratio(const Text& current, const Text& maximum) {
    const double max = number(maximum);
    // The result is not clamped: 150 of 100 gives 1.5.
    return max == 0 ? 0 : number(current) / max;
}

// The fields both kinds take from the summary.
UserData fromSummary(const HomeData& home, const RecoveryData& recovery) {
    UserData d;
    d.name = textOf(home.pCharName);
    d.level = "Level " + std::to_string(whole(home.level));
    d.GP = "GP  " + QORLogic::thousandSeperator(whole(home.gold));
    const std::string guildName = textOf(home.guildName);
    d.guild = guildName.empty() ? std::string() : "Guild - " + guildName;
    d.xp = ratio(home.xp, home.requiredXp);
    d.xpString = std::to_string(whole(home.xp)) + "/" + std::to_string(whole(home.requiredXp));
    d.characterProVisible = textOf(home.proBackInd) == "Y";
    // Both kinds take these texts from the recovery record, so after fromHome() a bar at 0.5 can
    // stand beside "80 / 100".
    d.egString = std::to_string(whole(recovery.energyCurrent)) + " / " + std::to_string(whole(recovery.energyDerived));
    d.hpString = QORLogic::thousandSeperator(whole(recovery.hpCurrent)) + " / " +
                 QORLogic::thousandSeperator(whole(recovery.hpDerived));
    return d;
}

}  // namespace

std::string UserData::rechargeLine(const RecoveryData& recovery) {
    // Two empty texts match as well, so a record not yet filled counts as recovered.
    if (textOf(recovery.energyCurrent) == textOf(recovery.energyDerived) &&
        textOf(recovery.hpDerived) == textOf(recovery.hpCurrent)) {
        return FULLY_RECOVERED;
    }
    const std::string lead = textOf(recovery.status) == "S" ? REVIVE_IN : RECHARGE_IN;
    return lead + QORLogic::convertTime(QORLogic::convertHexToDec(textOf(recovery.secondToRecovery)));
}

UserData UserData::fromRecovery(const HomeData& home, const RecoveryData& recovery, const std::string& avatarURL) {
    UserData d = fromSummary(home, recovery);
    d.eg = ratio(recovery.energyCurrent, recovery.energyDerived);
    d.hp = ratio(recovery.hpCurrent, recovery.hpDerived);
    d.timeRecharge = rechargeLine(recovery);
    d.avatarURL = avatarURL;
    return d;
}

UserData UserData::fromHome(const HomeData& home, const RecoveryData& recovery) {
    UserData d = fromSummary(home, recovery);
    d.eg = ratio(home.energyCurrent, home.energyDerived);
    d.hp = ratio(home.hpCurrent, home.hpDerived);
    return d;
}
