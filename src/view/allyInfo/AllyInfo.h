// AllyInfo: one row of the ally lists (art "_AllyInfo"): the player's name, class and level, and
// the dragon balls and gold shown grouped by thousands, with a drop and a hire button that the
// screen filling the row shows as it needs (both start hidden). A press raises DROP_CLICK or
// HIRE_CLICK on the row. The row keeps the player id it stands for. fill() is the one rule that
// turns a reply row (allies list or hire list) into the row's texts. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"

class AllyInfo : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_AllyInfo";
    static constexpr const char* DROP_CLICK = "dropClick";
    static constexpr const char* HIRE_CLICK = "hireClick";

    // The reply-row fields the two amounts come from: an allies list carries what the ally earns,
    // a hire list what the player costs to hire.
    struct AmountFields {
        const char* dragonBall;
        const char* gold;
    };
    static constexpr AmountFields ALLY_ROW{"dragonBall", "gold"};
    static constexpr AmountFields HIRE_ROW{"dragonBallValue", "goldValue"};

    AllyInfo();
    ~AllyInfo() override;

    // Fills the row from a reply row: pId from realPlayerId, the name untrimmed, the class and
    // level text, and the two amounts read as numbers from the given fields.
    void fill(const FieldMap& row, AmountFields amounts = ALLY_ROW);

    const std::string& pId() const { return pId_; }
    void setPId(const std::string& id) { pId_ = id; }
    const std::string& allyName() const { return allyName_; }
    void setAllyName(const std::string& name);
    const std::string& classAndLevel() const { return classAndLevel_; }
    void setClassAndLevel(const std::string& text);
    int64_t dragonNumber() const { return dragonNumber_; }
    void setDragonNumber(int64_t amount);
    int64_t goldNumber() const { return goldNumber_; }
    void setGoldNumber(int64_t amount);

    // "Warrior - Level ", "Druid - Level " or "Rogue - Level " followed by the level read as a
    // number; the empty text for any other class letter.
    static std::string classAndLevelText(std::string_view classLetter, std::string_view level);
    // A decimal amount of a reply: blanks around it allowed, 0 when it is no number (or too long
    // for 18 digits).
    static int64_t readNumber(std::string_view text);

    std::shared_ptr<qor::DisplayObject> dropButton;
    std::shared_ptr<qor::DisplayObject> hireButton;

    // The text a part shows (tests and callers that read the row back).
    std::string shown(const char* part) const;

    const char* kindName() const override { return "AllyInfo"; }

private:
    void setText(const char* part, const std::string& value) const;
    qor::Subscription listen(const std::shared_ptr<qor::DisplayObject>& button, const char* event);

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::string pId_;
    std::string allyName_;
    std::string classAndLevel_;
    int64_t dragonNumber_ = 0;
    int64_t goldNumber_ = 0;
    qor::Subscription dropSub_;
    qor::Subscription hireSub_;
};
