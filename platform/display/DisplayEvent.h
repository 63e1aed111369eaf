// DisplayEvent: an event that travels through the display tree (capture from the stage, the
// target, then bubbling when `bubbles`). Carries the target and the object whose listeners run.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace qor {

class DisplayObject;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class DisplayEvent : public Event {
  public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";

    explicit DisplayEvent(std::string type, bool bubbles = false)
        : Event(std::move(type)), bubbles_(bubbles) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<DisplayEvent>(*this); }

    bool bubbles() const { return bubbles_; }
    // Valid only while the event is being dispatched (the dispatcher keeps the path alive).
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    // Set by the dispatcher.
    void setDispatchState(DisplayObject* target, DisplayObject* current, EventPhase phase) {
        target_ = target;
        currentTarget_ = current;
        phase_ = phase;
    }

  private:
    bool bubbles_;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

}  // namespace qor
