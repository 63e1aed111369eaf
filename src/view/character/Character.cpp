/*
 * Builds and dresses a layered figure. The art supplies bodies, glows and markers, and ten sprites
 * above it hold one picture per slot. setType chooses the body; addWeapon fills a slot and, for a
 * picture still loading, waits for its arrival, which smooths it and sets the glow through
 * onSetWeaponGlow. Class and gender letters that a caller leaves empty come from the signed-in
 * character in MainData. Leaving the stage ends the subscriptions and detaches the layers.
 */
#include "view/character/Character.h"

#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/character/CharacterPictures.h"
#include "view/window/WindowLayer.h"

namespace {

std::string text(const Text& value) { return value.value_or(""); }

// The signed-in character lies dead: the tombstone carries no items.
bool ownCharacterDead() {
    auto home = MainData::getInstance().homeData();
    // Both values must match; an absent one reads as "" and so counts as not dead.
    return text(home->tombIndicator) == "Y" && text(home->status) == "S";
}

std::string ownClassLetter() { return text(MainData::getInstance().homeData()->className); }
std::string ownGenderLetter() { return text(MainData::getInstance().homeData()->gender); }

int layerIndex(const std::string& slot) {
    for (size_t i = 0; i < Character::LAYER_ORDER.size(); ++i) {
        if (slot == Character::LAYER_ORDER[i]) return int(i);
    }
    // layerOf turns -1 into null, which is how addWeapon and removeWeapon recognise an unknown
    // slot name.
    return -1;
}

}  // namespace

Character::GlowLook Character::glowLookFor(const std::string& quality) {
    // "U" shows the glow in the art's own colours, while the next three letters tint it. Any other
    // letter, "" included, hides it.
    if (quality == "U") return {true, std::nullopt};
    if (quality == "E") return {true, PURPLE_TINT};
    if (quality == "L") return {true, ORANGE_TINT};
    if (quality == "D") return {true, RED_TINT};
    return {false, std::nullopt};
}

// The letters are the child names glowPart looks up in itemGlow_. For "" glowPart returns null, so
// removeWeapon needs no special case for slots without a glow.
std::string Character::glowLetterFor(const std::string& slot, const std::string& classLetter) {
    if (slot == HELM) return "B";
    if (slot == LEGGING) return "E";
    if (slot == BODY_AMOUR) return "A";
    if (slot == GAUNTLET) return "C";
    if (slot == BOOTS) return "D";
    if (slot == RIGHT_WEAPON) {
        if (classLetter == "W") return "H";
        if (classLetter == "R") return "J";
        return "I";
    }
    return "";
}

std::string Character::typeFor(const std::string& classLetter, const std::string& genderLetter) {
    // Any gender letter other than "F", "" included, counts as male.
    const bool female = genderLetter == "F";
    if (classLetter == "D") return female ? DRUID_FEMALE : DRUID_MALE;
    if (classLetter == "R") return female ? ROUGE_FEMALE : ROUGE_MALE;
    if (classLetter == "W") return female ? WARRIOR_FEMALE : WARRIOR_MALE;
    return "";
}

Character::Character(bool useWhiteBackgroundSlot) : useWhiteBackgroundSlot_(useWhiteBackgroundSlot) {
    setName("character");
    art_ = ArtLibrary::create(ART_CLASS, "Character");
    addChild(art_);
    hideAllButTopTwo();
    itemGlow_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, ITEM_GLOW, ART_CLASS);
    if (itemGlow_) {
        // setType makes the whole glow group visible, so each glow inside has to start hidden
        // until onSetWeaponGlow shows it.
        for (const auto& glow : itemGlow_->children()) glow->setVisible(false);
    }
    neckLaceSlot_ = ArtLibrary::part<qor::MovieClip>(art_, NECK_LACE_SLOT, ART_CLASS);
    ringSlot_ = ArtLibrary::part<qor::MovieClip>(art_, RING_SLOT, ART_CLASS);
    setDisplayName("");
    setKilledBy("");
    if (useWhiteBackgroundSlot_) {
        for (const auto& marker : {neckLaceSlot_, ringSlot_}) {
            if (marker) marker->gotoAndStop(2);
        }
    }
    // layers_ shares its indexes with LAYER_ORDER, and layerOf relies on that. Adding the layers
    // in the same order, after the art, also fixes the stacking: a later slot is drawn over an
    // earlier one.
    for (size_t i = 0; i < LAYER_ORDER.size(); ++i) {
        layers_[i] = std::make_shared<qor::Sprite>();
        layers_[i]->setName(std::string(LAYER_ORDER[i]) + "Container");
        // The art may stand a slot's layer on an anchor of its own (pictures drawn smaller than the
        // figure); without one the layer covers the figure from its origin.
        if (auto anchor = art_->findByPath(std::string(LAYER_ANCHORS) + "." + LAYER_ORDER[i])) {
            layers_[i]->setPosition(anchor->x(), anchor->y());
            layers_[i]->setScaleX(anchor->scaleX());
            layers_[i]->setScaleY(anchor->scaleY());
        }
        addChild(layers_[i]);
    }
    // Raw this: the subscription is a member and ends with the figure.
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // The target test makes the figure react to its own removal only; without it, a removal
        // event from a child that reached this listener would strip the layers.
        if (de && de->target() == this) onRemovedFromStage();
    });
}

Character::~Character() = default;

void Character::hideAllButTopTwo() {
    if (!art_) return;
    const int n = art_->numChildren();
    // The last two children, which are drawn on top, are left as they are: with 8 children the
    // loop hides 0 to 5, and with two or fewer it hides none. Markers and the glow group lying
    // lower are hidden too, which is why setType sets their visibility again afterwards.
    for (int i = 0; i < n - 2; ++i) art_->getChildAt(i)->setVisible(false);
}

void Character::setType(const std::string& type) {
    type_ = type;
    hideAllButTopTwo();
    if (auto body = art_->getChildByName(type)) {
        body->setVisible(true);
    } else if (!type.empty()) {
        ArtLibrary::part<qor::DisplayObject>(art_, type, ART_CLASS);  // logs the missing body once
    }
    // Only the tombstone goes without the ring and necklace markers; an empty or unknown type
    // still shows them.
    const bool markers = type != RIP;
    for (const auto& marker : {neckLaceSlot_, ringSlot_}) {
        if (marker) marker->setVisible(markers);
    }
    if (itemGlow_) itemGlow_->setVisible(true);
}

void Character::setTombText(const char* field, const std::string& value) {
    // The text is written into the tombstone whichever body is showing, so a name set earlier is
    // already there when setType switches to RIP.
    if (auto tf = art_ ? art_->findAs<qor::TextField>(std::string(RIP) + "." + field) : nullptr) {
        tf->setText(value);
    } else {
        ArtLibrary::part<qor::TextField>(art_, std::string(RIP) + "." + field, ART_CLASS);
    }
}

void Character::setDisplayName(const std::string& name) {
    displayName_ = name;
    setTombText(DISPLAY_NAME, name);
}

void Character::setKilledBy(const std::string& name) {
    killedBy_ = name;
    setTombText(KILLED_BY, name);
}

std::shared_ptr<qor::Sprite> Character::layerOf(const std::string& slot) const {
    const int i = layerIndex(slot);
    return i < 0 ? nullptr : layers_[size_t(i)];
}

std::shared_ptr<qor::DisplayObject> Character::glowPart(const std::string& letter) const {
    if (letter.empty() || !itemGlow_) return nullptr;
    return itemGlow_->getChildByName(letter);
}

void Character::addWeapon(const std::string& slot, const std::shared_ptr<qor::DisplayObject>& picture) {
    // The death check reads the signed-in character, not this figure, so it applies to every
    // figure. What the slot already holds stays in place.
    if (!picture || ownCharacterDead()) return;
    auto layer = layerOf(slot);
    if (!layer) {
        qor::logWarn("Character: no slot \"", slot, "\"; use one of the ten slot names of CharacterConstants");
        return;
    }
    // Emptying first keeps a slot to one picture. It also hides the slot's glow, so it has to run
    // before anything sets the glow for the new picture.
    removeWeapon(slot);
    if (CharacterPictures::isImageLoader(*picture)) {
        // Windows are closed before the loading window opens; in the reverse order the loading
        // window would be closed with them.
        WindowLayer::getInstance()->closeAllWindow();
        if (!CharacterPictures::hasArrived(*picture)) {
            WindowLayer::getInstance()->openLoadingWindow();
            watchArrival(picture);
        }
    }
    layer->addChild(picture);
    const bool ring = slot == LEFT_RING || slot == RIGHT_RING;
    const bool neck = slot == NECK_LACE;
    if (ring || neck) {
        const auto& marker = ring ? ringSlot_ : neckLaceSlot_;
        // The position must be set before configWeapon, which shifts the picture from where it
        // stands: a marker at (40, 60) puts it at (40.5, 65). Both rings use the same marker.
        if (marker) picture->setPosition(marker->x(), marker->y());
        configWeapon(*picture);
    }
}

void Character::removeWeapon(const std::string& slot) {
    auto layer = layerOf(slot);
    if (!layer) return;
    layer->removeChildren();
    if (auto glow = glowPart(glowLetterFor(slot, ownClassLetter()))) glow->setVisible(false);
}

void Character::onSetWeaponGlow(const std::string& itemType, const std::string& quality,
                                const std::string& classLetter, const std::string& genderLetter) {
    auto glow = glowPart(itemType);
    if (!glow) return;
    const std::string cls = classLetter.empty() ? ownClassLetter() : classLetter;
    const std::string sex = genderLetter.empty() ? ownGenderLetter() : genderLetter;
    // The frame label is the class letter followed by the gender letter, for example "W" and "F"
    // give "WF".
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(glow)) clip->gotoAndStop(cls + sex);
    const GlowLook look = glowLookFor(quality);
    glow->setVisible(look.visible);
    // Without a tint a default transform is set, so a part coloured for "E" loses the purple when
    // "U" follows.
    glow->setColorTransform(look.tint ? qor::ColorTransform::tint(*look.tint) : qor::ColorTransform{});
}

void Character::configWeapon(qor::DisplayObject& picture) {
    picture.setScaleX(0.25);
    picture.setScaleY(0.25);
    // The shift adds to the current position while the scale is absolute, so a second call on the
    // same picture would move it again without shrinking it further.
    picture.setPosition(picture.x() + 0.5, picture.y() + 5);
    qor::DropShadowFilter shadow;
    shadow.distance = 3;
    shadow.angle = 60;
    shadow.color = 0xFFFFFF;
    shadow.alpha = 0.4;
    shadow.blurX = shadow.blurY = 5;
    shadow.strength = 0.8;
    picture.setFilters({shadow});
}

void Character::watchArrival(const std::shared_ptr<qor::DisplayObject>& picture) {
    // A weak pointer keeps the waiting callback from holding a replaced picture alive; if the
    // picture is gone by then, nothing happens.
    std::weak_ptr<qor::DisplayObject> weakPicture = picture;
    // Raw this: the subscription lives in arrivalSubs_, which ends with the figure.
    arrivalSubs_ += CharacterPictures::onArrival(*picture, [this, weakPicture] {
        if (auto p = weakPicture.lock()) onPictureArrived(p);
    });
}

void Character::onPictureArrived(const std::shared_ptr<qor::DisplayObject>& picture) {
    CharacterPictures::smooth(*picture);
    const auto glow = CharacterPictures::ownSlotGlow(*picture, ownClassLetter());
    // An empty letter means there is no glow to set; the smoothing above has been applied all the
    // same.
    if (glow.letter.empty()) return;
    onSetWeaponGlow(glow.letter, glow.quality, ownClassLetter(), ownGenderLetter());
}

void Character::onRemovedFromStage() {
    removedSub_.reset();
    // Ending the arrival watches means a picture that finishes loading later no longer changes the
    // glow.
    arrivalSubs_.clear();
    for (const auto& layer : layers_) {
        // layers_ keeps its pointers, so layerOf still answers after the removal, but no method
        // here attaches the layers again.
        if (layer && layer->parent() == this) removeChild(layer);
    }
}
