// ForumScreenEvents: the event names of ForumScreen, the forum browser. ForumScreen derives from
// this, so ForumScreen::HOME_BUTTON_CLICK names the same constant; code that only hears the events
// includes this header.
#pragma once

struct ForumScreenEvents {
    // Raised on the screen by its home button.
    static constexpr const char* HOME_BUTTON_CLICK = "homeButtonClick";
};
