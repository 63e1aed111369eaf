// KeyboardEvent: a key press or release, sent to the focused object (or the stage) and bubbling.
// Main thread only.
#pragma once
#include <cstdint>

#include "platform/display/DisplayEvent.h"

namespace qor {

// Key codes (the usual desktop virtual key numbers; letters and digits are their ASCII capitals).
namespace Keyboard {
constexpr uint32_t BACKSPACE = 8;
constexpr uint32_t TAB = 9;
constexpr uint32_t ENTER = 13;
constexpr uint32_t SHIFT = 16;
constexpr uint32_t CONTROL = 17;
constexpr uint32_t ESCAPE = 27;
constexpr uint32_t SPACE = 32;
constexpr uint32_t PAGE_UP = 33;
constexpr uint32_t PAGE_DOWN = 34;
constexpr uint32_t END = 35;
constexpr uint32_t HOME = 36;
constexpr uint32_t LEFT = 37;
constexpr uint32_t UP = 38;
constexpr uint32_t RIGHT = 39;
constexpr uint32_t DOWN = 40;
constexpr uint32_t DELETE = 46;
constexpr uint32_t A = 65;
constexpr uint32_t C = 67;
constexpr uint32_t V = 86;
constexpr uint32_t X = 88;
}  // namespace Keyboard

class KeyboardEvent : public DisplayEvent {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, uint32_t keyCode, uint32_t charCode = 0, bool ctrlKey = false,
                  bool shiftKey = false)
        : DisplayEvent(std::move(type), true),
          keyCode(keyCode),
          charCode(charCode),
          ctrlKey(ctrlKey),
          shiftKey(shiftKey) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

    uint32_t keyCode;
    uint32_t charCode;
    bool ctrlKey;
    bool shiftKey;
};

}  // namespace qor
