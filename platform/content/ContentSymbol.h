// ContentSymbol: one class of a content module: a sprite (its elements), a clip (its frames with
// labels), a button (its up / over / down / hit states) or a sound (its decoded data). Immutable
// once parsed and shared (std::shared_ptr<const ContentSymbol>). Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentElement.h"
#include "platform/sound/Sound.h"

namespace qor {

enum class ContentSymbolType { Sprite, Clip, Button, Sound };

// What a clip does as its playhead enters a frame: nothing, stop there, or go to another frame
// (by number or label) and stop there.
struct ContentFrameAction {
    enum class Kind { None, Stop, GotoAndStop };
    Kind kind = Kind::None;
    int frame = 0;      // GotoAndStop by number
    std::string label;  // GotoAndStop by label (frame is 0)
};

struct ContentFrame {
    std::string label;  // empty: the frame carries no label
    std::vector<ContentElementPtr> elements;
    ContentFrameAction action;
};

struct ContentSymbol {
    std::string className;
    std::string moduleName;  // for log lines
    ContentSymbolType type = ContentSymbolType::Sprite;

    // Sprites.
    std::vector<ContentElementPtr> elements;
    // Clips: frames numbered from 1 in this order.
    std::vector<ContentFrame> frames;
    bool autoplay = false;
    // Buttons: a state left out is none (over and down fall back to up, hit to up).
    std::optional<std::vector<ContentElementPtr>> up, over, down, hit;
    // Sounds: empty when the file was missing or did not decode (it then plays as silence).
    Sound sound;

    bool isArt() const { return type != ContentSymbolType::Sound; }
};

using ContentSymbolPtr = std::shared_ptr<const ContentSymbol>;

}  // namespace qor
