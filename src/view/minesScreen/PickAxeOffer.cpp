/*
 * Carries an accepted offer through a chain of replies: equip request, list swap, right-hand
 * picture, dig. Each step subscribes to the store before it sends its request, and each handler
 * drops its own subscription first, so one reply moves the chain on once. The id of the pick axe,
 * stored in accept, ties the steps together. Any failure on the way ends in an alert, and digging
 * is not reached.
 */
#include "view/minesScreen/PickAxeOffer.h"

#include <algorithm>

#include "control/MainCommand.h"
#include "control/downloadItem/DownLoadItemCommand.h"
#include "control/game/GameCommand.h"
#include "control/item/ItemCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/EquipItemData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ItemNotice.h"
#include "model/minesData/MinesConsts.h"
#include "model/minesData/MinesController.h"
#include "platform/core/Log.h"
#include "view/window/WindowLayer.h"

namespace {

// Stored ids are trimmed for the comparison but itemId is not, so callers pass an id already
// stripped of blanks. Null entries are skipped, and end() means no match.
InventoryItemList::iterator findById(InventoryItemList& list, const std::string& itemId) {
    return std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<InventoryItem>& item) {
        return item && item->trimmed(item->itemId) == itemId;
    });
}

// Closing everything first also takes down the loading window opened by accept.
void alert(const std::string& notice) {
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openAlertWindow(notice);
}

}  // namespace

void PickAxeOffer::accept() {
    MainData& store = MainData::getInstance();
    WindowLayer::getInstance()->closeAllWindow();
    const auto pick = store.minesController()->getPickFromInventory();
    if (!pick) {
        qor::logWarn("PickAxeOffer: the bag holds no pick axe any more; nothing equipped");
        refuse();
        return;
    }
    pickId_ = pick->trimmed(pick->itemId);
    WindowLayer::getInstance()->openLoadingWindow();
    // Raw this: the subscription is a member and ends with this object.
    equipSub_ = store.subscribe(MainData::UPDATE_EQUIP_ITEM_DATA, [this](qor::Event&) { onEquipReply(); });
    // The slot code is appended to the id without a separator: a pick axe with id "812" is sent as
    // "8124".
    MainCommand::getInstance().itemCommand->equipItem(pickId_ + RIGHT_HAND_SLOT);
}

void PickAxeOffer::onEquipReply() {
    equipSub_.reset();
    const auto reply = MainData::getInstance().equipItemData();
    const std::string code = QORLogic::removeWhiteSpace(reply->respond());
    if (code == "0") {
        if (!swapLists(QORLogic::removeWhiteSpace(reply->toItemId))) refuse();
        return;
    }
    // An empty notice marks a code that has no text of its own; such a reply is logged and gets
    // the general failure notice.
    const std::string notice = ItemNotice::equipNotice(code);
    if (notice.empty()) {
        qor::logWarn("PickAxeOffer: the equip of the pick axe answered '", code, "'; no dig follows");
        refuse();
        return;
    }
    alert(notice);
}

// The pick axe leaves the bag; the item it replaced, when the hand held one, takes its place there.
bool PickAxeOffer::swapLists(const std::string& toItemId) {
    MainData& store = MainData::getInstance();
    InventoryItemList& bag = *store.inventoryItems();
    const auto pick = findById(bag, pickId_);
    if (pick == bag.end()) {
        qor::logWarn("PickAxeOffer: the equipped pick axe ", pickId_, " is not in the bag list; no dig follows");
        return false;
    }
    // Nothing was in the right hand, so no item comes back and the bag simply gets one entry
    // shorter.
    if (InventoryItem::isNoItem(toItemId)) {
        bag.erase(pick);
    } else {
        InventoryItemList& worn = *store.weaponItem();
        const auto former = findById(worn, toItemId);
        // Both lookups are finished before either list is changed, so a false return leaves bag
        // and worn list as they were.
        if (former == worn.end()) {
            qor::logWarn("PickAxeOffer: the item ", toItemId, " that left the right hand is not among the worn ones; no dig follows");
            return false;
        }
        *pick = *former;
        // Erased only after the bag slot has taken over the item, since erasing invalidates the
        // iterator. The bag keeps its length and order.
        worn.erase(former);
    }
    // Raw this: the subscription is a member and ends with this object.
    thumbnailSub_ = store.subscribe(MainData::LOAD_WEAPON_THUMBNAIL_COMPLETE, [this](qor::Event&) { onRightHandPicture(); });
    MainCommand::getInstance().downloadItemCommand->getTempRightWeaponId(pickId_);
    return true;
}

// The dig waits for this event, so it is sent only after the swap succeeded and the picture
// request was answered.
void PickAxeOffer::onRightHandPicture() {
    thumbnailSub_.reset();
    WindowLayer::getInstance()->closeAllWindow();
    MainCommand::getInstance().gameCommand->digging(mineId_);
}

void PickAxeOffer::refuse() { alert(MinesConsts::EQUIP_FAILED); }
