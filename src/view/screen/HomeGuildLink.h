// HomeGuildLink: the home screen's hand-offs of the guild board opened from a leaderboard's guild
// row or a profile's guild button ("showGuildBoard" on the model store, raised after
// guildSelectedFromLeaderBoard names the guild): any guild board is replaced by a new one over the
// feature screens (it shows that guild's page), the chat panel is shown, and the board is removed
// again on the next "homeButtonClick" on the model store, heard once per opening, which puts the
// chat panel back as it was before the board opened. (The character
// tab's guild button goes through HomeNavigation.) A new link also drops the creation answers an
// earlier home screen left pending. Owned by the home screen, which outlives it; every
// subscription ends with release(), which the home screen calls when it leaves. Main thread only.
#pragma once
#include "platform/core/EventSource.h"

class HomeScreen;

class HomeGuildLink {
  public:
    explicit HomeGuildLink(HomeScreen& home);
    ~HomeGuildLink();
    HomeGuildLink(const HomeGuildLink&) = delete;
    HomeGuildLink& operator=(const HomeGuildLink&) = delete;

    // The model-store subscription the home screen makes when it is built.
    void subscribe();
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    void onOpenGuildBoardScreen();
    void onCloseGuildScreen();

    // Whether a close is awaited for a board opened here (tests).
    bool awaitingClose() const { return closeSub_.active(); }

  private:
    HomeScreen& home_;
    bool released_ = false;
    bool chatWasVisible_ = true;
    qor::Subscription openSub_;
    qor::Subscription closeSub_;
};
