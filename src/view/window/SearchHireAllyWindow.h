// SearchHireAllyWindow: the hire screen's search (art "_SearchHireAllyWindow"): a cost field
// `dragonBallNumber` (at most 4 digits) with its button, which raises SEARCH_BY_DRAGON_BALL on the
// window for the opener to read the field, and a name field `allyName` (at most 30 characters)
// with its button, which sends the name search as typed. The window answers its own name searches
// and no other: a found player becomes `playerObject` {realmPlayerID} and SEARCH_BY_NAME is raised
// on the window; "9" shows the not-found notice, another code "search player fail " and the code,
// a lost reply (no code) the connection notice.
// Each search it sends is also counted in claimedSearches() until a search reply arrives, so the
// home screen's answer leaves that reply to the window (also after the window has gone; a new home
// screen clears what an old one left). It listens from creation until it leaves the stage. Main
// thread only.
#pragma once
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"
#include "view/window/SearchHireAllyWindowEvents.h"

class HireRequests;
namespace qor {
class TextField;
}

class SearchHireAllyWindow : public BaseWindow, public SearchHireAllyWindowEvents {
public:
    static constexpr const char* ART_CLASS = "_SearchHireAllyWindow";
    static constexpr int COST_MAX_CHARS = 4;
    static constexpr int NAME_MAX_CHARS = 30;
    static constexpr const char* SEARCH_FAILED = "search player fail ";
    static constexpr const char* PLAYER_NOT_FOUND_KEY = "playerNotFound";
    static constexpr const char* PLAYER_NOT_FOUND = "Player not found";

    // requests: where the name search goes (none: the command registry).
    explicit SearchHireAllyWindow(std::shared_ptr<HireRequests> requests = nullptr);
    ~SearchHireAllyWindow() override;

    // The two inputs; dragonBallNumber is read by the opener after SEARCH_BY_DRAGON_BALL.
    std::shared_ptr<qor::TextField> dragonBallNumber;
    std::shared_ptr<qor::TextField> allyName;
    // The player found by the last name search: {realmPlayerID}.
    FieldMap playerObject;

    void onSearchByDragonBall();
    void onSearchByName();
    void onClose();
    void onUpdateSearchPlayerData();

    // Name searches sent from these windows and not yet answered by a search reply. The home
    // screen's answer takes one claim for each reply it leaves to the window.
    static int claimedSearches();
    // Takes one claim; false when none is held (the reply is not a window's).
    static bool takeClaim();
    static void clearClaims();

    bool awaitingReply() const { return awaiting_; }

    const char* kindName() const override { return "SearchHireAllyWindow"; }

private:
    std::shared_ptr<HireRequests> requests_;
    bool awaiting_ = false;
    qor::SubscriptionBag subs_;
    qor::Subscription storeSub_;
};
