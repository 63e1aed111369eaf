// InventoryItemWindow: the item window of one item record, from the art "zInventoryItemWindow": its
// picture, name, class, prices and a layout of its own per kind of item (gem, potion, crystal,
// dragon ball, ore, treasure, equipment) with the buttons that kind allows. Bag mode announces
// use, equip, sell and discard all by event for the inventory screen; buy mode offers only the
// purchase, which it confirms and sends itself; detail mode (hideAllButton) offers only closing.
// The quantity of a sale stops at the stack size and at 9999 (the request's four digits), that of
// a purchase at 99 (two digits). It listens to no model-store event. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/window/BaseWindow.h"

class InventoryItem;
class InventoryRequests;

class InventoryItemWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "zInventoryItemWindow";
    static constexpr const char* USE_ITEM = "useItem";
    static constexpr const char* EQUIP_ITEM = "equipItem";
    static constexpr const char* SELL_ITEM = "sellItem";
    static constexpr const char* DISCARD_ALL_ITEM = "discardAllItem";
    static constexpr double PICTURE_WIDTH = 155;
    static constexpr double PICTURE_HEIGHT = 132;

    // The kinds of item, each with its own layout.
    enum class Kind { Gem, Potion, Crystal, DragonBall, Ore, Treasure, Equipment };
    static Kind kindOf(const std::string& itemType);

    // requests: where the purchase goes; none: the command registry.
    explicit InventoryItemWindow(bool isBuyItemWindow = false, std::shared_ptr<InventoryRequests> requests = nullptr);
    ~InventoryItemWindow() override;

    // Lays the window out for the record; called once before the window is opened.
    void setItem(const std::shared_ptr<InventoryItem>& item);
    // Hides the seven action buttons (detail mode).
    void hideAllButton();

    // The quantity buttons (potions only).
    void onAdd();
    void onLess();
    // The current quantity (potions; 1 for the other kinds).
    int quantity() const { return quantity_; }

    std::shared_ptr<InventoryItem> item;
    const bool isBuyItemWindow;
    // The quantity field, read by the inventory screen when it sells a potion.
    std::shared_ptr<qor::TextField> sellQuantity;

    // Parts, for the screens and tests (null when the art lacks them).
    std::shared_ptr<qor::DisplayObject> part(const std::string& name) const;
    std::shared_ptr<qor::TextField> text(const std::string& name) const;
    const std::shared_ptr<qor::DisplayObject>& picture() const { return picture_; }

    const char* kindName() const override { return "InventoryItemWindow"; }

private:
    struct Named {
        std::string name;
        std::shared_ptr<qor::DisplayObject> object;
    };
    enum class Place { Left, Centre };

    void findParts();
    void wireButton(const char* name, std::function<void()> action);
    void raiseAction(const char* type);
    void resetAllInfo();
    void placePicture(Place place);
    void placeCommonLines(Place place, bool equipment);
    void setItemInfoForGem();
    void setItemInfoForPotion();
    void setItemInfoForCrystalAndBall(bool crystal);
    void setItemInfoForProBack();
    void setItemInfoForTreasure();
    void setItemInfoForEquip();
    void showSocket(const std::string& frameName, const std::string& code, bool gemShown);
    void applyBuyMode();
    void updateTotals();
    void onBuy();
    void onConfirmBuy();

    void show(const std::string& name, bool visible = true);
    void setText(const std::string& name, const std::string& value);
    void moveX(const std::string& name, double x);

    std::shared_ptr<InventoryRequests> requests_;
    std::vector<Named> parts_;
    std::shared_ptr<qor::DisplayObject> picture_;
    Kind kind_ = Kind::Equipment;
    int quantity_ = 1;
    qor::SubscriptionBag buttonSubs_;
    qor::Subscription confirmSub_;
};
