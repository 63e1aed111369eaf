// ProfileScreenEvents: the event names of ProfileScreen, the own character page. ProfileScreen
// derives from this, so ProfileScreen::MOVE_TO_INVENTORY_SCREEN names the same constant; code that
// only hears the events includes this header.
#pragma once

struct ProfileScreenEvents {
    // Raised on the screen when its inventory button is tapped.
    static constexpr const char* MOVE_TO_INVENTORY_SCREEN = "moveToInventoryScreen";
};
