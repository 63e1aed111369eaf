// InWarEvents: the event names of InWar, the in-war board. InWar derives from this; code that only
// hears the events includes this header.
#pragma once

struct InWarEvents {
    // Raised on the board by its back button; the guild page takes the board away.
    static constexpr const char* BACK_BUTTON_CLICK = "backButtonClick";
};
