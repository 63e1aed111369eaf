// MouseEvent: a pointer event with stage and target-local coordinates; `delta` for the wheel.
// Main thread only.
#pragma once
#include "platform/display/DisplayEvent.h"

namespace qor {

class MouseEvent : public DisplayEvent {
  public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, bool bubbles, double stageX, double stageY, double localX, double localY,
               bool buttonDown = false, int delta = 0)
        : DisplayEvent(std::move(type), bubbles),
          stageX(stageX),
          stageY(stageY),
          localX(localX),
          localY(localY),
          buttonDown(buttonDown),
          delta(delta) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

    double stageX, stageY;  // stage units
    double localX, localY;  // in the target's own space
    bool buttonDown;
    int delta;  // wheel steps, positive away from the player
};

}  // namespace qor
