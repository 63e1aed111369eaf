// HomeHireLink: the home screen's hand-offs of hiring. The allies screen's hire button opens the
// hire screen in place of every feature screen; the hire screen's search button opens a new search
// window and its home button goes home; the window's cost search restarts the hire list at that
// cost and its found name opens that player's profile over the hire screen (the own profile screen
// for the player's own id). Every subscription to a screen or window lasts for that visit (the hire
// screen's until it leaves the display, the window's until a search closes it); release() ends
// them all. Owned by the home screen, which outlives it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

class BaseScreen;
class HireAllyScreen;
class HireRequests;
class HomeScreen;
class SearchHireAllyWindow;

class HomeHireLink {
public:
    // requests: where the search windows it opens send their searches (none: the command registry).
    explicit HomeHireLink(HomeScreen& home, std::shared_ptr<HireRequests> requests = nullptr);
    ~HomeHireLink();
    HomeHireLink(const HomeHireLink&) = delete;
    HomeHireLink& operator=(const HomeHireLink&) = delete;

    // Hears the allies screen's hire button for this visit of it.
    void watchAlliesScreen(BaseScreen& allies);
    void setRequests(std::shared_ptr<HireRequests> requests);
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    void onShowHireAllyScreen();
    void onShowSearchHireAllyWindow();
    void onSearchByDragonBall();
    void onSearchByName();

    // The hire screen on the display, or null.
    std::shared_ptr<HireAllyScreen> hireAllyScreen() const;
    const std::shared_ptr<SearchHireAllyWindow>& searchWindow() const { return window_; }

private:
    void onRemovedHireAllyScreen();
    void closeSearchWindow();

    HomeScreen& home_;
    std::shared_ptr<HireRequests> requests_;
    std::shared_ptr<SearchHireAllyWindow> window_;
    qor::SubscriptionBag alliesSubs_;
    qor::SubscriptionBag screenSubs_;
    qor::SubscriptionBag windowSubs_;
    bool released_ = false;
};
