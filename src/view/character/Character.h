// Character: the layered figure of a character. It owns its art "_Character" (the six bodies, the
// tombstone with the name and killer texts, the quality glows by item-type letter, the ring and
// necklace markers and optional layer anchors) and the ten slot layers stacked above that art;
// owners hand it one picture per slot. On leaving the stage it takes the ten layers, with their pictures, off the figure. Main
// thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "view/character/CharacterConstants.h"

class Character : public qor::Sprite, public CharacterConstants {
public:
    static constexpr const char* ART_CLASS = "_Character";
    static constexpr const char* ITEM_GLOW = "itemGlow";
    static constexpr const char* NECK_LACE_SLOT = "neckLaceSlot";
    static constexpr const char* RING_SLOT = "ringSlot";
    static constexpr const char* DISPLAY_NAME = "displayName";
    static constexpr const char* KILLED_BY = "killedBy";
    // Optional: a group of markers named by slot on which the slot layers stand.
    static constexpr const char* LAYER_ANCHORS = "layerAnchors";

    // The tints of the quality glows: each replaces the colour and keeps the transparency.
    static constexpr uint32_t PURPLE_TINT = 0xFF32FF;
    static constexpr uint32_t ORANGE_TINT = 0xFFCC00;
    static constexpr uint32_t RED_TINT = 0xFF0000;

    // The ten slots from the lowest layer to the top one.
    static constexpr std::array<const char*, 10> LAYER_ORDER = {
        HELM, LEGGING, BODY_AMOUR, GAUNTLET, BOOTS, LEFT_RING, RIGHT_RING, NECK_LACE, LEFT_WEAPON, RIGHT_WEAPON};

    // How a quality letter shows on a glow part: hidden, or shown with an optional tint.
    struct GlowLook {
        bool visible = false;
        std::optional<uint32_t> tint;
    };
    static GlowLook glowLookFor(const std::string& quality);
    // The glow letter of a slot ("" for the rings, the necklace and the left weapon); the right
    // weapon's letter follows the class letter: "H" warrior, "J" rogue, "I" otherwise.
    static std::string glowLetterFor(const std::string& slot, const std::string& classLetter);
    // The body type for a class and gender letter; "" for an unknown class.
    static std::string typeFor(const std::string& classLetter, const std::string& genderLetter);

    explicit Character(bool useWhiteBackgroundSlot = false);
    ~Character() override;

    const std::string& type() const { return type_; }
    void setType(const std::string& type);
    const std::string& displayName() const { return displayName_; }
    void setDisplayName(const std::string& name);
    const std::string& killedBy() const { return killedBy_; }
    void setKilledBy(const std::string& name);

    // Puts a picture into a slot's layer, replacing what it held. Ignored for no picture and while
    // the signed-in character lies dead.
    void addWeapon(const std::string& slot, const std::shared_ptr<qor::DisplayObject>& picture);
    // Empties a slot's layer and hides its glow.
    void removeWeapon(const std::string& slot);
    // Shows or hides the glow of an item type by quality; empty class and gender letters stand
    // for the signed-in character's.
    void onSetWeaponGlow(const std::string& itemType, const std::string& quality,
                         const std::string& classLetter = "", const std::string& genderLetter = "");
    // The treatment of ring and necklace pictures: shrunk, shifted and given a white shadow.
    static void configWeapon(qor::DisplayObject& picture);

    // The layer of a slot ("helmContainer" ...), or null for another name.
    std::shared_ptr<qor::Sprite> layerOf(const std::string& slot) const;
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }
    std::shared_ptr<qor::MovieClip> neckLaceSlot() const { return neckLaceSlot_; }
    std::shared_ptr<qor::MovieClip> ringSlot() const { return ringSlot_; }
    bool useWhiteBackgroundSlot() const { return useWhiteBackgroundSlot_; }

    const char* kindName() const override { return "Character"; }

private:
    void hideAllButTopTwo();
    void setTombText(const char* field, const std::string& text);
    std::shared_ptr<qor::DisplayObject> glowPart(const std::string& letter) const;
    void watchArrival(const std::shared_ptr<qor::DisplayObject>& picture);
    void onPictureArrived(const std::shared_ptr<qor::DisplayObject>& picture);
    void onRemovedFromStage();

    bool useWhiteBackgroundSlot_;
    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::DisplayObjectContainer> itemGlow_;
    std::shared_ptr<qor::MovieClip> neckLaceSlot_;
    std::shared_ptr<qor::MovieClip> ringSlot_;
    std::array<std::shared_ptr<qor::Sprite>, 10> layers_;
    std::string type_;
    std::string displayName_;
    std::string killedBy_;
    qor::SubscriptionBag arrivalSubs_;
    qor::Subscription removedSub_;
};
