// CharacterPictures: what the figure needs to know of the slot pictures it is handed: whether a
// picture is an image loader, whether its content has arrived, a subscription to its arrival,
// smoothing, and which slot of the equipment record (with its quality letter) a picture belongs to.
// Owns nothing; every operation is static. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/core/EventSource.h"

namespace qor {
class DisplayObject;
}

class CharacterPictures {
public:
    // The glow of a picture of the equipment record: the item-type letter and the quality letter;
    // an empty letter for a picture that carries no glow (rings, necklace, left weapon, or one the
    // record no longer holds).
    struct SlotGlow {
        std::string letter;
        std::string quality;
    };

    CharacterPictures() = delete;

    static bool isImageLoader(const qor::DisplayObject& picture);
    static bool hasArrived(const qor::DisplayObject& picture);
    // Calls fn once the loader's picture has arrived; inert for a picture that is no loader.
    [[nodiscard]] static qor::Subscription onArrival(qor::DisplayObject& picture, std::function<void()> fn);
    // Turns smoothing on for the arrived picture.
    static void smooth(qor::DisplayObject& picture);
    // The slot glow of a picture by comparing it with the pictures of the equipment record.
    static SlotGlow ownSlotGlow(const qor::DisplayObject& picture, const std::string& classLetter);
};
