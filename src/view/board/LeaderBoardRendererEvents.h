// LeaderBoardRendererEvents: the event names of LeaderBoardRenderer, a row of the leaderboard.
// LeaderBoardRenderer derives from this, so LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN names the
// same constant; code that only hears the events includes this header.
#pragma once

struct LeaderBoardRendererEvents {
    // Raised on the model store by a guild row after it set guildSelectedFromLeaderBoard, data =
    // the row.
    static constexpr const char* OPEN_GUILD_BOARD_SCREEN = "showGuildBoard";
};
