// WelcomeBoardEvents: the event names of WelcomeBoard, the guild list. WelcomeBoard derives from
// this; code that only hears the events includes this header.
#pragma once

struct WelcomeBoardEvents {
    // Raised on the list by its search button when the player is in no guild: the guild board opens
    // the search window.
    static constexpr const char* OPEN_SEARCH_GUILD_WINDOW = "openSearchGuildWindow";
};
