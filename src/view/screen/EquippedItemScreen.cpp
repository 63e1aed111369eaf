#include "view/screen/EquippedItemScreen.h"

#include <algorithm>

#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/item/ItemCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/EquipItemData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ItemNotice.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/currentEquipItem/CurrentEquipItem.h"
#include "view/window/WindowLayer.h"

EquippedItemScreen::EquippedItemScreen() {
    setName("equippedItemScreen");
    addContent(ART_CLASS);
    backButton_ = ArtLibrary::part<qor::DisplayObject>(content, "backButton", ART_CLASS);
    totalItems_ = ArtLibrary::part<qor::TextField>(content, "totalItems", ART_CLASS);
    auto frame = ArtLibrary::part<qor::DisplayObjectContainer>(content, "itemContainer", ART_CLASS);

    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("equippedList");
    list_->classNameForItem = ScrollViewVosk::rowClass<CurrentEquipItem>();
    if (frame) {
        list_->setData(frame, 6);
        content->addChild(list_);
    }
    // Raw this: both subscriptions are members and end when the screen leaves the stage.
    if (backButton_) {
        backSub_ = backButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            auto self = weak_from_this().lock();  // the parent may hold the last reference
            removeFromParent();
        });
    }
    equipSub_ = mainData.subscribe(MainData::UPDATE_EQUIP_ITEM_DATA,
                                   [this](qor::Event&) { onUpdateEquipItemData(); });
}

EquippedItemScreen::~EquippedItemScreen() = default;

void EquippedItemScreen::onStageEntered() {
    BaseScreen::onStageEntered();
    if (drawn_) return;
    drawn_ = true;
    drawList();
}

void EquippedItemScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    equipSub_.reset();
    backSub_.reset();
    rowSubs_.clear();
    unequipItem_.reset();
}

void EquippedItemScreen::drawList() {
    rowSubs_.clear();
    if (list_->container()) list_->removeAll();
    const auto worn = mainData.weaponItem();
    if (totalItems_) totalItems_->setText(std::to_string(worn->size()));
    if (!list_->container()) return;
    for (const auto& record : *worn) {
        auto row = std::make_shared<CurrentEquipItem>();
        std::weak_ptr<InventoryItem> weak = record;
        // Raw this: the subscription lives in rowSubs_, cleared before the rows go.
        rowSubs_ += row->addEventListener(CurrentEquipItem::UNEQUIP_ITEM, [this, weak](qor::Event&) {
            if (auto held = weak.lock()) onRowUnequip(held);
        });
        row->setData(record);
        list_->addRow(row);
    }
    list_->updateScroll();
}

void EquippedItemScreen::onRowUnequip(const std::shared_ptr<InventoryItem>& record) {
    if (unequipItem_) {
        qor::logInfo(
            "EquippedItemScreen: an unequip is already waiting for its reply; the second one is not sent");
        return;
    }
    WindowLayer::getInstance()->openLoadingWindow();
    unequipItem_ = record;
    MainCommand::getInstance().itemCommand->equipItem(record->trimmed(record->itemId) + UNEQUIP_CODE);
}

void EquippedItemScreen::onUpdateEquipItemData() {
    // The inventory screen below hears the same record: only a reply to this screen's request counts.
    if (!unequipItem_) return;
    // Listeners of the events raised below may drop this screen; it stays alive until the end.
    auto self = weak_from_this().lock();
    WindowLayer::getInstance()->closeAllWindow();
    const auto reply = mainData.equipItemData();
    const std::string code = QORLogic::removeWhiteSpace(reply->respond());
    const std::string toItemId = QORLogic::removeWhiteSpace(reply->toItemId);
    if (code == "0") {
        onUnequipDone(toItemId);
        return;
    }
    unequipItem_.reset();
    // A refusal leaves both lists as they were.
    const std::string notice = ItemNotice::unequipNotice(code);
    if (!notice.empty()) WindowLayer::getInstance()->openAlertWindow(notice, NOTICE_TITLE);
}

bool EquippedItemScreen::bagStillLoading() {
    MainData& store = MainData::getInstance();
    const auto profile = store.profileAndInventoryData();
    if (!profile->numItems) return true;  // the profile has not arrived
    return store.countLoadInventoryComplete() < int(profile->numItems->size());
}

void EquippedItemScreen::onUnequipDone(const std::string& toItemId) {
    const auto asked = std::move(unequipItem_);
    unequipItem_.reset();
    const auto worn = mainData.weaponItem();
    const auto it = std::find_if(worn->begin(), worn->end(), [&](const std::shared_ptr<InventoryItem>& r) {
        return r && r->trimmed(r->itemId) == toItemId;
    });
    auto& profiles = *MainCommand::getInstance().characterInfoCommand;
    if (it == worn->end()) {
        // The server took off an item this client does not list as worn: its lists are stale.
        qor::logWarn("EquippedItemScreen: the unequip reply names item \"", toItemId,
                     "\", which is not among the worn items; asking for the profile and inventory again");
        profiles.getProfileAndInventory();
        return;
    }
    const std::shared_ptr<InventoryItem> record = *it;
    // The slot to clear is the one of the item that came off (the one asked for, as a rule).
    const std::string position = record->trimmed(record->itemType).empty() && asked
                                     ? asked->trimmed(asked->itemType)
                                     : record->trimmed(record->itemType);
    FieldMap data;
    data.set("unequipItemPosition", position);
    ObjectDataEvent toHome(UNEQUIP_ITEM, false, false, data);
    mainData.raise(toHome);

    if (bagStillLoading()) {
        profiles.getProfileAndInventory();
    } else {
        mainData.inventoryItems()->push_back(record);
    }
    // Looked up again: a listener above may have changed the list.
    const auto now = mainData.weaponItem();
    now->erase(std::remove(now->begin(), now->end(), record), now->end());
    dispatchEvent(UNEQUIP_ITEM);
    drawList();
}
