/*
 * Builds tween tracks as pairs of closures, one reading and one writing a single number. Property
 * tracks go through make, which binds read and write to one object and property; the public
 * builders then add the kind and the end values. value does the same without a display object and
 * stores the number itself.
 */
#include "minigame/SlotTween.h"

namespace slot {

namespace {
double read(const qor::DisplayObject& o, SlotTween::Prop p) {
    switch (p) {
        case SlotTween::Prop::X:
            return o.x();
        case SlotTween::Prop::Y:
            return o.y();
        case SlotTween::Prop::Alpha:
            return o.alpha();
        case SlotTween::Prop::ScaleX:
            return o.scaleX();
        case SlotTween::Prop::ScaleY:
            return o.scaleY();
    }
    return 0;
}
void write(qor::DisplayObject& o, SlotTween::Prop p, double v) {
    switch (p) {
        case SlotTween::Prop::X:
            o.setX(v);
            break;
        case SlotTween::Prop::Y:
            o.setY(v);
            break;
        case SlotTween::Prop::Alpha:
            o.setAlpha(v);
            break;
        case SlotTween::Prop::ScaleX:
            o.setScaleX(v);
            break;
        case SlotTween::Prop::ScaleY:
            o.setScaleY(v);
            break;
    }
}
qor::TweenTrack make(const std::shared_ptr<qor::DisplayObject>& object, SlotTween::Prop prop) {
    std::weak_ptr<qor::DisplayObject> weak = object;
    qor::TweenTrack t;
    t.get = [weak, prop]() {
        auto o = weak.lock();
        // A dead object reads as 0 and ignores writes, so a track that outlives its object can
        // still be called.
        return o ? read(*o, prop) : 0.0;
    };
    t.set = [weak, prop](double v) {
        if (auto o = weak.lock()) write(*o, prop, v);
    };
    return t;
}
}  // namespace

qor::TweenTrack SlotTween::to(const std::shared_ptr<qor::DisplayObject>& object, Prop prop, double value) {
    auto t = make(object, prop);
    t.kind = qor::TweenTrack::Kind::To;
    t.to = value;
    return t;
}

qor::TweenTrack SlotTween::fromTo(const std::shared_ptr<qor::DisplayObject>& object, Prop prop, double from,
                                  double to) {
    auto t = make(object, prop);
    t.kind = qor::TweenTrack::Kind::FromTo;
    t.from = from;
    t.to = to;
    return t;
}

qor::TweenTrack SlotTween::value(std::function<void(double)> set, double from, double to) {
    // There is no property to read back, so the last written number is kept here, shared by both
    // closures. Before the first write, get returns from.
    auto current = std::make_shared<double>(from);
    qor::TweenTrack t;
    t.get = [current]() { return *current; };
    t.set = [current, set = std::move(set)](double v) {
        *current = v;
        // An empty setter is allowed; the track then only updates its stored number.
        if (set) set(v);
    };
    t.kind = qor::TweenTrack::Kind::FromTo;
    t.from = from;
    t.to = to;
    return t;
}

std::shared_ptr<qor::Tween> SlotTween::start(const std::shared_ptr<qor::DisplayObject>& owner,
                                             std::vector<qor::TweenTrack> tracks, qor::TweenOptions options) {
    // The owner is handed over as a weak pointer, so this call gives the tween no ownership of the
    // object.
    return qor::TweenManager::main().start(std::weak_ptr<void>(owner), std::move(tracks), std::move(options));
}

}  // namespace slot
