// CombatStatusScreenEvents: the event names of CombatStatusScreen, the combat status after a
// fight. CombatStatusScreen derives from this, so CombatStatusScreen::MARKET_CLICK names the same
// constant; code that only hears the events includes this header.
#pragma once

struct CombatStatusScreenEvents {
    // Raised on the screen by its market button.
    static constexpr const char* MARKET_CLICK = "marketClick";
};
