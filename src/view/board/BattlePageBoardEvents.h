// BattlePageBoardEvents: the event names of BattlePageBoard, the battle page. BattlePageBoard
// derives from this, so BattlePageBoard::BACK_TO_SELECT_BATTLE_OR_ARENA_SCREEN names the same
// constant; code that only hears the events includes this header.
#pragma once

struct BattlePageBoardEvents {
    // Raised on the board by its battle-arena button.
    static constexpr const char* BACK_TO_SELECT_BATTLE_OR_ARENA_SCREEN = "backToSelectBattleOrArenaScreen";
    // Declared, never raised.
    static constexpr const char* OPEN_MARKET_SCREEN = "openMarketScreen";
    // Declared, never raised.
    static constexpr const char* ON_OPEN_BATTLE_RESULT = "onOpenBattleResult";
    // Declared, never raised.
    static constexpr const char* ON_CLOSE_BATTLE_RESULT = "onCloseBattleResult";
};
