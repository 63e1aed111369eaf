/*
 * Builds the recovery line from a record; equal current and derived values decide before the
 * status is looked at.
 */
#include "view/homeComp/RechargeLine.h"

#include "logic/QORLogic.h"
#include "model/home/RecoveryData.h"

std::string RechargeLine::countDown(const std::string& hexSeconds) {
    return QORLogic::convertTime(QORLogic::convertHexToDec(hexSeconds));
}

std::string RechargeLine::timeRecharge(const RecoveryData& recovery) {
    const auto text = [](const Text& t) { return t.value_or(""); };
    // A missing value compares as empty text, so two missing values count as equal.
    if (text(recovery.energyCurrent) == text(recovery.energyDerived) &&
        text(recovery.hpCurrent) == text(recovery.hpDerived)) {
        return FULLY_RECOVERED;
    }
    const std::string prefix = text(recovery.status) == "S" ? REVIVE_IN : RECHARGE_IN;
    // The seconds are hexadecimal: "5A" is 90 and reads "01:30".
    return prefix + countDown(text(recovery.secondToRecovery));
}
