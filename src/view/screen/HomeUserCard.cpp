/*
 * Turns the text fields of the character summary and the recovery reply into the strings and bar
 * ratios of a UserData. Both builders start from common() and then add their own bars;
 * fromRecovery alone goes on to set the picture and the recovery line. Fields are read through
 * text(), so an absent value counts as an empty string, and the counts and bars go through
 * number(), so unreadable text shows as 0.
 */
#include "view/screen/HomeUserCard.h"

#include <cmath>
#include <cstdlib>

#include "logic/QORLogic.h"
#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"

namespace {

std::string text(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

// Cuts toward zero rather than rounding: "12.9" gives 12 and "-3.7" gives -3.
int64_t whole(const std::string& value) {
    const double n = HomeUserCard::number(value);
    return std::isfinite(n) ? int64_t(std::trunc(n)) : 0;
}

// The fields both ways share.
UserData common(const HomeData& home, const RecoveryData& recovery) {
    UserData card;
    card.xp = HomeUserCard::ratio(text(home.xp), text(home.requiredXp));
    card.xpString = std::to_string(whole(text(home.xp))) + "/" + std::to_string(whole(text(home.requiredXp)));
    card.egString = std::to_string(whole(text(recovery.energyCurrent))) + " / " +
                    std::to_string(whole(text(recovery.energyDerived)));
    card.hpString = QORLogic::thousandSeperator(whole(text(recovery.hpCurrent))) + " / " +
                    QORLogic::thousandSeperator(whole(text(recovery.hpDerived)));
    card.level = "Level " + std::to_string(whole(text(home.level)));
    card.name = text(home.pCharName);
    card.characterProVisible = text(home.proBackInd) == "Y";
    const std::string guild = text(home.guildName);
    if (!guild.empty()) card.guild = "Guild - " + guild;
    card.GP = "GP  " + QORLogic::thousandSeperator(whole(text(home.gold)));
    return card;
}

}  // namespace

double HomeUserCard::number(const std::string& value) {
    const std::string t = QORLogic::removeWhiteSpace(value);
    if (t.empty()) return 0;
    char* end = nullptr;
    const double n = std::strtod(t.c_str(), &end);
    // The whole text must be a number: "12" gives 12, but "12abc" gives 0 because strtod stops
    // before the end. "inf" and "nan", which strtod accepts, also give 0.
    if (end == t.c_str() || *end != '\0' || !std::isfinite(n)) return 0;
    return n;
}

double HomeUserCard::ratio(const std::string& current, const std::string& maximum) {
    const double max = number(maximum);
    // Keeps the division away from a zero maximum. The result is not capped: 150 of 100 gives 1.5.
    if (max <= 0) return 0;
    return number(current) / max;
}

std::string HomeUserCard::timeRecharge(const RecoveryData& recovery) {
    // Compared as text, not as numbers, so "100" and "100.0" count as different, while two empty
    // fields count as equal.
    if (text(recovery.energyCurrent) == text(recovery.energyDerived) &&
        text(recovery.hpDerived) == text(recovery.hpCurrent)) {
        return FULLY_RECOVERED;
    }
    // Status "S" picks the revive wording; the same status makes InventoryScreen refuse an equip.
    const std::string prefix = text(recovery.status) == "S" ? REVIVE_IN : RECHARGE_IN;
    return prefix + QORLogic::convertTime(QORLogic::convertHexToDec(text(recovery.secondToRecovery)));
}

UserData HomeUserCard::fromRecovery(const HomeData& home, const RecoveryData& recovery, const std::string& avatar) {
    UserData card = common(home, recovery);
    card.eg = ratio(text(recovery.energyCurrent), text(recovery.energyDerived));
    card.hp = ratio(text(recovery.hpCurrent), text(recovery.hpDerived));
    card.avatarURL = avatar;
    card.timeRecharge = timeRecharge(recovery);
    return card;
}

UserData HomeUserCard::fromHome(const HomeData& home, const RecoveryData& recovery) {
    UserData card = common(home, recovery);
    card.eg = ratio(text(home.energyCurrent), text(home.energyDerived));
    card.hp = ratio(text(home.hpCurrent), text(home.hpDerived));
    return card;
}
