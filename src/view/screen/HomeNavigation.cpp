/*
 * Turns screen codes, menu choices and events raised by feature screens into closing the current
 * screens and opening the next one. Most paths run through open(), which may return null, and then
 * subscribeVisit(), which ties the new screen's events to a handler for as long as it is
 * displayed. The list of visits is the shared state: entries go when a screen leaves the display,
 * when a handler ends them early, or on release. Once released, the event handlers return without
 * acting.
 */
#include "view/screen/HomeNavigation.h"

#include <algorithm>

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "view/board/BattleResultBoardEvents.h"
#include "view/board/LeaderBoardEvents.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/merchantBoard/MerchantBoardEvents.h"
#include "view/board/merchantBoard/MerchantBoardRendererEvents.h"
#include "view/board/qorStore/QORStoreScreenEvents.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/LogTab.h"
#include "view/homeComp/TopMenu.h"
#include "view/screen/ForumScreenEvents.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeFightLink.h"
#include "view/screen/HomeHireLink.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomeRequests.h"
#include "view/screen/HomeWallLink.h"
#include "view/screen/InventoryScreenEvents.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/screen/MyAlliesScreenEvents.h"
#include "view/screen/ProfileScreenEvents.h"
#include "view/screen/WallScreenEvents.h"
#include "view/window/InventoryItemWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// An unset field reads as an empty text, so callers can compare without testing for a value first.
std::string text(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

}  // namespace

HomeNavigation::HomeNavigation(HomeScreen& home, HomeRequests& requests) : home_(home), requests_(requests) {
    // Raw this: the subscription is a member and ends with this object (or its release).
    buyWindowSub_ = store().subscribe(MerchantBoardRendererEvents::OPEN_BUY_ITEM_WINDOW,
                                      [this](qor::Event& e) { onOpenBuyItemWindow(e); });
}

HomeNavigation::~HomeNavigation() { release(); }

// The flag goes up before anything is dropped, so a handler entered from here on returns at its
// first check. A second call, such as the destructor's after an explicit release, finds nothing
// left to end.
void HomeNavigation::release() {
    released_ = true;
    visits_.clear();
    gotoMarketSub_.reset();
    buyWindowSub_.reset();
    // The log leaves the display with the home screen and releases itself then.
    logScreen_.reset();
}

// ---- helpers ----

bool HomeNavigation::isSpiritMode() const {
    // Both fields must match: a tomb indicator of "Y" with any status other than "S" does not
    // count as spirit mode.
    auto data = store().homeData();
    return text(data->tombIndicator) == "Y" && text(data->status) == "S";
}

// Looks the class name up in the registry without creating a screen, so it can be asked before any
// state is changed.
bool HomeNavigation::available(const Descriptor& descriptor, const std::string& code) const {
    if (ClassRegistry<BaseScreen>::instance().contains(descriptor.className)) return true;
    qor::logInfo("HomeScreen: \"", code, "\" opens \"", descriptor.className,
                 "\", which this build does not have yet; the hub stays home");
    return false;
}

// Null has two causes, a class that is not registered or addScreen() yielding nothing, and both
// clear the HUD's button. Closing the previous screens is left to the caller.
std::shared_ptr<BaseScreen> HomeNavigation::open(const Descriptor& descriptor, const std::string& code,
                                                 const std::shared_ptr<qor::DisplayObjectContainer>& parent) {
    if (!available(descriptor, code)) {
        home_.characterTab().clearCurrentBtn();
        return nullptr;
    }
    auto screen = home_.addScreen(descriptor, std::nullopt, parent);
    if (!screen) home_.characterTab().clearCurrentBtn();
    return screen;
}

// A null screen is accepted and ignored, so callers can pass on the result of open() unchecked.
// The first subscription for a screen also adds the entry that watches it leave, which makes the
// clean-up automatic for every later one.
void HomeNavigation::subscribeVisit(const std::shared_ptr<BaseScreen>& screen, const char* event, Handler handler) {
    if (!screen || released_) return;
    // Entries whose subscription has already ended are swept here; otherwise they would pile up in
    // the list and be counted by visitCount().
    visits_.erase(std::remove_if(visits_.begin(), visits_.end(), [](const Visit& v) { return !v.sub.active(); }),
                  visits_.end());
    std::function<void(qor::Event&)> fn;
    // Raw this: the subscriptions are members and end with this object.
    switch (handler) {
        case Handler::Back: fn = [this](qor::Event& e) { onBackToHomeScreen(e); }; break;
        case Handler::MoveToProfile: fn = [this](qor::Event&) { onMoveToProfileScreen(); }; break;
        case Handler::MoveToInventory: fn = [this](qor::Event&) { onMoveToInventoryScreen(); }; break;
        case Handler::MoveToQorStore: fn = [this](qor::Event&) { onMoveToQorStore(); }; break;
        case Handler::BackToMarket: fn = [this](qor::Event&) { onBackToMarketScreen(); }; break;
        case Handler::MarketClick: fn = [this](qor::Event&) { onMarketClick(); }; break;
        case Handler::HideLog: fn = [this](qor::Event&) { onHideLogTab(); }; break;
        case Handler::LogDelete: fn = [this](qor::Event& e) { onLogDelete(e); }; break;
        // Left is not for callers: its entry is made below, with its own listener.
        case Handler::Left: return;
    }
    // Serves as an identity to compare, not to reach the screen through, so an entry does not keep
    // the screen alive. It is cast to DisplayObject because that is the type in which events
    // report their target.
    const auto* target = static_cast<const qor::DisplayObject*>(screen.get());
    // One leave listener per screen is enough. The leaderboard, with two events of its own,
    // therefore takes three entries: Left, MarketClick and Back.
    const bool first = std::none_of(visits_.begin(), visits_.end(), [&](const Visit& v) { return v.target == target; });
    if (first) {
        // A screen that left the display reaches the hub no more, whoever still holds it.
        auto left = screen->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, target](qor::Event& e) {
            // The target is compared so that the same event reported for another object, such as a
            // child of the screen, does not end this visit.
            auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
            if (de && de->target() == target) endVisits(target);
        });
        visits_.push_back(Visit{target, qor::DisplayEvent::REMOVED_FROM_STAGE, Handler::Left, std::move(left)});
    }
    visits_.push_back(Visit{target, event, handler, screen->addEventListener(event, std::move(fn))});
}

// Drops the Left entry along with the rest, so the next subscription to the same object starts a
// new visit with a new leave listener.
void HomeNavigation::endVisits(const qor::DisplayObject* target) {
    visits_.erase(std::remove_if(visits_.begin(), visits_.end(), [&](const Visit& v) { return v.target == target; }),
                  visits_.end());
}

// All three values must match, so the visit's other entries, the Left one among them, stay. With
// three entries before and two after, it returns 1.
int HomeNavigation::endVisit(const qor::DisplayObject* target, const std::string& event, Handler handler) {
    const auto before = visits_.size();
    visits_.erase(std::remove_if(visits_.begin(), visits_.end(),
                                 [&](const Visit& v) {
                                     return v.target == target && v.event == event && v.handler == handler;
                                 }),
                  visits_.end());
    return int(before - visits_.size());
}

void HomeNavigation::alert(const std::string& message) { WindowLayer::getInstance()->openAlertWindow(message); }

// ---- the HUD's codes ----

void HomeNavigation::onGameScreenChange(const std::string& code) {
    if (released_) return;
    // Tested before anything is closed: in a lobby the player gets the notice and the open screens
    // stay as they are.
    if (home_.isOnLobby()) {
        alert(WindowText::get("alertWindow", "onParty", "You are waiting in a party lobby."));
        return;
    }
    // The log branches off ahead of removeAllScreen() because showLog() decides for itself what to
    // close: an open log is to be refreshed, not replaced.
    if (code == CharacterTab::LOGS) {
        showLog();
        return;
    }
    home_.removeAllScreen();
    // The guard comes after the closing, so a refused code still takes the player back to the home
    // view, with no button left selected.
    const bool guarded = code == CharacterTab::HUNT || code == CharacterTab::BATTLE || code == CharacterTab::MINE;
    if (guarded && isSpiritMode()) {
        home_.characterTab().clearCurrentBtn();
        alert(SPIRIT_MODE_NOTICE);
        return;
    }
    if (code == CharacterTab::HUNT) {
        open(HomeScreen::huntBoardInfo, code);
    } else if (code == CharacterTab::INVENTORY) {
        openInventory();
    } else if (code == CharacterTab::PROFILE) {
        openProfile();
    } else if (code == CharacterTab::MARKET) {
        openMarket(code);
    } else if (code == CharacterTab::BATTLE) {
        // The result is handed on even when it is null, so the battle link hears of a failed
        // opening too.
        home_.battleLink().onBattlePageOpened(open(HomeScreen::battleScreenInfo, code));
    } else if (code == CharacterTab::MINE) {
        // The market request from the mines is raised on the store, not on the screen, so it is
        // held in a member of its own and not among the visits. It is made only when the mines did
        // open, and opening them again replaces the earlier subscription.
        if (open(HomeScreen::mineScreenInfo, code)) {
            // Raw this: the subscription is a member and ends with this object.
            gotoMarketSub_ =
                store().subscribe(MinesScreenEvents::GOTO_MARKET, [this](qor::Event&) { onHandleOpenMarketFromMine(); });
            home_.fightLink().onMinesOpened();
        }
    } else if (code == CharacterTab::MYWALL) {
        // Asked ahead of open() because the next steps hide the chat tab and clear the selected
        // wall; a wall that cannot be created must leave both untouched.
        if (!available(HomeScreen::wallScreenInfo, code)) {
            home_.characterTab().clearCurrentBtn();
            return;
        }
        ObjectDataEvent hide(HomeScreen::CHANGE_CHAT_TAB_STATE, false, false, false);
        store().raise(hide);
        // Cleared before the wall is created, so a player selected on an earlier visit is not
        // taken over into the own wall.
        store().wallSelectedId.clear();
        store().wallSelectedName.clear();
        auto wall = open(HomeScreen::wallScreenInfo, code);
        // Set before the wall link is told about the wall, and taken back below if no wall was
        // opened.
        store().isOpenByOtherPlayerProfile = true;
        subscribeVisit(wall, WallScreenEvents::BACK_BUTTON_CLICK, Handler::Back);
        // The flag lasts only as long as this wall (or another player's wall that replaces it).
        if (wall) home_.wallLink().onOwnWallOpened(wall);
        else store().isOpenByOtherPlayerProfile = false;
    } else if (code == CharacterTab::GULIO) {
        openGuild(code);
    } else if (code == CharacterTab::ALLIES) {
        auto allies = open(HomeScreen::myAlliesScreenInfo, code);
        subscribeVisit(allies, MyAlliesScreenEvents::HOME_BUTTON_CLICK, Handler::Back);
        if (allies) home_.hireLink().watchAlliesScreen(*allies);
    } else if (code == CharacterTab::BLACK_SMITH) {
        open(HomeScreen::blacksmithScreenInfo, code);
    } else if (code == CharacterTab::AUCTION) {
        auto auction = open(HomeScreen::auctionBoardInfo, code);
        subscribeVisit(auction, AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN, Handler::Back);
    } else if (code == CharacterTab::QOR_STORE) {
        // The store's back button leads to the market whichever way the store was opened.
        auto shop = open(HomeScreen::qorStoreInfo, code);
        subscribeVisit(shop, QORStoreScreenEvents::BACK_TO_MARKET_SCREEN, Handler::BackToMarket);
    } else if (code == CharacterTab::LEADER_BOARD) {
        openLeaderBoard(code);
    } else if (code == CharacterTab::HOME) {
        // The feature screens were closed above, so what remains for this code is the windows.
        WindowLayer::getInstance()->closeAllWindow();
    } else if (code == CharacterTab::FORUMS) {
        auto forum = open(HomeScreen::forumScreenInfo, code);
        // The forum data is requested only once there is a screen to show it, and after its home
        // button is connected.
        if (forum) {
            subscribeVisit(forum, ForumScreenEvents::HOME_BUTTON_CLICK, Handler::Back);
            requests_.getForumInfo();
        }
    } else {
        // An unknown code is not an error, but it has already closed the screens by the time it
        // gets here.
        qor::logInfo("HomeScreen: the screen code \"", code, "\" opens nothing; the feature screens are closed");
    }
}

// Expects the caller to have closed the other screens. The character and chat layers are made
// visible after the opening and only if it succeeded; on null they keep the state they had.
void HomeNavigation::openProfile() {
    auto profile = open(HomeScreen::profileScreenInfo, CharacterTab::PROFILE);
    if (!profile) return;
    home_.characterLayer->setVisible(true);
    home_.chatTabLayer->setVisible(true);
    subscribeVisit(profile, ProfileScreenEvents::MOVE_TO_INVENTORY_SCREEN, Handler::MoveToInventory);
}

// Mirrors openProfile(): each of the two screens can ask for the other, and the move handlers
// close the one before opening the other.
void HomeNavigation::openInventory() {
    auto inventory = open(HomeScreen::inventoryScreenInfo, CharacterTab::INVENTORY);
    if (!inventory) return;
    home_.characterLayer->setVisible(true);
    home_.chatTabLayer->setVisible(true);
    subscribeVisit(inventory, InventoryScreenEvents::MOVE_TO_PROFILE_SCREEN, Handler::MoveToProfile);
}

void HomeNavigation::openMarket(const std::string& code) {
    auto market = open(HomeScreen::marketScreenInfo, code);
    subscribeVisit(market, MerchantBoardEvents::MOVE_TO_QOR_STORE, Handler::MoveToQorStore);
}

void HomeNavigation::openGuild(const std::string& code) {
    auto guild = open(HomeScreen::guildScreenInfo, code);
    subscribeVisit(guild, GuildBoardEvents::HOME_BUTTON_CLICK, Handler::Back);
}

// Replaces a board that is still open instead of reusing it. Its two subscriptions end before it
// is removed, so nothing it raises on the way out can trigger a market or home move in the middle
// of the replacement.
void HomeNavigation::openLeaderBoard(const std::string& code) {
    if (auto old = home_.screenIn(HomeScreen::leaderBoardInfo)) {
        endVisit(old.get(), BattleResultBoardEvents::MARKET_CLICK, Handler::MarketClick);
        endVisit(old.get(), LeaderBoardEvents::HOME_BUTTON_CLICK, Handler::Back);
    }
    home_.removeScreen(HomeScreen::leaderBoardInfo);
    auto board = open(HomeScreen::leaderBoardInfo, code);
    subscribeVisit(board, BattleResultBoardEvents::MARKET_CLICK, Handler::MarketClick);
    subscribeVisit(board, LeaderBoardEvents::HOME_BUTTON_CLICK, Handler::Back);
}

// ---- moves that feature screens ask for ----

void HomeNavigation::onBackToHomeScreen(qor::Event& event) {
    if (released_) return;
    // currentTarget() is the object the listener was attached to, which is the pointer stored in
    // the visit. An event of another type gives no sender; the screens are then closed without
    // touching the list first.
    auto* de = dynamic_cast<qor::DisplayEvent*>(&event);
    const qor::DisplayObject* sender = de ? de->currentTarget() : nullptr;
    if (sender) {
        // Whichever of its leave events it raised, a screen that was left reaches this handler no more.
        visits_.erase(std::remove_if(visits_.begin(), visits_.end(),
                                     [&](const Visit& v) { return v.target == sender && v.handler == Handler::Back; }),
                      visits_.end());
    }
    // Selections made for the screen being left are dropped, so the next leaderboard or wall does
    // not start from them.
    store().guildSelectedFromLeaderBoard.clear();
    store().wallSelectedId.clear();
    store().wallSelectedName.clear();
    home_.removeAllScreen();
}

void HomeNavigation::onMoveToProfileScreen() {
    if (released_) return;
    home_.removeAllScreen();
    openProfile();
}

void HomeNavigation::onMoveToInventoryScreen() {
    if (released_) return;
    home_.removeAllScreen();
    openInventory();
}

void HomeNavigation::onOpenProfileScreen() {
    if (released_) return;
    home_.removeAllScreen();
    openProfile();
}

void HomeNavigation::onOpenDetailItemWindow(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    // The payload is a shared pointer, so two things can be missing: the payload itself or the
    // record it points to. Both end in the warning.
    const auto* item = data ? data->dataAs<std::shared_ptr<InventoryItem>>() : nullptr;
    if (!item || !*item) {
        qor::logWarn("HomeNavigation: \"openDetailItemWindow\" came without an item record; no window is opened");
        return;
    }
    auto window = std::make_shared<InventoryItemWindow>();
    window->setItem(*item);
    window->hideAllButton();
    WindowLayer::getInstance()->openWindow(window);
}

void HomeNavigation::onOpenBuyItemWindow(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const FieldMap* row = data ? data->dataAs<FieldMap>() : nullptr;
    // The row may come as a FieldMap or as a shared pointer to one. The shared form wins when
    // present, and a null one leaves row null and ends in the warning below.
    if (const auto* shared = data ? data->dataAs<std::shared_ptr<FieldMap>>() : nullptr) row = shared->get();
    if (!row) {
        qor::logWarn("HomeNavigation: \"openBuyItemWindow\" came without a merchant row; no window is opened");
        return;
    }
    // The row's fields are converted into a fresh item, so the window does not work on the
    // merchant's own record.
    auto item = std::make_shared<InventoryItem>();
    QORLogic::convertDynamicToStaticObject(*row, *item);
    auto window = std::make_shared<InventoryItemWindow>(true);
    window->setItem(item);
    WindowLayer::getInstance()->openWindow(window);
}

void HomeNavigation::onHandleOpenMarketFromMine() {
    if (released_) return;
    // One use per visit to the mines: ended first, so a repeated request does nothing until the
    // mines are opened again.
    gotoMarketSub_.reset();
    home_.removeAllScreen();
    openMarket(CharacterTab::MARKET);
}

void HomeNavigation::onMiddleScreenCloseHandle() {
    if (released_) return;
    home_.removeAllScreen();
    home_.characterTab().clearCurrentBtn();
}

void HomeNavigation::onMarketClick() {
    if (released_) return;
    home_.removeAllScreen();
    openMarket(CharacterTab::MARKET);
}

void HomeNavigation::onMoveToQorStore() {
    if (released_) return;
    home_.removeAllScreen();
    if (!available(HomeScreen::qorStoreInfo, CharacterTab::QOR_STORE)) return;
    // Placed on the big screen layer, unlike the store opened by a HUD code, which passes no
    // parent. The back event is connected the same way, so both lead to the market.
    auto shop = home_.addScreen(HomeScreen::qorStoreInfo, std::nullopt, home_.bigScreenLayer);
    subscribeVisit(shop, QORStoreScreenEvents::BACK_TO_MARKET_SCREEN, Handler::BackToMarket);
}

void HomeNavigation::onBackToMarketScreen() { onMarketClick(); }

// ---- top menu ----

void HomeNavigation::onMenuSelected(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const FieldMap* fields = data ? data->dataAs<FieldMap>() : nullptr;
    // Screens are closed inside the branches and not up front, so an event without fields or with
    // an unknown menu name changes nothing.
    const std::string name = fields ? fields->textOr("menuName") : std::string();
    if (name == TopMenu::SELECT_FORUM) {
        home_.removeAllScreen();
        auto forum = open(HomeScreen::forumScreenInfo, CharacterTab::FORUMS);
        if (forum) {
            subscribeVisit(forum, ForumScreenEvents::HOME_BUTTON_CLICK, Handler::Back);
            requests_.getForumInfo();
        }
    } else if (name == TopMenu::SELECT_LEADER_BOARD) {
        home_.removeAllScreen();
        openLeaderBoard(CharacterTab::LEADER_BOARD);
    } else if (name == TopMenu::SELECT_LOGOUT) {
        // Logging out is only announced on the store here; no screen is closed by this branch.
        store().raise(HomeScreen::ON_LOGOUT);
    } else if (name == TopMenu::HOME) {
        home_.removeAllScreen();
        home_.characterTab().clearCurrentBtn();
    } else if (name == TopMenu::GUILD) {
        home_.removeAllScreen();
        openGuild(CharacterTab::GULIO);
    }
}

// ---- event log ----

void HomeNavigation::showLog() {
    ObjectDataEvent hide(HomeScreen::CHANGE_CHAT_TAB_STATE, false, false, false);
    // With a log already open only the feature screens are removed and the same object is kept,
    // along with its subscriptions. The chat tab is hidden in both cases.
    if (logScreen_) {
        // One log at a time: the open one is brought up to date and to the top.
        home_.removeFeatureScreens();
        store().raise(hide);
        auto& layer = home_.smallScreenLayer;
        // The index is only valid within the log's own parent, hence the check. Indices start at
        // 0, so with three children the top one is 2.
        if (logScreen_->parent() == layer.get()) layer->setChildIndex(logScreen_.get(), layer->numChildren() - 1);
        logScreen_->refresh();
        return;
    }
    home_.removeAllScreen();
    store().raise(hide);
    // The log fetches its messages through this callback and so needs no knowledge of the request
    // object. Both events are connected before it is added to the layer.
    logScreen_ = std::make_shared<LogTab>([this] { requests_.getMessageList(); });
    subscribeVisit(logScreen_, LogTab::LOG_DELETED, Handler::LogDelete);
    subscribeVisit(logScreen_, LogTab::BACK_BUTTON_CLICK, Handler::HideLog);
    logScreen_->setPosition(0, 0);
    home_.smallScreenLayer->addChild(logScreen_);
}

void HomeNavigation::onHideLogTab() {
    // Returns early when no log is open, so a repeated call does not bring the chat tab back a
    // second time.
    if (released_ || !logScreen_) return;
    // The back button's raise runs inside the log; keep it alive until the raise returns.
    auto log = logScreen_;
    // Ended explicitly, ahead of the removal, so the log's own events are cut off even if it has
    // no parent and never reports leaving the display.
    endVisit(log.get(), LogTab::LOG_DELETED, Handler::LogDelete);
    endVisit(log.get(), LogTab::BACK_BUTTON_CLICK, Handler::HideLog);
    if (log->parent()) log->removeFromParent();
    logScreen_.reset();
    // Raised last, when logScreen() is already null, so listeners that look see the log as closed.
    ObjectDataEvent show(HomeScreen::CHANGE_CHAT_TAB_STATE, false, false, true);
    store().raise(show);
}

void HomeNavigation::removeLogScreen() { onHideLogTab(); }

void HomeNavigation::onLogDelete(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    // Without a text id no request is sent. The open log is not changed here.
    const std::string* id = data ? data->dataAs<std::string>() : nullptr;
    if (id) requests_.deleteEventMessage(*id);
}
