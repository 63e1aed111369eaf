/*
 * Rewrites the pixels of Cairo image surfaces in place to blur them, add glows and shadows, or
 * change their colours. apply picks the routine by the type held in the filter variant; glow and
 * drop shadow share halo, and halo and blur share blurPlane. padding derives its margin from the
 * same radius and pass count that apply uses, so a layer enlarged by it has room for the spread.
 * Each routine reads through Pixels, which flushes the surface first, and has to mark the surface
 * dirty after writing.
 */
#include "platform/render/FilterEffects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qor {

namespace {

// A view of the surface's memory that owns nothing, so the surface must outlive it. Cairo requires
// the flush before direct access. Rows may be padded, which is why at steps by the stride and not
// by the width.
struct Pixels {
    uint32_t* data;
    int w, h, stride;  // stride in pixels
    explicit Pixels(cairo_surface_t* s) {
        cairo_surface_flush(s);
        data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        stride = cairo_image_surface_get_stride(s) / 4;
    }
    uint32_t& at(int x, int y) { return data[y * stride + x]; }
};

// With ARGB32 pixels, shift 24 reads alpha, 16 red, 8 green and 0 blue.
inline uint8_t ch(uint32_t p, int shift) { return uint8_t((p >> shift) & 0xff); }

// Separable box blur of one 8-bit plane (w x h, row-major).
void blurPlane(std::vector<uint8_t>& plane, int w, int h, int rx, int ry, int passes) {
    // Holds one finished row or column, because the sliding window still needs the unblurred
    // values it is about to drop.
    std::vector<uint8_t> tmp(std::max(w, h));
    for (int pass = 0; pass < passes; ++pass) {
        if (rx > 0) {
            for (int y = 0; y < h; ++y) {
                uint8_t* row = &plane[size_t(y) * w];
                int sum = 0;
                const int win = 2 * rx + 1;
                // Samples outside the plane count as 0 but the divisor stays the full window, so
                // values fade towards the borders.
                for (int x = -rx; x <= rx; ++x) sum += (x >= 0 && x < w) ? row[x] : 0;
                for (int x = 0; x < w; ++x) {
                    tmp[x] = uint8_t(sum / win);
                    int out = x - rx, in = x + rx + 1;
                    // Moves the window by one sample, which makes the cost independent of the
                    // radius. With radius 1 the row 0, 90, 0 has a sum of 90 at each position and
                    // becomes 30, 30, 30.
                    sum += (in < w ? row[in] : 0) - (out >= 0 ? row[out] : 0);
                }
                std::copy(tmp.begin(), tmp.begin() + w, row);
            }
        }
        // The vertical step works on the result of the horizontal one; either is skipped when its
        // radius is 0.
        if (ry > 0) {
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                const int win = 2 * ry + 1;
                for (int y = -ry; y <= ry; ++y) sum += (y >= 0 && y < h) ? plane[size_t(y) * w + x] : 0;
                for (int y = 0; y < h; ++y) {
                    tmp[y] = uint8_t(sum / win);
                    int out = y - ry, in = y + ry + 1;
                    sum += (in < h ? plane[size_t(in) * w + x] : 0) -
                           (out >= 0 ? plane[size_t(out) * w + x] : 0);
                }
                for (int y = 0; y < h; ++y) plane[size_t(y) * w + x] = tmp[y];
            }
        }
    }
}

// A filter's blur is the full width, so the radius is half of it, rounded: 6 gives 3, 5 also gives
// 3. Negative values give 0, and anything from 128 up is held at 64.
int radiusOf(double blur) { return std::clamp(int(std::lround(blur / 2)), 0, 64); }

// The number of box passes for a filter quality: 1 low, 2 medium, 3 high. Each pass widens the
// blur by its radius and brings it closer to a gaussian.
int passesOf(int quality) { return std::clamp(quality, 1, 3); }

// Paints a coloured, blurred copy of the surface's alpha (shifted by dx, dy) under or inside it.
void halo(cairo_surface_t* surface, uint32_t color, double alpha, double blurX, double blurY, int passes,
          double strength, bool inner, bool knockout, bool hideObject, double dx, double dy) {
    Pixels px(surface);
    const int w = px.w, h = px.h;
    std::vector<uint8_t> plane(size_t(w) * h, 0);
    // The blurred plane is addressed in whole pixels, so a fractional offset is rounded.
    const int ox = int(std::lround(dx)), oy = int(std::lround(dy));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sx = x - ox, sy = y - oy;
            // Each target pixel looks back by the offset: with an offset of 4, column 10 takes its
            // alpha from column 6. Positions that fall outside the surface read as transparent.
            uint8_t a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? ch(px.at(sx, sy), 24) : 0;
            // An inner halo starts from the inverted alpha, so that it grows from the object's
            // edge inwards.
            plane[size_t(y) * w + x] = inner ? uint8_t(255 - a) : a;
        }
    }
    blurPlane(plane, w, h, radiusOf(blurX), radiusOf(blurY), passes);
    const double r = ((color >> 16) & 0xff) / 255.0, g = ((color >> 8) & 0xff) / 255.0,
                 b = (color & 0xff) / 255.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t& p = px.at(x, y);
            const double sa = ch(p, 24) / 255.0;
            // Strength is capped at full coverage before alpha scales it: a plane value of 200
            // with strength 2 reaches 1.0, and an alpha of 0.5 then leaves 0.5.
            double ga =
                std::min(1.0, plane[size_t(y) * w + x] / 255.0 * strength) * std::clamp(alpha, 0.0, 1.0);
            // Confines an inner halo to the object's own coverage.
            if (inner) ga *= sa;
            double outA, outR, outG, outB;
            const double pr = ch(p, 16) / 255.0, pg = ch(p, 8) / 255.0, pb = ch(p, 0) / 255.0;
            if (inner) {
                // Halo atop the object.
                if (knockout)
                    outA = ga, outR = r * ga, outG = g * ga, outB = b * ga;
                else
                    outA = sa, outR = r * ga + pr * (1 - ga), outG = g * ga + pg * (1 - ga),
                    outB = b * ga + pb * (1 - ga);
            } else if (knockout || hideObject) {
                // Knockout cuts the object's shape out of the halo, while hiding the object leaves
                // the halo whole. Either way the object's own pixels are replaced.
                const double keep = knockout ? (1 - sa) : 1;
                outA = ga * keep, outR = r * ga * keep, outG = g * ga * keep, outB = b * ga * keep;
            } else {
                // Halo beneath the object.
                outA = sa + ga * (1 - sa);
                // The object's colour is already premultiplied and is added as it is; the halo
                // only fills what the object leaves open. With object alpha 0.5 and halo alpha 0.4
                // the result is 0.5 + 0.4 * 0.5 = 0.7.
                outR = pr + r * ga * (1 - sa);
                outG = pg + g * ga * (1 - sa);
                outB = pb + b * ga * (1 - sa);
            }
            auto q = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            p = (q(outA) << 24) | (q(outR) << 16) | (q(outG) << 8) | q(outB);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

// Returns one margin for all four sides. A filter type added to the variant has to have blurX,
// blurY and quality or its own branch here, whereas apply would silently ignore a type it does not
// test for.
double FilterEffects::padding(const BitmapFilter& filter) {
    return std::visit(
        [](const auto& f) -> double {
            using T = std::decay_t<decltype(f)>;
            // A colour matrix changes each pixel where it stands and spreads nothing.
            if constexpr (std::is_same_v<T, ColorMatrixFilter>) {
                return 0;
            } else {
                // Every pass spreads the blur by one radius.
                const double spread = std::max(radiusOf(f.blurX), radiusOf(f.blurY)) * passesOf(f.quality) + 2;
                if constexpr (std::is_same_v<T, DropShadowFilter>) return spread + std::abs(f.distance);
                return spread;
            }
        },
        filter);
}

// Blurs the four channels one after another as they are stored. Averaging premultiplied values
// weights each colour by its alpha, so fully transparent pixels add no colour of their own.
void FilterEffects::blur(cairo_surface_t* surface, int rx, int ry, int passes) {
    Pixels px(surface);
    const int w = px.w, h = px.h;
    // Besides saving work, this keeps blurPlane from being handed an empty plane.
    if (w == 0 || h == 0 || (rx <= 0 && ry <= 0)) return;
    std::vector<uint8_t> plane(size_t(w) * h);
    for (int shift : {0, 8, 16, 24}) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) plane[size_t(y) * w + x] = ch(px.at(x, y), shift);
        blurPlane(plane, w, h, rx, ry, passes);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t& p = px.at(x, y);
                // Replaces only the byte of the current channel; the others are either finished or
                // still to be read.
                p = (p & ~(0xFFu << shift)) | (uint32_t(plane[size_t(y) * w + x]) << shift);
            }
    }
    // Keep colour channels within alpha (premultiplied invariant).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& p = px.at(x, y);
            uint8_t a = ch(p, 24);
            p = (uint32_t(a) << 24) | (uint32_t(std::min(ch(p, 16), a)) << 16) |
                (uint32_t(std::min(ch(p, 8), a)) << 8) | std::min(ch(p, 0), a);
        }
    cairo_surface_mark_dirty(surface);
}

void FilterEffects::apply(cairo_surface_t* surface, const BitmapFilter& filter) {
    if (auto* f = std::get_if<BlurFilter>(&filter)) {
        blur(surface, radiusOf(f->blurX), radiusOf(f->blurY), passesOf(f->quality));
    } else if (auto* g = std::get_if<GlowFilter>(&filter)) {
        // A glow is a halo without offset that never hides its object.
        halo(surface, g->color, g->alpha, g->blurX, g->blurY, passesOf(g->quality), g->strength, g->inner,
             g->knockout, false, 0, 0);
    } else if (auto* d = std::get_if<DropShadowFilter>(&filter)) {
        // The angle is in degrees. Since rows run downwards, 90 degrees with distance 4 moves the
        // shadow 4 pixels down.
        const double rad = d->angle * std::numbers::pi / 180;
        halo(surface, d->color, d->alpha, d->blurX, d->blurY, passesOf(d->quality), d->strength, d->inner,
             d->knockout, d->hideObject, std::cos(rad) * d->distance, std::sin(rad) * d->distance);
    } else if (auto* m = std::get_if<ColorMatrixFilter>(&filter)) {
        Pixels px(surface);
        const auto& k = m->matrix;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) {
                uint32_t& p = px.at(x, y);
                double a = ch(p, 24);
                // For a fully transparent pixel the alpha row reduces to its constant term, k[19],
                // so without a positive one the pixel stays transparent.
                if (a == 0 && k[19] <= 0) continue;
                // The matrix works on plain colours, so the alpha is divided out first: red 64 at
                // alpha 128 becomes 127.5. The test for 0 avoids a division by zero.
                double r = a ? ch(p, 16) * 255.0 / a : 0, g = a ? ch(p, 8) * 255.0 / a : 0,
                       b = a ? ch(p, 0) * 255.0 / a : 0;
                // Each output channel uses five entries: factors for red, green, blue and alpha,
                // then a constant on the 0 to 255 scale.
                auto row = [&](int i) {
                    return std::clamp(k[i] * r + k[i + 1] * g + k[i + 2] * b + k[i + 3] * a + k[i + 4], 0.0,
                                      255.0);
                };
                double nr = row(0), ng = row(5), nb = row(10), na = row(15);
                // Multiplies the new alpha back in, which also keeps each channel within it:
                // colour 255 at alpha 128 is stored as 128.
                auto pm = [na](double c) { return uint32_t(c * na / 255.0 + 0.5); };
                p = (uint32_t(na + 0.5) << 24) | (pm(nr) << 16) | (pm(ng) << 8) | pm(nb);
            }
        cairo_surface_mark_dirty(surface);
    }
}

// The counterpart of the colour matrix for a ColorTransform, computed on a 0 to 1 scale.
void FilterEffects::applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct) {
    Pixels px(surface);
    for (int y = 0; y < px.h; ++y)
        for (int x = 0; x < px.w; ++x) {
            uint32_t& p = px.at(x, y);
            double a = ch(p, 24) / 255.0;
            // Only a positive alpha offset can make a fully transparent pixel visible.
            if (a == 0 && ct.alphaOffset <= 0) continue;
            // Divides the alpha out so that the transform sees plain colours: a stored red of 0.25
            // at alpha 0.5 is 0.5.
            double r = a ? ch(p, 16) / 255.0 / a : 0, g = a ? ch(p, 8) / 255.0 / a : 0,
                   b = a ? ch(p, 0) / 255.0 / a : 0;
            double na = ct.alpha(a), nr = ct.red(r), ng = ct.green(g), nb = ct.blue(b);
            auto q = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            // Colours are multiplied by the new alpha, not the old one, to be premultiplied again.
            p = (q(na) << 24) | (q(nr * na) << 16) | (q(ng * na) << 8) | q(nb * na);
        }
    cairo_surface_mark_dirty(surface);
}

}  // namespace qor
