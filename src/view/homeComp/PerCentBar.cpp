/*
 * Shows a fraction of a bar either by stretching its parts (setPerCentWidth) or by clipping them
 * (setPercent). Both work from sizes recorded when a part was set, not from the present ones, so
 * repeated calls do not add up. Mask, skin and background go into the target's parent, so the
 * target must be set and have a parent before they are.
 */
#include "view/homeComp/PerCentBar.h"

#include <cmath>

#include "view/ArtLibrary.h"

double PerCentBar::clampFraction(double fraction) {
    // The finiteness test comes first, so positive infinity gives 0 and not 1, while 1.7 gives 1.
    if (!std::isfinite(fraction) || fraction <= 0) return 0;
    return fraction > 1 ? 1 : fraction;
}

void PerCentBar::setPerCentTarget(const std::shared_ptr<qor::DisplayObject>& target) {
    target_ = target;
    fullWidth_ = target ? target->width() : 0;
    fullHeight_ = target ? target->height() : 0;
    targetLocal_ = target ? target->getBounds(target.get()) : qor::Rectangle{};
}

void PerCentBar::setPerCentWidth(double fraction) {
    shown_ = clampFraction(fraction);
    // A full width of 200 at 0.25 gives 50. Without a target or mask the full width is 0.
    const double w = shown_ * fullWidth_;
    if (target_) target_->setWidth(w);
    if (mask_) mask_->setWidth(w);
}

void PerCentBar::setPercent(double fraction) {
    shown_ = clampFraction(fraction);
    auto clip = [this](const std::shared_ptr<qor::DisplayObject>& part, const qor::Rectangle& local) {
        // Bounds starting at x -10 with width 200 are clipped at 0.25 to x -10, width 50; the
        // height stays whole.
        if (part) part->setScrollRect(qor::Rectangle{local.x, local.y, local.width * shown_, local.height});
    };
    clip(target_, targetLocal_);
    clip(mask_, maskLocal_);
}

qor::DisplayObjectContainer* PerCentBar::targetParent() const { return target_ ? target_->parent() : nullptr; }

void PerCentBar::setSkinMaskClass(const std::string& className) {
    mask_ = ArtLibrary::create(className, "PerCentBar");
    // Replaces the target's width as the full width for both parts in setPerCentWidth, so
    // whichever of the two setters runs last decides it. Clipping keeps separate bounds for each
    // part.
    fullWidth_ = mask_->width();
    maskLocal_ = mask_->getBounds(mask_.get());
    if (auto* parent = targetParent()) parent->addChild(mask_);
}

void PerCentBar::setSkinClass(const std::string& className) {
    skin_ = ArtLibrary::create(className, "PerCentBar");
    if (auto* parent = targetParent()) parent->addChild(skin_);
}

void PerCentBar::setPerCentTargetBg(const std::shared_ptr<qor::DisplayObject>& background) {
    background_ = background;
    auto* parent = targetParent();
    if (!parent || !background) return;
    const int index = parent->getChildIndex(target_.get());
    // Taking the target's own index pushes the target one place up, which leaves the background
    // directly below it.
    parent->addChildAt(background, index < 0 ? 0 : index);
}
