// TextEvent: text the player typed, raised on an input field before it is inserted; or, as LINK,
// the value of an "event:" link the player tapped (the text after "event:"), raised on the field.
// Both bubble. Main thread only.
#pragma once
#include "platform/display/DisplayEvent.h"

namespace qor {

class TextEvent : public DisplayEvent {
  public:
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* LINK = "link";
    // The only link form that reports a tap; any other target is inert.
    static constexpr const char* EVENT_SCHEME = "event:";

    TextEvent(std::string type, std::string text)
        : DisplayEvent(std::move(type), true), text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }

    std::string text;
};

}  // namespace qor
