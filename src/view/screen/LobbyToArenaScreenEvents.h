// LobbyToArenaScreenEvents: the event names of LobbyToArenaScreen, the arena lobby.
// LobbyToArenaScreen derives from this, so LobbyToArenaScreen::START_ARENA names the same
// constant; code that only hears the events includes this header.
#pragma once

struct LobbyToArenaScreenEvents {
    // Raised on the screen at arena status "K", after the combat context is set.
    static constexpr const char* START_ARENA = "startArena";
};
