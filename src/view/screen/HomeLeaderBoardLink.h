// HomeLeaderBoardLink: the home screen's answer to "showGuildBoard" on the model store, raised by a
// guild row of the leaderboard with guildSelectedFromLeaderBoard set to that guild. This build has
// no guild board yet: the request is logged with the guild it names and the field is set back to
// "", so the leaderboard below answers its player rows again. Owned by the home screen; holds
// nothing of it, and its subscription ends with it. Main thread only.
#pragma once
#include "platform/core/EventSource.h"

namespace qor {
class Event;
}

class HomeLeaderBoardLink {
public:
    HomeLeaderBoardLink();
    ~HomeLeaderBoardLink();
    HomeLeaderBoardLink(const HomeLeaderBoardLink&) = delete;
    HomeLeaderBoardLink& operator=(const HomeLeaderBoardLink&) = delete;

    void onOpenGuildBoardScreen(qor::Event& event);

private:
    qor::Subscription guildBoardSub_;
};
