// MerchantBoardRendererEvents: the event names of MerchantBoardRenderer, a merchant row.
// MerchantBoardRenderer derives from this, so MerchantBoardRenderer::OPEN_BUY_ITEM_WINDOW names
// the same constant; code that only hears the events includes this header.
#pragma once

struct MerchantBoardRendererEvents {
    // Raised on the model store when an unlocked row is tapped, data = the row item map.
    static constexpr const char* OPEN_BUY_ITEM_WINDOW = "openBuyItemWindow";
};
