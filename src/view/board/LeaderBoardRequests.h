// LeaderBoardRequests: the one call the leaderboard makes, the request for all four rankings
// (getLeaderBoardData of the game command, whose reply fills the model store's leaderBoardData and
// raises "showLeaderBoard"). The default sends it through the command registry; tests record it
// instead. Main thread only.
#pragma once

class LeaderBoardRequests {
public:
    virtual ~LeaderBoardRequests() = default;
    virtual void getLeaderBoardData();
};
