// UserData: the display summary of the HUD's player card, built by the home screen from the
// character summary and the recovery reply for every update, and owned by the card that receives
// it. Main thread only.
#pragma once
#include <string>

struct UserData {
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
};
