#include "platform/tween/DisplayTween.h"

#include "platform/tween/TweenProperties.h"

namespace qor {

void DisplayTween::ensureRegistered() {
    static const bool registered = [] {
        using P = TweenProperties<DisplayObject>;
        P::define("x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); });
        P::define("y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); });
        P::define("alpha", [](const DisplayObject& o) { return o.alpha(); },
                  [](DisplayObject& o, double v) { o.setAlpha(v); });
        P::define("scaleX", [](const DisplayObject& o) { return o.scaleX(); },
                  [](DisplayObject& o, double v) { o.setScaleX(v); });
        P::define("scaleY", [](const DisplayObject& o) { return o.scaleY(); },
                  [](DisplayObject& o, double v) { o.setScaleY(v); });
        P::define("rotation", [](const DisplayObject& o) { return o.rotation(); },
                  [](DisplayObject& o, double v) { o.setRotation(v); });
        P::define("width", [](const DisplayObject& o) { return o.width(); },
                  [](DisplayObject& o, double v) { o.setWidth(v); });
        P::define("height", [](const DisplayObject& o) { return o.height(); },
                  [](DisplayObject& o, double v) { o.setHeight(v); });
        return true;
    }();
    (void)registered;
}

std::shared_ptr<Tween> DisplayTween::to(const std::shared_ptr<DisplayObject>& object,
                                        const std::vector<std::pair<std::string, double>>& values,
                                        TweenOptions options, TweenManager& manager) {
    ensureRegistered();
    return manager.to<DisplayObject>(object, values, std::move(options));
}

std::shared_ptr<Tween> DisplayTween::from(const std::shared_ptr<DisplayObject>& object,
                                          const std::vector<std::pair<std::string, double>>& values,
                                          TweenOptions options, TweenManager& manager) {
    ensureRegistered();
    return manager.from<DisplayObject>(object, values, std::move(options));
}

}  // namespace qor
