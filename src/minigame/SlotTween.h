// SlotTween: tracks over display-object properties for the tween manager, each reaching its object
// through a weak reference, and a start helper that makes the object the tween's owner. Main
// thread only.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenManager.h"

namespace slot {

class SlotTween {
  public:
    enum class Prop { X, Y, Alpha, ScaleX, ScaleY };

    static qor::TweenTrack to(const std::shared_ptr<qor::DisplayObject>& object, Prop prop, double value);
    static qor::TweenTrack fromTo(const std::shared_ptr<qor::DisplayObject>& object, Prop prop, double from,
                                  double to);
    // A track that feeds a setter (a filter's strength, for example) from `from` to `to`.
    static qor::TweenTrack value(std::function<void(double)> set, double from, double to);

    // Starts the tracks with the object as the owner; nothing runs once the object has died.
    static std::shared_ptr<qor::Tween> start(const std::shared_ptr<qor::DisplayObject>& owner,
                                             std::vector<qor::TweenTrack> tracks, qor::TweenOptions options);
    static int64_t ms(double seconds) { return static_cast<int64_t>(seconds * 1000 + 0.5); }
};

}  // namespace slot
