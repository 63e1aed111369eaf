// LeaderBoardEvents: the event names of LeaderBoard, the leaderboards. LeaderBoard derives from
// this, so LeaderBoard::SHOW_LEADER_BOARD names the same constant; code that only hears the events
// includes this header.
#pragma once

struct LeaderBoardEvents {
    // Raised on the model store once the leaderboard reply is in the store.
    static constexpr const char* SHOW_LEADER_BOARD = "showLeaderBoard";
    // Raised on the board by its home button.
    static constexpr const char* HOME_BUTTON_CLICK = "homeButtonClick";
};
