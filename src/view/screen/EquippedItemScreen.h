// EquippedItemScreen: the list of the items the character wears (art "_EquippedItemScreen": the
// back button, the count and the list frame), one CurrentEquipItem row per record of the model
// store's weaponItem, drawn when the screen first reaches the stage and after every unequip. A
// row's Unequip sends the unequip request; the screen handles only the equip-item reply of its own
// request: on success it moves the worn record into the bag (or asks for the whole profile again
// while the bag is still loading), raises UNEQUIP_ITEM on the model store (data: a FieldMap with
// unequipItemPosition, the item type) and on itself, and draws the list again; a refusal shows its
// notice and leaves the lists as they were. It owns the list view, its rows and its subscriptions,
// which end when it leaves the stage. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/EquippedItemScreenEvents.h"

class InventoryItem;
class ScrollViewVosk;
namespace qor {
class TextField;
}

class EquippedItemScreen : public BaseScreen, public EquippedItemScreenEvents {
  public:
    static constexpr const char* ART_CLASS = "_EquippedItemScreen";
    static constexpr const char* CLASS_NAME = "view.screen.EquippedItemScreen";
    static constexpr const char* NOTICE_TITLE = "Notification";
    // The slot code of an unequip request.
    static constexpr const char* UNEQUIP_CODE = "U";

    EquippedItemScreen();
    ~EquippedItemScreen() override;

    // Removes every row and lists the records of weaponItem again.
    void drawList();

    // State, for tests.
    const std::shared_ptr<InventoryItem>& unequipItem() const { return unequipItem_; }
    bool isUnequipPending() const { return unequipItem_ != nullptr; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    const std::shared_ptr<qor::TextField>& totalItems() const { return totalItems_; }

    const char* kindName() const override { return "EquippedItemScreen"; }

  protected:
    void onStageEntered() override;
    void onScreenRemovedFromStage() override;

  private:
    void onRowUnequip(const std::shared_ptr<InventoryItem>& record);
    void onUpdateEquipItemData();
    void onUnequipDone(const std::string& toItemId);
    static bool bagStillLoading();

    std::shared_ptr<qor::DisplayObject> backButton_;
    std::shared_ptr<qor::TextField> totalItems_;
    std::shared_ptr<ScrollViewVosk> list_;
    // The record whose unequip request is unanswered; null when none is.
    std::shared_ptr<InventoryItem> unequipItem_;
    bool drawn_ = false;
    qor::Subscription backSub_;
    qor::Subscription equipSub_;
    qor::SubscriptionBag rowSubs_;
};
