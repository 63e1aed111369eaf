#include "view/character/CharacterPictures.h"

#include "model/MainData.h"
#include "model/character/EquipmentData.h"
#include "view/character/Character.h"

bool CharacterPictures::isImageLoader(const qor::DisplayObject&) { return false; }

bool CharacterPictures::hasArrived(const qor::DisplayObject&) { return true; }

qor::Subscription CharacterPictures::onArrival(qor::DisplayObject&, std::function<void()>) { return {}; }

void CharacterPictures::smooth(qor::DisplayObject&) {}

CharacterPictures::SlotGlow CharacterPictures::ownSlotGlow(const qor::DisplayObject& picture,
                                                           const std::string& classLetter) {
    auto equipment = MainData::getInstance().equipmentData();
    struct Row {
        const EquipmentData::Picture& held;
        const char* slot;
    };
    const Row rows[] = {
        {equipment->bodyAmourImage(), Character::BODY_AMOUR}, {equipment->helmImage(), Character::HELM},
        {equipment->gauntletImage(), Character::GAUNTLET},    {equipment->leggingImage(), Character::LEGGING},
        {equipment->bootsImage(), Character::BOOTS},          {equipment->rightWeaponImage(), Character::RIGHT_WEAPON},
    };
    for (const auto& row : rows) {
        if (row.held.get() == &picture) return {Character::glowLetterFor(row.slot, classLetter), ""};
    }
    return {};
}
