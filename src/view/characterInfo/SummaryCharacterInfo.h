// SummaryCharacterInfo: one fighter's row of the fight summary: the avatar of the fighter's class
// and gender with the helm and body-armour pictures of the fighter's card, the name, damage
// inflicted and sustained, the numbers of attacks, casts and special attacks, and the mark of the
// fighter who killed the monster. It reports a fixed height so that the list stacks rows evenly.
// Owns its art. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/characterInfo/FighterAvatar.h"

class ImageLoader;

class SummaryCharacterInfo : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_SummaryCharacterInfo";
    static constexpr double ROW_HEIGHT = 130;

    SummaryCharacterInfo();

    // The win mark, hidden at creation (null without art).
    std::shared_ptr<qor::DisplayObject> winIcon;

    const std::string& characterName() const { return characterName_; }
    void setCharacterName(const std::string& name);
    // Shown as "x" and the number with "," separators.
    double attackNumber() const { return attackNumber_; }
    void setAttackNumber(double n);
    double castNumber() const { return castNumber_; }
    void setCastNumber(double n);
    double specialNumber() const { return specialNumber_; }
    void setSpecialNumber(double n);
    // Shown as the number with "," separators.
    double damageInflict() const { return damageInflict_; }
    void setDamageInflict(double n);
    double damageSustained() const { return damageSustained_; }
    void setDamageSustained(double n);
    const std::string& type() const { return type_; }
    void setType(const std::string& type);
    // A loader that has finished loading shows its picture; one that has not adds nothing.
    const std::shared_ptr<ImageLoader>& helmLoader() const { return helmLoader_; }
    void setHelmLoader(std::shared_ptr<ImageLoader> loader);
    const std::shared_ptr<ImageLoader>& bodyAmourLoader() const { return bodyAmourLoader_; }
    void setBodyAmourLoader(std::shared_ptr<ImageLoader> loader);

    size_t pictureCount() const { return pictures_.pictureCount(); }
    // The text a part shows ("" when the art lacks it).
    std::string shown(std::string_view part) const;
    // The number as the row writes it: rounded to a whole number, "," between groups of three.
    static std::string withSeparators(double n);

    double height() const override { return ROW_HEIGHT; }
    const char* kindName() const override { return "SummaryCharacterInfo"; }

private:
    void write(const char* part, const std::string& text);

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    FighterAvatar pictures_;
    std::string characterName_;
    double attackNumber_ = 0, castNumber_ = 0, specialNumber_ = 0, damageInflict_ = 0, damageSustained_ = 0;
    std::string type_;
    std::shared_ptr<ImageLoader> helmLoader_, bodyAmourLoader_;
};
