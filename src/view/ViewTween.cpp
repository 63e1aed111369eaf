/*
 * Wraps one property of a display object in a getter and a setter and hands both to a TweenTrack.
 */
#include "view/ViewTween.h"

qor::TweenTrack ViewTween::to(const std::shared_ptr<qor::DisplayObject>& object, Property property, double to) {
    // The track must not keep the object alive; once the object is gone, the getter gives 0 and
    // the setter does nothing.
    std::weak_ptr<qor::DisplayObject> weak = object;
    auto get = [weak, property]() -> double {
        auto o = weak.lock();
        if (!o) return 0.0;
        switch (property) {
            case Property::X: return o->x();
            case Property::Y: return o->y();
            case Property::ScaleX: return o->scaleX();
            case Property::ScaleY: return o->scaleY();
            case Property::Alpha: return o->alpha();
        }
        return 0.0;
    };
    auto set = [weak, property](double v) {
        auto o = weak.lock();
        if (!o) return;
        switch (property) {
            case Property::X: o->setX(v); break;
            case Property::Y: o->setY(v); break;
            case Property::ScaleX: o->setScaleX(v); break;
            case Property::ScaleY: o->setScaleY(v); break;
            case Property::Alpha: o->setAlpha(v); break;
        }
    };
    // The names are indexed by the enum value, so they must keep its order: Alpha is 4 and gives
    // "alpha". A new property needs a name here and a case in both switches.
    static const char* const names[] = {"x", "y", "scaleX", "scaleY", "alpha"};
    return qor::TweenTrack::toValue(get, set, to, names[static_cast<int>(property)]);
}
