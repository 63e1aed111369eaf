// MyAlliesScreenEvents: the event names of MyAlliesScreen, the allies screen. MyAlliesScreen
// derives from this, so MyAlliesScreen::HIRE_ALLY_BUTTON_CLICK names the same constant; code that
// only hears the events includes this header.
#pragma once

struct MyAlliesScreenEvents {
    // Raised on the screen by its hire button.
    static constexpr const char* HIRE_ALLY_BUTTON_CLICK = "hireAllyButtonClick";
    // Raised on the screen by its home button.
    static constexpr const char* HOME_BUTTON_CLICK = "homeButtonClick";
};
