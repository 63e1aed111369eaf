// CurrentPostScreen: the running posts of one player (art "_CurrentPostScreen"): the player's own
// (frame 1) or, when the model store's currentAuctionSelected names another player, that player's
// (frame 2). It asks for them once; the reply to its request fills the list with listing rows, each
// of which opens the item's detail. Back raises "backToHomeScreen" on the model store and takes the
// screen down; leaving the stage resets currentAuctionSelected to "" and ends the subscription, so
// a late reply reaches nothing. Owns its art and the list. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class AuctionPostRequests;
class ScrollViewVosk;

class CurrentPostScreen : public BaseScreen {
  public:
    static constexpr const char* CLASS_NAME =
        "view.board.auctionHouseScreen.currentPostScreen.CurrentPostScreen";
    static constexpr const char* ART_CLASS = "_CurrentPostScreen";
    static constexpr int OWN_POSTS_FRAME = 1;
    static constexpr int OTHER_POSTS_FRAME = 2;

    // requests: where the screen's request goes; none: the command registry.
    explicit CurrentPostScreen(std::shared_ptr<AuctionPostRequests> requests = nullptr);
    ~CurrentPostScreen() override;

    void onBackButton();

    // The identity whose posts were asked for.
    const std::string& listedPlayer() const { return listed_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }

    const char* kindName() const override { return "CurrentPostScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onPostsReply();

    std::shared_ptr<AuctionPostRequests> requests_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::string listed_;
    bool awaiting_ = false;
    bool released_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag artSubs_;
};
