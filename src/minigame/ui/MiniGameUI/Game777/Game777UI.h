// Game777UI: the slot machine's drawn art (the art class Game777UI) with its named parts: the spin
// button, the slider, the bet and goldpot fields, the currency mark, the rewards button and
// table, the out-of-money notice and the two position markers. Main thread only.
#pragma once
#include <memory>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace slot {

class Game777UI : public qor::Sprite {
  public:
    static constexpr const char* CLASS_NAME = "Game777UI";

    static std::shared_ptr<Game777UI> make();
    Game777UI();

    // The named part, or null with one log line when the art lacks it.
    std::shared_ptr<qor::DisplayObject> part(std::string_view name) const;
    std::shared_ptr<qor::DisplayObjectContainer> container(std::string_view name) const;
    std::shared_ptr<qor::TextField> field(std::string_view name) const;

    const char* kindName() const override { return "Game777UI"; }
};

}  // namespace slot
