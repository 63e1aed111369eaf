// ArenaListScreenEvents: the event names of ArenaListScreen, the arena list. ArenaListScreen
// derives from this, so ArenaListScreen::JOIN_ARENA_SUCCESS names the same constant; code that
// only hears the events includes this header.
#pragma once

struct ArenaListScreenEvents {
    // Raised on the screen after a join reply "0".
    static constexpr const char* JOIN_ARENA_SUCCESS = "joinArenaSuccess";
};
