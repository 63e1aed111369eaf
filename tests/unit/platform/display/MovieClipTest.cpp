/*
 * Checks how a clip swaps its children, resolves labels, runs frame scripts and advances, both
 * alone and on a Stage. Frames are reached by jumps, which take effect at once, or by stage ticks,
 * which move the clip only while it is on stage and playing. The fixture's frame scripts append
 * their frame number to a shared list, so a test can tell entering a frame from staying on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

struct MovieClipTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);
    std::shared_ptr<Shape> a = std::make_shared<Shape>(), b = std::make_shared<Shape>(),
                           c = std::make_shared<Shape>();
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    std::vector<int> entered;

    // Frames count from 1. Only 1 and 3 carry labels, which leaves frame 4 to show that a label
    // carries on to later frames.
    void SetUp() override {
        clip->addFrame({a}, "idle");
        clip->addFrame({a, b});
        clip->addFrame({c}, "win");
        clip->addFrame({c});
        for (int f = 1; f <= 4; ++f) clip->addFrameScript(f, [this, f] { entered.push_back(f); });
    }
    // One stage frame is 1000/30 ms.
    void frames(int n) {
        // Ticks the stage directly without moving the clock of ml, so the number of ticks is
        // exact.
        for (int i = 0; i < n; ++i) stage->tickFrame();
    }
};

TEST_F(MovieClipTest, FramesShowTheirChildrenAndKeepState) {
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->numChildren(), 1);
    a->setX(42);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->numChildren(), 2);
    EXPECT_EQ(clip->getChildAt(0), a);
    EXPECT_EQ(clip->getChildAt(1), b);
    EXPECT_DOUBLE_EQ(a->x(), 42);  // same object, same state
    clip->gotoAndStop("win");
    EXPECT_EQ(clip->numChildren(), 1);
    EXPECT_EQ(clip->getChildAt(0), c);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(MovieClipTest, LabelsResolveAndUnknownLabelsStay) {
    clip->gotoAndStop("win");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentLabel(), "win");
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "win");  // nearest label before
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // An unknown label leaves the clip where it is, while a number out of range is clamped: 99
    // gives frame 4 and -3 gives frame 1.
    clip->gotoAndStop("nowhere");
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop(-3);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, ScriptsRunOnEntryOnly) {
    clip->gotoAndStop(3);
    clip->gotoAndStop(3);  // already there: no second run
    clip->gotoAndStop(2);
    EXPECT_EQ(entered, (std::vector<int>{3, 2}));
}

TEST_F(MovieClipTest, PlayingAdvancesOnFrameTicksAndLoops) {
    stage->addChild(clip);
    ml.advance(34);  // first tick: frame 1 shows, its script runs
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(entered, (std::vector<int>{1}));
    // 1000 / 30 is 33 in integers, so this adds 136 ms and the clock reads 170. That is past the
    // fifth frame time at 166.7 and short of the sixth at 200.
    ml.advance(1000 / 30 * 4 + 4);  // four more ticks: 2, 3, 4, back to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(entered, (std::vector<int>{1, 2, 3, 4, 1}));
    clip->stop();
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay("win");
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(MovieClipTest, ScriptMayStopOrJumpTheClip) {
    clip->addFrameScript(3, [this] {
        entered.push_back(30);
        clip->stop();
    });
    // A second script for a frame replaces the one from SetUp, which is why neither 2 nor 3 is
    // logged.
    clip->addFrameScript(2, [this] { clip->gotoAndPlay("win"); });
    stage->addChild(clip);
    // The first tick logs 1. The second enters frame 2, whose script jumps to 3, where 30 is
    // logged and the clip stops. The last two change nothing.
    frames(4);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(entered, (std::vector<int>{1, 30}));
}

TEST_F(MovieClipTest, OffStageClipDoesNotAdvance) {
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    stage->addChild(clip);
    // The first of these ticks only shows frame 1 and the second moves on to 2. The ticks before
    // joining and after leaving do not count.
    frames(2);
    stage->removeChild(clip.get());
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, PlacementsApplyOnEntry) {
    auto m = std::make_shared<MovieClip>();
    auto s = std::make_shared<Shape>();
    FramePlacement p1, p2;
    p2.x = 10;
    p2.alpha = 0.5;
    m->addFrame(std::vector<FrameChild>{{s, p1}});
    m->addFrame(std::vector<FrameChild>{{s, p2}});
    m->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(s->x(), 10);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    m->gotoAndStop(1);
    // Going back applies the first placement's default x over the 10, whereas frames added without
    // placements leave a child's position alone.
    EXPECT_DOUBLE_EQ(s->x(), 0);
}

}  // namespace
