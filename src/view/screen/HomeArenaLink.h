// HomeArenaLink: the home screen's hand-offs of the arena roads. It opens the arena lobby for a
// resumed arena (home data "J" or "K"), for an accepted create and for an accepted join, and
// answers the lobby's "startArena" by replacing every feature screen with the arena fight screen
// at 0,0 directly on the home screen (the home screen's polling keeps running; when the fight
// leaves the display the home screen's isContinueCombat goes back to false). It also answers the
// battle-or-arena chooser (battle page, create window, arena list) and the create reply. A lobby
// that takes itself off the display frees its home-screen slot, so the next resume builds a fresh
// one. Subscriptions to an opened screen or window last for that visit; release() ends every one,
// so nothing reaches the home screen after it has left. Owned by the home screen, which outlives
// it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

class ArenaRequests;
class BaseScreen;
class CreateArenaWindow;
class HomeScreen;

class HomeArenaLink {
public:
    // requests: where the create request goes (the command registry when none).
    explicit HomeArenaLink(HomeScreen& home, std::shared_ptr<ArenaRequests> requests = nullptr);
    ~HomeArenaLink();
    HomeArenaLink(const HomeArenaLink&) = delete;
    HomeArenaLink& operator=(const HomeArenaLink&) = delete;

    // The model-store subscription the home screen makes when it is built (the create reply).
    void subscribe();
    // Home data "J" or "K": the arena lobby opens (the open one is kept) and its start is heard.
    // False when this build has no arena lobby.
    bool resumeArena();
    // Replaces where the create request goes (tests); none restores the command registry.
    void setRequests(std::shared_ptr<ArenaRequests> requests);
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    // The chooser's answers and the create and list roads.
    void onShowBattelScreen();
    void onShowCreateArenaWindow();
    void onCreateArena();
    void onUpdateCreateArenaData();
    void onJoinArenaLobby();
    void onJoinArenaSuccess();
    void onStartArena();
    // Hears the chooser's four buttons (the home screen never opens it; the journeys do).
    void watchChooser(BaseScreen& chooser);

    const std::shared_ptr<CreateArenaWindow>& createArenaWindow() const { return createArenaWindow_; }
    bool watchingLobbyStart() const { return lobbySubs_.size() > 0; }

private:
    // Opens the lobby (the slot's, or a fresh one) and hears its start and its leaving.
    bool showLobby();
    void onLobbyRemovedFromStage(const BaseScreen* lobby);
    void onArenaFightRemovedFromStage();
    void alert(const std::string& message);

    HomeScreen& home_;
    std::shared_ptr<ArenaRequests> requests_;
    std::shared_ptr<CreateArenaWindow> createArenaWindow_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag chooserSubs_;
    qor::SubscriptionBag windowSubs_;
    qor::SubscriptionBag listSubs_;
    qor::SubscriptionBag lobbySubs_;
    qor::SubscriptionBag battleSubs_;
    qor::SubscriptionBag fightSubs_;
    bool released_ = false;
};
