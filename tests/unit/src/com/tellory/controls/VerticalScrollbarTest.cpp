// The code-drawn scroll bars: buttons, wheel and thumb drag move the content within its range;
// the dynamic bar sizes its thumb by the visible share and hides while the content fits.
#include <gtest/gtest.h>

#include <memory>

#include "com/tellory/controls/QORDyamicScrollBar.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"

namespace {

// The size comes only from the drawn rectangle, so clearing the graphics and drawing again gives
// the sprite a new height.
std::shared_ptr<qor::Sprite> block(double w, double h) {
    auto s = std::make_shared<qor::Sprite>();
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

class VerticalScrollbarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        content->setY(50);
        stage->addChild(content);
        bar->setX(600);
        stage->addChild(bar);
        // The content already stands at y 50 when it becomes the target, and that is the top of
        // its range. With 600 units of content and 200 visible, y may run from 50 down to 50 - 400
        // = -350.
        bar->setTarget(content, 200);
    }
    void click(const qor::DisplayObject& obj) {
        auto p = obj.localToGlobal({5, 5});
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }

    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
    std::shared_ptr<qor::Sprite> content = block(300, 600);  // 400 more than the visible 200
    std::shared_ptr<VerticalScrollbar> bar = std::make_shared<VerticalScrollbar>(300, 12);
};

TEST_F(VerticalScrollbarTest, ButtonsAndWheelStepTheContentWithinItsRange) {
    click(*bar->downButton());
    EXPECT_DOUBLE_EQ(content->y(), 50 - 20);
    click(*bar->upButton());
    // The first click up undoes the step of 20; this second one has nothing left to undo and must
    // stop at 50.
    click(*bar->upButton());
    EXPECT_DOUBLE_EQ(content->y(), 50) << "never above its top";
    auto p = content->localToGlobal({10, 10});
    stage->wheel(p.x, p.y, -100);
    EXPECT_DOUBLE_EQ(content->y(), 50 - 400) << "never past its end";
    EXPECT_DOUBLE_EQ(bar->scrollPosition(), 1);
    // At the end the lower edge of the thumb touches the bottom button, which takes the last 12 of
    // the 300 units.
    EXPECT_DOUBLE_EQ(bar->thumb()->y(), 300 - 12 - bar->thumb()->height());
}

TEST_F(VerticalScrollbarTest, DraggingTheThumbMovesTheContentInProportion) {
    // The thumb can travel the bar's length less two 12-unit buttons and its own height. Half of
    // that travel must move the content half of its 400 hidden units, which is 200.
    const double travel = 300 - 24 - bar->thumb()->height();
    auto p = bar->thumb()->localToGlobal({5, 5});
    stage->pointerDown(p.x, p.y);
    stage->pointerMove(p.x, p.y + travel / 2);
    stage->tickFrame();
    EXPECT_NEAR(content->y(), 50 - 200, 1e-9);
    stage->pointerMove(p.x, p.y + 5000);
    stage->pointerUp(p.x, p.y + 5000);
    // No frame is ticked between the release and this check, so the last move has to be applied by
    // then.
    EXPECT_NEAR(content->y(), 50 - 400, 1e-9);
    stage->pointerMove(p.x, p.y);
    stage->tickFrame();
    EXPECT_NEAR(content->y(), 50 - 400, 1e-9) << "the release ends the drag";
}

TEST(QORDyamicScrollBarTest, ThumbFollowsTheVisibleShareAndTheBarHidesWhenTheContentFits) {
    auto content = block(300, 200);
    // 224 less two 12-unit buttons leaves 200. With 100 of 200 content units visible, the thumb
    // takes half the track, 100.
    auto bar = std::make_shared<QORDyamicScrollBar>(224, 12);  // a 200-unit track
    bar->setTarget(content, 100);
    EXPECT_TRUE(bar->visible());
    EXPECT_DOUBLE_EQ(bar->thumb()->height(), 100) << "half the content is visible";
    content->removeChildren();
    content->graphics().clear();
    content->graphics().beginFill(0);
    content->graphics().drawRect(0, 0, 300, 80);
    // The content is now 80 high against 100 visible. It was redrawn behind the bar's back, so
    // update() has to measure it again.
    bar->update();
    EXPECT_FALSE(bar->visible());
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

}  // namespace
