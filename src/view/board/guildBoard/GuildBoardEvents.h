// GuildBoardEvents: the event names of GuildBoard, the guild screen. GuildBoard derives from this,
// so GuildBoard::HOME_BUTTON_CLICK names the same constant; code that only hears the events
// includes this header.
#pragma once

struct GuildBoardEvents {
    // Raised on the model store (and bubbling on the screen) when the player leaves.
    static constexpr const char* HOME_BUTTON_CLICK = "homeButtonClick";
    // The guild list's create button, on the model store.
    static constexpr const char* OPEN_CREATE_NEW_WINDOW = "openCreateNewWindow";
    // The war result and war options, on the model store; the data holds WAR_ID and WAR_DETAILS_PARAM.
    static constexpr const char* OPEN_WAR_DETAILS = "openWarDetails";
    // Member rows and war-details rows, on the model store, with the row's data.
    static constexpr const char* OPEN_WAR_OTHER_PLAYER_PROFILE = "openWarOtherPlayerProfile";
    // The guild list's back-to-guild button, on the model store.
    static constexpr const char* GO_TO_GUILD_INFO = "backToGuild";

    // Keys of OPEN_WAR_DETAILS's data (a FieldMap).
    static constexpr const char* WAR_ID = "warID";
    static constexpr const char* WAR_DETAILS_PARAM = "warDetailsParam";
};
