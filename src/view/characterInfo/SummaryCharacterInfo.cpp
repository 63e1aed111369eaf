/*
 * Writes one fighter's figures into the text parts of the row's art and hands type and pictures to
 * FighterAvatar. Each setter keeps the raw value for its getter and formats only what is shown, so
 * the getters work even where the art lacks a part.
 */
#include "view/characterInfo/SummaryCharacterInfo.h"

#include <cmath>

#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "view/ArtLibrary.h"

SummaryCharacterInfo::SummaryCharacterInfo() {
    art_ = ArtLibrary::create(ART_CLASS, "SummaryCharacterInfo");
    addChild(art_);
    pictures_ = FighterAvatar(ArtLibrary::part<qor::MovieClip>(art_, "avatar", ART_CLASS), ART_CLASS);
    winIcon = ArtLibrary::part<qor::DisplayObject>(art_, "winIcon", ART_CLASS);
    if (winIcon) winIcon->setVisible(false);
}

std::string SummaryCharacterInfo::withSeparators(double n) {
    if (!std::isfinite(n)) return "0";
    // Halves round away from zero: 1234.5 becomes 1235 and is written "1,235".
    const double rounded = std::round(n);
    // Keeps the cast within int64_t and in the range where a double still holds whole numbers
    // exactly. Anything larger is written as "0", like NaN and infinity.
    if (rounded > 9e15 || rounded < -9e15) return "0";
    return QORLogic::thousandSeperator(static_cast<int64_t>(rounded));
}

void SummaryCharacterInfo::write(const char* part, const std::string& text) {
    if (auto field = ArtLibrary::part<qor::TextField>(art_, part, ART_CLASS)) field->setText(text);
}

std::string SummaryCharacterInfo::shown(std::string_view part) const {
    // Reads the text back from the art, not from the stored values, so it returns what the field
    // really holds.
    auto field = std::dynamic_pointer_cast<qor::TextField>(art_ ? art_->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

void SummaryCharacterInfo::setCharacterName(const std::string& name) {
    characterName_ = name;
    write("characterName", name);
}

void SummaryCharacterInfo::setAttackNumber(double n) {
    attackNumber_ = n;
    write("attackNumber", "x" + withSeparators(n));
}

void SummaryCharacterInfo::setCastNumber(double n) {
    castNumber_ = n;
    write("castNumber", "x" + withSeparators(n));
}

void SummaryCharacterInfo::setSpecialNumber(double n) {
    specialNumber_ = n;
    write("specialNumber", "x" + withSeparators(n));
}

void SummaryCharacterInfo::setDamageInflict(double n) {
    damageInflict_ = n;
    write("damageInflict", withSeparators(n));
}

void SummaryCharacterInfo::setDamageSustained(double n) {
    damageSustained_ = n;
    write("damageSustained", withSeparators(n));
}

void SummaryCharacterInfo::setType(const std::string& type) {
    type_ = type;
    pictures_.showType(type);
}

void SummaryCharacterInfo::setHelmLoader(std::shared_ptr<ImageLoader> loader) {
    helmLoader_ = std::move(loader);
    // A later loader adds its picture to the earlier one; the old bitmap stays on the avatar. The
    // loader is kept even if it adds nothing.
    pictures_.addPicture(helmLoader_);
}

void SummaryCharacterInfo::setBodyAmourLoader(std::shared_ptr<ImageLoader> loader) {
    bodyAmourLoader_ = std::move(loader);
    pictures_.addPicture(bodyAmourLoader_);
}
