// ArenaCharacterInfo: one member row of the arena lobby: name, class and level, the row's number
// on alternating backgrounds, the ready tick and its text, the HP and energy bars and the leader's
// kick button (hidden until the lobby shows it). Owns its art from "_ArenaCharacterInfo"; its kick
// button raises KICK_BUTTON_CLICK on the row. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class ArenaCharacterInfo : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_ArenaCharacterInfo";
    static constexpr const char* KICK_BUTTON_CLICK = "kickButtonClick";
    static constexpr double DEFAULT_MAXIMUM = 500;
    static constexpr const char* ENERGY_BAR_LABEL = "blue";
    static constexpr const char* READY_TEXT = "Ready!";
    static constexpr const char* NOT_READY_TEXT = "Ready?";
    static constexpr uint32_t READY_COLOR = 0x33FF33;
    static constexpr uint32_t NOT_READY_COLOR = 0xFFFFFF;

    ArenaCharacterInfo();
    ~ArenaCharacterInfo() override;

    // The member's whole identity (realm id + character id).
    std::string pId;
    // Hidden at creation; the lobby shows it on other members' rows for the leader.
    std::shared_ptr<qor::DisplayObject> kickButton;

    void setCharacterName(const std::string& name);
    void setClassAndLevel(const std::string& text);
    // A maximum is only stored; its bar follows at the next current value.
    void setMaxHp(double value) { maxHp_ = value; }
    void setHp(double value);
    void setMaxEnergy(double value) { maxEnergy_ = value; }
    void setEnergy(double value);
    // Writes the number; background1 shows on odd numbers, background2 on even ones.
    void setIndex(int index);
    void setIsReady(bool ready);

    double maxHp() const { return maxHp_; }
    double hp() const { return hp_; }
    double maxEnergy() const { return maxEnergy_; }
    double energy() const { return energy_; }
    int index() const { return index_; }
    bool isReady() const { return isReady_; }
    // The text a part shows ("" without the part), and a part of the art.
    std::string shown(const char* part) const;
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    // "Warrior - Level 12" for "W" and "012"; "" for a class letter other than W, R or D.
    static std::string classAndLevelText(const std::string& classLetter, const std::string& level);

    const char* kindName() const override { return "ArenaCharacterInfo"; }

private:
    std::shared_ptr<qor::TextField> textPart(const char* part) const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::DisplayObject> hpMask_;
    std::shared_ptr<qor::DisplayObject> energyMask_;
    double maxHp_ = DEFAULT_MAXIMUM;
    double hp_ = 0;
    double maxEnergy_ = DEFAULT_MAXIMUM;
    double energy_ = 0;
    int index_ = 0;
    bool isReady_ = false;
    qor::Subscription kickSub_;
};
