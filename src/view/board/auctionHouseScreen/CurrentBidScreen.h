// CurrentBidScreen: the auctions the player has bid on (art "_CurrentBidScreen"), one
// AuctionHouseHomeRenderer each in a list over auctionContainer. It asks for them once when made,
// under the loading window; every reply closes the windows and rebuilds the list from its group
// (a lost or unreadable one also shows the connection notice). A row's tap opens the item detail
// above it. Back removes the screen. It stops listening when it leaves the stage, and its rows'
// count-downs end with the rows. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class ScrollViewVosk;

class CurrentBidScreen : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_CurrentBidScreen";
    static constexpr const char* CLASS_NAME =
        "view.board.auctionHouseScreen.currentBidScreen.CurrentBidScreen";

    CurrentBidScreen();
    ~CurrentBidScreen() override;

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    const char* kindName() const override { return "CurrentBidScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onReply();
    void onBack();

    std::shared_ptr<ScrollViewVosk> list_;
    bool left_ = false;
    qor::SubscriptionBag subs_;
};
