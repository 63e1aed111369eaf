// HomeUserCard: builds the HUD's player card (UserData) from the character summary and the
// recovery reply, the two ways the home screen fills it. Owns nothing; every operation is static.
// Main thread only.
#pragma once
#include <string>

#include "model/home/UserData.h"

class HomeData;
class RecoveryData;

class HomeUserCard {
public:
    static constexpr const char* FULLY_RECOVERED = "Fully Recovered";
    static constexpr const char* RECHARGE_IN = "Recharge in ";
    static constexpr const char* REVIVE_IN = "Revive in ";

    HomeUserCard() = delete;

    // The card after a recovery reply: bars and texts from the reply, the rest from the summary.
    static UserData fromRecovery(const HomeData& home, const RecoveryData& recovery, const std::string& avatar);
    // The card after a summary: bars from the summary, the health and energy texts from the last
    // recovery reply; no recovery line and no picture.
    static UserData fromHome(const HomeData& home, const RecoveryData& recovery);
    // The recovery line of a reply.
    static std::string timeRecharge(const RecoveryData& recovery);
    // A decimal text as a number; 0 for an empty or unreadable text.
    static double number(const std::string& text);
    // current / maximum; 0 when the maximum is not above 0.
    static double ratio(const std::string& current, const std::string& maximum);
};
