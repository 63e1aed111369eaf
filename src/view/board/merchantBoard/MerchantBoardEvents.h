// MerchantBoardEvents: the event names of MerchantBoard, the market board. MerchantBoard derives
// from this, so MerchantBoard::MOVE_TO_QOR_STORE names the same constant; code that only hears the
// events includes this header.
#pragma once

struct MerchantBoardEvents {
    // Raised on the board by the store button of its start form.
    static constexpr const char* MOVE_TO_QOR_STORE = "moveToQorStore";
};
