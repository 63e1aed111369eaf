// HomeWallLink: the home screen's hand-offs of the wall screen. It opens another player's wall when
// a profile asks for it ("onOpenWall": wallSelectedId and wallSelectedName set, any wall screen
// replaced by a new one) and closes it on the wall's back button, which it hears once per opening on
// the model store: both wall fields cleared, then every feature screen removed when the HUD had
// opened the own wall before (isOpenByOtherPlayerProfile), else the wall alone. It also keeps
// isOpenByOtherPlayerProfile honest: the flag is cleared whenever the wall the HUD opened leaves
// the display in any other way than being replaced by another player's wall, and when such a
// replacing wall leaves without its close. Owned by the home screen, which outlives it; every
// subscription ends with release(), which the home screen calls when it leaves. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"

class BaseScreen;
class HomeScreen;

class HomeWallLink {
public:
    explicit HomeWallLink(HomeScreen& home);
    ~HomeWallLink();
    HomeWallLink(const HomeWallLink&) = delete;
    HomeWallLink& operator=(const HomeWallLink&) = delete;

    void onShowWallScreen(qor::Event& event);
    void onCloseWallScreen();
    // The HUD opened the own wall (isOpenByOtherPlayerProfile set).
    void onOwnWallOpened(const std::shared_ptr<BaseScreen>& wall);
    // The model-store subscription the home screen makes when it is built.
    void subscribe();
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    // Whether a close is awaited for a wall opened here (tests).
    bool awaitingClose() const { return closeSub_.active(); }

private:
    void onWallLeft(bool ownWall);

    HomeScreen& home_;
    bool released_ = false;
    bool replacing_ = false;
    qor::Subscription openSub_;
    qor::Subscription closeSub_;
    qor::Subscription wallLeftSub_;
};
