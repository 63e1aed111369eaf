// SummaryScreenEvents: the event names of SummaryScreen, the fight summary. SummaryScreen derives
// from this, so SummaryScreen::OPEN_COMBAT_STATUS_SCREEN names the same constant; code that only
// hears the events includes this header.
#pragma once

struct SummaryScreenEvents {
    // Raised on the screen by its close button.
    static constexpr const char* OPEN_COMBAT_STATUS_SCREEN = "openCombatStatusScreen";
};
