// HomeHudLink: the home screen's one link to its HUD panel: it creates the panel, hears its screen
// codes, and carries the few calls the home screen makes on it (side buttons, unread badges, the
// player card). Owns the panel. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "model/home/UserData.h"
#include "platform/core/EventSource.h"
#include "platform/display/DisplayObject.h"

class HomeHudLink {
public:
    // Creates the panel; codes get every "gameScreenChange" code it raises.
    explicit HomeHudLink(std::function<void(const std::string& code)> codes);

    const std::shared_ptr<qor::DisplayObject>& panel() const { return panel_; }
    void hideRightAndTopButton();
    void showRightAndTopButton();
    void setTotalLogNotify(int count);
    void setTotalWallNotify(int count);
    int totalLogNotify() const { return totalLogNotify_; }
    int totalWallNotify() const { return totalWallNotify_; }
    void setUserData(const UserData& card);
    // The last card handed over.
    const UserData& userData() const { return card_; }

private:
    std::shared_ptr<qor::DisplayObject> panel_;
    qor::Subscription codeSub_;
    int totalLogNotify_ = 0;
    int totalWallNotify_ = 0;
    UserData card_;
};
