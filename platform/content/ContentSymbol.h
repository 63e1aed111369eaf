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

struct ContentFrame {
    std::string label;  // empty: the frame carries no label
    std::vector<ContentElementPtr> elements;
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
