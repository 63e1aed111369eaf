// SelectBattleOrArenaScreenEvents: the event names of SelectBattleOrArenaScreen, the battle-or-
// arena chooser. SelectBattleOrArenaScreen derives from this, so
// SelectBattleOrArenaScreen::CLICK_BATTLE_BUTTON names the same constant; code that only hears the
// events includes this header.
#pragma once

struct SelectBattleOrArenaScreenEvents {
    // Raised on the screen.
    static constexpr const char* CLICK_BATTLE_BUTTON = "clickBattleButton";
    // Raised on the screen.
    static constexpr const char* CLICK_CREATE_ARENA_BUTTON = "clickCreateArenaButton";
    // Raised on the screen.
    static constexpr const char* CLICK_JOIN_ARENA_BUTTON = "clickJoinArenaButton";
    // Raised on the screen.
    static constexpr const char* BACK_TO_HOME_SCREEN = "backToHomeScreen";
};
