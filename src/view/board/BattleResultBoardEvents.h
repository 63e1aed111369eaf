// BattleResultBoardEvents: the event names of BattleResultBoard, the board that shows a player
// battle's result (the leaderboard raises its market event too). BattleResultBoard derives from
// this, so BattleResultBoard::MARKET_CLICK names the same constant; code that only hears the
// events includes this header.
#pragma once

struct BattleResultBoardEvents {
    // Raised on the board when its market button is tapped.
    static constexpr const char* MARKET_CLICK = "marketClick";
};
