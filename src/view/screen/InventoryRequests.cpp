/*
 * Forwards each request unchanged to one command object of the MainCommand registry and keeps no
 * state of its own.
 */
#include "view/screen/InventoryRequests.h"

#include "control/MainCommand.h"

namespace {

MainCommand& commands() { return MainCommand::getInstance(); }

}  // namespace

// InventoryScreen sends the bare item id here; for an equip it appends the slot code, for a sale
// the quantity.
void InventoryRequests::useItem(const std::string& payload) { commands().itemCommand->useItem(payload); }
void InventoryRequests::equipItem(const std::string& payload) { commands().itemCommand->equipItem(payload); }
void InventoryRequests::sellItem(const std::string& payload) { commands().itemCommand->sellItem(payload); }
void InventoryRequests::discardAllItem() { commands().itemCommand->discardAllItem(); }
void InventoryRequests::getProfileAndInventory() { commands().characterInfoCommand->getProfileAndInventory(); }
void InventoryRequests::getHomeInfo() { commands().gameCommand->getHomeInfo(); }

// After this call InventoryScreen waits for LOAD_WEAPON_THUMBNAIL_COMPLETE to close its loading
// window.
void InventoryRequests::startSlotChain(EquipmentSlot slot, const std::string& itemId) {
    commands().downloadItemCommand->getTempSlotId(slot, itemId);
}

void InventoryRequests::buyItem(const std::string& templateAndQuantity) {
    commands().merchantCommand->buyItem(templateAndQuantity);
}
