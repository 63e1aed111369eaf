// InventoryScreenEvents: the event names of InventoryScreen, the bag. InventoryScreen derives from
// this, so InventoryScreen::MOVE_TO_PROFILE_SCREEN names the same constant; code that only hears
// the events includes this header.
#pragma once

struct InventoryScreenEvents {
    // Raised on the screen when its profile button is pressed.
    static constexpr const char* MOVE_TO_PROFILE_SCREEN = "moveToProfileScreen";
};
