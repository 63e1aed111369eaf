// BattleOtherPlayerProfileEvents: the event names of BattleOtherPlayerProfile, another player's
// profile board. BattleOtherPlayerProfile derives from this, so
// BattleOtherPlayerProfile::ON_OPENED names the same constant; code that only hears the events
// includes this header.
#pragma once

struct BattleOtherPlayerProfileEvents {
    // Raised on the model store while the board is built.
    static constexpr const char* ON_OPENED = "onOpened";
    // ObjectDataEvent on the model store, data {bmp: a snapshot of the figure}.
    static constexpr const char* ON_VIEW_FULL_CHARACTER = "onViewFullCharacter";
    // Raised on the model store, data {pID, pName}.
    static constexpr const char* ON_OPEN_WALL = "onOpenWall";
    // Raised on the model store, data = the realm player id.
    static constexpr const char* OPEN_ALLIES_BOARD = "openAlliesBoard";
    // Raised on the model store, data = the realm player id.
    static constexpr const char* OPEN_MY_AUCTION = "openMyAuction";
};
