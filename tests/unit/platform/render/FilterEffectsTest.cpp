// Filter quality: blur, glow and drop shadow blur as many box passes as their quality asks (1 low,
// 2 medium, 3 high), so a higher quality spreads further and falls off more smoothly, and the
// renderer leaves room for the wider spread.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/Renderer.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

constexpr int kSize = 96;
constexpr int kSquareFrom = 43, kSquareTo = 53;  // an opaque black square in the middle

// The alpha along the middle row after the filter ran on the square.
std::vector<int> rowAfter(const BitmapFilter& filter) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_rectangle(cr, kSquareFrom, kSquareFrom, kSquareTo - kSquareFrom, kSquareTo - kSquareFrom);
    cairo_fill(cr);
    cairo_destroy(cr);
    FilterEffects::apply(s, filter);
    cairo_surface_flush(s);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    std::vector<int> row(kSize);
    const int y = (kSquareFrom + kSquareTo) / 2;
    for (int x = 0; x < kSize; ++x) row[size_t(x)] = int(data[y * stride + x] >> 24);
    cairo_surface_destroy(s);
    return row;
}

// How far left of the square some alpha reaches.
int reach(const std::vector<int>& row) {
    int first = kSquareFrom;
    while (first > 0 && row[size_t(first - 1)] > 0) --first;
    return kSquareFrom - first;
}

// The largest jump in alpha between neighbours left of the square's middle: smaller is smoother.
int steepest(const std::vector<int>& row) {
    int most = 0;
    for (int x = 1; x <= (kSquareFrom + kSquareTo) / 2; ++x)
        most = std::max(most, std::abs(row[size_t(x)] - row[size_t(x - 1)]));
    return most;
}

BitmapFilter withQuality(const BitmapFilter& f, int quality) {
    BitmapFilter out = f;
    std::visit(
        [quality](auto& v) {
            if constexpr (requires { v.quality; }) v.quality = quality;
        },
        out);
    return out;
}

TEST(FilterEffectsTest, HigherQualitySpreadsFurtherAndSmoother) {
    BlurFilter blur;
    blur.blurX = blur.blurY = 8;  // a box radius of 4 pixels per pass
    GlowFilter glow;
    glow.color = 0x000000;
    glow.blurX = glow.blurY = 8;
    glow.strength = 1;
    glow.knockout = true;  // only the halo: the square itself would hide the fall-off
    DropShadowFilter shadow;
    shadow.distance = 0;
    shadow.blurX = shadow.blurY = 8;
    shadow.hideObject = true;
    struct Case {
        const char* what;
        BitmapFilter filter;
    };
    const Case cases[] = {{"blur", blur}, {"glow", glow}, {"drop shadow", shadow}};
    for (const Case& c : cases) {
        const auto low = rowAfter(withQuality(c.filter, 1));
        const auto medium = rowAfter(withQuality(c.filter, 2));
        const auto high = rowAfter(withQuality(c.filter, 3));
        // One pass of radius 4 reaches 4 pixels, two reach 8; the third's faint rim rounds away
        // in 8 bits, but it still reaches further.
        EXPECT_EQ(reach(low), 4) << c.what;
        EXPECT_EQ(reach(medium), 8) << c.what;
        EXPECT_GE(reach(high), 10) << c.what;
        EXPECT_GT(steepest(low), steepest(medium)) << c.what;
        EXPECT_GT(steepest(medium), steepest(high)) << c.what;
        // Qualities outside 1..3 are the nearest of them.
        EXPECT_EQ(rowAfter(withQuality(c.filter, 0)), low) << c.what;
        EXPECT_EQ(rowAfter(withQuality(c.filter, 15)), high) << c.what;
    }
}

TEST(FilterEffectsTest, GlowAndShadowKeepTheirEarlierLookByDefault) {
    GlowFilter glow;
    glow.blurX = glow.blurY = 8;
    EXPECT_EQ(rowAfter(glow), rowAfter(withQuality(glow, 2)));
    DropShadowFilter shadow;
    EXPECT_EQ(rowAfter(shadow), rowAfter(withQuality(shadow, 2)));
    EXPECT_EQ(rowAfter(BlurFilter{}), rowAfter(withQuality(BlurFilter{}, 1)));
}

TEST(FilterEffectsTest, RendererLeavesRoomForTheWiderSpread) {
    // A wide glow of high quality around a small square: its outermost halo pixels are drawn, not
    // cut off at the edge of the layer the filter runs on.
    ManualLoop ml;
    auto stage = std::make_shared<Stage>(100, 100, 30, &ml.loop);
    Renderer renderer{100, 100};
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x0000FF, 1);
    square->graphics().drawRect(0, 0, 10, 10);
    square->graphics().endFill();
    square->setPosition(45, 45);
    stage->addChild(square);
    auto drawnReach = [&] {
        int x = 45;
        while (x > 0 && renderer.pixelAt(x - 1, 50) != 0xFFFFFFFFu) --x;
        return 45 - x;
    };
    for (int quality : {1, 2, 3}) {
        GlowFilter glow{0xFF0000, 1, 16, 16, 2};
        glow.quality = quality;
        square->setFilters({glow});
        renderer.render(*stage, true);
        EXPECT_EQ(drawnReach(), reach(rowAfter(glow))) << "quality " << quality;
    }
}

}  // namespace
