// SearchHireAllyWindowEvents: the event names of SearchHireAllyWindow, the ally search window.
// SearchHireAllyWindow derives from this, so SearchHireAllyWindow::SEARCH_BY_DRAGON_BALL names the
// same constant; code that only hears the events includes this header.
#pragma once

struct SearchHireAllyWindowEvents {
    // Raised on the window by its cost button.
    static constexpr const char* SEARCH_BY_DRAGON_BALL = "searchByDragonBall";
    // Raised on the window when the name search found a player.
    static constexpr const char* SEARCH_BY_NAME = "searchByDragonName";
};
