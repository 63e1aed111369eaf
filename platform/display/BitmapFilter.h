// Filters a display object can carry; the renderer draws them (approximately, but visibly).
// Plain value types; `BitmapFilter` is the variant held in DisplayObject::filters().
#pragma once
#include <array>
#include <cstdint>
#include <variant>

namespace qor {

// A coloured halo around (or, with inner, inside) the object's opaque pixels.
struct GlowFilter {
    uint32_t color = 0xff0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    bool inner = false;
    bool knockout = false;
    // Blur passes: 1 low, 2 medium (what a glow has drawn by default), 3 high.
    int quality = 2;
};

// A blurred, offset copy of the object's silhouette drawn beneath it.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;  // degrees, clockwise from the x axis
    uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
    // Blur passes: 1 low, 2 medium (what a shadow has drawn by default), 3 high.
    int quality = 2;
};

struct BlurFilter {
    double blurX = 4, blurY = 4;
    // Blur passes: 1 low, 2 medium, 3 high.
    int quality = 1;
};

// A 4x5 matrix over (r, g, b, a, 1) in 0..255 units, row-major: r' = m[0]*r + m[1]*g + ... + m[4].
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // A matrix that turns colours to grey by luminance.
    static ColorMatrixFilter grayscale() {
        ColorMatrixFilter f;
        const double r = 0.299, g = 0.587, b = 0.114;
        f.matrix = {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
        return f;
    }
};

using BitmapFilter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, ColorMatrixFilter>;

}  // namespace qor
