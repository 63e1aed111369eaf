// ArenaInfo: one row of the arena list (art "_ArenaInfo"): the leader's name, who may join, the
// player count and the three wagers (numbers written without separators), and the join button,
// which raises JOIN_BUTTON_CLICK on the row. It keeps the arena's combat id and leader id for the
// join request. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class ArenaInfo : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_ArenaInfo";
    static constexpr const char* JOIN_BUTTON_CLICK = "joinButtonClick";

    ArenaInfo();
    ~ArenaInfo() override;

    std::string combatId;
    std::string leaderId;

    void setLeaderName(const std::string& name);
    // "A", "W", "D" or "R"; another letter leaves the text as it was.
    void setClassType(const std::string& letter);
    void setTotalPlayer(const std::string& text);
    void setDragonBallNumber(int64_t value);
    void setCrystalNumber(int64_t value);
    void setGoldNumber(int64_t value);

    std::string shown(const char* part) const;
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    const char* kindName() const override { return "ArenaInfo"; }

private:
    void setText(const char* part, const std::string& value) const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    qor::Subscription joinSub_;
};
