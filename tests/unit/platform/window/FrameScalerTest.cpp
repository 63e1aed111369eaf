/*
 * Checks that scaling a frame into a window box gives the same pixels whether it is copied whole
 * or in changed pieces. Random frames are copied into a marked target through FrameScaler, which
 * is first given the frame size and the box. reach() turns a changed frame rectangle into the
 * target area to refresh, and copy() redraws that area.
 */
#include "platform/window/FrameScaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using namespace qor;

namespace {

// Opaque random pixels made from a seed: the same seed gives the same picture, and neighbours
// differ, so a copy shifted by one pixel is noticed.
struct Frame {
    int w, h;
    std::vector<uint32_t> px;
    Frame(int w, int h, uint32_t seed) : w(w), h(h), px(size_t(w) * h) {
        std::mt19937 rng(seed);
        for (auto& p : px) p = 0xFF000000u | (rng() & 0xFFFFFFu);
    }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(px.data()); }
};

// Filled with a marker value, so pixels the scaler never wrote can be told apart.
struct Target {
    int w, h;
    std::vector<uint32_t> px;
    Target(int w, int h) : w(w), h(h), px(size_t(w) * h, 0x12345678u) {}
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(px.data()); }
};

// Copying only the part a changed rectangle reaches, over a window that showed the old frame,
// gives the window a whole copy of the new frame gives: at the frame's size, shrunk, grown, and
// into a letter-boxed box.
TEST(FrameScalerTest, PartialCopiesAgreeWithWholeCopies) {
    struct Case {
        const char* what;
        int targetW, targetH;
        FrameScaler::Area box;
    };
    const Case cases[] = {
        {"same size", 64, 96, {0, 0, 64, 96}},
        {"shrunk", 61, 92, {0, 0, 61, 92}},
        {"grown, letter-boxed", 200, 150, {50, 0, 100, 150}},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        Frame before(64, 96, 1);
        FrameScaler scaler;
        scaler.setGeometry(before.w, before.h, c.box);
        Target shown(c.targetW, c.targetH);
        // A partial copy relies on the old frame already being shown, so the target starts with a
        // whole one.
        scaler.copy(before.bytes(), before.w * 4, shown.bytes(), shown.w * 4, scaler.box());
        for (int step = 0; step < 20; ++step) {
            // Change a rectangle of the frame.
            Frame after = before;
            // x goes up to 59 and w up to 8, so a rectangle may pass the right edge at 64; the
            // loops clip it, while reach() gets it unclipped. It always starts on the frame, so
            // its reach may not be empty.
            const int x = int(rng() % 60), y = int(rng() % 90), w = 1 + int(rng() % 8), h = 1 + int(rng() % 8);
            std::mt19937 paint(rng());
            for (int yy = y; yy < std::min(y + h, after.h); ++yy)
                for (int xx = x; xx < std::min(x + w, after.w); ++xx)
                    after.px[size_t(yy) * after.w + xx] = 0xFF000000u | (paint() & 0xFFFFFFu);
            const FrameScaler::Area reach = scaler.reach(Rectangle{double(x), double(y), double(w), double(h)});
            ASSERT_FALSE(reach.empty()) << c.what;
            scaler.copy(after.bytes(), after.w * 4, shown.bytes(), shown.w * 4, reach);
            Target whole(c.targetW, c.targetH);
            scaler.copy(after.bytes(), after.w * 4, whole.bytes(), whole.w * 4, scaler.box());
            // The box spans the full target height in these cases, so just the columns need
            // narrowing.
            for (int yy = 0; yy < c.targetH; ++yy)
                for (int xx = c.box.x; xx < c.box.x + c.box.w; ++xx)
                    ASSERT_EQ(shown.px[size_t(yy) * shown.w + xx], whole.px[size_t(yy) * whole.w + xx])
                        << c.what << " step " << step << " at " << xx << "," << yy;
            // The target is carried over too, so a pixel missed in one step can still surface in a
            // later one.
            before = after;
        }
    }
}

TEST(FrameScalerTest, SameSizeIsAPlainCopyAndNothingLeavesTheBox) {
    Frame f(8, 6, 3);
    FrameScaler scaler;
    scaler.setGeometry(8, 6, {2, 1, 8, 6});
    Target t(12, 8);
    // The requested area is larger than the box on all sides and must be cut down to it, or the
    // copy would write outside the buffer.
    scaler.copy(f.bytes(), f.w * 4, t.bytes(), t.w * 4, {-5, -5, 100, 100});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inBox = x >= 2 && x < 10 && y >= 1 && y < 7;
            // The box starts at (2, 1), so target pixel (2, 1) shows frame pixel (0, 0); outside
            // the box the marker must survive.
            EXPECT_EQ(t.px[size_t(y) * 12 + x], inBox ? f.px[size_t(y - 1) * 8 + (x - 2)] : 0x12345678u) << x << "," << y;
        }
    // Unscaled, reach() just adds the box origin: (3, 2) becomes (5, 3).
    EXPECT_EQ(scaler.reach(Rectangle{3, 2, 2, 2}), (FrameScaler::Area{5, 3, 2, 2}));
    EXPECT_TRUE(scaler.reach(Rectangle{20, 20, 2, 2}).empty()) << "off the frame";
    EXPECT_TRUE(scaler.reach(Rectangle{}).empty());
}

}  // namespace
