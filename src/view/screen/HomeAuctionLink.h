// HomeAuctionLink: the home screen's hand-off of another player's auction posts. On "openMyAuction"
// (a profile's auctions link; the data is the player's identity as text) it makes the chat panel
// visible, replaces any auction board by a new one, stores the identity in currentAuctionSelected
// and raises "onOpenCurrentPostScreen" so the board shows that player's posts. It closes the board
// (and hides the chat panel again) on "backToHomeScreen", raised on the model store by the posts
// screen's back button or bubbling from the board's own home button. That one-shot close, and the
// identity, end when the board leaves the stage in any way, so a later own-posts screen is not
// taken for that player's nor closes more than itself. release() ends every subscription. Owned by
// the home screen, which outlives it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

class BaseScreen;
class HomeScreen;

class HomeAuctionLink {
  public:
    explicit HomeAuctionLink(HomeScreen& home);
    ~HomeAuctionLink();
    HomeAuctionLink(const HomeAuctionLink&) = delete;
    HomeAuctionLink& operator=(const HomeAuctionLink&) = delete;

    // The model-store subscription the home screen makes when it is built.
    void subscribe();
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    void onShowMyAuctionBoard(const std::string& realmPlayerId);
    // fromBoard: the board's home button (bubbling), else the model store's "backToHomeScreen".
    void onCloseMyAuction(bool fromBoard = false);

    // Whether a close is awaited for a board opened here (tests).
    bool awaitingClose() const { return closeSub_.active(); }

  private:
    void onBoardLeft();

    HomeScreen& home_;
    bool released_ = false;
    std::weak_ptr<BaseScreen> board_;
    qor::Subscription openSub_;
    qor::Subscription closeSub_;
    qor::SubscriptionBag boardSubs_;
};
