// InventoryRequests: every request the inventory screen and its item window send, in one place:
// the four item actions, the profile and inventory, the character summary, the slot chain of an
// equip and the merchant's purchase. The default goes to the command registry; tests hand in
// their own. Main thread only.
#pragma once
#include <string>

#include "model/character/EquipmentData.h"

class InventoryRequests {
public:
    virtual ~InventoryRequests() = default;

    virtual void useItem(const std::string& payload);
    virtual void equipItem(const std::string& payload);
    virtual void sellItem(const std::string& payload);
    virtual void discardAllItem();
    virtual void getProfileAndInventory();
    virtual void getHomeInfo();
    virtual void startSlotChain(EquipmentSlot slot, const std::string& itemId);
    virtual void buyItem(const std::string& templateAndQuantity);
};
