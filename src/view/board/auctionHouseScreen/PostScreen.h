// PostScreen: the auction's posting screen (art "_PostScreen"). The bag's postable items
// (equipment "A" to "J" and gems, in bag order) lie on ten pages of ten slots; a page past the
// bag's size shows its lock, and a page that holds any slot of the bag is open (a 35-slot bag
// opens page 4). Choosing an item shows it with its sockets, asks for its posting fees and, when the
// blacksmith's cache lacks it, its upgrade offer. The fees reply for the chosen item (a reply about
// another item is ignored) shows the fees and takes the smallest asks as the post's asks; the ask
// editor changes the asks and the expiry period, and the expiry text always follows the period the
// post would carry. The post button asks for a confirmation of the fees and sends the post only with
// an item chosen and the asks known, one post at a time; its reply says how it went, and a success
// takes the item out of the bag, reloads the bag and, once its notice is closed, opens a fresh post
// screen. A lost reply shows the connection notice and changes nothing.
// The screen acts only while it is on the stage: leaving it ends every subscription and empties the
// pages, so a late reply, picture or window answer reaches nothing here. Owns its art, the paged
// grid and its subscriptions. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "platform/core/EventLoop.h"
#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class AuctionPostRequests;
class InventoryItem;
class InventoryItemContainer;
class ItemContainerVosk;
namespace qor {
class TextField;
}

class PostScreen : public BaseScreen {
  public:
    static constexpr const char* CLASS_NAME = "view.board.auctionHouseScreen.postScreen.PostScreen";
    static constexpr const char* ART_CLASS = "_PostScreen";
    static constexpr int TOTAL_PAGE = 10;
    static constexpr int PAGE_SIZE = 10;
    static constexpr double SOCKET_DIM_ALPHA = 0.5;
    static constexpr int HOURS_PER_PERIOD = 12;

    // Keys of the post request.
    static constexpr const char* DATA_ENOUGH = "dataEnough";

    static constexpr const char* POST_FAILED = "Post Item Failed";
    static constexpr const char* UPGRADE_DATA_FAILED = "Get data upgrade failed";

    // requests: where the screen's requests go; none: the command registry.
    explicit PostScreen(std::shared_ptr<AuctionPostRequests> requests = nullptr);
    ~PostScreen() override;

    // The chosen item; writing it is what a tap on a tile does (none changes nothing).
    const std::shared_ptr<InventoryItem>& currentSelectedItem() const { return currentSelectedItem_; }
    void setCurrentSelectedItem(const std::shared_ptr<InventoryItem>& item);

    // Builds the ten pages anew from the bag; the choice and the request stay.
    void buildPages();
    void onEditButton();
    void onPostButton();
    void onBackButton();

    // Whether a page (from 1) shows its lock for a bag of that many slots.
    static bool pageLocked(int page, int64_t bagSlots);
    // "Expires: " and the hours of a period "1" to "4".
    static std::string expiryText(const std::string& period);
    // The confirmation of a post, from the three fee texts as shown.
    static std::string confirmQuestion(const std::string& dragonBalls, const std::string& crystals,
                                       const std::string& gold);

    // State, for tests and the e2e driver.
    int currentPage = 1;
    // The post request: dataEnough, itemID, the three asks and expiryPeriod, texts of digits.
    const FieldMap& postItemRequest() const { return request_; }
    const std::vector<std::shared_ptr<InventoryItem>>& listedItems() const { return listed_; }
    const std::vector<std::shared_ptr<InventoryItemContainer>>& pages() const { return pages_; }
    const std::shared_ptr<ItemContainerVosk>& pager() const { return pager_; }
    bool postInFlight() const { return awaitingPost_; }

    const char* kindName() const override { return "PostScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    std::shared_ptr<qor::TextField> text(const char* name) const;
    void wire(const char* part, void (PostScreen::*handler)());
    void subscribeStore();
    void attachTap(const std::shared_ptr<InventoryItem>& tile);
    void updatePageLabel();
    void drawItem();
    void drawSockets();
    void setPeriod(const std::string& period);
    void setAsk(const char* key, const std::string& value);
    // Shows the three asks of the request.
    void drawAsks();
    std::string chosenId() const;

    void onFeesReply();
    void onEdit();
    void onPostReply();
    void onUpgradeItemData();
    void showPostedNotice();
    void onPostedNoticeClosed();

    std::shared_ptr<AuctionPostRequests> requests_;
    std::shared_ptr<ItemContainerVosk> pager_;
    std::vector<std::shared_ptr<InventoryItemContainer>> pages_;
    std::vector<std::shared_ptr<InventoryItem>> listed_;
    std::map<const InventoryItem*, qor::Subscription> taps_;
    std::shared_ptr<InventoryItem> currentSelectedItem_;
    FieldMap request_;
    bool awaitingPost_ = false;
    bool awaitingOffer_ = false;
    // The id of the item the post was sent for.
    std::string postedId_;
    bool noticeReopened_ = false;

    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag artSubs_;
    qor::SubscriptionBag noticeSubs_;
    qor::ScheduledCall reopenNotice_;
    bool released_ = false;
};
