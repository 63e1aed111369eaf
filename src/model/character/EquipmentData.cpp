/*
 * Ties each equipment slot to its worn-id field in HomeData and its picture event, and works out
 * which slot an item's type letter empties. unequip runs the whole path: unequipTarget maps the
 * letter to a slot, with pickHand choosing between right and left for rings and weapons, then the
 * HomeData id is overwritten and forgetSlot clears this object's own copy. The worn ids in
 * HomeData and the texts and picture in slots_ are separate stores, and unequip is the method here
 * that changes both. The slot's event comes last, from setImage.
 */
#include "model/character/EquipmentData.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/home/HomeData.h"
#include "platform/display/DisplayObject.h"

namespace {

// Returns a pointer to member, so the reader and the writer below share one mapping. The HomeData
// names are irregular (gaunttletsId, BootsId, lRingId) and cannot be built from the slot's name; a
// new slot needs a case here as well as a row in slots().
Text HomeData::*homeField(EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::helm: return &HomeData::helmId;
        case EquipmentSlot::bodyAmour: return &HomeData::bodyAmourId;
        case EquipmentSlot::gauntlet: return &HomeData::gaunttletsId;
        case EquipmentSlot::legging: return &HomeData::leggingsId;
        case EquipmentSlot::boots: return &HomeData::BootsId;
        case EquipmentSlot::leftRing: return &HomeData::lRingId;
        case EquipmentSlot::rightRing: return &HomeData::rRingId;
        case EquipmentSlot::neckLace: return &HomeData::neckLaceId;
        case EquipmentSlot::leftWeapon: return &HomeData::lWeaponId;
        case EquipmentSlot::rightWeapon: return &HomeData::rWeaponId;
    }
    // Reached only by a value outside the ten enumerators, such as one made by a cast.
    return &HomeData::helmId;
}

// Of a right and a left slot: the one that holds itemId when given and found there, else the right
// one while it holds an item, else the left one while it does, else the right one.
EquipmentSlot pickHand(const HomeData& home, std::string_view itemId, EquipmentSlot right, EquipmentSlot left) {
    const std::string wanted = QORLogic::removeWhiteSpace(itemId);
    const std::string r = EquipmentData::homeDataId(home, right);
    const std::string l = EquipmentData::homeDataId(home, left);
    // Without this test an empty itemId would equal an empty right-hand id and return right even
    // while the left slot holds the item. Example: no itemId, right "000000000", left "000000042"
    // skips this block, finds no item on the right and returns left.
    if (!InventoryItem::isNoItem(wanted)) {
        if (QORLogic::removeWhiteSpace(r) == wanted) return right;
        if (QORLogic::removeWhiteSpace(l) == wanted) return left;
    }
    if (!InventoryItem::isNoItem(r)) return right;
    if (!InventoryItem::isNoItem(l)) return left;
    return right;
}

}  // namespace

const std::array<EquipmentData::SlotInfo, EquipmentData::SLOT_COUNT>& EquipmentData::slots() {
    // The rows must stay in enum order, because info() uses the enum value as the index: neckLace
    // is 7 and reads the eighth row. A swapped row would raise another slot's event.
    static const std::array<SlotInfo, SLOT_COUNT> table{{
        {EquipmentSlot::helm, "helm", UPDATE_HELM_IMAGE, "helmId"},
        {EquipmentSlot::bodyAmour, "bodyAmour", UPDATE_BODY_AMOUR_IMAGE, "bodyAmourId"},
        {EquipmentSlot::gauntlet, "gauntlet", UPDATE_GAUNTLET_IMAGE, "gaunttletsId"},
        {EquipmentSlot::legging, "legging", UPDATE_LEGGING_IMAGE, "leggingsId"},
        {EquipmentSlot::boots, "boots", UPDATE_BOOTS_IMAGE, "BootsId"},
        {EquipmentSlot::leftRing, "leftRing", UPDATE_LEFT_RING_IMAGE, "lRingId"},
        {EquipmentSlot::rightRing, "rightRing", UPDATE_RIGHT_RING_IMAGE, "rRingId"},
        {EquipmentSlot::neckLace, "neckLace", UPDATE_NECK_LACE_IMAGE, "neckLaceId"},
        {EquipmentSlot::leftWeapon, "leftWeapon", UPDATE_LEFT_WEAPON_IMAGE, "lWeaponId"},
        {EquipmentSlot::rightWeapon, "rightWeapon", UPDATE_RIGHT_WEAPON_IMAGE, "rWeaponId"},
    }};
    return table;
}

const EquipmentData::SlotInfo& EquipmentData::info(EquipmentSlot slot) { return slots()[index(slot)]; }

std::string EquipmentData::homeDataId(const HomeData& home, EquipmentSlot slot) {
    // A field that holds no text reads as "", which isNoItem treats as an empty slot.
    return (home.*homeField(slot)).value_or(std::string());
}

void EquipmentData::setHomeDataId(HomeData& home, EquipmentSlot slot, const std::string& id) {
    home.*homeField(slot) = id;
}

std::optional<EquipmentData::UnequipTarget> EquipmentData::unequipTarget(std::string_view itemType,
                                                                         const HomeData& home,
                                                                         std::string_view itemId) {
    const std::string type = QORLogic::removeWhiteSpace(itemType);
    // Only one-character types go on, which also makes type[0] valid. A potion's "2" passes here
    // and ends in the default case.
    if (type.size() != 1) return std::nullopt;
    switch (type[0]) {
        case 'A': return UnequipTarget{EquipmentSlot::bodyAmour};
        case 'B': return UnequipTarget{EquipmentSlot::helm};
        case 'C': return UnequipTarget{EquipmentSlot::gauntlet};
        case 'D': return UnequipTarget{EquipmentSlot::boots};
        case 'E': return UnequipTarget{EquipmentSlot::legging};
        case 'F': return UnequipTarget{EquipmentSlot::neckLace};
        case 'G': return UnequipTarget{pickHand(home, itemId, EquipmentSlot::rightRing, EquipmentSlot::leftRing)};
        case 'H':
        case 'I':
        case 'J':
        case 'K': {
            const EquipmentSlot hand = pickHand(home, itemId, EquipmentSlot::rightWeapon, EquipmentSlot::leftWeapon);
            // Of the four weapon letters only K can clear the pick axe, and only from the right
            // hand: a K item found in the left slot leaves the flag alone.
            return UnequipTarget{hand, type == "K" && hand == EquipmentSlot::rightWeapon};
        }
        default: return std::nullopt;
    }
}

std::optional<EquipmentData::UnequipTarget> EquipmentData::unequip(std::string_view itemType, HomeData& home,
                                                                   std::string_view itemId) {
    // The target has to be found before the id is overwritten, since pickHand decides by the worn
    // ids still in home.
    const auto target = unequipTarget(itemType, home, itemId);
    if (!target) return target;
    setHomeDataId(home, target->slot, InventoryItem::NO_ITEM_ID);
    if (target->clearsPickAxe) MainData::getInstance().isUsingPickAxe = false;
    // Comes last because it raises the slot's event: listeners then find the summary id and the
    // pick-axe flag already updated.
    forgetSlot(target->slot);
    return target;
}

void EquipmentData::setImage(EquipmentSlot s, Picture value) {
    // Stored before the event is raised, so a listener that reads the slot gets the new picture.
    slots_[index(s)].image = std::move(value);
    raise(info(s).event);
}

void EquipmentData::forgetSlot(EquipmentSlot s) {
    Slot& held = slots_[index(s)];
    held.id.clear();
    held.tempId.clear();
    held.downloadId.clear();
    held.quality.clear();
    // The four texts are cleared first, so listeners to this event see a wholly empty slot.
    setImage(s, nullptr);
}
