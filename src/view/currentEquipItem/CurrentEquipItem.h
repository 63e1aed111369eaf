// CurrentEquipItem: one row of the equipped-items list: the worn item's name, level, thumbnail and
// gem sockets (art "_CurrentEquipItem"), with an Unequip button. The row keeps its record and
// nothing else; releasing the button raises UNEQUIP_ITEM on the row, releasing the background
// raises OPEN_DETAIL_ITEM_WINDOW on the model store with the record (an ObjectDataEvent whose data
// is the std::shared_ptr<InventoryItem>). Its subscriptions are its own parts', so dropping the
// row releases everything. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/screen/CurrentEquipItemEvents.h"

class InventoryItem;
namespace qor {
class TextField;
}

class CurrentEquipItem : public ItemRendererVosk, public CurrentEquipItemEvents {
  public:
    static constexpr const char* ART_CLASS = "_CurrentEquipItem";
    // Raised on the row (not bubbling) when its Unequip button is released.
    static constexpr const char* UNEQUIP_ITEM = "unequipItem";

    CurrentEquipItem();
    ~CurrentEquipItem() override;

    // data: a std::shared_ptr<InventoryItem>; anything else leaves the row blank.
    void setData(std::any data) override;
    // The row's record, or null.
    std::shared_ptr<InventoryItem> item() const;

    // Parts, for the screen and tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& itemName() const { return itemName_; }
    const std::shared_ptr<qor::TextField>& itemLevel() const { return itemLevel_; }
    const std::shared_ptr<qor::DisplayObject>& unequipButton() const { return unequipButton_; }
    const std::shared_ptr<qor::DisplayObject>& background() const { return background_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& itemContainer() const { return itemContainer_; }
    // The socket part of socket 1 or 2, and the gem picture shown in it (null when none).
    std::shared_ptr<qor::DisplayObjectContainer> socket(int which) const;
    std::shared_ptr<qor::DisplayObject> shownGem(int which) const;
    // The copy of the thumbnail, null while none is shown.
    const std::shared_ptr<qor::DisplayObject>& picture() const { return picture_; }

    const char* kindName() const override { return "CurrentEquipItem"; }

  private:
    // Space kept between the name and the Unequip button.
    static constexpr double NAME_GAP = 10;

    void fitName();
    void showSocket(int which, const std::string& code);
    void onUnequipRelease();
    void onBackgroundRelease();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> itemName_;
    std::shared_ptr<qor::TextField> itemLevel_;
    std::shared_ptr<qor::DisplayObject> background_;
    std::shared_ptr<qor::DisplayObjectContainer> itemContainer_;
    std::shared_ptr<qor::DisplayObject> unequipButton_;
    std::shared_ptr<qor::DisplayObjectContainer> sockets_[2];
    std::shared_ptr<qor::DisplayObject> picture_;
    qor::SubscriptionBag subs_;
};
