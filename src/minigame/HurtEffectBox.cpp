/*
 * Plays a win flash on one named clip: setUp hides the clips and records one common size, and
 * activeEffectWith shows a clip, tweens it and puts it back.
 */
#include "minigame/HurtEffectBox.h"

#include <cmath>

#include "minigame/SlotArt.h"
#include "minigame/SlotTween.h"

namespace slot {

namespace {
constexpr const char* kArtClass = "HurtEffectBox";
}

std::shared_ptr<HurtEffectBox> HurtEffectBox::fromArt(const std::shared_ptr<qor::DisplayObject>& art) {
    auto box = std::make_shared<HurtEffectBox>();
    SlotArt::adopt(*box, art);
    box->setUp();
    return box;
}

void HurtEffectBox::setUp() {
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const auto& child : children()) child->setVisible(false);
    // The size of grass stands for every clip. Without that part both sizes stay 0 and the end of
    // the effect skips the resize.
    if (auto grass = SlotArt::part(this, "grass", kArtClass)) {
        widthAtBeginning = static_cast<int>(grass->width());
        heightAtBeginning = static_cast<int>(grass->height());
    }
}

void HurtEffectBox::activeEffectWith(const std::string& name) {
    auto clip = SlotArt::part(this, name, kArtClass);
    if (!clip) return;
    clip->setVisible(true);
    // The callbacks hold the clip weakly, so they neither keep it alive nor touch it once it is
    // gone.
    std::weak_ptr<qor::DisplayObject> weak = clip;
    auto glowIn = [weak](double share) {
        auto c = weak.lock();
        if (!c) return;
        qor::GlowFilter glow;
        glow.color = 0x91E600;
        glow.alpha = share;
        // Everything grows with share: at 0.5 the blur is 15 and the strength 1.
        glow.blurX = glow.blurY = 30 * share;
        glow.strength = 2 * share;
        c->setFilters({glow});
    };
    const int w = widthAtBeginning;
    const int h = heightAtBeginning;
    qor::TweenOptions options;
    options.durationMs = timeEffect * 1000;
    options.ease = qor::Ease::BackOut;
    options.overwrite = true;
    options.onComplete = [weak, w, h]() {
        auto c = weak.lock();
        if (!c) return;
        c->setFilters({});
        c->setAlpha(1);
        // Setting the size undoes the scaling to 4, so the next run starts from the recorded size.
        if (w > 0) c->setWidth(w);
        if (h > 0) c->setHeight(h);
        c->setVisible(false);
    };
    SlotTween::start(
        clip,
        {SlotTween::to(clip, SlotTween::Prop::ScaleX, 4), SlotTween::to(clip, SlotTween::Prop::ScaleY, 4),
         SlotTween::to(clip, SlotTween::Prop::Alpha, 0), SlotTween::value(glowIn, 0, 1)},
        options);
}

}  // namespace slot
