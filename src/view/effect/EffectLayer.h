// EffectLayer: the display layer (singleton) for short-lived effects above the screens and below
// the windows. No effect class is defined yet, so addEffect has nothing to show and the layer
// stays empty. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

class EffectLayer : public qor::Sprite {
public:
    static constexpr const char* FULL_DECK_EFFECT = "fullDeckEffect";
    static constexpr const char* NO_DECK_EFFECT = "noDeckEffect";
    static constexpr const char* COMPENSATE_ALL_EFFECT = "compensateAllEffect";
    static constexpr const char* WIN_EFFECT = "winEffect";
    static constexpr const char* NO_RELATIONSHIP_EFFECT = "noRelationshipEffect";
    static constexpr const char* MONEY_EFFECT = "moneyEffect";

    static std::shared_ptr<EffectLayer> getInstance();
    // Drops the singleton. For tests.
    static void resetForTests();

    // Would place the named effect at position for displayTime seconds; no name maps to an
    // effect class, so this only logs.
    void addEffect(const std::string& effectName, const qor::Point& position, double displayTime, int value = 0);
    // When the layer is on the display, removes every effect among its children.
    void removeAllEffect();

    const char* kindName() const override { return "EffectLayer"; }

private:
    struct Key {};

public:
    explicit EffectLayer(Key) { setName("effectLayerChild"); }
};
