// The arena's message log on a stage and the manual clock: lines stacked in their colours, the
// column shown at its end, the thumb dragged along its track with the column gliding after it,
// the wheel only after a click on the screen (and off after a click elsewhere), and nothing once
// released.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"
#include "tests_support/ManualLoop.h"
#include "view/combatArena/ArenaFightLog.h"

namespace {

class ArenaFightLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        screen->graphics().beginFill(0x101010);
        screen->graphics().drawRect(0, 0, 640, 960);
        area->graphics().beginFill(0x000000);
        area->graphics().drawRect(0, 0, 560, 100);
        area->setPosition(20, 500);
        area->addChild(column);
        thumb->graphics().beginFill(0xFFFFFF);
        thumb->graphics().drawRect(0, 0, 13, 16);
        track->setPosition(600, 500);
        track->addChild(thumb);
        screen->addChild(area);
        screen->addChild(track);
        // The log is made before the screen joins the stage, so its constructor cannot count on
        // finding a stage through these sprites.
        log = std::make_unique<ArenaFightLog>(area, column, thumb, screen);
        stage->addChild(screen);
    }
    void TearDown() override {
        // The log goes first, while its sprites still exist. The clock then runs five seconds,
        // well beyond the 1100 ms the tests allow for a glide, so leftover glides end before the
        // stage is released.
        log.reset();
        stage->removeChildren();
        clock.advance(5000);
        stage.reset();
    }
    // The thumb's place on the stage.
    qor::Point thumbOnStage() const { return thumb->localToGlobal({6, 8}); }
    void lines(int n) {
        for (int i = 0; i < n; ++i) log->addLine("line " + std::to_string(i) + " of the fight", 0xFFFFFF);
    }

    // Members are destroyed in reverse order, so being declared first keeps the clock alive until
    // the stage, the sprites and the log are gone.
    ManualMainLoop clock;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<qor::Sprite> screen = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> area = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> column = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> track = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> thumb = std::make_shared<qor::Sprite>();
    std::unique_ptr<ArenaFightLog> log;
};

TEST_F(ArenaFightLogTest, LinesStackInTheirColoursAndTheColumnShowsItsEnd) {
    // The height comes from the 100 units drawn in area, and the scroll rectangle clips the column
    // to the same height.
    EXPECT_EQ(log->containerHeight(), 100);
    ASSERT_TRUE(area->scrollRect());
    EXPECT_EQ(area->scrollRect()->height, 100);
    EXPECT_EQ(thumb->x(), 2.5);
    // An empty log leaves the thumb at the top of its travel, which runs from 4 to 241.
    EXPECT_EQ(thumb->y(), 4);

    log->addLine("a blow", 0x66FF00);
    ASSERT_EQ(log->lines().size(), 1u);
    const auto first = log->lines()[0];
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(first->textColor(), 0x66FF00u);
    EXPECT_TRUE(first->selectable());
    EXPECT_TRUE(first->wordWrap());
    EXPECT_EQ(first->width(), 560);
    EXPECT_EQ(*first->defaultTextFormat().size, 11);
    // One short line sits at the foot of the visible area.
    EXPECT_DOUBLE_EQ(column->y(), 100 - first->height());
    // Adding a line sends the thumb to the foot of its travel, to match the column showing its
    // end.
    EXPECT_EQ(thumb->y(), 241);

    // The run of 400 letters has no space to break at, so wrapping must also cope with a single
    // word wider than the column.
    log->addLine(std::string(400, 'w') + " a line long enough to wrap onto more lines than one", 0xFF0000);
    const auto second = log->lines()[1];
    EXPECT_DOUBLE_EQ(second->y(), first->height());
    EXPECT_GT(second->height(), first->height());
    lines(10);
    EXPECT_GT(log->columnHeight(), 100);
    // Once the column is taller than the area its place is negative: a height of 250 would give
    // 100 - 250 = -150.
    EXPECT_DOUBLE_EQ(column->y(), 100 - log->columnHeight()) << "the newest line is in view";
    EXPECT_EQ(column->numChildren(), 12);
}

TEST_F(ArenaFightLogTest, DraggingTheThumbGlidesTheColumnAndAReleaseAnywhereEndsIt) {
    lines(20);
    const double bottom = column->y();
    const qor::Point start = thumbOnStage();
    stage->pointerDown(start.x, start.y);
    EXPECT_TRUE(log->isDragging());
    stage->pointerMove(start.x + 40, start.y - 500);  // far above the track: held at its top
    clock.advance(40);
    EXPECT_EQ(thumb->y(), 4);
    // The pointer also moved 40 units sideways, but the thumb slides along its track alone.
    EXPECT_EQ(thumb->x(), 2.5);
    clock.advance(300);
    EXPECT_GT(column->y(), bottom) << "the column glides after the thumb while it is dragged";
    // After 340 ms the glide is still on its way, so the column lies between its old place and 0.
    EXPECT_LT(column->y(), 0);

    stage->pointerUp(5, 5);  // a release over bare stage
    EXPECT_FALSE(log->isDragging());
    clock.advance(1100);
    EXPECT_DOUBLE_EQ(column->y(), 0) << "the last glide ends with the first line at the top";
    // If the drag were still live, returning to the starting point would bring the thumb back down
    // from 4.
    stage->pointerMove(start.x, start.y);
    clock.advance(100);
    EXPECT_EQ(thumb->y(), 4) << "the thumb no longer follows the pointer";
}

TEST_F(ArenaFightLogTest, WheelWorksOnlyAfterAClickOnTheScreen) {
    lines(20);
    stage->wheel(300, 300, 1);
    EXPECT_EQ(thumb->y(), 241) << "no click on the screen yet";

    int stageClicks = 0;
    auto sub = stage->addEventListener(qor::MouseEvent::CLICK, [&](qor::Event&) { ++stageClicks; });
    stage->pointerDown(300, 300);
    stage->pointerUp(300, 300);
    EXPECT_TRUE(log->hasWheel());
    // The log stops the event on its way up, so a listener on the stage does not hear clicks made
    // on the screen.
    EXPECT_EQ(stageClicks, 0) << "the click on the screen goes no further";
    stage->wheel(300, 300, 2);
    // A positive wheel step moves the thumb up by 3 units: 241 - 2 x 3 = 235.
    EXPECT_EQ(thumb->y(), 235);
    clock.advance(1100);
    // columnPlace is the target worked out from the thumb. The column glides there over time,
    // hence the wait and the small tolerance.
    EXPECT_NEAR(column->y(), log->columnPlace(), 0.01);
    stage->wheel(300, 300, -100);
    EXPECT_EQ(thumb->y(), 241) << "held at the foot of the track";
    stage->wheel(300, 300, 1000);
    EXPECT_EQ(thumb->y(), 4) << "held at the top of the track";

    // With the area gone and the screen's drawing cleared, nothing is left to hit at (300, 300),
    // so the click lands on the stage itself and switches the wheel off.
    screen->removeChild(area);  // bare stage under the pointer now
    screen->graphics().clear();
    stage->pointerDown(300, 300);
    stage->pointerUp(300, 300);
    EXPECT_FALSE(log->hasWheel());
    stage->wheel(300, 300, -5);
    // A working wheel would have moved the thumb down to 4 + 5 x 3 = 19.
    EXPECT_EQ(thumb->y(), 4);
}

TEST_F(ArenaFightLogTest, ShortColumnMovesFromItsFootToTheTopOfTheArea) {
    log->addLine("only line", 0xFFFFFF);
    const double h = log->lines()[0]->height();
    EXPECT_DOUBLE_EQ(column->y(), 100 - h);
    thumb->setY(4);
    EXPECT_DOUBLE_EQ(log->columnPlace(), 0);
    thumb->setY(241);
    EXPECT_DOUBLE_EQ(log->columnPlace(), 100 - h);
}

TEST_F(ArenaFightLogTest, ReleasedLogHearsNothingAndKeepsItsLines) {
    lines(20);
    log->release();
    const qor::Point start = thumbOnStage();
    // The press would start a drag and the release would complete a click that enables the wheel,
    // so one press and release tests both. A live wheel would then take the thumb to 241 - 3 x 3 =
    // 232.
    stage->pointerDown(start.x, start.y);
    EXPECT_FALSE(log->isDragging());
    stage->pointerUp(start.x, start.y);
    EXPECT_FALSE(log->hasWheel());
    stage->wheel(300, 300, 3);
    EXPECT_EQ(thumb->y(), 241);
    EXPECT_EQ(log->lines().size(), 20u);
    log.reset();  // a pointer release after the log is gone reaches nothing
    stage->pointerDown(start.x, start.y);
    stage->pointerUp(start.x, start.y);
}

}  // namespace
