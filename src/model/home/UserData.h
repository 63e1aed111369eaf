// UserData: the display summary of the HUD's player card, built by the home screen from the
// character summary and the recovery reply for every update, and owned by the card that receives
// it. fromRecovery and fromHome build the two kinds the home screen hands over. Main thread only.
#pragma once
#include <string>

class HomeData;
class RecoveryData;

struct UserData {
    static constexpr const char* FULLY_RECOVERED = "Fully Recovered";
    static constexpr const char* REVIVE_IN = "Revive in ";
    static constexpr const char* RECHARGE_IN = "Recharge in ";

    std::string name;
    std::string level;
    std::string GP;
    std::string guild;
    double xp = 0;
    double hp = 0;
    double eg = 0;
    std::string xpString;
    std::string hpString;
    std::string egString;
    std::string timeRecharge;
    bool characterProVisible = false;
    std::string avatarURL;

    // After a recovery reply: health, energy, their texts and the recharge line from the recovery
    // record, the rest from the summary; avatarURL as given.
    static UserData fromRecovery(const HomeData& home, const RecoveryData& recovery, const std::string& avatarURL);
    // After a summary update: the bars from the summary, the health and energy texts from the
    // recovery record; no recharge line and no avatar.
    static UserData fromHome(const HomeData& home, const RecoveryData& recovery);
    // "Fully Recovered" when current and maximum health and energy are equal as texts; otherwise
    // "Revive in " (status "S") or "Recharge in " and the hexadecimal count-down as mm:ss.
    static std::string rechargeLine(const RecoveryData& recovery);
};
