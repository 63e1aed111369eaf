/*
 * Runs DisplayTween on real display objects, with time moved by hand through ManualLoop. A tween
 * is started on a TweenManager tied to that loop, ml.advance plays it, and the object's properties
 * are then read back. The second test checks that a tween does not keep its target alive.
 */
#include "platform/tween/DisplayTween.h"

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "tests_support/ManualLoop.h"

namespace {

// Linear easing makes the expected values plain proportions of the elapsed time.
qor::TweenOptions linear(int64_t ms) {
    qor::TweenOptions o;
    o.durationMs = ms;
    o.ease = qor::Ease::Linear;
    return o;
}

// The drawn 10 by 20 rectangle gives the sprite a size, without which width and height could not
// be scaled.
std::shared_ptr<qor::Sprite> box() {
    auto s = std::make_shared<qor::Sprite>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 10, 20);
    return s;
}

}  // namespace

TEST(DisplayTween, EveryPropertyNameReachesItsDisplayObjectProperty) {
    ManualLoop ml;
    qor::TweenManager tweens(ml.loop, 10);
    auto clip = std::make_shared<qor::MovieClip>();  // a subclass, tweened through the base's names
    clip->graphics().beginFill(0);
    clip->graphics().drawRect(0, 0, 10, 20);
    qor::DisplayTween::to(clip, {{"x", 100}, {"y", -50}, {"alpha", 0}, {"rotation", 90}}, linear(100), tweens);
    // Half of the 100 ms: x is 50, y is -25, alpha has gone from 1 to 0.5 and rotation is 45.
    ml.advance(50);
    EXPECT_NEAR(clip->x(), 50, 1e-6);
    EXPECT_NEAR(clip->y(), -25, 1e-6);
    EXPECT_NEAR(clip->alpha(), 0.5, 1e-6);
    EXPECT_NEAR(clip->rotation(), 45, 1e-6);
    // Now at 110 ms, past the end; x must stop at exactly 100 and not overshoot.
    ml.advance(60);
    EXPECT_EQ(clip->x(), 100);

    auto s = box();
    qor::DisplayTween::to(s, {{"scaleX", 3}, {"scaleY", 2}}, linear(10), tweens);
    ml.advance(20);
    EXPECT_EQ(s->scaleX(), 3);
    EXPECT_EQ(s->scaleY(), 2);
    // Starts from the scaled size, 10 * 3 = 30 wide and 20 * 2 = 40 high.
    qor::DisplayTween::to(s, {{"width", 40}, {"height", 10}}, linear(10), tweens);
    ml.advance(20);
    EXPECT_NEAR(s->width(), 40, 1e-6);
    EXPECT_NEAR(s->height(), 10, 1e-6);
    // from: jumps to the given values now and returns to where it was.
    qor::DisplayTween::from(s, {{"x", 30}}, linear(10), tweens);
    EXPECT_EQ(s->x(), 30);
    ml.advance(20);
    EXPECT_EQ(s->x(), 0);
}

TEST(DisplayTween, AnObjectThatDiesStopsItsTweenWithoutBeingTouched) {
    ManualLoop ml;
    qor::TweenManager tweens(ml.loop, 10);
    bool completed = false;
    auto options = linear(100);
    options.onComplete = [&] { completed = true; };
    std::shared_ptr<qor::Tween> tween;
    {
        auto s = box();
        tween = qor::DisplayTween::to(s, {{"x", 100}}, options, tweens);
        // Lets the tween run for 20 ms before the block drops the last reference to the sprite.
        ml.advance(20);
    }
    ml.advance(200);
    // The end time has long passed, yet a tween whose target died stops without reporting
    // completion.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->active());
}
