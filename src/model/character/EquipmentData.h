// EquipmentData: the pictures of the ten equipment slots, announced on this object: writing a
// slot's picture raises that slot's event (also for none and for the same picture). The model
// store holds one, created on first read. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"

namespace qor {
class DisplayObject;
}

// EQUIPMENT_SLOT(picture, setter, EVENT_CONSTANT, "eventName")
#define EQUIPMENT_DATA_SLOTS(EQUIPMENT_SLOT)                                                        \
    EQUIPMENT_SLOT(helmImage, setHelmImage, UPDATE_HELM_IMAGE, "updateHelmImage")                   \
    EQUIPMENT_SLOT(bodyAmourImage, setBodyAmourImage, UPDATE_BODY_AMOUR_IMAGE, "updateBodyAmourImage") \
    EQUIPMENT_SLOT(gauntletImage, setGauntletImage, UPDATE_GAUNTLET_IMAGE, "updateGauntletImage")   \
    EQUIPMENT_SLOT(leggingImage, setLeggingImage, UPDATE_LEGGING_IMAGE, "updateLeggingImage")       \
    EQUIPMENT_SLOT(bootsImage, setBootsImage, UPDATE_BOOTS_IMAGE, "updateBootsImageImage")          \
    EQUIPMENT_SLOT(leftRingImage, setLeftRingImage, UPDATE_LEFT_RING_IMAGE, "updateLeftRingImage")  \
    EQUIPMENT_SLOT(rightRingImage, setRightRingImage, UPDATE_RIGHT_RING_IMAGE, "updateRightRingImage") \
    EQUIPMENT_SLOT(neckLaceImage, setNeckLaceImage, UPDATE_NECK_LACE_IMAGE, "updateNeckLaceImage")  \
    EQUIPMENT_SLOT(leftWeaponImage, setLeftWeaponImage, UPDATE_LEFT_WEAPON_IMAGE, "updateLeftWeaponImage") \
    EQUIPMENT_SLOT(rightWeaponImage, setRightWeaponImage, UPDATE_RIGHT_WEAPON_IMAGE, "updateRightWeaponImage")

class EquipmentData : public qor::EventSource {
public:
    using Picture = std::shared_ptr<qor::DisplayObject>;

#define EQUIPMENT_SLOT(picture, setter, EVENT, name) static constexpr const char* EVENT = name;
    EQUIPMENT_DATA_SLOTS(EQUIPMENT_SLOT)
#undef EQUIPMENT_SLOT

#define EQUIPMENT_SLOT(picture, setter, EVENT, name) \
    const Picture& picture() const { return picture##_; } \
    void setter(Picture value) { \
        picture##_ = std::move(value); \
        raise(EVENT); \
    }
    EQUIPMENT_DATA_SLOTS(EQUIPMENT_SLOT)
#undef EQUIPMENT_SLOT

private:
#define EQUIPMENT_SLOT(picture, setter, EVENT, name) Picture picture##_;
    EQUIPMENT_DATA_SLOTS(EQUIPMENT_SLOT)
#undef EQUIPMENT_SLOT
};
