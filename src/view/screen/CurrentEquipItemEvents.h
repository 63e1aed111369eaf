// CurrentEquipItemEvents: the event names of CurrentEquipItem, an equipped-item row.
// CurrentEquipItem derives from this, so CurrentEquipItem::OPEN_DETAIL_ITEM_WINDOW names the same
// constant; code that only hears the events includes this header.
#pragma once

struct CurrentEquipItemEvents {
    // Raised on the model store when the row is tapped, data = its InventoryItem.
    static constexpr const char* OPEN_DETAIL_ITEM_WINDOW = "openDetailItemWindow";
};
