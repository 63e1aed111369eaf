// RechargeLine: the recovery line of the player card, made from a recovery reply: "Fully
// Recovered" when health and energy are at their maximum (compared as text), otherwise "Revive in "
// (dead) or "Recharge in " followed by the count-down as minutes and seconds ("01:30"). Owns
// nothing; the home screen puts the text into the card's record. Main thread only.
#pragma once
#include <string>

class RecoveryData;

class RechargeLine {
public:
    static constexpr const char* FULLY_RECOVERED = "Fully Recovered";
    static constexpr const char* REVIVE_IN = "Revive in ";
    static constexpr const char* RECHARGE_IN = "Recharge in ";

    RechargeLine() = delete;

    static std::string timeRecharge(const RecoveryData& recovery);
    // The count-down of secondToRecovery (hexadecimal seconds) as "MM:SS", minutes unbounded; an
    // empty, unreadable or negative count reads as 00:00.
    static std::string countDown(const std::string& hexSeconds);
};
