/*
 * Builds small display trees, renders them and reads the result back, mostly as single pixels and
 * in places as pixel counts or whole sampled frames. Most tests take the fixture's empty stage and
 * renderer, add objects, call render and then look at pixelAt; stage and renderer share one size,
 * so stage coordinates are pixel coordinates. A plain render draws only after a change, so tests
 * that redraw an unchanged tree pass true as the second argument. The layer tests near the end
 * compare a renderer that has drawn many frames with a frame drawn afresh, so that nothing kept
 * between frames may go stale. Snapshot and decoding checks read a BitmapData instead of the
 * renderer.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "tests_support/FrameSampler.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

// The rectangle is drawn from the shape's own origin and placed by its position, so a later setX
// replaces x instead of adding to it: rect(10, 10, 20, 20) covers 10 to 29, and after setX(40) it
// covers 40 to 59. The alpha belongs to the fill, not to the object.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// Drops the alpha byte, so that 0xFFFF0000 compares equal to 0xFF0000 and a test states the colour
// alone.
uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

// The loop is declared first because the stage takes its address; members are destroyed in
// reverse, so the loop outlives both stage and renderer. Each test gets its own set, and nothing
// drawn in one reaches the next.
struct RendererTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100, 30, &ml.loop);
    Renderer renderer{100, 100};
};

// The result of render tells whether a frame was drawn, which is how the test sees that the second
// call found nothing to do.
TEST_F(RendererTest, DrawsOnlyAfterAChange) {
    auto r = rect(10, 10, 20, 20, 0xFF0000);
    stage->addChild(r);
    EXPECT_TRUE(renderer.render(*stage));
    EXPECT_FALSE(renderer.render(*stage));
    EXPECT_EQ(rgb(renderer.pixelAt(15, 15)), 0xFF0000u);
    EXPECT_EQ(rgb(renderer.pixelAt(50, 50)), 0xFFFFFFu);
    // The square leaves 10 to 29 for 40 to 59, so the frame has to clear the old place to white as
    // well as paint the new one.
    r->setX(40);
    EXPECT_TRUE(renderer.render(*stage));
    EXPECT_EQ(rgb(renderer.pixelAt(15, 15)), 0xFFFFFFu);
    EXPECT_EQ(rgb(renderer.pixelAt(45, 15)), 0xFF0000u);
    // Three calls to render, of which the second drew nothing.
    EXPECT_EQ(renderer.framesDrawn(), 2u);
}

// Each effect has a 50 by 50 quarter of the stage to itself, so one frame can check all four
// without one covering another.
TEST_F(RendererTest, ClipRectangleMaskAlphaAndColourTransform) {
    auto clipped = std::make_shared<Sprite>();
    clipped->addChild(rect(0, 0, 50, 50, 0x0000FF));
    // Content from 10 to 29 is moved to the origin, so it fills pixels 0 to 19. The blue square
    // alone would reach 49, which makes (25, 25) a point that only the clip turns white.
    clipped->setScrollRect(Rectangle{10, 10, 20, 20});  // shows 20x20 at the origin
    auto masked = rect(50, 0, 50, 50, 0x00FF00);
    // Only the area of the mask matters, not its black colour: it leaves 50 to 59 across and 0 to
    // 9 down of the green square.
    auto mask = rect(50, 0, 10, 10, 0);
    masked->setMask(mask);
    auto faded = rect(0, 50, 50, 50, 0x000000);
    faded->setAlpha(0.5);
    auto tinted = rect(50, 50, 50, 50, 0x000000);
    tinted->setColorTransform(ColorTransform::tint(0xFF00FF));
    // The mask joins the stage after the object it masks. If it were painted like any other shape
    // it would lie on top and turn (55, 5) black.
    for (auto& o : std::vector<std::shared_ptr<DisplayObject>>{clipped, masked, mask, faded, tinted})
        stage->addChild(o);
    renderer.render(*stage);
    EXPECT_EQ(rgb(renderer.pixelAt(5, 5)), 0x0000FFu);
    EXPECT_EQ(rgb(renderer.pixelAt(25, 25)), 0xFFFFFFu);  // outside the clip
    EXPECT_EQ(rgb(renderer.pixelAt(55, 5)), 0x00FF00u);
    EXPECT_EQ(rgb(renderer.pixelAt(75, 25)), 0xFFFFFFu);  // outside the mask; the mask itself is not drawn
    uint32_t grey = renderer.pixelAt(25, 75);
    // Black at half alpha over white gives 255 * 0.5 = 127.5, so the tolerance takes in either
    // rounding.
    EXPECT_NEAR(double((grey >> 16) & 0xff), 128, 2);
    EXPECT_EQ(rgb(renderer.pixelAt(75, 75)), 0xFF00FFu);
}

// One shape goes through three filter lists in turn; setFilters replaces the former list, so each
// frame shows only the newest.
TEST_F(RendererTest, FiltersPaintVisiblyBeyondTheShape) {
    // White on the white background: whatever colour appears around the square must come from a
    // filter.
    auto r = rect(40, 40, 20, 20, 0xFFFFFF);
    r->setFilters({GlowFilter{0xFF0000, 1, 8, 8, 2}});
    stage->addChild(r);
    renderer.render(*stage);
    // Three pixels left of the square's edge at 40. A red glow over white leaves the red channel
    // high and pulls green down, hence the two opposite limits.
    uint32_t halo = renderer.pixelAt(37, 50);
    EXPECT_GT((halo >> 16) & 0xff, 200u);
    EXPECT_LT((halo >> 8) & 0xff, 200u);  // reddish, not white
    r->setFilters({ColorMatrixFilter::grayscale()});
    // This fixes the order of the two effects. Tinting first and then turning grey gives equal
    // channels; the other way round the centre would end up pure red, 255 against 0.
    r->setColorTransform(ColorTransform::tint(0xFF0000));
    renderer.render(*stage);
    uint32_t p = renderer.pixelAt(50, 50);
    EXPECT_EQ((p >> 16) & 0xff, (p >> 8) & 0xff);  // grey
    // A distance of 6 at 45 degrees shifts the shadow by about 4.2 pixels each way, to roughly 44
    // to 64. So (62, 62) lies in the shadow but past the square, which ends at 60, while (36, 36)
    // is on the side the shadow moves away from.
    r->setFilters({DropShadowFilter{6, 45, 0x000000, 1, 2, 2, 1}});
    // Without this the red tint of the step before would still apply to the square.
    r->setColorTransform({});
    renderer.render(*stage);
    EXPECT_LT(renderer.pixelAt(62, 62) & 0xff, 100u);  // shadow down and right
    EXPECT_EQ(rgb(renderer.pixelAt(36, 36)), 0xFFFFFFu);
}

TEST_F(RendererTest, TextIsDrawn) {
    auto t = std::make_shared<TextField>();
    t->setText("WWW");
    TextFormat f;
    f.size = 20;
    t->setTextFormat(f);
    stage->addChild(t);
    renderer.render(*stage);
    // Exact glyph pixels depend on the font, so the test counts dark pixels instead: each
    // comparison adds 0 or 1, and more than 30 of the 1800 scanned must be dark.
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) dark += (renderer.pixelAt(x, y) & 0xff) < 100;
    EXPECT_GT(dark, 30);
}

TEST_F(RendererTest, BitmapsDecodeEncodeAndFailSoftly) {
    BitmapData src(4, 3, true, 0xFF336699);
    // Half-transparent red checks that colour survives beside alpha. The red channel must come
    // back as 255, not as about 128, which is what a value still multiplied by its alpha would
    // show.
    src.setPixel32(1, 1, 0x80FF0000);
    std::vector<uint8_t> png = src.encodePng();
    ASSERT_FALSE(png.empty());
    auto back = BitmapData::fromBytes(png);
    ASSERT_EQ(back->width(), 4);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF336699u);
    uint32_t half = back->getPixel32(1, 1);
    EXPECT_NEAR(double(half >> 24), 128, 1);
    EXPECT_EQ((half >> 16) & 0xff, 255u);

    std::vector<std::string> lines;
    // The sink refers to the local list, so the former sink goes back right after the one call and
    // before the assertions; an assertion that ends the test early then can't leave the log
    // writing into a dead vector.
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    auto bad = BitmapData::fromBytes(junk, "avatar 7");
    Log::setSink(old);
    // A failed decode still gives an object that can be asked for its state, here empty, and logs
    // exactly one line carrying the label passed in.
    EXPECT_TRUE(bad->empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("avatar 7"), std::string::npos);

    std::shared_ptr<const BitmapData> shared = back;
    // Both bitmaps show the same 4 by 3 pixels. The first, doubled in width, covers columns 0 to
    // 7, so (7, 0) shows source column 3; the second starts at 10 and keeps its size, so (13, 2)
    // is its last pixel. Scaling one must not affect the other.
    auto b1 = std::make_shared<Bitmap>(shared), b2 = std::make_shared<Bitmap>(shared);
    b2->setX(10);
    b1->setScaleX(2);
    stage->addChild(b1);
    stage->addChild(b2);
    renderer.render(*stage);
    EXPECT_EQ(rgb(renderer.pixelAt(7, 0)), 0x336699u);  // scaled copy
    EXPECT_EQ(rgb(renderer.pixelAt(13, 2)), 0x336699u);
    EXPECT_EQ(b1->width(), 8);
}

TEST_F(RendererTest, SnapshotOfASubtree) {
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(0, 0, 10, 10, 0xFF0000));
    group->addChild(rect(10, 0, 10, 10, 0x00FF00));
    group->setPosition(30, 30);  // its own placement does not matter for a snapshot
    // The group is on no stage here. The picture is as large as the content: two squares of 10
    // side by side make 20 by 10, and the full alpha byte is compared too.
    auto snap = Renderer::snapshot(*group);
    ASSERT_EQ(snap->width(), 20);
    EXPECT_EQ(snap->height(), 10);
    EXPECT_EQ(snap->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(snap->getPixel32(15, 5), 0xFF00FF00u);
}

// A small known tree compared with the stored picture (regenerate with QOR_UPDATE_GOLDEN=1).
TEST_F(RendererTest, GoldenPicture) {
    // The gradient fills the whole frame, so the translucent panel and checker above it blend with
    // a colour that changes from place to place.
    auto bg = std::make_shared<Sprite>();
    Matrix box = Matrix::createGradientBox(100, 100);
    bg->graphics().beginGradientFill(GradientType::Linear, {0x203080, 0xF0C040}, {1, 1}, {0, 255}, box);
    bg->graphics().drawRect(0, 0, 100, 100);
    bg->graphics().endFill();
    stage->addChild(bg);
    auto panel = std::make_shared<Sprite>();
    panel->graphics().lineStyle(2, 0xFFFFFF);
    panel->graphics().beginFill(0x000000, 0.6);
    panel->graphics().drawRoundRect(0, 0, 60, 40, 16);
    panel->graphics().endFill();
    panel->setPosition(20, 10);
    panel->setRotation(10);
    stage->addChild(panel);
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(0xFF2020);
    dot->graphics().drawCircle(0, 0, 12);
    dot->graphics().endFill();
    dot->setPosition(50, 70);
    dot->setFilters({GlowFilter{0xFFFF00, 1, 6, 6, 2}});
    stage->addChild(dot);
    auto path = std::make_shared<Shape>();
    path->graphics().lineStyle(3, 0x00FF80);
    path->graphics().moveTo(5, 95);
    path->graphics().curveTo(30, 60, 60, 95);
    path->graphics().lineTo(95, 80);
    stage->addChild(path);
    BitmapData pixels(8, 8, true, 0xFF0080FF);
    // White top left and bottom right quarters on blue make a checker of 4-pixel fields. Doubled
    // and placed at (78, 8), it covers 78 to 93 across and 8 to 23 down.
    pixels.fillRect({0, 0, 4, 4}, 0xFFFFFFFF);
    pixels.fillRect({4, 4, 4, 4}, 0xFFFFFFFF);
    // The Bitmap takes shared pixels, while this BitmapData is a local object, so it is given a
    // clone.
    auto shared = std::shared_ptr<const BitmapData>(pixels.clone());
    auto checker = std::make_shared<Bitmap>(shared);
    checker->setPosition(78, 8);
    checker->setScaleX(2);
    checker->setScaleY(2);
    checker->setAlpha(0.8);
    stage->addChild(checker);
    renderer.render(*stage);

    const std::string file =
        std::string(QOR_SOURCE_DIR) + "/tests/unit/platform/render/golden/small_tree.png";
    // Only the presence of the variable counts, so even a value of 0 rewrites the picture. The
    // comparison below then still runs, against the file just written.
    if (std::getenv("QOR_UPDATE_GOLDEN")) {
        ASSERT_TRUE(renderer.savePng(file));
    }
    auto golden = BitmapData::fromFile(file);
    // The size must be right before the loop, which reads 100 by 100 pixels from both pictures.
    ASSERT_EQ(golden->width(), 100) << "missing " << file;
    ASSERT_EQ(golden->height(), 100);
    // Two limits work together: one channel of one pixel may be off by up to 24, as on a smoothed
    // edge, but the mean over all 40000 channel values may be at most 1. A whole picture off by 20
    // passes the first limit and fails the second.
    int worst = 0;
    double total = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint32_t a = renderer.pixelAt(x, y), b = golden->getPixel32(x, y);
            for (int shift : {0, 8, 16, 24}) {
                // Each byte becomes an int before the subtraction; in unsigned arithmetic 0x10 -
                // 0x20 would wrap to a huge number.
                int d = std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
                worst = std::max(worst, d);
                total += d;
            }
        }
    EXPECT_LE(worst, 24);
    EXPECT_LE(total / (100 * 100 * 4), 1.0);
}

TEST_F(RendererTest, ObjectScaledToNothingLeavesTheRestOfTheFrameDrawn) {
    // A bar filled to 0 %, a window that zooms in from nothing, a text squashed flat: each draws
    // nothing itself, and everything after it still draws.
    struct Case {
        const char* what;
        // A factory rather than an object, because each case runs twice, flat in x and flat in y,
        // and the second run needs one whose scale is untouched.
        std::function<std::shared_ptr<DisplayObject>()> make;
    };
    const std::vector<Case> cases = {
        {"shape", [] { return rect(0, 0, 50, 50, 0x0000FF); }},
        {"text", [] {
             auto t = std::make_shared<TextField>();
             t->setText("hidden");
             return t;
         }},
        {"sprite with a filtered child", [] {
             auto s = std::make_shared<Sprite>();
             auto inner = rect(0, 0, 40, 40, 0x00FF00);
             // The filter sits on a child whose own scale is normal; only the parent's zero scale
             // leaves its layer without any area.
             inner->setFilters({BlurFilter{4, 4}});
             s->addChild(inner);
             return s;
         }},
    };
    for (const auto& c : cases) {
        for (bool flatX : {true, false}) {
            stage->removeChildren();
            auto flat = c.make();
            if (flatX) flat->setScaleX(0);
            else flat->setScaleY(0);
            // The flat object is added first and so drawn first. Anything it spoilt for later
            // drawing would show as a missing red square.
            stage->addChild(flat);
            stage->addChild(rect(60, 60, 30, 30, 0xFF0000));
            renderer.render(*stage, true);
            EXPECT_EQ(rgb(renderer.pixelAt(75, 75)), 0xFF0000u) << c.what << (flatX ? " flat in x" : " flat in y");
            EXPECT_EQ(rgb(renderer.pixelAt(10, 10)), 0xFFFFFFu) << c.what;
        }
    }
}

TEST_F(RendererTest, ShapeWithAnUnusableSizeBreaksNeitherDrawingNorHitTesting) {
    // Sizes computed from 0 / 0, or too small to scale by: the shape itself shows nothing, and
    // every other shape still draws and still takes the pointer afterwards.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
    };
    // Each entry draws between the beginFill and endFill of the loop below; the last one starts a
    // second fill of its own. For the vanishing sizes, 1e-200 is a valid double, but its square is
    // below the smallest one and becomes 0, so code that divides by an area gets no usable number.
    const std::vector<Case> cases = {
        {"ellipse NaN wide", [&](Graphics& g) { g.drawEllipse(0, 0, nan, 10); }},
        {"ellipse endless", [&](Graphics& g) { g.drawEllipse(0, 0, inf, 10); }},
        {"rect NaN wide", [&](Graphics& g) { g.drawRect(0, 0, nan, 10); }},
        {"circle NaN radius", [&](Graphics& g) { g.drawCircle(5, 5, nan); }},
        {"round corners NaN", [&](Graphics& g) { g.drawRoundRect(0, 0, 10, 10, nan, nan); }},
        {"ellipse vanishing", [&](Graphics& g) { g.drawEllipse(0, 0, 1e-200, 1e-200); }},
        {"round rect vanishing", [&](Graphics& g) { g.drawRoundRect(0, 0, 1e-200, 1e-200, 1e-200, 1e-200); }},
        {"fill alpha NaN", [&](Graphics& g) {
             g.beginFill(0x00FF00, nan);
             g.drawRect(1, 1, 5, 5);
         }},
    };
    for (const auto& c : cases) {
        stage->removeChildren();
        // The unusable shape comes before the good one on the stage, so drawing passes through it
        // on the way.
        auto bad = std::make_shared<Sprite>();
        bad->graphics().beginFill(0x00FF00);
        c.draw(bad->graphics());
        bad->graphics().endFill();
        stage->addChild(bad);
        auto good = std::make_shared<Sprite>();
        good->graphics().beginFill(0xFF0000);
        good->graphics().drawRect(60, 60, 30, 30);
        good->graphics().endFill();
        stage->addChild(good);
        (void)bad->hitTestPoint(5, 5, true);
        EXPECT_TRUE(good->hitTestPoint(75, 75, true)) << c.what;
        // Asking the stage looks among all its children, so this also shows that the bad shape
        // neither takes the point nor stops the search.
        EXPECT_EQ(stage->hitTarget(75, 75), good.get()) << c.what;
        renderer.render(*stage, true);
        EXPECT_EQ(rgb(renderer.pixelAt(75, 75)), 0xFF0000u) << c.what;
    }
    // Rounded shapes drawn without a scale look as before.
    stage->removeChildren();
    auto round = std::make_shared<Sprite>();
    round->graphics().beginFill(0x0000FF);
    round->graphics().drawRoundRect(10, 10, 40, 20, 20, 20);
    round->graphics().drawEllipse(60, 10, 30, 20);
    round->graphics().endFill();
    stage->addChild(round);
    renderer.render(*stage, true);
    // Points inside the curves, some close to a rim: (12, 20) is near the left end of the round
    // rectangle and (75, 12) near the top of the ellipse.
    for (auto [x, y] : {std::pair{30, 20}, std::pair{12, 20}, std::pair{75, 20}, std::pair{75, 12}})
        EXPECT_EQ(rgb(renderer.pixelAt(x, y)), 0x0000FFu) << x << "," << y;
    // Points inside the two bounding boxes, which span 10 to 49 and 60 to 89 across, but in the
    // corners that the curves cut away. Blue here would mean the shapes were drawn as plain
    // rectangles.
    for (auto [x, y] : {std::pair{11, 11}, std::pair{49, 29}, std::pair{61, 11}, std::pair{89, 29}})
        EXPECT_EQ(rgb(renderer.pixelAt(x, y)), 0xFFFFFFu) << x << "," << y;
}

}  // namespace

namespace {

TEST_F(RendererTest, SnapshotOfAClippedView) {
    auto view = std::make_shared<Sprite>();
    view->addChild(rect(0, 0, 10, 40, 0xFF0000));
    view->addChild(rect(0, 20, 10, 20, 0x0000FF));
    // The size of the picture follows the clip, 20 high, not the 40 of the content. Row 1 of the
    // picture is row 21 of the content, hence blue; with the offset of the clip ignored it would
    // be red.
    view->setScrollRect(Rectangle{0, 20, 10, 20});  // shows only the blue part
    auto snap = Renderer::snapshot(*view);
    ASSERT_EQ(snap->width(), 10);
    ASSERT_EQ(snap->height(), 20);
    EXPECT_EQ(snap->getPixel32(5, 1), 0xFF0000FFu);
    EXPECT_EQ(snap->getPixel32(5, 18), 0xFF0000FFu);
}

}  // namespace

namespace {

TEST(BitmapDataDecodeTest, JpegBytesDecode) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 40, 40));
    std::vector<uint8_t> buffer(64 * 1024);
    // Memory opened this way can't grow, so the buffer is far larger than a 16 by 16 picture needs
    // and is cut to size afterwards.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The 0 keeps the stream open after saving, because its position is still needed to learn how
    // many bytes were written.
    ASSERT_EQ(IMG_SaveJPG_RW(s, rw, 0, 90), 0) << IMG_GetError();
    buffer.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    auto bd = BitmapData::fromBytes(buffer, "jpeg");
    ASSERT_EQ(bd->width(), 16);
    uint32_t p = bd->getPixel32(8, 8);
    // JPEG loses some colour precision, hence the tolerance of 8. It carries no alpha, so the
    // decoded pixel must be exactly opaque.
    EXPECT_NEAR(double((p >> 16) & 0xff), 200, 8);
    EXPECT_NEAR(double((p >> 8) & 0xff), 40, 8);
    EXPECT_EQ(p >> 24, 255u);
}

}  // namespace

namespace {

TEST_F(RendererTest, FocusedFieldShowsItsSelection) {
    auto t = std::make_shared<TextField>();
    t->setType(TextFieldType::Input);
    t->setWidth(100);
    t->setHeight(30);
    t->setText("mmmmmmmm");
    stage->addChild(t);
    stage->setFocus(t.get());
    t->setSelection(0, 8);
    renderer.render(*stage);
    int tinted = 0;
    // One row near the top of the field is scanned. White, grey and black have equal red and blue
    // and add nothing; only pixels with blue more than 20 above red count, and more than 10 of the
    // 38 must.
    for (int x = 2; x < 40; ++x) {
        uint32_t p = renderer.pixelAt(x, 4);
        tinted += (p & 0xff) > ((p >> 16) & 0xff) + 20;  // bluish highlight
    }
    EXPECT_GT(tinted, 10);
}

}  // namespace

// A filtered layer is reused only while nothing under it changed: a child's change deep in the
// glowing subtree, a move of the glowing object, a colour transform from above and the object
// leaving the stage each show on the next frame, exactly as a frame drawn afresh shows them.
TEST_F(RendererTest, KeptFilterLayersFollowEveryChangeBelowAndAbove) {
    // The order is outer, glowing, inner, dot: the filter has one container above it and two
    // levels below, so changes can come from either side.
    auto outer = std::make_shared<Sprite>();
    auto glowing = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto dot = rect(0, 0, 10, 10, 0xFF0000);
    inner->addChild(dot);
    glowing->addChild(inner);
    GlowFilter glow;
    glow.color = 0x00FF00;
    glowing->setFilters({glow});
    glowing->setPosition(20, 20);
    outer->addChild(glowing);
    stage->addChild(outer);

    // The frame drawn afresh is the reference; both helpers are called again after each change, so
    // they compare the current state of the tree.
    auto fresh = [&] { return drawnAfresh(*stage); };
    auto drawn = [&] { return sampled(renderer); };
    ASSERT_TRUE(renderer.render(*stage));
    EXPECT_EQ(renderer.keptLayers(), 1u);
    EXPECT_EQ(drawn(), fresh());

    // The changes add up, each working on the tree the former ones left: by the last one the dot
    // is blue and moved, the glow sits at (50, 10) and the outer sprite is at half alpha.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a shape deep below changes colour", [&] {
             dot->graphics().clear();
             dot->graphics().beginFill(0x0000FF);
             dot->graphics().drawRect(0, 0, 10, 10);
         }},
        {"a child deep below moves", [&] { dot->setX(30); }},
        {"a child is added below", [&] { inner->addChild(rect(5, 40, 8, 8, 0x000000)); }},
        {"the glowing object moves", [&] { glowing->setPosition(50, 10); }},
        {"an ancestor fades it", [&] { outer->setAlpha(0.5); }},
        {"an ancestor moves it", [&] { outer->setX(-15); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // No forced redraw here, so each change must by itself make the stage count as changed.
        ASSERT_TRUE(renderer.render(*stage)) << what;
        EXPECT_EQ(drawn(), fresh()) << what;
    }
    // Unchanged frames keep the layer; one that no longer draws it lets it go.
    renderer.render(*stage, true);
    EXPECT_EQ(renderer.keptLayers(), 1u);
    // Once the glowing object is gone from the tree, the next frame doesn't use its layer, and the
    // count falls from 1 to 0.
    outer->removeChild(glowing);
    renderer.render(*stage);
    EXPECT_EQ(renderer.keptLayers(), 0u);
    EXPECT_EQ(drawn(), fresh());
}

// A large container kept once it drew the same way twice still shows every later change inside
// it, and one holding a masked object is never kept (its mask may change outside it).
TEST_F(RendererTest, SteadyContainersAreKeptAndStillShowEveryChange) {
    auto panel = std::make_shared<Sprite>();
    auto dot = rect(0, 0, 10, 10, 0xFF0000);
    // The backdrop makes the container as large as the stage.
    panel->addChild(rect(0, 0, 100, 100, 0x203040));
    panel->addChild(dot);
    stage->addChild(panel);
    auto fresh = [&] { return drawnAfresh(*stage); };
    auto drawn = [&] { return sampled(renderer); };
    renderer.render(*stage, true);
    EXPECT_EQ(renderer.keptLayers(), 0u) << "drawn once: not steady yet";
    renderer.render(*stage, true);
    EXPECT_EQ(renderer.keptLayers(), 1u) << "drawn the same way twice: kept";
    EXPECT_EQ(drawn(), fresh());
    // The change makes the kept picture unusable. The new state has been drawn only once, so
    // nothing is kept after that frame and the count is 0 again.
    dot->setPosition(50, 60);
    renderer.render(*stage);
    EXPECT_EQ(drawn(), fresh()) << "a change inside shows at once";
    EXPECT_EQ(renderer.keptLayers(), 0u);

    auto maskShape = rect(0, 0, 30, 30, 0x000000);
    // The mask becomes a sibling of the panel, not a child, so the panel's own subtree doesn't
    // change when the mask moves.
    stage->addChild(maskShape);
    dot->setMask(maskShape);
    // Three equal frames are more than the two that were enough above, so the count of 0 is due to
    // the mask and not to too few frames.
    for (int i = 0; i < 3; ++i) renderer.render(*stage, true);
    EXPECT_EQ(renderer.keptLayers(), 0u) << "a container holding a masked object is drawn afresh";
    maskShape->setX(45);
    renderer.render(*stage);
    EXPECT_EQ(drawn(), fresh()) << "the mask moved outside the container";
}
