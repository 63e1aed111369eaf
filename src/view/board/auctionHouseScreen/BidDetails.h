// BidDetails: the detail of one auction item (art "_BidDetails"), opened by the board for the row
// chosen in selectedAuctionItemData. It asks for the item's details and its current bidder
// together (the page request: at opening, on refresh and after a won bid), shows the item (name,
// level, class and gender, quality, owner, picture on its quality's background, gem sockets), the
// asks a bid pays, the highest bidder, the number of bids, and its own count-down to the end
// (stopping at 00:00). It answers only replies to its own requests about its own item. A bid
// pays exactly the asks of the last current-bidder reply after a confirmation, and goes out only
// when both replies of the last page request are in, the detail came with code "0" and no bid is
// in flight; a won bid takes the gold that was sent off the player's gold at once and asks for
// the profile again. Back removes the screen and empties the selection. Everything it listens to,
// its count-down and its confirmation end when it leaves the stage. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/utils/CountDownClock.h"
#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class BattleItemLoader;
class ConfirmWindow;

class BidDetails : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_BidDetails";
    static constexpr const char* CLASS_NAME = "view.board.auctionHouseScreen.BidDetails";
    static constexpr double PICTURE_SCALE = 1.2;

    BidDetails();
    ~BidDetails() override;

    // Starts the detail's count-down from seconds (replacing the running one).
    void createTimeExpiryCountDown(int64_t seconds);
    void removeTimeExpiryCountDownt();
    bool allPageLoaded() const { return allPageLoaded_; }
    void setAllPageLoaded(bool loaded) { allPageLoaded_ = loaded; }

    // The bid question for the asks as shown.
    static std::string bidQuestion(const std::string& dragonBalls, const std::string& crystals,
                                   const std::string& gold);
    // The bid payload: owner and item id, then the three asks in their wire widths (4, 4 and 9
    // digits, "0" in front).
    static std::string bidPayload(const std::string& owner, const std::string& itemId,
                                  const std::string& dragonBalls, const std::string& crystals,
                                  const std::string& gold);

    // The page request (also the refresh button).
    void pageRequest();
    // The bid button: the confirmation.
    void onBidClick();

    // State, for tests.
    const std::shared_ptr<FieldMap>& selected() const { return selected_; }
    int64_t remainingSeconds() const { return remaining_; }
    bool countingDown() const { return countDown_.running(); }
    bool bidInFlight() const { return bidInFlight_; }
    const std::shared_ptr<ConfirmWindow>& confirmWindow() const { return confirm_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;
    std::string textOf(const char* part) const;

    const char* kindName() const override { return "BidDetails"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wire(const char* part, void (BidDetails::*handler)());
    void setText(const char* part, const std::string& text);
    void onBack();
    void onItemDetail();
    void onCurrentBidder();
    void onBidConfirmed();
    void onBidReply();
    void updateLoaded();
    void showSockets(const std::string& itemType, const std::string& gem1, const std::string& gem2);
    bool isOwnItem(const std::string& itemId) const;
    void onTick(int64_t secondsLeft);

    std::shared_ptr<FieldMap> selected_;
    std::string itemId_;
    std::shared_ptr<BattleItemLoader> picture_;
    std::shared_ptr<ConfirmWindow> confirm_;
    int detailsAwaited_ = 0;
    int biddersAwaited_ = 0;
    bool detailIn_ = false;
    bool bidderIn_ = false;
    bool detailOk_ = false;
    bool allPageLoaded_ = false;
    bool bidInFlight_ = false;
    int64_t goldSent_ = 0;
    int64_t remaining_ = 0;
    bool left_ = false;
    CountDown countDown_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::Subscription confirmSub_;
};
