// GuildBoardEvents: the event names of GuildBoard, the guild screen. GuildBoard derives from this,
// so GuildBoard::HOME_BUTTON_CLICK names the same constant; code that only hears the events
// includes this header.
#pragma once

struct GuildBoardEvents {
    // Raised on the model store (and bubbling on the screen) when the player leaves.
    static constexpr const char* HOME_BUTTON_CLICK = "homeButtonClick";
};
