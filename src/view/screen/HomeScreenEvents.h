// HomeScreenEvents: the names the home screen declares (its events on the model store and the keys
// of its screen descriptors). The home screen derives from this, so HomeScreen::ON_LOGOUT and
// HomeScreenEvents::ON_LOGOUT are the same constant; code that must not depend on the home screen
// (reply records, the shell) includes only this header.
#pragma once

struct HomeScreenEvents {
    // Raised on the model store to log the player out; the shell handles it.
    static constexpr const char* ON_LOGOUT = "onLogout";
    // Raised on the model store when a list of players picks the own player.
    static constexpr const char* OPEN_PROFILE_SCREEN = "openProfileScreen";
    // ObjectDataEvent on the model store, data true or false: shows or hides the chat panel.
    static constexpr const char* CHANGE_CHAT_TAB_STATE = "changeChatTabState";
    // ObjectDataEvent on the model store, data holding realmPlayerID: opens that player's profile.
    static constexpr const char* ON_OPEN_OTHER_PLAYER_PROFILE = "onOpenOtherPlayerProfile";

    // Keys of a screen descriptor.
    static constexpr const char* VAR_NAME = "varName";
    static constexpr const char* CLASS_NAME = "className";
    static constexpr const char* X_POSITION = "xPosition";
    static constexpr const char* Y_POSITION = "yPosition";
};
