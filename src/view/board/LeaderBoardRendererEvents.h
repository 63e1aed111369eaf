// LeaderBoardRendererEvents: the event names of LeaderBoardRenderer, a row of the leaderboard.
// LeaderBoardRenderer derives from this, so LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN names the
// same constant; code that only hears the events includes this header.
#pragma once

struct LeaderBoardRendererEvents {
    // Raised on the model store by a player row, data = the row (a FieldMap). The leaderboard and a
    // guild page's member board answer it.
    static constexpr const char* SHOW_OTHER_PROFILE_ON_LEADER_BOARD = "showOtherProfileOnLeaderBoard";
    // Raised on the model store by a guild row after it set guildSelectedFromLeaderBoard, data =
    // the row (a FieldMap).
    static constexpr const char* OPEN_GUILD_BOARD_SCREEN = "showGuildBoard";
};
