// QORStoreScreenEvents: the event names of QORStoreScreen, the store screen. QORStoreScreen
// derives from this, so QORStoreScreen::BACK_TO_MARKET_SCREEN names the same constant; code that
// only hears the events includes this header.
#pragma once

struct QORStoreScreenEvents {
    // Raised on the screen by its back button.
    static constexpr const char* BACK_TO_MARKET_SCREEN = "backToMarketScreen";
};
