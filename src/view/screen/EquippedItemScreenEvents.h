// EquippedItemScreenEvents: the event names of EquippedItemScreen, the equipped-items screen.
// EquippedItemScreen derives from this, so EquippedItemScreen::UNEQUIP_ITEM names the same
// constant; code that only hears the events includes this header.
#pragma once

struct EquippedItemScreenEvents {
    // ObjectDataEvent on the model store after a successful unequip, data {unequipItemPosition:
    // the type letter "A" to "K"}.
    static constexpr const char* UNEQUIP_ITEM = "unequipItem";
};
