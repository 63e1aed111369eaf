/*
 * Drives one row of the arena lobby by writing values into named parts of its art. The constructor
 * builds the art once and keeps the two bar masks and the kick button; the setters look up other
 * parts each time and skip a part that is absent. The bars are drawn by scaling their masks from
 * the stored current and maximum values, so a maximum has to be set before the current value it
 * applies to.
 */
#include "view/arenaCharacterInfo/ArenaCharacterInfo.h"

#include "logic/QORLogic.h"
#include "model/combat/CombatStatusPayload.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/CharacterInfo.h"

ArenaCharacterInfo::ArenaCharacterInfo() {
    art_ = ArtLibrary::create(ART_CLASS, "ArenaCharacterInfo");
    addChild(art_);
    for (const char* part : {"characterName", "classAndLevel", "index", "readyText"}) {
        if (auto field = textPart(part)) field->setText("");
    }
    hpMask_ = ArtLibrary::part<qor::DisplayObject>(art_, "hpBar.mcMask", ART_CLASS);
    energyMask_ = ArtLibrary::part<qor::DisplayObject>(art_, "energyBar.mcMask", ART_CLASS);
    if (auto bar = ArtLibrary::part<qor::MovieClip>(art_, "energyBar.mcBar", ART_CLASS)) {
        bar->gotoAndStop(ENERGY_BAR_LABEL);
        // The fill shows the colour clip through it.
        if (energyMask_) bar->setMask(energyMask_);
    }
    kickButton = ArtLibrary::part<qor::DisplayObject>(art_, "kickButton", ART_CLASS);
    if (kickButton) {
        kickButton->setVisible(false);
        // Raw this: the subscription is a member and ends with the row.
        kickSub_ = kickButton->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // The visibility test drops a click that reaches a hidden button, so a row whose
            // button was never shown raises nothing.
            if (kickButton && kickButton->visible()) dispatchEvent(KICK_BUTTON_CLICK);
        });
    }
}

ArenaCharacterInfo::~ArenaCharacterInfo() = default;

std::shared_ptr<qor::TextField> ArenaCharacterInfo::textPart(const char* part) const {
    return ArtLibrary::part<qor::TextField>(art_, part, ART_CLASS);
}

// The cast of a null or non-text part gives null, so missing art, a missing part and a part of
// another kind all read as an empty string.
std::string ArenaCharacterInfo::shown(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(art_ ? art_->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

std::shared_ptr<qor::DisplayObject> ArenaCharacterInfo::artPart(const char* path) const {
    return art_ ? art_->findByPath(path) : nullptr;
}

void ArenaCharacterInfo::setCharacterName(const std::string& name) {
    if (auto field = textPart("characterName")) field->setText(name);
}

void ArenaCharacterInfo::setClassAndLevel(const std::string& text) {
    if (auto field = textPart("classAndLevel")) field->setText(text);
}

void ArenaCharacterInfo::setHp(double value) {
    hp_ = value;
    // A maximum of 0 (or none) leaves the bar empty rather than undefined.
    if (hpMask_) hpMask_->setScaleX(CharacterInfo::barScale(hp_, maxHp_));
}

void ArenaCharacterInfo::setEnergy(double value) {
    energy_ = value;
    if (energyMask_) energyMask_->setScaleX(CharacterInfo::barScale(energy_, maxEnergy_));
}

void ArenaCharacterInfo::setIndex(int index) {
    index_ = index;
    if (auto field = textPart("index")) field->setText(std::to_string(index));
    // Comparing with 0 rather than 1 keeps negative odd numbers odd, since -3 % 2 is -1 in C++.
    const bool odd = index % 2 != 0;
    if (auto b = ArtLibrary::part<qor::DisplayObject>(art_, "background1", ART_CLASS)) b->setVisible(odd);
    if (auto b = ArtLibrary::part<qor::DisplayObject>(art_, "background2", ART_CLASS)) b->setVisible(!odd);
}

void ArenaCharacterInfo::setIsReady(bool ready) {
    isReady_ = ready;
    if (auto tick = ArtLibrary::part<qor::DisplayObject>(art_, "checkBox.child", ART_CLASS)) tick->setVisible(ready);
    if (auto field = textPart("readyText")) {
        field->setText(ready ? READY_TEXT : NOT_READY_TEXT);
        field->setTextColor(ready ? READY_COLOR : NOT_READY_COLOR);
    }
}

std::string ArenaCharacterInfo::classAndLevelText(const std::string& classLetter, const std::string& level) {
    const std::string letter = QORLogic::removeWhiteSpace(classLetter);
    const char* name = letter == "W" ? "Warrior" : letter == "R" ? "Rogue" : letter == "D" ? "Druid" : nullptr;
    if (!name) return "";
    const double value = CombatStatusPayload::number(QORLogic::removeWhiteSpace(level));
    // The range test comes before the cast because converting an out-of-range double to an integer
    // is undefined. A negative, huge or NaN level becomes 0, and a fraction is cut, so 12.7 shows
    // as 12.
    const int64_t whole = value >= 0 && value < 1e12 ? int64_t(value) : 0;
    return std::string(name) + " - Level " + std::to_string(whole);
}
