/*
 * Builds a strip from existing art and switches its movie clips between frames; children of other
 * kinds are skipped.
 */
#include "minigame/listContainer.h"

#include "minigame/SlotArt.h"
#include "platform/display/MovieClip.h"

namespace slot {

std::shared_ptr<listContainer> listContainer::fromArt(const std::shared_ptr<qor::DisplayObject>& art) {
    auto strip = std::make_shared<listContainer>();
    SlotArt::adopt(*strip, art);
    return strip;
}

void listContainer::showFrame(int frame) {
    for (const auto& child : children()) {
        if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(child)) {
            // A clip passing through the wanted frame while playing must still be stopped there.
            if (clip->currentFrame() != frame || clip->isPlaying()) clip->gotoAndStop(frame);
        }
    }
}

}  // namespace slot
