// BattleSelectionData: the pending special attack shared by the battle page, the profiles, the
// guild-war rows and the home hub: the target, the special letter ("B" Berserk by default, "S"
// BackStab) and its display name. The events are raised on this object. The model store holds one
// for the whole run. Main thread only.
#pragma once
#include <string>

#include "platform/core/EventSource.h"

class BattleSelectionData : public qor::EventSource {
public:
    // Raised by a special button after it filled the fields.
    static constexpr const char* SHOW_SELECTION_WINDOW = "showSelectionWindow";
    // Raised by the confirmation window.
    static constexpr const char* SPECIAL_ATTACK_OK = "specialAttackOK";
    // ObjectDataEvent raised by a battle-page row's thumbnail; data: the row's FieldMap.
    static constexpr const char* SHOW_PROFILE_BOARD = "showProfileBoard";

    std::string realmID;
    std::string currentSelection = "B";
    std::string specialAttackTypeDes;
};
