// OtherAllyScreenEvents: the event names of OtherAllyScreen, another player's allies.
// OtherAllyScreen derives from this, so OtherAllyScreen::HOME_BUTTON_CLICK names the same
// constant; code that only hears the events includes this header.
#pragma once

struct OtherAllyScreenEvents {
    // Raised on the screen and on the model store by its home button.
    static constexpr const char* HOME_BUTTON_CLICK = "allyHomeButtonClick";
};
