/*
 * Exercises the display tree through a stage: child order, lookup by dotted path, hit testing,
 * dragging, redraw flags and frame events. Pointer positions are in stage coordinates and are
 * carried through each object's position, scale, rotation and scroll rectangle before they are
 * compared with what was drawn. Where nothing else takes a hit, the stage itself is the answer.
 * Frame events run on a loop advanced by hand, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

// Draws the rectangle from the sprite's own origin, so x and y only move it. The drawn fill is
// what gives the sprite a size and an area to hit.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x00ff00);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    s->setName(std::move(name));
    return s;
}

struct DisplayTreeTest : ::testing::Test {
    // Declared before stage, which keeps a pointer to this loop: members are built in this order
    // and destroyed in reverse.
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);
};

TEST_F(DisplayTreeTest, ChildOrderOperations) {
    auto a = box(0, 0, 1, 1, "a"), b = box(0, 0, 1, 1, "b"), c = box(0, 0, 1, 1, "c");
    stage->addChild(a);
    stage->addChild(b);
    // From bottom to top the order is now c a b. The swap makes it a c b, moving a to index 2
    // gives c b a, and adding b again gives c a b.
    stage->addChildAt(c, 0);
    EXPECT_EQ(stage->getChildIndex(c.get()), 0);
    stage->swapChildren(a.get(), c.get());
    EXPECT_EQ(stage->getChildAt(0), a);
    stage->setChildIndex(a.get(), 2);
    EXPECT_EQ(stage->getChildAt(2), a);
    stage->addChild(b);  // re-adding an own child moves it on top
    EXPECT_EQ(stage->getChildAt(2), b);
    EXPECT_EQ(stage->numChildren(), 3);
    EXPECT_EQ(stage->removeChildAt(7), nullptr);
    // Removes everything from index 1 up, so c stays on the stage for the check below.
    stage->removeChildren(1);
    EXPECT_EQ(stage->numChildren(), 1);
    // An object cannot become its own descendant.
    auto inner = box(0, 0, 1, 1);
    c->addChild(inner);
    inner->addChild(c);
    EXPECT_EQ(c->parent(), stage.get());
}

TEST_F(DisplayTreeTest, RemovalKeepsObjectsSomeoneHolds) {
    auto screen = box(0, 0, 10, 10, "screen");
    stage->addChild(screen);
    // Removal drops only the tree's hold; screen still owns the object, so it can be added again.
    stage->removeChild(screen.get());
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(screen->onStage());
    stage->addChild(screen);
    EXPECT_TRUE(screen->onStage());
}

TEST_F(DisplayTreeTest, PathLookupSilentAndChecked) {
    auto panel = box(0, 0, 1, 1, "panel");
    auto row = box(0, 0, 1, 1, "row");
    auto label = std::make_shared<TextField>();
    label->setName("label");
    stage->addChild(panel);
    panel->addChild(row);
    row->addChild(label);
    struct Case {
        const char* path;
        DisplayObject* expected;
    };
    // A star can span several levels: in *.label it covers panel and row, in panel.*.label just
    // row. Without a star each name must be a direct child, so panel.label finds nothing. A star
    // with no name after it, an empty path and an empty step match nothing.
    for (const Case& c :
         {Case{"panel", panel.get()}, Case{"panel.row.label", label.get()}, Case{"*.label", label.get()},
          Case{"panel.*.label", label.get()}, Case{"*.row.label", label.get()}, Case{"panel.label", nullptr},
          Case{"*", nullptr}, Case{"", nullptr}, Case{"panel..row", nullptr}, Case{"nothing", nullptr}}) {
        EXPECT_EQ(stage->findByPath(c.path).get(), c.expected) << c.path;
    }
    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(stage->requireByPath("panel.row.missing"), nullptr);
    // An object of the wrong type counts as a failed lookup and logs a line as well. The next call
    // succeeds silently, which makes two lines in all.
    EXPECT_EQ(stage->requireAs<Sprite>("panel.row.label"), nullptr);  // a text field, not a sprite
    EXPECT_NE(stage->requireAs<TextField>("*.label"), nullptr);
    // Put back before the ASSERT below, which could leave the test with the sink still writing to
    // the dead local lines.
    Log::setSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("panel.row.missing"), std::string::npos);
    // The message names the object where the search began as well as the path.
    EXPECT_NE(lines[0].find("stage"), std::string::npos);
}

TEST_F(DisplayTreeTest, HitTestingUnderTransforms) {
    auto parent = std::make_shared<Sprite>();
    parent->setPosition(100, 100);
    parent->setScaleX(2);
    parent->setScaleY(2);
    // On the stage it covers 100 + 2*10 = 120 to 100 + 2*30 = 160 both ways, hence the probes at
    // 119, 125, 159 and 161.
    auto child = box(10, 10, 20, 20, "child");
    parent->addChild(child);
    auto rotated = box(0, 0, 100, 10, "rotated");
    rotated->setPosition(400, 100);
    rotated->setRotation(90);  // now covers x 390..400, y 100..200
    stage->addChild(parent);
    stage->addChild(rotated);
    struct Case {
        double x, y;
        DisplayObject* target;
    };
    // The point 450,105 lies where the rotated box would be without its rotation, so it must fall
    // through to the stage.
    for (const Case& c :
         {Case{125, 125, child.get()}, Case{159, 159, child.get()}, Case{161, 161, stage.get()},
          Case{119, 119, stage.get()}, Case{395, 150, rotated.get()}, Case{450, 105, stage.get()}}) {
        EXPECT_EQ(stage->hitTarget(c.x, c.y), c.target) << c.x << "," << c.y;
    }
    Point g = child->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(g.x, 120);
    EXPECT_DOUBLE_EQ(g.y, 120);
    // The way back: (140 - 120) / 2 = 10.
    Point l = child->globalToLocal({140, 140});
    EXPECT_DOUBLE_EQ(l.x, 10);
    Rectangle b = child->getBounds(stage.get());
    EXPECT_EQ(b, (Rectangle{120, 120, 40, 40}));
    // The width is that of the content, 10 to 30, times the scale of 2; the empty strip before the
    // child does not count.
    EXPECT_DOUBLE_EQ(parent->width(), 40);
    EXPECT_TRUE(rotated->hitTestPoint(395, 150, true));
    EXPECT_FALSE(rotated->hitTestPoint(405, 150, true));
}

TEST_F(DisplayTreeTest, ShapesHitByTheirOutlineNotTheirBox) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0);
    s->graphics().drawCircle(50, 50, 50);
    s->graphics().endFill();
    stage->addChild(s);
    EXPECT_EQ(stage->hitTarget(50, 50), s.get());
    EXPECT_EQ(stage->hitTarget(3, 3), stage.get());  // inside the bounds, outside the circle
    // With false only the bounding box 0..100 is asked. The point is about 66 from the centre,
    // outside the radius of 50.
    EXPECT_TRUE(s->hitTestPoint(3, 3, false));
}

TEST_F(DisplayTreeTest, ScrollRectClipsHitsAndOffsetsContent) {
    auto view = std::make_shared<Sprite>();
    view->setPosition(100, 100);
    // Opens a 100x100 window on the content from y 50 on, so global y maps to row y - 50. Global
    // 150 is row y 100 and visible; global 250 is 200, past the window's end at 150 although the
    // row is 300 tall.
    view->setScrollRect(Rectangle{0, 50, 100, 100});
    auto row = box(0, 0, 100, 300, "rows");
    view->addChild(row);
    stage->addChild(view);
    EXPECT_EQ(stage->hitTarget(150, 150), row.get());
    EXPECT_EQ(stage->hitTarget(150, 250), stage.get());  // below the clip
    EXPECT_DOUBLE_EQ(row->localToGlobal({0, 50}).y, 100);
    // The bounds follow the window, not the taller row.
    EXPECT_EQ(view->getBounds(stage.get()), (Rectangle{100, 100, 100, 100}));
}

TEST_F(DisplayTreeTest, MouseEnabledAndMouseChildren) {
    auto button = box(0, 0, 100, 100, "button");
    auto label = box(10, 10, 50, 20, "label");
    button->addChild(label);
    auto decoration = std::make_shared<Shape>();
    decoration->graphics().beginFill(0);
    decoration->graphics().drawRect(0, 0, 200, 200);
    auto group = std::make_shared<Sprite>();
    group->addChild(decoration);
    group->setPosition(300, 0);
    stage->addChild(button);
    stage->addChild(group);
    EXPECT_EQ(stage->hitTarget(20, 15), label.get());
    // The label is still under the pointer, but the button now answers for its children.
    button->setMouseChildren(false);
    EXPECT_EQ(stage->hitTarget(20, 15), button.get());
    button->setMouseChildren(true);
    // Unlike the setting above, this takes only the label out, and the hit falls to the button's
    // own area beneath it.
    label->setMouseEnabled(false);
    EXPECT_EQ(stage->hitTarget(20, 15), button.get());
    // A shape passes its hit to the sprite holding it.
    EXPECT_EQ(stage->hitTarget(350, 50), group.get());
    // Disabled overlay passes the pointer through.
    auto overlay = box(0, 0, 640, 960, "overlay");
    overlay->setMouseEnabled(false);
    stage->addChild(overlay);
    EXPECT_EQ(stage->hitTarget(20, 15), button.get());
    // Objects scaled to nothing cover no point, not even their origin.
    auto collapsed = box(0, 0, 100, 100, "collapsed");
    collapsed->setPosition(10, 10);
    collapsed->setScaleX(0);
    stage->addChild(collapsed);
    // Scaled to zero width, the box shrinks to the line x = 10, and this point lies exactly on it.
    EXPECT_EQ(stage->hitTarget(10, 12), button.get());
    // Taken away so that the next check depends on the button's visibility alone.
    stage->removeChild(collapsed.get());
    // Invisible things are not hit.
    button->setVisible(false);
    EXPECT_EQ(stage->hitTarget(20, 15), stage.get());
}

TEST_F(DisplayTreeTest, MaskLimitsHits) {
    auto content = box(0, 0, 200, 200, "content");
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 50, 50);
    stage->addChild(content);
    // The mask lies above the content, yet the content is hit at 10,10: while in use as a mask the
    // shape takes no hit of its own, which would otherwise go to the stage.
    stage->addChild(mask);
    content->setMask(mask);
    EXPECT_EQ(stage->hitTarget(10, 10), content.get());
    EXPECT_EQ(stage->hitTarget(100, 100), stage.get());
}

TEST_F(DisplayTreeTest, BoundedDragFollowsThePointerInsideItsRectangle) {
    auto track = std::make_shared<Sprite>();
    track->setPosition(100, 0);
    auto thumb = box(0, 0, 20, 20, "thumb");
    track->addChild(thumb);
    stage->addChild(track);
    stage->pointerDown(110, 10);  // grab 10 px into the thumb
    thumb->startDrag(false, Rectangle{0, 0, 200, 0});
    EXPECT_TRUE(thumb->dragging());
    // 160 less the track's 100 and the grab offset of 10 gives 50. The rectangle has no height, so
    // y stays 0 however far the pointer strays.
    stage->pointerMove(160, 500);
    EXPECT_DOUBLE_EQ(thumb->x(), 50);
    EXPECT_DOUBLE_EQ(thumb->y(), 0);  // locked to the track's line
    // Works out to 10 - 100 - 10 = -100, held at the left edge 0; the move to 900 gives 790 and is
    // held at 200.
    stage->pointerMove(10, 10);
    EXPECT_DOUBLE_EQ(thumb->x(), 0);
    stage->pointerMove(900, 10);
    EXPECT_DOUBLE_EQ(thumb->x(), 200);
    thumb->stopDrag();
    stage->pointerMove(150, 10);
    EXPECT_DOUBLE_EQ(thumb->x(), 200);
    // lockCenter puts the registration point under the pointer; leaving the stage ends the drag.
    thumb->startDrag(true);
    // This drag has no rectangle, so y follows too. Without a grab offset x is 130 - 100 = 30.
    stage->pointerMove(130, 40);
    EXPECT_DOUBLE_EQ(thumb->x(), 30);
    EXPECT_DOUBLE_EQ(thumb->y(), 40);
    // Removes the parent, not the thumb itself: the drag must also end when an ancestor leaves.
    stage->removeChild(track.get());
    EXPECT_EQ(stage->dragTarget(), nullptr);
}

TEST_F(DisplayTreeTest, WidthSetsScaleAndDirtyTracking) {
    auto s = box(0, 0, 50, 10);
    stage->addChild(s);
    // The drawing is 50 wide, so a width of 100 is reached with a scale of 2.
    s->setWidth(100);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    stage->clearDirty();
    // Setting the value it already has is no change and must not ask for a redraw.
    s->setX(s->x());
    EXPECT_FALSE(stage->dirty());
    s->graphics().lineTo(5, 5);
    EXPECT_TRUE(stage->dirty());
    stage->clearDirty();
    auto off = box(0, 0, 1, 1);
    off->setX(4);  // off stage: no redraw needed
    EXPECT_FALSE(stage->dirty());
}

TEST_F(DisplayTreeTest, EnterFrameTicksOnStageObjectsAtTheFrameRate) {
    auto on = box(0, 0, 1, 1), off = box(0, 0, 1, 1);
    stage->addChild(on);
    int onTicks = 0, offTicks = 0;
    auto s1 = on->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++onTicks; });
    auto s2 = off->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++offTicks; });
    // One second at 30 frames a second gives 30 ticks; the object that is not on the stage gets
    // none.
    ml.advance(1000);
    EXPECT_EQ(onTicks, 30);
    EXPECT_EQ(offTicks, 0);
    stage->setTicking(false);
    ml.advance(1000);
    EXPECT_EQ(onTicks, 30);
}

}  // namespace
