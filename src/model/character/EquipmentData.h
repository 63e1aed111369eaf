// EquipmentData: the ten equipment slots of the signed-in character. Per slot it holds the worn
// item's instance id, template id, picture download id (as received), quality letter and big
// picture. Writing a slot's picture raises that slot's event on this object (also for none and for
// the same picture); writing anything else raises nothing. Also the table of which slot an unequip
// empties. The model store holds one, created on first read. Main thread only.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EventSource.h"

namespace qor {
class DisplayObject;
}
class HomeData;

// The slots in the record's order, which is also the order the home screen resolves them in.
enum class EquipmentSlot { helm, bodyAmour, gauntlet, legging, boots, leftRing, rightRing, neckLace, leftWeapon, rightWeapon };

// EQUIPMENT_SLOT(prefix, Prefix, qualityName, QualityName, EVENT, "event")
#define EQUIPMENT_DATA_SLOTS(EQUIPMENT_SLOT)                                                                     \
    EQUIPMENT_SLOT(helm, Helm, helmQuality, HelmQuality, UPDATE_HELM_IMAGE, "updateHelmImage")                   \
    EQUIPMENT_SLOT(bodyAmour, BodyAmour, bodyAmourImageQuality, BodyAmourImageQuality, UPDATE_BODY_AMOUR_IMAGE,  \
                   "updateBodyAmourImage")                                                                       \
    EQUIPMENT_SLOT(gauntlet, Gauntlet, gauntletImageQuality, GauntletImageQuality, UPDATE_GAUNTLET_IMAGE,        \
                   "updateGauntletImage")                                                                        \
    EQUIPMENT_SLOT(legging, Legging, leggingImageQuality, LeggingImageQuality, UPDATE_LEGGING_IMAGE,             \
                   "updateLeggingImage")                                                                         \
    EQUIPMENT_SLOT(boots, Boots, bootsImageQuality, BootsImageQuality, UPDATE_BOOTS_IMAGE,                       \
                   "updateBootsImageImage")                                                                      \
    EQUIPMENT_SLOT(leftRing, LeftRing, leftRingImageQuality, LeftRingImageQuality, UPDATE_LEFT_RING_IMAGE,       \
                   "updateLeftRingImage")                                                                        \
    EQUIPMENT_SLOT(rightRing, RightRing, rightRingImageQuality, RightRingImageQuality, UPDATE_RIGHT_RING_IMAGE,  \
                   "updateRightRingImage")                                                                       \
    EQUIPMENT_SLOT(neckLace, NeckLace, neckLaceImageQuality, NeckLaceImageQuality, UPDATE_NECK_LACE_IMAGE,       \
                   "updateNeckLaceImage")                                                                        \
    EQUIPMENT_SLOT(leftWeapon, LeftWeapon, leftWeaponImageQuality, LeftWeaponImageQuality,                       \
                   UPDATE_LEFT_WEAPON_IMAGE, "updateLeftWeaponImage")                                            \
    EQUIPMENT_SLOT(rightWeapon, RightWeapon, rightWeaponImageQuality, RightWeaponImageQuality,                   \
                   UPDATE_RIGHT_WEAPON_IMAGE, "updateRightWeaponImage")

class EquipmentData : public qor::EventSource {
public:
    using Picture = std::shared_ptr<qor::DisplayObject>;
    static constexpr size_t SLOT_COUNT = 10;

    // What one slot holds.
    struct Slot {
        std::string id;
        std::string tempId;
        std::string downloadId;
        std::string quality;
        Picture image;
    };
    // Fixed facts of one slot.
    struct SlotInfo {
        EquipmentSlot slot;
        const char* name;        // the field prefix and the figure's layer name
        const char* event;       // raised when the picture is written
        const char* homeDataId;  // the character-summary field that starts it
    };
    static const std::array<SlotInfo, SLOT_COUNT>& slots();
    static const SlotInfo& info(EquipmentSlot slot);

    // The slot an unequip of an item of that type letter empties, given the worn ids of home; none
    // for a letter that names no slot. Rings and weapons each have two slots: itemId, when given,
    // picks the one that holds that item; otherwise the right one while it holds an item, else the
    // left one.
    struct UnequipTarget {
        EquipmentSlot slot;
        bool clearsPickAxe = false;  // the right-hand pick axe was taken off
    };
    static std::optional<UnequipTarget> unequipTarget(std::string_view itemType, const HomeData& home,
                                                      std::string_view itemId = {});
    // Takes an item off: finds the slot as above, writes "000000000" as its character-summary id,
    // forgets the slot here (its event is raised) and, for the right-hand pick axe, clears the
    // store's isUsingPickAxe. Returns the slot emptied (the caller empties the figure's layer);
    // none, and no change, for a letter that names no slot.
    std::optional<UnequipTarget> unequip(std::string_view itemType, HomeData& home, std::string_view itemId = {});
    // The character-summary id of a slot, and its writer.
    static std::string homeDataId(const HomeData& home, EquipmentSlot slot);
    static void setHomeDataId(HomeData& home, EquipmentSlot slot, const std::string& id);

    const Slot& slot(EquipmentSlot s) const { return slots_[index(s)]; }
    void setId(EquipmentSlot s, std::string value) { slots_[index(s)].id = std::move(value); }
    void setTempId(EquipmentSlot s, std::string value) { slots_[index(s)].tempId = std::move(value); }
    void setDownloadId(EquipmentSlot s, std::string value) { slots_[index(s)].downloadId = std::move(value); }
    void setQuality(EquipmentSlot s, std::string value) { slots_[index(s)].quality = std::move(value); }
    // Stores the picture and raises the slot's event.
    void setImage(EquipmentSlot s, Picture value);
    // Forgets what an emptied slot held: its texts and its picture (the slot's event is raised, so
    // listeners drop the picture too).
    void forgetSlot(EquipmentSlot s);

#define EQUIPMENT_SLOT(prefix, Prefix, qualityName, QualityName, EVENT, eventName)                                       \
    static constexpr const char* EVENT = eventName;                                                              \
    const std::string& prefix##Id() const { return slot(EquipmentSlot::prefix).id; }                             \
    void set##Prefix##Id(std::string v) { setId(EquipmentSlot::prefix, std::move(v)); }                          \
    const std::string& prefix##TempId() const { return slot(EquipmentSlot::prefix).tempId; }                     \
    void set##Prefix##TempId(std::string v) { setTempId(EquipmentSlot::prefix, std::move(v)); }                  \
    const std::string& prefix##DownloadId() const { return slot(EquipmentSlot::prefix).downloadId; }             \
    void set##Prefix##DownloadId(std::string v) { setDownloadId(EquipmentSlot::prefix, std::move(v)); }          \
    const std::string& qualityName() const { return slot(EquipmentSlot::prefix).quality; }                       \
    void set##QualityName(std::string v) { setQuality(EquipmentSlot::prefix, std::move(v)); }                    \
    const Picture& prefix##Image() const { return slot(EquipmentSlot::prefix).image; }                           \
    void set##Prefix##Image(Picture v) { setImage(EquipmentSlot::prefix, std::move(v)); }
    EQUIPMENT_DATA_SLOTS(EQUIPMENT_SLOT)
#undef EQUIPMENT_SLOT

private:
    static size_t index(EquipmentSlot s) { return static_cast<size_t>(s); }
    std::array<Slot, SLOT_COUNT> slots_;
};
