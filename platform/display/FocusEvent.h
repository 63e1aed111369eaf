// FocusEvent: stage focus moved into ("focusIn") or out of ("focusOut") an object; bubbles.
// Main thread only.
#pragma once
#include "platform/display/DisplayEvent.h"

namespace qor {

class FocusEvent : public DisplayEvent {
  public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type) : DisplayEvent(std::move(type), true) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(*this); }
};

}  // namespace qor
