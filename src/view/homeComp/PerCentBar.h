// PerCentBar: the small controller of one bar of the player card. It stretches (or clips) a
// target part, and a mask part when one was made, to a fraction of the target's full size, which
// it records when the target is given. Fractions that are not numbers, or lie outside 0..1, are
// drawn as the nearest sound bar: nothing for a NaN or a negative fraction, the full bar above 1.
// Owns only the parts it makes itself (mask, skin, background). Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rectangle.h"

class PerCentBar {
public:
    // The fraction a bar shows for this value: 0 for a NaN, an infinity or a negative value, 1 for
    // anything above 1. Also the card's rule for its percentage text.
    static double clampFraction(double fraction);

    PerCentBar() = default;
    PerCentBar(const PerCentBar&) = delete;
    PerCentBar& operator=(const PerCentBar&) = delete;

    // Remembers the part and records its present width and height as the full size.
    void setPerCentTarget(const std::shared_ptr<qor::DisplayObject>& target);
    const std::shared_ptr<qor::DisplayObject>& perCentTarget() const { return target_; }
    // Sets the target's width (and the mask part's) to the fraction times the full width.
    void setPerCentWidth(double fraction);
    // Clips the target (and the mask part) to the fraction of its full width, from its left edge.
    void setPercent(double fraction);
    // Makes the mask part from the art class, records its width as the full width and adds it
    // beside the target.
    void setSkinMaskClass(const std::string& className);
    // Makes a skin from the art class and adds it beside the target.
    void setSkinClass(const std::string& className);
    // Adds a background part below the target.
    void setPerCentTargetBg(const std::shared_ptr<qor::DisplayObject>& background);

    double fullWidth() const { return fullWidth_; }
    double fullHeight() const { return fullHeight_; }
    // The fraction last drawn, after clamping.
    double shownFraction() const { return shown_; }
    const std::shared_ptr<qor::DisplayObject>& maskPart() const { return mask_; }

private:
    qor::DisplayObjectContainer* targetParent() const;

    std::shared_ptr<qor::DisplayObject> target_;
    std::shared_ptr<qor::DisplayObject> mask_;
    std::shared_ptr<qor::DisplayObject> skin_;
    std::shared_ptr<qor::DisplayObject> background_;
    // The unclipped local bounds of the target and of the mask part, for percent.
    qor::Rectangle targetLocal_;
    qor::Rectangle maskLocal_;
    double fullWidth_ = 0;
    double fullHeight_ = 0;
    double shown_ = 0;
};
