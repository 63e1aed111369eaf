// HomeHudLink: the home screen's one link to its HUD panel (CharacterTab): it creates the panel,
// hears its screen codes, and carries the few calls the home screen makes on it (side buttons,
// unread badges, the player card). Owns the panel. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "model/home/UserData.h"
#include "platform/core/EventSource.h"

class CharacterTab;

class HomeHudLink {
public:
    // Creates the panel; codes gets every "gameScreenChange" code it raises.
    explicit HomeHudLink(std::function<void(const std::string& code)> codes);
    ~HomeHudLink();

    const std::shared_ptr<CharacterTab>& panel() const { return panel_; }
    void hideRightAndTopButton();
    void showRightAndTopButton();
    // No current button in the left box and the home button selected, so that no button stays
    // selected and inert when nothing it asked for was opened.
    void clearCurrentBtn();
    void setTotalLogNotify(int count);
    void setTotalWallNotify(int count);
    int totalLogNotify() const;
    int totalWallNotify() const;
    // Hands a new card to the panel's player card.
    void setUserData(const UserData& card);
    // The card the player card shows.
    const UserData& userData() const;

private:
    std::shared_ptr<CharacterTab> panel_;
    qor::Subscription codeSub_;
};
