// GuildHomeEvents: the event names of GuildHome, one guild's page. GuildHome derives from this; code
// that only hears the events includes this header.
#pragma once

struct GuildHomeEvents {
    // Raised on the page by its search button.
    static constexpr const char* SEARCH_CLICK = "searchClick";
    // Raised on the model store by the war panel each time it shows a war under way.
    static constexpr const char* OPEN_IN_WAR_BOARD = "openInwarBoard";
};
