/*
 * Builds the slot machine's art by its class name and gives typed access to the named parts. The
 * container and field lookups both go through part, so a missing name is handled in one place.
 */
#include "minigame/ui/MiniGameUI/Game777/Game777UI.h"

#include "minigame/SlotArt.h"
#include "minigame/postition.h"

namespace slot {

std::shared_ptr<Game777UI> Game777UI::make() { return std::make_shared<Game777UI>(); }

Game777UI::Game777UI() {
    SlotArt::adopt(*this, SlotArt::create(CLASS_NAME));
    // Runs after adopt, because the markers are looked up among the adopted parts; a missing
    // marker is skipped.
    for (const char* marker : {"spinnerPosition", "outMoneyPosition"})
        if (auto m = part(marker)) postition::apply(*m);
}

std::shared_ptr<qor::DisplayObject> Game777UI::part(std::string_view name) const {
    return SlotArt::part(this, name, CLASS_NAME);
}

std::shared_ptr<qor::DisplayObjectContainer> Game777UI::container(std::string_view name) const {
    // Also null when the part exists but is not a container.
    return std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part(name));
}

std::shared_ptr<qor::TextField> Game777UI::field(std::string_view name) const {
    return std::dynamic_pointer_cast<qor::TextField>(part(name));
}

}  // namespace slot
