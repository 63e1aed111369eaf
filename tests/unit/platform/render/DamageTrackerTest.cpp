#include "platform/render/DamageTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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

constexpr int W = 200, H = 200;

std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

double areaOf(const std::vector<Rectangle>& rects) {
    double a = 0;
    for (auto& r : rects) a += r.width * r.height;
    return a;
}

bool covers(const std::vector<Rectangle>& rects, const Rectangle& box) {
    // Every pixel centre of the box lies in some rectangle.
    for (double y = box.y + 0.5; y < box.bottom(); y += 1)
        for (double x = box.x + 0.5; x < box.right(); x += 1) {
            bool in = false;
            for (auto& r : rects) in = in || r.contains(x, y);
            if (!in) return false;
        }
    return true;
}

// A screen with a large steady panel, text, a glowing group, a masked shape, a half-transparent
// shape over the others and a scrolled list.
struct Scene {
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Shape> mover = rect(10, 10, 20, 20, 0xCC2200);
    std::shared_ptr<TextField> label = std::make_shared<TextField>();
    std::shared_ptr<Sprite> glowing = std::make_shared<Sprite>();
    std::shared_ptr<Shape> glowDot = rect(0, 0, 12, 12, 0xFFFFFF);
    std::shared_ptr<Shape> glowBar = rect(0, 16, 30, 6, 0xFFFF00);  // masked from outside the group
    std::shared_ptr<Shape> barMask = rect(60, 50, 10, 20, 0x000000);
    std::shared_ptr<Shape> masked = rect(120, 20, 60, 60, 0x22AA44);
    std::shared_ptr<Shape> maskShape = rect(130, 30, 20, 20, 0x000000);
    std::shared_ptr<Shape> veil = rect(0, 90, 200, 30, 0x000080, 0.5);
    std::shared_ptr<Sprite> list = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> rows;

    explicit Scene(Stage& stage) {
        panel->addChild(rect(0, 0, W, H, 0x203040));
        panel->addChild(mover);
        label->setText("Recharge in 00:59");
        label->setTextColor(0xFFFF00);
        label->setPosition(10, 150);
        label->setWidth(150);
        label->setHeight(24);
        panel->addChild(label);
        glowing->addChild(glowDot);
        glowing->addChild(glowBar);
        glowBar->setMask(barMask);
        glowing->setPosition(60, 40);
        glowing->setFilters({GlowFilter{0xFF0000, 1, 8, 8, 2}});
        panel->addChild(glowing);
        panel->addChild(masked);
        masked->setMask(maskShape);
        for (int i = 0; i < 5; ++i) {
            rows.push_back(rect(0, i * 20, 40, 18, 0x808000 + uint32_t(i) * 0x10));
            list->addChild(rows.back());
        }
        list->setPosition(150, 120);
        list->setScrollRect(Rectangle{0, 0, 40, 50});
        panel->addChild(list);
        stage.addChild(panel);
        stage.addChild(maskShape);
        stage.addChild(barMask);
        stage.addChild(veil);
    }
};

struct DamageTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H, 30, &ml.loop);
    Renderer renderer{W, H};
};

// After each change the renderer redraws only rectangles, and the frame is the one a renderer
// drawing everything afresh gives, pixel for pixel.
TEST_F(DamageTest, PartialFramesMatchAFreshFullFrameAfterEveryChange) {
    Scene s(*stage);
    // Two full frames: the panel is steady and kept, the glow is kept.
    ASSERT_TRUE(renderer.render(*stage));
    EXPECT_TRUE(renderer.lastFrameFull()) << "the first frame is drawn in full";
    renderer.render(*stage, true);
    ASSERT_EQ(sampled(renderer, 1), drawnAfresh(*stage, W, H, 1));

    auto spare = rect(5, 60, 30, 10, 0x00FFFF);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a shape moves", [&] { s.mover->setPosition(40, 60); }},
        {"a shape hides", [&] { s.mover->setVisible(false); }},
        {"a shape shows again", [&] { s.mover->setVisible(true); }},
        {"a text changes", [&] { s.label->setText("Recharge in 00:58"); }},
        {"a text changes again", [&] { s.label->setText("Revive in 1:00:00"); }},
        {"a child is added", [&] { s.panel->addChild(spare); }},
        {"a child is removed", [&] { s.panel->removeChild(spare.get()); }},
        {"a child is added under the veil", [&] { s.panel->addChildAt(spare, 1); }},
        {"a child moves inside the glowing group", [&] { s.glowDot->setX(6); }},
        {"the mask of a shape inside the glowing group moves", [&] { s.barMask->setX(70); }},
        {"the glow grows", [&] { s.glowing->setFilters({GlowFilter{0x00FF00, 1, 20, 20, 3}}); }},
        {"the glowing group moves", [&] { s.glowing->setPosition(70, 120); }},
        {"the mask moves", [&] { s.maskShape->setPosition(150, 50); }},
        {"the masked shape moves", [&] { s.masked->setX(110); }},
        {"the mask grows", [&] { s.maskShape->setScaleX(2); }},
        {"the veil fades", [&] { s.veil->setAlpha(0.25); }},
        {"a shape under the veil fades", [&] { s.mover->setAlpha(0.5); }},
        {"children change order", [&] { s.panel->setChildIndex(s.mover.get(), s.panel->numChildren() - 1); }},
        {"the list scrolls", [&] { s.list->setScrollRect(Rectangle{0, 25, 40, 50}); }},
        {"a row inside the list moves", [&] { s.rows[2]->setX(10); }},
        {"a row leaves the list for the panel", [&] { s.panel->addChild(s.rows[3]); }},
        {"a row moves from the panel back into the list", [&] { s.list->addChild(s.rows[3]); }},
        {"the panel is tinted", [&] { s.panel->setColorTransform(ColorTransform::tint(0x336699)); }},
        {"the panel's tint goes", [&] { s.panel->setColorTransform({}); }},
        {"the veil leaves the stage", [&] { stage->removeChild(s.veil.get()); }},
    };
    int partial = 0;
    for (const auto& [what, change] : changes) {
        change();
        ASSERT_TRUE(renderer.render(*stage)) << what;
        partial += !renderer.lastFrameFull();
        EXPECT_EQ(sampled(renderer, 1), drawnAfresh(*stage, W, H, 1)) << what;
    }
    EXPECT_GE(partial, int(changes.size()) - 4) << "only the changes of most of the stage are drawn in full";
    // A change of nothing visible draws nothing.
    s.mover->setPosition(s.mover->x(), s.mover->y());
    s.label->setText(s.label->text());
    EXPECT_FALSE(renderer.render(*stage));
}

// The rectangles are the old and new places of what changed, and small changes stay small.
TEST_F(DamageTest, RectanglesHoldTheOldAndNewPlaceOfWhatChanged) {
    Scene s(*stage);
    renderer.render(*stage);
    const double whole = double(W) * H;

    s.mover->setPosition(100, 160);
    ASSERT_TRUE(renderer.render(*stage));
    ASSERT_FALSE(renderer.lastFrameFull());
    EXPECT_TRUE(covers(renderer.lastFrameRects(), {10, 10, 20, 20})) << "the old place";
    EXPECT_TRUE(covers(renderer.lastFrameRects(), {100, 160, 20, 20})) << "the new place";
    EXPECT_LT(areaOf(renderer.lastFrameRects()), 2 * 24 * 24);

    s.label->setText("Recharge in 00:57");
    ASSERT_TRUE(renderer.render(*stage));
    ASSERT_FALSE(renderer.lastFrameFull());
    EXPECT_TRUE(covers(renderer.lastFrameRects(), {10, 150, 150, 24}));
    EXPECT_LT(areaOf(renderer.lastFrameRects()), 154 * 28);

    // A change inside the scrolled list shows only through the list's window, and one below
    // the window shows nowhere.
    s.rows[1]->setX(5);
    ASSERT_TRUE(renderer.render(*stage));
    ASSERT_FALSE(renderer.lastFrameFull());
    EXPECT_LE(areaOf(renderer.lastFrameRects()), 44 * 54);
    s.rows[4]->setX(5);
    EXPECT_FALSE(renderer.render(*stage));

    // The glow's spread is part of the glowing group's place.
    s.glowDot->setX(4);
    ASSERT_TRUE(renderer.render(*stage));
    ASSERT_FALSE(renderer.lastFrameFull());
    EXPECT_TRUE(covers(renderer.lastFrameRects(), {60 - 8, 40 - 8, 16 + 16, 12 + 16}));

    // A mask placed elsewhere changes what shows of the masked shape.
    s.maskShape->setX(160);
    ASSERT_TRUE(renderer.render(*stage));
    ASSERT_FALSE(renderer.lastFrameFull());
    EXPECT_TRUE(covers(renderer.lastFrameRects(), {120, 20, 60, 60}));

    // What cannot be bounded cheaply is drawn in full.
    s.panel->setX(3);
    ASSERT_TRUE(renderer.render(*stage));
    EXPECT_TRUE(renderer.lastFrameFull()) << "most of the stage moved";
    stage->setStageSize(150, 150);
    ASSERT_TRUE(renderer.render(*stage));
    EXPECT_TRUE(renderer.lastFrameFull()) << "the stage size changed";
    EXPECT_EQ(areaOf(renderer.lastFrameRects()), whole);
    renderer.setBackgroundColor(0x000000);
    ASSERT_TRUE(renderer.render(*stage));
    EXPECT_TRUE(renderer.lastFrameFull()) << "the background changed";
}

// A renderer that draws another stage, or the same one after being resized, starts afresh.
TEST_F(DamageTest, AnotherStageOrSizeIsDrawnInFull) {
    Scene s(*stage);
    renderer.render(*stage);
    auto other = std::make_shared<Stage>(W, H, 30, &ml.loop);
    other->addChild(rect(50, 50, 10, 10, 0xFF00FF));
    ASSERT_TRUE(renderer.render(*other));
    EXPECT_TRUE(renderer.lastFrameFull());
    EXPECT_EQ(sampled(renderer, 1), drawnAfresh(*other, W, H, 1));
    renderer.resize(W / 2, H / 2);
    ASSERT_TRUE(renderer.render(*stage));
    EXPECT_TRUE(renderer.lastFrameFull());
    EXPECT_EQ(sampled(renderer, 1), drawnAfresh(*stage, W / 2, H / 2, 1));
}

// Hostile boxes: an object scaled to nothing or to an unusable size, and an object placed far
// off the stage, change nothing they do not draw on and break no later frame.
TEST_F(DamageTest, UnusableSizesAndFarPlacesStayCorrect) {
    Scene s(*stage);
    renderer.render(*stage);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"scaled to nothing", [&] { s.mover->setScaleX(0); }},
        {"scaled back", [&] { s.mover->setScaleX(1); }},
        {"an endless scale", [&] { s.glowDot->setScaleY(std::numeric_limits<double>::infinity()); }},
        {"a usable scale again", [&] { s.glowDot->setScaleY(1); }},
        {"far off the stage", [&] { s.mover->setPosition(1e12, -1e12); }},
        {"back on the stage", [&] { s.mover->setPosition(20, 20); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        renderer.render(*stage);
        EXPECT_EQ(sampled(renderer, 1), drawnAfresh(*stage, W, H, 1)) << what;
    }
}

// A large container kept as one layer keeps the glow of a child that reaches past its bounds.
TEST_F(DamageTest, KeptContainerHoldsTheGlowOfAChildAtItsEdge) {
    auto card = std::make_shared<Sprite>();
    card->addChild(rect(0, 0, 120, 120, 0x203040));
    auto badge = rect(110, 50, 10, 10, 0xFFFFFF);
    badge->setFilters({GlowFilter{0xFF0000, 1, 12, 12, 2}});
    card->addChild(badge);
    card->setPosition(20, 20);
    stage->addChild(card);
    for (int i = 0; i < 3; ++i) renderer.render(*stage, true);
    EXPECT_EQ(renderer.keptLayers(), 1u) << "the steady card, copied with the glow in it";
    EXPECT_EQ(sampled(renderer, 1), drawnAfresh(*stage, W, H, 1));
}

// The painted bounds of a group hold the glow of a filtered child that reaches past it.
TEST(DamageTrackerBoundsTest, PaintedBoundsHoldTheSpreadOfFilteredChildren) {
    auto group = std::make_shared<Sprite>();
    auto child = rect(0, 0, 10, 10, 0xFF0000);
    child->setFilters({GlowFilter{0xFF0000, 1, 8, 8, 2}});
    group->addChild(child);
    const Rectangle plain = group->boundsUnder(Matrix{});
    const Rectangle painted = DamageTracker::paintedBounds(*group, Matrix{});
    EXPECT_EQ(plain, (Rectangle{0, 0, 10, 10}));
    EXPECT_LT(painted.x, -7);
    EXPECT_GT(painted.right(), 17);
    // A clip rectangle limits what the group shows.
    group->setScrollRect(Rectangle{0, 0, 5, 5});
    EXPECT_EQ(DamageTracker::paintedBounds(*group, Matrix{}), (Rectangle{0, 0, 5, 5}));
}

}  // namespace
