// HomeAllyLink: the home screen's hand-off of another player's allies. The profile board's Ally
// button ("openAlliesBoard", data the player's realm id) shows the chat panel, replaces any open
// allies screen of another player with a new one that asks for that player's allies, and listens
// once for its home button ("allyHomeButtonClick" on the model store), which hides the chat panel
// again and removes the screen; the profile board shows itself again on the same event. release()
// ends every subscription. Owned by the home screen, which outlives it. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/core/EventSource.h"

class HomeScreen;

class HomeAllyLink {
public:
    explicit HomeAllyLink(HomeScreen& home);
    HomeAllyLink(const HomeAllyLink&) = delete;
    HomeAllyLink& operator=(const HomeAllyLink&) = delete;

    // The model-store subscription the home screen makes when it is built.
    void subscribe();
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    // Where the allies screens opened from now on send their request (tests); null: the command
    // registry.
    void setAlliesRequest(std::function<void(const std::string&)> request) { request_ = std::move(request); }

    void onShowAlliesScreen(const std::string& realmPlayerId);
    void onCloseOtherAllyScreen();

private:
    HomeScreen& home_;
    std::function<void(const std::string&)> request_;
    bool released_ = false;
    qor::Subscription openSub_;
    qor::Subscription closeSub_;
};
