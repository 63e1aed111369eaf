// AuctionHouseHomeEvents: the event names of AuctionHouseHome, the home part of the auction house.
// AuctionHouseHome derives from this, so AuctionHouseHome::BACK_TO_HOME_SCREEN names the same
// constant; code that only hears the events includes this header.
#pragma once

struct AuctionHouseHomeEvents {
    // Raised on the model store, or bubbling from the home part, to leave the auction house.
    static constexpr const char* BACK_TO_HOME_SCREEN = "backToHomeScreen";
};
