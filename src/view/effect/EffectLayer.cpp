/*
 * Hands out one shared layer, created on first request, and can clear the effects attached to it.
 */
#include "view/effect/EffectLayer.h"

#include <vector>

#include "platform/core/Log.h"
#include "view/effect/BaseEffect.h"

namespace {
std::shared_ptr<EffectLayer>& instance() {
    static std::shared_ptr<EffectLayer> layer;
    return layer;
}
}  // namespace

std::shared_ptr<EffectLayer> EffectLayer::getInstance() {
    auto& layer = instance();
    if (!layer) layer = std::make_shared<EffectLayer>(Key{});
    return layer;
}

void EffectLayer::resetForTests() {
    // Detached first, because a parent would otherwise keep the old layer alive and displayed
    // after the reset.
    if (instance()) instance()->removeFromParent();
    instance().reset();
}

void EffectLayer::addEffect(const std::string& effectName, const qor::Point& position, double displayTime, int value) {
    (void)position;
    (void)displayTime;
    (void)value;
    qor::logWarn("EffectLayer: no effect class is defined for \"", effectName, "\"; nothing is shown");
}

void EffectLayer::removeAllEffect() {
    if (!onStage()) return;
    // Effects are collected before removal, since removeChild changes the list being walked.
    // Children of other types stay.
    std::vector<std::shared_ptr<BaseEffect>> effects;
    for (const auto& child : children()) {
        if (auto effect = std::dynamic_pointer_cast<BaseEffect>(child)) effects.push_back(std::move(effect));
    }
    for (const auto& effect : effects) removeChild(effect);
}
