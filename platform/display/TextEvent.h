// TextEvent: text the player typed, raised on an input field before it is inserted; bubbles.
// Main thread only.
#pragma once
#include "platform/display/DisplayEvent.h"

namespace qor {

class TextEvent : public DisplayEvent {
  public:
    static constexpr const char* TEXT_INPUT = "textInput";

    TextEvent(std::string type, std::string text)
        : DisplayEvent(std::move(type), true), text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }

    std::string text;
};

}  // namespace qor
