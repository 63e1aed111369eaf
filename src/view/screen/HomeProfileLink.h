// HomeProfileLink: the home screen's hand-offs of another player's profile. It opens the profile
// board on the profile layer for any "onOpenOtherPlayerProfile" (emptying that layer first and
// hiding the screens beneath, which stay open), closes it on its close button and restores the
// layers and feature screens, hides it while its figure's full view is up, answers the player
// search reply (another player's profile, the own profile screen, or a notice; a search sent from
// the hire search window is left to that window), installs the board's hire window, removes a guild
// board opened over the profile when the player leaves it, and, for the board's auction link while
// this build has no auction screen, logs one line and at once raises the notification the board
// waits for, so the board never stays hidden.
// release() ends every subscription. Owned by the home screen, which outlives it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

class BattleOtherPlayerProfile;
class HomeScreen;
class OtherProfileRequests;

class HomeProfileLink {
public:
    static constexpr const char* SEARCH_FAILED = "search player fail ";
    static constexpr const char* PLAYER_NOT_FOUND_KEY = "playerNotFound";
    static constexpr const char* PLAYER_NOT_FOUND = "Player not found";

    // requests: where the boards it opens send their requests (none: the command registry).
    explicit HomeProfileLink(HomeScreen& home, std::shared_ptr<OtherProfileRequests> requests = nullptr);
    ~HomeProfileLink();
    HomeProfileLink(const HomeProfileLink&) = delete;
    HomeProfileLink& operator=(const HomeProfileLink&) = delete;

    // The model-store subscriptions the home screen makes when it is built.
    void subscribe();
    // Where the boards opened from now on send their requests (tests); null: the command registry.
    void setBoardRequests(std::shared_ptr<OtherProfileRequests> requests) { requests_ = std::move(requests); }
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    void onHandleOpenOtherPlayerProfile(qor::Event& event);
    void onCloseProfileBtnClick();
    void onUpdateSearchPlayerData();

    // The board the home screen holds (also after its close), or null.
    std::shared_ptr<BattleOtherPlayerProfile> board() const;

private:
    void onViewFullCharacter();
    void onFullViewClosed();
    void onCloseGuildScreen();
    // A link whose screen class is not registered: log and answer at once.
    void answerMissingScreen(const char* screenClass, const char* what, const char* answer);

    HomeScreen& home_;
    std::shared_ptr<OtherProfileRequests> requests_;
    bool released_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::Subscription closeSub_;
    qor::Subscription guildCloseSub_;
    qor::Subscription fullViewSub_;
};
