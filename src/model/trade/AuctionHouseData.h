// AuctionHouseData: the one auction-house model (listings, the selected item, posting fees). Its
// state comes with the auction screens; today it declares the event that opens the current-posts
// screen. Main thread only.
#pragma once

class AuctionHouseData {
public:
    // Raised on the model store to show the current-posts screen of the auction board.
    static constexpr const char* ON_OPEN_CURRENT_POST_SCREEN = "onOpenCurrentPostScreen";
};
