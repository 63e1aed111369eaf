// CreateArenaWindowEvents: the event names of CreateArenaWindow, the arena creation window.
// CreateArenaWindow derives from this, so CreateArenaWindow::CREATE_ARENA_CLICK names the same
// constant; code that only hears the events includes this header.
#pragma once

struct CreateArenaWindowEvents {
    // Raised on the window by its create button.
    static constexpr const char* CREATE_ARENA_CLICK = "createArenaClick";
};
