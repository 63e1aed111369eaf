// ViewTween: tween tracks for the placement properties of a display object ("x", "y", "scaleX",
// "scaleY", "alpha"), reaching the object through a weak reference, for the window and effect
// bases' open, close, entrance and exit animations. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenTrack.h"

class ViewTween {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Alpha };

    ViewTween() = delete;

    // A track from the value the property has when the tween starts to `to`.
    static qor::TweenTrack to(const std::shared_ptr<qor::DisplayObject>& object, Property property, double to);
};
