/*
 * Links the allies screen's hire button to a new hire screen, and that screen's search button to a
 * search window whose result goes back to the screen. Control moves in that order:
 * watchAlliesScreen listens for the button, onShowHireAllyScreen builds the screen,
 * onShowSearchHireAllyWindow opens the window, and a search handler reads the window before
 * closing it. Each stage has its own subscription bag, cleared before it is refilled, so a
 * replaced screen or window no longer calls in. After release() the handlers do nothing that
 * reaches the home screen.
 */
#include "view/screen/HomeHireLink.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/display/DisplayEvent.h"
#include "view/BaseScreen.h"
#include "view/screen/HireAllyScreen.h"
#include "view/screen/HireRequests.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/MyAlliesScreenEvents.h"
#include "view/window/SearchHireAllyWindow.h"
#include "view/window/WindowLayer.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// Realm id directly followed by character id, with white space removed so it can be compared with
// a cleaned realmPlayerID: realm "3" and character "45" give "345".
std::string ownId() {
    auto login = store().loginData();
    return QORLogic::removeWhiteSpace(login->realmId.value_or("") + login->pCharId.value_or(""));
}

}  // namespace

HomeHireLink::HomeHireLink(HomeScreen& home, std::shared_ptr<HireRequests> requests)
    : home_(home), requests_(requests ? std::move(requests) : std::make_shared<HireRequests>()) {}

HomeHireLink::~HomeHireLink() { release(); }

// Null selects a default HireRequests, as in the constructor, so requests_ is never null when a
// search window is built from it.
void HomeHireLink::setRequests(std::shared_ptr<HireRequests> requests) {
    requests_ = requests ? std::move(requests) : std::make_shared<HireRequests>();
}

void HomeHireLink::release() {
    released_ = true;
    alliesSubs_.clear();
    screenSubs_.clear();
    windowSubs_.clear();
    window_.reset();
}

// Null also when the home screen still holds a hire screen that has no parent, so a search never
// runs on one that has left the display.
std::shared_ptr<HireAllyScreen> HomeHireLink::hireAllyScreen() const {
    auto screen = std::dynamic_pointer_cast<HireAllyScreen>(home_.screenIn(HomeScreen::hireAllyScreenInfo));
    return screen && screen->parent() ? screen : nullptr;
}

void HomeHireLink::watchAlliesScreen(BaseScreen& allies) {
    if (released_) return;
    alliesSubs_.clear();
    // Raw this: the subscriptions live in alliesSubs_, ended when the allies screen leaves or by release().
    alliesSubs_ += allies.addEventListener(MyAlliesScreenEvents::HIRE_ALLY_BUTTON_CLICK,
                                           [this](qor::Event&) { onShowHireAllyScreen(); });
    const qor::DisplayObject* raw = &allies;
    alliesSubs_ += allies.addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, raw](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == raw) alliesSubs_.clear();
    });
}

void HomeHireLink::onShowHireAllyScreen() {
    if (released_) return;
    home_.removeAllScreen();
    screenSubs_.clear();
    auto screen = home_.addScreen(HomeScreen::hireAllyScreenInfo);
    if (!screen) return;
    // Raw this: the subscriptions live in screenSubs_, ended when the screen leaves or by release().
    screenSubs_ += screen->addEventListener(HireAllyScreen::SEARCH_BUTTON_CLICK,
                                            [this](qor::Event&) { onShowSearchHireAllyWindow(); });
    screenSubs_ += screen->addEventListener(HireAllyScreen::HOME_BUTTON_CLICK,
                                            [this](qor::Event& e) { home_.navigation().onBackToHomeScreen(e); });
    const qor::DisplayObject* raw = screen.get();
    screenSubs_ += screen->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, raw](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == raw) onRemovedHireAllyScreen();
    });
}

// The parent check spares a hire screen that is on display; only a detached one is dropped.
void HomeHireLink::onRemovedHireAllyScreen() {
    screenSubs_.clear();
    if (released_) return;
    // A hire screen that left is not shown again: the next visit starts at page 1.
    if (auto kept = home_.screenIn(HomeScreen::hireAllyScreenInfo); kept && !kept->parent()) {
        home_.removeScreen(HomeScreen::hireAllyScreenInfo);
    }
}

void HomeHireLink::onShowSearchHireAllyWindow() {
    if (released_) return;
    auto windows = WindowLayer::getInstance();
    // Must come before openWindow, or it would close the new window as well.
    windows->closeAllWindow();
    windowSubs_.clear();
    window_ = std::make_shared<SearchHireAllyWindow>(requests_);
    // Raw this: the subscriptions live in windowSubs_, ended by a search or by release().
    windowSubs_ += window_->addEventListener(SearchHireAllyWindow::SEARCH_BY_DRAGON_BALL,
                                             [this](qor::Event&) { onSearchByDragonBall(); });
    windowSubs_ += window_->addEventListener(SearchHireAllyWindow::SEARCH_BY_NAME,
                                             [this](qor::Event&) { onSearchByName(); });
    windows->openWindow(window_);
}

void HomeHireLink::onSearchByDragonBall() {
    // closeSearchWindow empties window_, so a second search event from the same window ends here.
    if (released_ || !window_) return;
    const std::string cost = window_->dragonBallNumber ? window_->dragonBallNumber->text() : std::string();
    if (auto screen = hireAllyScreen()) screen->searchByDragonBall(cost);
    closeSearchWindow();
}

void HomeHireLink::onSearchByName() {
    if (released_ || !window_) return;
    // A copy, because closeSearchWindow may drop the last reference to the window that owns
    // playerObject.
    const FieldMap player = window_->playerObject;
    closeSearchWindow();
    if (QORLogic::removeWhiteSpace(player.textOr("realmPlayerID")) == ownId()) {
        // The player found himself: his own profile screen, as the home screen's own search answer does.
        store().raise(HomeScreen::OPEN_PROFILE_SCREEN);
        return;
    }
    if (auto screen = hireAllyScreen()) screen->searchByName(player);
}

void HomeHireLink::closeSearchWindow() {
    // Subscriptions go first, so nothing raised while the window closes can start another search.
    windowSubs_.clear();
    // The window raised the event that brought us here; keep it alive until its raise returns.
    auto window = std::move(window_);
    if (window) window->close(window->NO_EFFECT);
}
