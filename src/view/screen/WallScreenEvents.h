// WallScreenEvents: the event names of WallScreen, a player's wall. WallScreen derives from this,
// so WallScreen::BACK_BUTTON_CLICK names the same constant; code that only hears the events
// includes this header.
#pragma once

struct WallScreenEvents {
    // Raised on the screen and on the model store by its back button.
    static constexpr const char* BACK_BUTTON_CLICK = "backButtonClick";
};
