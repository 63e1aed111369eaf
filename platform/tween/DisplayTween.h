// DisplayTween: the tween adapter of display objects. Registers "x", "y", "alpha", "scaleX",
// "scaleY", "rotation", "width" and "height" of DisplayObject in TweenProperties<DisplayObject>,
// and starts tweens of any display object with the object as weak owner (a tween of an object
// that has died stops without touching it). Main thread only.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenManager.h"

namespace qor {

class DisplayTween {
public:
    DisplayTween() = delete;

    // Registers the property names once; every other call does nothing.
    static void ensureRegistered();

    // Tweens the object's named properties to the values.
    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& object,
                                     const std::vector<std::pair<std::string, double>>& values, TweenOptions options,
                                     TweenManager& manager = TweenManager::main());
    // Sets the named properties to the values now and tweens them back to where they were.
    static std::shared_ptr<Tween> from(const std::shared_ptr<DisplayObject>& object,
                                       const std::vector<std::pair<std::string, double>>& values, TweenOptions options,
                                       TweenManager& manager = TweenManager::main());
};

}  // namespace qor
