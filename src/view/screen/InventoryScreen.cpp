/*
 * Shows the bag as pages of tiles and carries an item action from the tapped tile to its request
 * and back into the bag. A tap opens the item window, whose events start the request and set a
 * pending field; the store's update event then runs the reply handler, which ignores a reply when
 * nothing is pending. On success the handler edits the list shared through
 * mainData.inventoryItems() and renders again if the bag is fully loaded, and otherwise asks for
 * the bag anew. Each render rebuilds pages and taps from that list. Leaving the stage ends the
 * subscriptions and drops what is pending.
 */
#include "view/screen/InventoryScreen.h"

#include <algorithm>

#include "engine/utils/ClassRegistry.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/DiscardAllItemData.h"
#include "model/character/EquipItemData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ItemNotice.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/character/SellGameItemData.h"
#include "model/character/UseItemData.h"
#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ItemContainerVosk.h"
#include "view/ArtLibrary.h"
#include "view/itemContainer/InventoryBag.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/screen/EquippedItemScreenEvents.h"
#include "view/screen/InventoryRequests.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/InventoryItemWindow.h"
#include "view/window/WindowLayer.h"

namespace {

std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

std::shared_ptr<WindowLayer> windows() { return WindowLayer::getInstance(); }

// An equip reply whose former item id has another length is treated as unreadable.
constexpr size_t ITEM_ID_LENGTH = 9;

}  // namespace

// A null argument falls back to the default requests, so requests_ is set in either case.
InventoryScreen::InventoryScreen(std::shared_ptr<InventoryRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<InventoryRequests>()) {
    setName("inventoryScreen");
    addContent(ART_CLASS);
    if (auto waiting = ArtLibrary::part<qor::DisplayObject>(content, "loadingTxt", ART_CLASS)) waiting->setVisible(false);
    slotLayer_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "slotLayer", ART_CLASS);
    slotContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "slotContainer", ART_CLASS);
    pageNumber_ = ArtLibrary::part<qor::TextField>(content, "pageNumber", ART_CLASS);
    pager_ = std::make_shared<ItemContainerVosk>();
    // Raw this: every subscription is a member and ends with the screen (or when it leaves).
    artSubs_ += pager_->addEventListener(ItemContainerVosk::MOVE_NEXT, [this](qor::Event&) {
        // Follows the pager's own move and stays within 1 and totalPage: at 3/3 a further next
        // leaves the label at 3/3.
        currentPage = std::min(currentPage + 1, totalPage);
        updatePageLabel();
    });
    artSubs_ += pager_->addEventListener(ItemContainerVosk::MOVE_PREVIOUS, [this](qor::Event&) {
        currentPage = std::max(currentPage - 1, 1);
        updatePageLabel();
    });
    if (slotLayer_) slotLayer_->addChild(pager_);
    if (slotContainer_) pager_->setData(slotContainer_);
    if (auto button = ArtLibrary::part<qor::DisplayObject>(content, "profileButton", ART_CLASS)) {
        artSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // Holds the screen alive until dispatchEvent returns, since a listener may take it off
            // the display and drop the last other reference.
            auto self = shared_from_this();
            qor::DisplayEvent e(MOVE_TO_PROFILE_SCREEN);
            dispatchEvent(e);
        });
    }
    if (auto button = ArtLibrary::part<qor::DisplayObject>(content, "unequipButton", ART_CLASS)) {
        artSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { openEquippedItemScreen(); });
    }
    updatePageLabel();
    // Comes last because it may render at once, which needs pager_ and the art parts to be in
    // place.
    subscribeStore();
}

InventoryScreen::~InventoryScreen() = default;

void InventoryScreen::subscribeStore() {
    storeSubs_ += mainData.subscribe(MainData::UPDATE_USE_ITEM_DATA, [this](qor::Event&) { onUseItemData(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_EQUIP_ITEM_DATA, [this](qor::Event&) { onEquipItemData(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_SELL_ITEM_DATA, [this](qor::Event&) { onSellItemData(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_DISCARD_ALL_ITEM_DATA,
                                     [this](qor::Event&) { onDiscardAllItemData(); });
    // A profile that arrived before this screen was built raises no further event for it, so its
    // bag is rendered now. Without numItems nothing is drawn until an update comes.
    if (mainData.profileAndInventoryData()->numItems) {
        updateLoadedFlag();
        renderAllItem();
    }
    storeSubs_ += mainData.subscribe(MainData::LOAD_INVENTORY_COMPLETE, [this](qor::Event&) { onLoadInventoryComplete(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA,
                                     [this](qor::Event&) { onProfileAndInventoryData(); });
}

void InventoryScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // From here renderAllItem returns at once, so a late call cannot attach taps again.
    released_ = true;
    storeSubs_.clear();
    for (auto& sub : windowSubs_) sub.reset();
    sellConfirmSub_.reset();
    discardConfirmSub_.reset();
    thumbnailSub_.reset();
    unequipSub_.reset();
    // The tiles belong to the store's list and can outlive this screen; ending their taps keeps
    // them from calling into it.
    taps_.clear();
    if (pager_) pager_->removeAll();
    pendingUse_.reset();
    pendingEquip_.reset();
    pendingSell_.reset();
    pendingDiscard_ = false;
}

// ---- pages ----

void InventoryScreen::updateLoadedFlag() {
    auto profile = mainData.profileAndInventoryData();
    // Without numItems nothing is expected, so the bag counts as loaded. With 12 expected and 7
    // loaded the flag is false, and reply handlers ask for the bag instead of editing it.
    const size_t expected = profile->numItems ? profile->numItems->size() : 0;
    isLoadInventoryComplete = static_cast<size_t>(std::max(0, mainData.countLoadInventoryComplete())) >= expected;
}

void InventoryScreen::updatePageLabel() {
    if (pageNumber_) pageNumber_->setText(std::to_string(currentPage) + "/" + std::to_string(totalPage));
}

void InventoryScreen::attachTap(const std::shared_ptr<InventoryItem>& tile) {
    if (!tile) return;
    // The listener holds the tile weakly; a shared pointer would make the tile own a listener that
    // owns the tile, and neither would be freed.
    std::weak_ptr<InventoryItem> weak = tile;
    // Keyed by the tile's address, so attaching the same tile twice replaces its subscription and
    // a click is still handled once.
    taps_[tile.get()] = tile->addEventListener(qor::MouseEvent::CLICK, [this, weak](qor::Event& e) {
        e.stopPropagation();
        if (auto t = weak.lock()) onInventoryItemClick(t);
    });
}

// The pointer serves only as a key here. Call this when a tile leaves the bag, so that it no
// longer opens the item window.
void InventoryScreen::detachTap(const InventoryItem* tile) { taps_.erase(tile); }

void InventoryScreen::renderAllItem() {
    if (released_) return;
    auto list = mainData.inventoryItems();
    // Tiles are reused from one render to the next, so a border shown earlier has to be hidden by
    // hand.
    for (const auto& tile : *list) {
        if (tile && tile->border()) tile->border()->setVisible(false);
    }
    taps_.clear();
    pager_->removeAll();
    pages_.clear();

    auto profile = mainData.profileAndInventoryData();
    const bool hasGroup = profile->numItems.has_value();
    const int expected = hasGroup ? static_cast<int>(profile->numItems->size()) : 0;
    // True only while fewer items have loaded than the profile announces; the pages then get their
    // count of waiting places.
    const bool waiting = hasGroup && mainData.countLoadInventoryComplete() < expected;
    const std::string slots = trim(profile->numOfSlots);
    // Counts by the larger of loaded and announced items, so pages for items still on their way
    // exist from the start. The result must be at least 1, since std::clamp below needs an upper
    // bound no lower than its lower one.
    totalPage = InventoryBag::pageCount(std::max(list->size(), static_cast<size_t>(expected)));

    std::vector<ItemContainerVosk::Page> views;
    for (int p = 1; p <= totalPage; ++p) {
        std::vector<std::shared_ptr<InventoryItem>> tiles;
        // Page 1 starts at index 0 and page 2 at PAGE_SIZE. A null entry is skipped but still
        // takes up its index, so the items after it do not move to an earlier page.
        const size_t first = static_cast<size_t>(p - 1) * InventoryBag::PAGE_SIZE;
        for (size_t i = first; i < first + InventoryBag::PAGE_SIZE && i < list->size(); ++i) {
            if (!(*list)[i]) continue;
            tiles.push_back((*list)[i]);
            attachTap((*list)[i]);
        }
        auto page = std::make_shared<InventoryItemContainer>();
        page->setName("page" + std::to_string(p));  // found by the test driver as "*.page2"
        if (page->locked) page->locked->setVisible(InventoryBag::isLockedPage(p, slots));
        if (waiting) page->setWaitingItem(InventoryBag::waitingOnPage(p, expected));
        page->setItem(tiles);
        pages_.push_back(page);
        views.push_back(page);
    }
    pager_->setViewList(std::move(views));
    // Keeps the player on the same page where possible: on page 3, when a sale leaves two pages,
    // page 2 is shown.
    currentPage = std::clamp(currentPage, 1, totalPage);
    if (currentPage > 1) pager_->moveToPage(currentPage, true);
    updatePageLabel();
}

// ---- tiles and the item window ----

void InventoryScreen::onInventoryItemClick(const std::shared_ptr<InventoryItem>& tile) {
    currentSelectedItem = tile;
    if (pager_->isMoving) return;
    windows()->closeAllWindow();
    auto window = std::make_shared<InventoryItemWindow>(false, requests_);
    // The four places are fixed by event, and onSellItem relies on place 2 being the sale.
    // Assigning to them also ends the subscriptions to the window opened before.
    windowSubs_[0] = window->addEventListener(InventoryItemWindow::USE_ITEM, [this](qor::Event&) { onUseItem(); });
    windowSubs_[1] = window->addEventListener(InventoryItemWindow::EQUIP_ITEM, [this](qor::Event&) { onEquipItem(); });
    windowSubs_[2] = window->addEventListener(InventoryItemWindow::SELL_ITEM, [this](qor::Event&) { onSellItem(); });
    windowSubs_[3] =
        window->addEventListener(InventoryItemWindow::DISCARD_ALL_ITEM, [this](qor::Event&) { onDiscardAllItem(); });
    window->setItem(tile);
    windows()->openWindow(window);
    currentInventoryItemWindow = window;
}

std::string InventoryScreen::selectedId() const {
    // Empty when no tile is selected; the use, equip and sell handlers check for a selection
    // before they build a request.
    return currentSelectedItem ? trim(currentSelectedItem->itemId) : std::string();
}

void InventoryScreen::alert(const std::string& text) {
    // An empty notice opens no window, so callers can pass a looked-up text without testing it.
    if (!text.empty()) windows()->openAlertWindow(text, titleAlert);
}

// ---- actions ----

void InventoryScreen::onUseItem() {
    if (!currentSelectedItem) return;
    if (currentInventoryItemWindow) currentInventoryItemWindow->close(BaseWindow::NO_EFFECT);
    windows()->openLoadingWindow();
    // Set before the request goes out, so a reply handled during the call itself is still
    // recognised as this screen's.
    pendingUse_ = selectedId();
    requests_->useItem(selectedId());
}

void InventoryScreen::onEquipItem() {
    if (!currentSelectedItem) return;
    if (currentInventoryItemWindow) currentInventoryItemWindow->close(BaseWindow::NO_EFFECT);
    // Status "S" is the one HomeUserCard shows as "Revive in"; an equip is refused here before
    // anything is sent.
    if (trim(mainData.recoveryData()->status) == "S") {
        alert(ItemNotice::alertText("canNotEquipItem"));
        return;
    }
    const std::string type = trim(currentSelectedItem->itemType);
    const std::string code = InventoryBag::slotCode(type);
    // An item type without a slot code has nowhere to go, so the player is told at once and no
    // reply is awaited.
    if (code.empty()) {
        qor::logWarn("InventoryScreen: item ", selectedId(), " of type \"", type,
                     "\" cannot be equipped; nothing is sent");
        alert(EQUIP_FAILED);
        return;
    }
    windows()->openLoadingWindow();
    pendingEquip_ = selectedId();
    // Kept for the reply, which needs the type to refresh the right slot, while
    // currentSelectedItem may change in the meantime.
    equipType_ = type;
    requests_->equipItem(selectedId() + code);
}

void InventoryScreen::onSellItem() {
    if (!currentSelectedItem) return;
    // One sale per item window: a second SELL_ITEM from the same window finds no listener and
    // opens no second confirmation.
    windowSubs_[2].reset();
    int count = 1;
    // The quantity field counts for potions only; other types sell one piece. It is read before
    // closeAllWindow, and an unreadable entry counts as 1.
    if (trim(currentSelectedItem->itemType) == InventoryItem::POTION_TYPE && currentInventoryItemWindow &&
        currentInventoryItemWindow->sellQuantity) {
        count = InventoryBag::readCount(currentInventoryItemWindow->sellQuantity->text()).value_or(1);
    }
    // The notice below reads its number back from this text, so the player confirms the same
    // quantity that is sent.
    quantity = InventoryBag::saleQuantity(count);
    windows()->closeAllWindow();
    auto confirm = std::make_shared<ConfirmWindow>();
    sellConfirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onConfirmSell(); });
    windows()->openWindow(confirm);
    confirm->setNotice(ItemNotice::confirmText("confirmSellItem") + " " +
                       std::to_string(InventoryBag::readCount(quantity).value_or(1)) + " " +
                       trim(currentSelectedItem->itemName));
}

void InventoryScreen::onConfirmSell() {
    if (currentInventoryItemWindow) currentInventoryItemWindow->close(BaseWindow::NO_EFFECT);
    currentInventoryItemWindow.reset();
    windows()->openLoadingWindow();
    pendingSell_ = selectedId();
    // Id and quantity are joined without a separator, so quantity must already be in the form
    // saleQuantity gives it.
    requests_->sellItem(selectedId() + quantity);
}

void InventoryScreen::onDiscardAllItem() {
    auto confirm = std::make_shared<ConfirmWindow>();
    // Needs no selected tile, since the request covers a whole type of item. Nothing is sent until
    // the player confirms.
    discardConfirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onConfirmDiscard(); });
    confirmDiscardAllItemWindow = confirm;
    windows()->openWindow(confirm);
    confirm->setNotice(ItemNotice::confirmText("discardAllItemWindow/des"));
}

void InventoryScreen::onConfirmDiscard() {
    if (currentInventoryItemWindow) currentInventoryItemWindow->close(BaseWindow::NO_EFFECT);
    currentInventoryItemWindow.reset();
    windows()->openLoadingWindow();
    // A flag is enough here: this request names no item that a reply could be matched against.
    pendingDiscard_ = true;
    requests_->discardAllItem();
}

// ---- replies ----

void InventoryScreen::onUseItemData() {
    if (!pendingUse_) return;
    auto reply = mainData.useItemData();
    const std::string replyId = trim(reply->itemId);
    // A reply that names another item answers someone else's request.
    if (!replyId.empty() && replyId != *pendingUse_) return;
    // Copied out before the pending field is cleared; clearing it first means a repeated reply is
    // not applied twice.
    const std::string id = *pendingUse_;
    pendingUse_.reset();
    windows()->closeAllWindow();
    const std::string code = trim(reply->respond());
    if (code != "0") {
        alert(ItemNotice::useNotice(code));
        return;
    }
    // A bag still loading is not edited in place, as its list is incomplete; it is requested again
    // instead.
    if (isLoadInventoryComplete) {
        auto list = mainData.inventoryItems();
        if (auto at = InventoryBag::find(*list, id)) {
            auto entry = (*list)[*at];
            // The count is lowered here, not taken from the reply: "5" becomes "4", while "1" or
            // an unreadable quantity removes the item.
            const int left = InventoryBag::readCount(entry->quantity.value_or("")).value_or(1);
            if (left > 1) {
                entry->quantity = std::to_string(left - 1);
            } else {
                detachTap(entry.get());
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(*at));
            }
        }
        renderAllItem();
    } else {
        reRequestBag();
    }
    // Reached only after a successful use, whichever way the bag was updated; a refused use has
    // returned above.
    requests_->getHomeInfo();
}

void InventoryScreen::onEquipItemData() {
    // The equipped-items screen's unequip replies land here too; they are that screen's.
    if (!pendingEquip_) return;
    const std::string id = *pendingEquip_;
    pendingEquip_.reset();
    windows()->closeAllWindow();
    auto reply = mainData.equipItemData();
    const std::string code = trim(reply->respond());
    // This code ends the equip without an alert and leaves the bag as it is.
    if (code == "L") return;
    if (code != "0") {
        // Tests the first character of the key, so the key must not be null. A code with an empty
        // key gets the general failure text.
        if (*ItemNotice::equipAlertKey(code)) alert(ItemNotice::equipNotice(code));
        else alert(EQUIP_FAILED);
        return;
    }
    const std::string toItemId = trim(reply->toItemId);
    if (toItemId.size() != ITEM_ID_LENGTH) {
        qor::logWarn("InventoryScreen: equip reply for ", id, " names no readable former item (\"", toItemId,
                     "\"); the bag is left as it was. Check the equipItemData layout of init.xml");
        alert(EQUIP_FAILED);
        return;
    }
    auto list = mainData.inventoryItems();
    // Records whether the shown bag could follow the equip; if it stays false, the bag is asked
    // for again below.
    bool mirrored = false;
    if (const auto at = InventoryBag::find(*list, id)) {
        // No item was worn in the slot, so nothing comes back and the bag becomes one shorter.
        if (InventoryItem::isNoItem(toItemId)) {
            refreshSlot(equipType_, id);
            detachTap((*list)[*at].get());
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(*at));
            mirrored = true;
        } else {
            auto worn = mainData.weaponItem();
            if (const auto wornAt = InventoryBag::find(*worn, toItemId)) {
                refreshSlot(equipType_, id);
                // Held by its own shared pointer so that it outlives its removal from the worn
                // list. It takes the equipped item's index and the order stays: equipping B from
                // A, B, C while W is worn gives A, W, C.
                auto former = (*worn)[*wornAt];
                detachTap((*list)[*at].get());
                (*list)[*at] = former;
                attachTap(former);
                worn->erase(worn->begin() + static_cast<std::ptrdiff_t>(*wornAt));
                mirrored = true;
            }
        }
    }
    if (!mirrored) {
        // The server made the change, but the bag shown cannot follow it (the item or the one it
        // replaced is not where it should be): the figure takes the new item and the bag is asked for.
        qor::logWarn("InventoryScreen: the equip of ", id, " (former item ", toItemId,
                     ") does not match the bag shown; asking for the profile and bag again");
        refreshSlot(equipType_, id);
        reRequestBag();
        return;
    }
    if (isLoadInventoryComplete) renderAllItem();
    else reRequestBag();
}

void InventoryScreen::onSellItemData() {
    if (!pendingSell_) return;
    auto reply = mainData.sellItemData();
    const std::string replyId = trim(reply->itemId);
    if (!replyId.empty() && replyId != *pendingSell_) return;
    const std::string id = *pendingSell_;
    pendingSell_.reset();
    windows()->closeAllWindow();
    const std::string code = trim(reply->respond());
    const auto left = InventoryBag::readCount(reply->quantity.value_or(""));
    // Success needs both code "0" and a readable remaining quantity; without the latter the bag
    // could not be brought up to date.
    if (code != "0" || !left) {
        if (code == "0") {
            qor::logWarn("InventoryScreen: sale reply for ", id, " carries no readable quantity (\"",
                         trim(reply->quantity), "\"); the bag is left as it was. Check the sellGameItemData layout");
        }
        // An unreadable quantity passes an empty code, so a reply with code "0" does not lead to
        // the notice for success.
        alert(ItemNotice::sellNotice(left ? code : std::string()));
        return;
    }
    // The gold changes only when the reply carries a readable amount; otherwise the summary keeps
    // its old value.
    if (InventoryBag::readCount(reply->currentGold.value_or(""))) mainData.homeData()->gold = trim(reply->currentGold);
    if (isLoadInventoryComplete) {
        auto list = mainData.inventoryItems();
        if (const auto at = InventoryBag::find(*list, id)) {
            // The reply gives what is left, not what was sold, so nothing is subtracted: "3"
            // leaves a tile showing 3, and "0" removes it.
            if (*left == 0) {
                detachTap((*list)[*at].get());
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(*at));
            } else {
                (*list)[*at]->quantity = std::to_string(*left);
            }
        }
        renderAllItem();
    } else {
        reRequestBag();
    }
}

void InventoryScreen::onDiscardAllItemData() {
    if (!pendingDiscard_) return;
    pendingDiscard_ = false;
    windows()->closeAllWindow();
    const std::string code = trim(mainData.discardAllItemData()->respond());
    if (code != "0") {
        alert(ItemNotice::discardNotice(code));
        return;
    }
    if (isLoadInventoryComplete) {
        auto list = mainData.inventoryItems();
        // The removed tiles come back from removeType, which keeps them alive while their taps are
        // ended.
        for (const auto& ore : InventoryBag::removeType(*list, "5")) detachTap(ore.get());
        renderAllItem();
    } else {
        reRequestBag();
    }
}

void InventoryScreen::onProfileAndInventoryData() {
    // Runs on each profile update, not just on replies this screen asked for, so a window opened
    // before the update does not survive it.
    windows()->closeAllWindow();
    updateLoadedFlag();
    renderAllItem();
}

void InventoryScreen::onLoadInventoryComplete() {
    // Unlike a profile update, loading progress leaves open windows alone, so the player can go on
    // while the tiles arrive.
    updateLoadedFlag();
    renderAllItem();
}

// ---- helpers ----

void InventoryScreen::refreshSlot(const std::string& itemType, const std::string& itemId) {
    const auto slot = InventoryBag::refreshedSlot(itemType);
    // Types without a refreshed slot stop here, before a loading window opens that no thumbnail
    // would close.
    if (!slot) return;
    windows()->closeAllWindow();
    windows()->openLoadingWindow();
    // Subscribed before the chain starts, so a completion raised during the call is not missed. It
    // ends itself after one event, and a new refresh replaces one still waiting.
    thumbnailSub_ = mainData.subscribe(MainData::LOAD_WEAPON_THUMBNAIL_COMPLETE, [this](qor::Event&) {
        thumbnailSub_.reset();
        windows()->closeAllWindow();
    });
    requests_->startSlotChain(*slot, itemId);
}

// Serves when the local list is incomplete or does not match the server's reply;
// onProfileAndInventoryData then draws the new bag.
void InventoryScreen::reRequestBag() {
    // Sent first: the request empties the profile record at once, and that update closes every
    // window; the loading window opened after it stays until the reply's update.
    requests_->getProfileAndInventory();
    windows()->openLoadingWindow();
}

// ---- equipped items ----

void InventoryScreen::openEquippedItemScreen() {
    // Held weakly, so the display decides how long that screen lives. One still shown is removed
    // first, which keeps two from stacking up.
    if (auto previous = equippedItemScreen.lock()) {
        if (previous->parent()) previous->removeFromParent();
    }
    unequipSub_.reset();
    // Its unequip replies are its own: an equip of this screen can no longer be outstanding.
    pendingEquip_.reset();
    auto& registry = ClassRegistry<BaseScreen>::instance();
    // Checked after the previous screen is gone, so with the class absent the player is left with
    // the bag alone.
    if (!registry.contains(EQUIPPED_ITEM_SCREEN_CLASS)) {
        qor::logWarn("InventoryScreen: the equipped-items screen (class \"", EQUIPPED_ITEM_SCREEN_CLASS,
                     "\") is not part of this build; nothing is shown");
        return;
    }
    auto screen = registry.create(EQUIPPED_ITEM_SCREEN_CLASS);
    if (!screen) return;
    unequipSub_ = screen->addEventListener(EquippedItemScreenEvents::UNEQUIP_ITEM, [this](qor::Event&) {
        updateLoadedFlag();
        renderAllItem();
    });
    // On the home screen's own display, above all its layers; without a home screen, beside this one.
    qor::DisplayObjectContainer* host = parent();
    for (auto* up = parent(); up; up = up->parent()) {
        // Compares the characters of the kind name, not the pointers. If no ancestor matches, host
        // remains the direct parent.
        if (std::string_view(up->kindName()) == "HomeScreen") {
            host = up;
            break;
        }
    }
    // Only a screen that is not on any parent gets here; the equipped items then appear inside it.
    if (!host) host = this;
    host->addChild(screen);
    equippedItemScreen = screen;
}
