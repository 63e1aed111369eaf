// ColorTransform: per-channel multipliers and offsets (offsets in 0..255 units) applied to
// everything an object draws, combined down the tree. Plain value type.
#pragma once
#include <algorithm>
#include <cstdint>

namespace qor {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // A transform that paints everything in one colour (0xRRGGBB), keeping alpha.
    static ColorTransform tint(uint32_t rgb) {
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
        t.redOffset = (rgb >> 16) & 0xff;
        t.greenOffset = (rgb >> 8) & 0xff;
        t.blueOffset = rgb & 0xff;
        return t;
    }
    // Applies `inner` first, then this (a parent's transform concatenated over a child's).
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = redOffset + redMultiplier * inner.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
        return r;
    }
    bool isIdentity() const { return colorIsIdentity() && alphaMultiplier == 1 && alphaOffset == 0; }
    // True when only alpha changes (the renderer then needs no pixel pass).
    bool colorIsIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0;
    }
    // Channel values in 0..1.
    double red(double v) const { return std::clamp(v * redMultiplier + redOffset / 255.0, 0.0, 1.0); }
    double green(double v) const { return std::clamp(v * greenMultiplier + greenOffset / 255.0, 0.0, 1.0); }
    double blue(double v) const { return std::clamp(v * blueMultiplier + blueOffset / 255.0, 0.0, 1.0); }
    double alpha(double v) const { return std::clamp(v * alphaMultiplier + alphaOffset / 255.0, 0.0, 1.0); }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace qor
