/*
 * Answers questions about one slot picture at a time, keeping no state of its own. The loader
 * questions rest on a single cast: a picture that is no ImageLoader counts as already complete,
 * gets no subscription and is never smoothed. The glow lookup instead goes to the equipment record
 * held by MainData.
 */
#include "view/character/CharacterPictures.h"

#include "engine/outer/ImageLoader.h"
#include "model/MainData.h"
#include "model/character/EquipmentData.h"
#include "view/character/Character.h"

namespace {

const ImageLoader* asLoader(const qor::DisplayObject& picture) { return dynamic_cast<const ImageLoader*>(&picture); }

}  // namespace

bool CharacterPictures::isImageLoader(const qor::DisplayObject& picture) { return asLoader(picture) != nullptr; }

bool CharacterPictures::hasArrived(const qor::DisplayObject& picture) {
    // Any other display object has nothing to load, so it counts as arrived.
    const ImageLoader* loader = asLoader(picture);
    // A load that failed brings nothing more: nothing to wait for either.
    return !loader || loader->finished();
}

qor::Subscription CharacterPictures::onArrival(qor::DisplayObject& picture, std::function<void()> fn) {
    // The empty subscription lets callers store the result without asking first what kind of
    // picture it is. A loader that has already finished is not reported here; hasArrived tells
    // that.
    if (!asLoader(picture)) return {};
    return picture.addEventListener(ImageLoader::COMPLETE, [fn = std::move(fn)](qor::Event&) { fn(); });
}

void CharacterPictures::smooth(qor::DisplayObject& picture) {
    if (const ImageLoader* loader = asLoader(picture); loader && loader->bitmap()) loader->bitmap()->setSmoothing(true);
}

CharacterPictures::SlotGlow CharacterPictures::ownSlotGlow(const qor::DisplayObject& picture,
                                                           const std::string& classLetter) {
    auto equipment = MainData::getInstance().equipmentData();
    struct Row {
        const EquipmentData::Picture& held;
        const std::string& quality;
        const char* slot;
    };
    const Row rows[] = {
        {equipment->bodyAmourImage(), equipment->bodyAmourImageQuality(), Character::BODY_AMOUR},
        {equipment->helmImage(), equipment->helmQuality(), Character::HELM},
        {equipment->gauntletImage(), equipment->gauntletImageQuality(), Character::GAUNTLET},
        {equipment->leggingImage(), equipment->leggingImageQuality(), Character::LEGGING},
        {equipment->bootsImage(), equipment->bootsImageQuality(), Character::BOOTS},
        {equipment->rightWeaponImage(), equipment->rightWeaponImageQuality(), Character::RIGHT_WEAPON},
    };
    // The match is by address, not by image content: a second picture with the same pixels finds
    // no row and gets the empty glow.
    for (const auto& row : rows) {
        if (row.held.get() == &picture) return {Character::glowLetterFor(row.slot, classLetter), row.quality};
    }
    return {};
}
