// HireAllyScreenEvents: the event names of HireAllyScreen, the hire-ally screen. HireAllyScreen
// derives from this, so HireAllyScreen::SEARCH_BUTTON_CLICK names the same constant; code that
// only hears the events includes this header.
#pragma once

struct HireAllyScreenEvents {
    // Raised on the screen by its search button.
    static constexpr const char* SEARCH_BUTTON_CLICK = "searchButtonClick";
    // Raised on the screen by its home button.
    static constexpr const char* HOME_BUTTON_CLICK = "homeButtonClick";
};
