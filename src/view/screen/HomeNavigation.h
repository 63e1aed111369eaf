// HomeNavigation: the home screen's routing between feature screens: the HUD's sixteen screen codes
// (refused in a party lobby; hunting, battles and the mines refused in spirit mode), the feature
// screens' own back, home and move events, the market from the mines and the store from the
// market, the middle-screen close, the top menu's choices, the own profile and an equipped item's
// detail window on request, the merchant's buy window, and the event log (one at a time; "logs" again refreshes it). A code
// whose screen class this build has not registered logs one line, stays home and leaves no HUD
// button selected. It subscribes to an opened screen's events only once that screen exists, for
// that visit (until it leaves the display or its back or home event is heard), and ends every such
// subscription when released. Owned by the home screen, which outlives it. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/screen/HomeScreen.h"

class BaseScreen;
class HomeRequests;
class LogTab;

class HomeNavigation {
public:
    static constexpr const char* SPIRIT_MODE_NOTICE = "Cannot take this action as you are in Spirit mode";

    HomeNavigation(HomeScreen& home, HomeRequests& requests);
    ~HomeNavigation();

    void onGameScreenChange(const std::string& code);
    void onBackToHomeScreen(qor::Event& event);
    void onMoveToProfileScreen();
    void onMoveToInventoryScreen();
    void onOpenProfileScreen();
    // "openDetailItemWindow": a read-only item window (no buttons) for the event's item record.
    void onOpenDetailItemWindow(qor::Event& event);
    // "openBuyItemWindow": the item window in buy mode for a copy of the event's merchant row.
    void onOpenBuyItemWindow(qor::Event& event);
    void onHandleOpenMarketFromMine();
    void onMiddleScreenCloseHandle();
    void onMenuSelected(qor::Event& event);
    void onMarketClick();
    void onMoveToQorStore();
    void onBackToMarketScreen();
    void onHideLogTab();
    void onLogDelete(qor::Event& event);

    // The open event log, or null.
    const std::shared_ptr<LogTab>& logScreen() const { return logScreen_; }
    // Takes the event log off the display as its back button does (nothing when none is open).
    void removeLogScreen();
    // Ends every subscription of a visit; nothing reaches the home screen through them afterwards.
    void release();
    // Visit subscriptions still held (ended ones are dropped as new ones are made).
    size_t visitCount() const { return visits_.size(); }

private:
    enum class Handler {
        Back, MoveToProfile, MoveToInventory, MoveToQorStore, BackToMarket, MarketClick, HideLog, LogDelete,
        // The screen leaving the display: every subscription of its visit ends.
        Left
    };
    struct Visit {
        const qor::DisplayObject* target;
        std::string event;
        Handler handler;
        qor::Subscription sub;
    };
    using Descriptor = HomeScreen::ScreenDescriptor;

    bool isSpiritMode() const;
    // Whether this build can create the descriptor's screen; logs one line when it cannot.
    bool available(const Descriptor& descriptor, const std::string& code) const;
    // Opens the descriptor (see HomeScreen::addScreen); null when not available.
    std::shared_ptr<BaseScreen> open(const Descriptor& descriptor, const std::string& code,
                                     const std::shared_ptr<qor::DisplayObjectContainer>& parent = nullptr);
    void subscribeVisit(const std::shared_ptr<BaseScreen>& screen, const char* event, Handler handler);
    // Ends the handler's subscriptions to event on target; returns how many it ended.
    int endVisit(const qor::DisplayObject* target, const std::string& event, Handler handler);
    // Ends every subscription of the visit to target.
    void endVisits(const qor::DisplayObject* target);
    void openProfile();
    void openInventory();
    void openLeaderBoard(const std::string& code);
    void openMarket(const std::string& code);
    void openGuild(const std::string& code);
    void showLog();
    void alert(const std::string& text);

    HomeScreen& home_;
    HomeRequests& requests_;
    std::vector<Visit> visits_;
    std::shared_ptr<LogTab> logScreen_;
    qor::Subscription gotoMarketSub_;
    qor::Subscription buyWindowSub_;
    bool released_ = false;
};
