// InventoryScreen: the bag. Shows the store's inventory items as pages of ten slots that the player
// swipes through (at least ten pages, and as many more as the bag needs, so every entry can be
// reached), marks the pages beyond the bag's capacity as locked, opens the item window for a
// tapped tile and carries out its use, equip, sell and discard-all actions with their
// confirmations, loading window and notices. Once the whole bag has arrived it edits the shared
// bag list in place instead of reloading it. It acts only on the replies to requests it sent
// itself, and only while it is on the stage: leaving the stage ends every subscription, so a late
// reply reaches nothing here. A refused, failed or garbled reply leaves the bag as it was. Owns its
// art, its pages, the paged container and its subscriptions. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/InventoryScreenEvents.h"

class ConfirmWindow;
class InventoryItem;
class InventoryItemContainer;
class InventoryItemWindow;
class InventoryRequests;
class ItemContainerVosk;

class InventoryScreen : public BaseScreen, public InventoryScreenEvents {
public:
    static constexpr const char* CLASS_NAME = "view.screen.InventoryScreen";
    static constexpr const char* ART_CLASS = "_InventoryScreen";
    static constexpr const char* EQUIPPED_ITEM_SCREEN_CLASS = "view.screen.EquippedItemScreen";
    static constexpr const char* TITLE_ALERT = "Inventory";
    // Shown for a code the reply tables do not name (a garbled reply among them).
    static constexpr const char* EQUIP_FAILED = "Equip Item Failed";

    // requests: where the screen's requests go; none: the command registry.
    explicit InventoryScreen(std::shared_ptr<InventoryRequests> requests = nullptr);
    ~InventoryScreen() override;

    // Draws every page anew from the bag list.
    void renderAllItem();

    int currentPage = 1;
    int totalPage = 10;
    std::shared_ptr<InventoryItem> currentSelectedItem;
    std::shared_ptr<InventoryItemWindow> currentInventoryItemWindow;
    std::shared_ptr<ConfirmWindow> confirmDiscardAllItemWindow;
    std::string quantity;
    bool isLoadInventoryComplete = false;
    std::string titleAlert = TITLE_ALERT;
    std::weak_ptr<BaseScreen> equippedItemScreen;

    // For tests and the benches.
    const std::shared_ptr<ItemContainerVosk>& pager() const { return pager_; }
    const std::vector<std::shared_ptr<InventoryItemContainer>>& pages() const { return pages_; }
    std::shared_ptr<qor::TextField> pageNumber() const { return pageNumber_; }
    // True while the screen waits for the reply to its own request of that action.
    bool awaitingUse() const { return pendingUse_.has_value(); }
    bool awaitingEquip() const { return pendingEquip_.has_value(); }
    bool awaitingSell() const { return pendingSell_.has_value(); }
    bool awaitingDiscard() const { return pendingDiscard_; }

    const char* kindName() const override { return "InventoryScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void subscribeStore();
    void updateLoadedFlag();
    void updatePageLabel();
    void attachTap(const std::shared_ptr<InventoryItem>& tile);
    void detachTap(const InventoryItem* tile);
    void onInventoryItemClick(const std::shared_ptr<InventoryItem>& tile);
    void openEquippedItemScreen();

    // actions
    void onUseItem();
    void onEquipItem();
    void onSellItem();
    void onConfirmSell();
    void onDiscardAllItem();
    void onConfirmDiscard();
    // replies
    void onUseItemData();
    void onEquipItemData();
    void onSellItemData();
    void onDiscardAllItemData();
    void onProfileAndInventoryData();
    void onLoadInventoryComplete();

    // The slot refresh after an equip: the slot's chain, under the loading window until the next
    // thumbnail count.
    void refreshSlot(const std::string& itemType, const std::string& itemId);
    void reRequestBag();
    void alert(const std::string& text);
    std::string selectedId() const;

    std::shared_ptr<InventoryRequests> requests_;
    std::shared_ptr<ItemContainerVosk> pager_;
    std::vector<std::shared_ptr<InventoryItemContainer>> pages_;
    std::shared_ptr<qor::DisplayObjectContainer> slotLayer_;
    std::shared_ptr<qor::DisplayObjectContainer> slotContainer_;
    std::shared_ptr<qor::TextField> pageNumber_;
    std::map<const InventoryItem*, qor::Subscription> taps_;

    // The item id each outstanding request was sent for.
    std::optional<std::string> pendingUse_;
    std::optional<std::string> pendingEquip_;
    std::optional<std::string> pendingSell_;
    bool pendingDiscard_ = false;
    // The item type and id of the equip under way.
    std::string equipType_;

    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag artSubs_;
    qor::Subscription windowSubs_[4];
    qor::Subscription sellConfirmSub_;
    qor::Subscription discardConfirmSub_;
    qor::Subscription thumbnailSub_;
    qor::Subscription unequipSub_;
    bool released_ = false;
};
