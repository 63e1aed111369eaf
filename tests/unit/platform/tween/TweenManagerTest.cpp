/*
 * Runs the tween engine against a hand-moved clock, so values can be checked to the millisecond
 * without waiting. A test starts a tween on a shared Box, moves time with at(), then reads the
 * Box, the callback counts and the manager's ticker. The manager ticks every 10 ms on the loop, so
 * the sampled times are multiples of 10. Ownership is the rule to watch: tracks hold raw pointers,
 * and the owner handed to start() separately decides whether they may still be used. When nothing
 * runs, the manager must leave no timer on the loop.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests_support/ManualLoop.h"

namespace {

using qor::Ease;
using qor::Tween;
using qor::TweenManager;
using qor::TweenOptions;
using qor::TweenTrack;

// The defaults matter: many expected values are worked out from x starting at 0 and alpha at 1.
struct Box {
    double x = 0.0;
    double alpha = 1.0;
};

// The closures capture the raw pointer, so a track neither keeps the Box alive nor notices its
// death. The caller must pass the owning shared_ptr to start() as well.
TweenTrack xTo(Box* box, double to) {
    return TweenTrack::toValue([box] { return box->x; }, [box](double v) { box->x = v; }, to, "x");
}

// With a linear ease the value is from + (to - from) * elapsed / duration, which lets the tests
// state results by hand.
TweenOptions linear(int64_t durationMs) {
    TweenOptions o;
    o.durationMs = durationMs;
    o.ease = Ease::Linear;
    return o;
}

class TweenManagerTest : public ::testing::Test {
protected:
    ManualLoop ml;
    // Declared after the loop, so it is destroyed before it and can still cancel its timer there.
    TweenManager tweens{ml.loop, 10};
    std::shared_ptr<Box> box = std::make_shared<Box>();

    // Moves time to the given point since the start of the test.
    void at(int64_t ms) { ml.advance(ms - ml.loop.nowMs()); }
};

TEST_F(TweenManagerTest, MovesAlongTheCurveAndLandsExactlyOnTheEnd) {
    box->x = 0.1;
    tweens.start(box, {xTo(box.get(), 0.3)}, linear(1000));
    // Starting a plain "to" tween writes nothing; the first change comes with a tick.
    EXPECT_EQ(box->x, 0.1);
    at(250);
    // A quarter of the way: 0.1 + 0.2 * 0.25 = 0.15, with a tolerance for rounding.
    EXPECT_NEAR(box->x, 0.15, 1e-12);
    at(500);
    EXPECT_NEAR(box->x, 0.2, 1e-12);
    at(1000);
    EXPECT_EQ(box->x, 0.3);  // exact, not 0.1 + 0.2 * 1
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_FALSE(tweens.ticking());
    // Checked on the loop as well as on the manager, because a forgotten timer would keep waking
    // an idle program.
    EXPECT_EQ(ml.loop.pendingTimers(), 0u);
}

TEST_F(TweenManagerTest, EasingsAtChosenTimes) {
    struct Case {
        Ease ease;
        double atHalf;  // share of the way at half time
    };
    // QuadOut gives 1 - 0.5^2 = 0.75, CubicIn 0.5^3 = 0.125 and ExpoOut 1 - 2^-5 = 0.96875.
    // BackOut passes 1 and ElasticIn drops below 0, so an implementation that clamps the eased
    // share to 0..1 fails here.
    const Case cases[] = {{Ease::Linear, 0.5},       {Ease::QuadOut, 0.75},      {Ease::CubicIn, 0.125},
                          {Ease::BackOut, 1.0876975}, {Ease::ExpoOut, 0.96875},  {Ease::BounceOut, 0.765625},
                          {Ease::ElasticIn, -0.015625}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(qor::Easing::name(c.ease)));
        auto b = std::make_shared<Box>();
        auto o = linear(400);
        o.ease = c.ease;
        tweens.start(b, {xTo(b.get(), 100.0)}, o);
        // The clock runs on from case to case, so sample times are counted from this start.
        const int64_t t0 = ml.loop.nowMs();
        at(t0 + 10);
        // The first tick is compared with the curve itself at 10/400 = 0.025 of the way, which
        // ties the manager's timing to Easing::apply.
        EXPECT_NEAR(b->x, 100.0 * qor::Easing::apply(c.ease, 10.0 / 400.0), 1e-9);
        at(t0 + 200);
        EXPECT_NEAR(b->x, 100.0 * c.atHalf, 1e-4);
        at(t0 + 400);
        EXPECT_EQ(b->x, 100.0);
    }
}

// The start value is read when the delay ends, not when the tween is created; otherwise a change
// made while waiting would be undone by a jump.
TEST_F(TweenManagerTest, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
    int starts = 0;
    auto o = linear(100);
    o.delayMs = 200;
    o.onStart = [&] { ++starts; };
    tweens.start(box, {xTo(box.get(), 10.0)}, o);
    at(150);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(box->x, 0.0);
    box->x = 5.0;  // changed during the delay: the tween starts from here
    at(200);
    EXPECT_EQ(starts, 1);
    at(250);
    // Half of the 100 ms after the delay: 5 + (10 - 5) * 0.5 = 7.5. Had the start been read at
    // creation, this would be 5.
    EXPECT_DOUBLE_EQ(box->x, 7.5);
    at(300);
    EXPECT_EQ(box->x, 10.0);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenManagerTest, RepeatAndYoyo) {
    struct Case {
        // Counts the passes after the first one, so 2 means three passes and 300 ms in all.
        int repeat;
        bool yoyo;
        std::vector<std::pair<int64_t, double>> samples;  // (time, x)
    };
    // With yoyo the second pass runs backwards: at 120 it is 20 ms in, so x is 10 - 2 = 8, where a
    // plain repeat has restarted and stands at 2. The third pass runs forwards again and ends at
    // 10.
    const Case cases[] = {
        {2, false, {{50, 5.0}, {120, 2.0}, {250, 5.0}, {300, 10.0}}},
        {2, true, {{50, 5.0}, {120, 8.0}, {150, 5.0}, {250, 5.0}, {300, 10.0}}},
        {1, true, {{50, 5.0}, {180, 2.0}, {200, 0.0}}},  // an even number of passes ends at the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "repeat " << c.repeat << " yoyo " << c.yoyo);
        auto b = std::make_shared<Box>();
        int completes = 0;
        auto o = linear(100);
        o.repeat = c.repeat;
        o.yoyo = c.yoyo;
        o.onComplete = [&] { ++completes; };
        tweens.start(b, {xTo(b.get(), 10.0)}, o);
        const int64_t t0 = ml.loop.nowMs();
        for (auto [t, x] : c.samples) {
            at(t0 + t);
            EXPECT_NEAR(b->x, x, 1e-9) << "at " << t;
        }
        EXPECT_EQ(completes, 1);
        at(t0 + 1000);
        // Long after the end the count must still be 1: completion belongs to the whole run, not
        // to a single pass.
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenManagerTest, EndlessRepeatRunsUntilKilled) {
    auto o = linear(100);
    // A negative repeat count never runs out, so kill() is what ends this tween.
    o.repeat = -1;
    auto tween = tweens.start(box, {xTo(box.get(), 10.0)}, o);
    // 10050 ms is 100 whole passes and half of the next, so x is 5. Any drift gathered over the
    // passes would show here.
    at(10050);
    EXPECT_NEAR(box->x, 5.0, 1e-9);
    EXPECT_TRUE(tween->active());
    tween->kill();
    at(10100);
    // A plain kill leaves the value where the last tick put it, neither rewinding nor jumping to
    // the end.
    EXPECT_NEAR(box->x, 5.0, 1e-9);
    EXPECT_FALSE(tweens.ticking());
}

TEST_F(TweenManagerTest, CallbacksRunOnceEachInOrder) {
    std::vector<std::string> calls;
    auto o = linear(50);
    o.onStart = [&] { calls.push_back("start"); };
    o.onUpdate = [&] { calls.push_back("update"); };
    o.onComplete = [&] { calls.push_back("complete"); };
    tweens.start(box, {xTo(box.get(), 1.0)}, o);
    // One long advance still fires each due tick in turn, which is why five updates are counted
    // and not one.
    at(500);
    // Stops the test here if calls are missing, because front() and back() on an empty vector are
    // undefined.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "start");
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "update"), 5);  // ticks at 10..50
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 1);
}

// The manager must find the owner dead before it touches a getter, a setter or a callback; the
// tween then vanishes without reporting completion.
TEST_F(TweenManagerTest, OwnerDyingMidTweenStopsItSilently) {
    int callbacks = 0;
    auto o = linear(100);
    o.onUpdate = [&] { ++callbacks; };
    o.onComplete = [&] { ++callbacks; };
    // The track holds a raw pointer on purpose: only the owner check keeps it from being used.
    tweens.start(box, {xTo(box.get(), 10.0)}, o);
    at(30);
    const int before = callbacks;
    // Drops the last strong reference, so the pointer inside the track dangles from here on.
    box.reset();
    at(200);
    EXPECT_EQ(callbacks, before);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_FALSE(tweens.ticking());
    // A completing kill of a dead owner's tween calls nothing either.
    auto other = std::make_shared<Box>();
    tweens.start(other, {xTo(other.get(), 1.0)}, o);
    std::weak_ptr<Box> token = other;
    other.reset();
    // The expired weak pointer still identifies the owner, so the tween is found and counted. The
    // completing kill would otherwise write the end value through a dangling pointer.
    EXPECT_EQ(tweens.killTweensOf(token, true), 1u);
    EXPECT_EQ(callbacks, before);
}

TEST_F(TweenManagerTest, StartingForADeadOwnerDoesNothing) {
    std::weak_ptr<Box> token;
    Box* raw = nullptr;
    {
        auto gone = std::make_shared<Box>();
        token = gone;
        raw = gone.get();
    }
    // A "from" track reads and writes its target at creation, so start() has to test the owner
    // before it prepares the tracks. The caller still gets a tween object, already in the Killed
    // state, and needs no null check.
    auto tween = tweens.start(token, {TweenTrack::fromValue([raw] { return raw->x; }, [raw](double v) { raw->x = v; }, 1.0)},
                              linear(100));
    EXPECT_EQ(tween->state(), Tween::State::Killed);
    EXPECT_FALSE(tweens.ticking());
}

// A callback may kill the very tween that is calling it. The manager must keep the tween alive
// until that call has returned, and must neither go on updating it nor complete it twice.
TEST_F(TweenManagerTest, KilledFromInsideItsOwnCallbacks) {
    struct Case {
        const char* name;
        bool inStart;
        bool complete;
        // The second update comes at 20 ms, so a plain kill leaves 10 * 0.2 = 2. A completing kill
        // lands on 10, and a kill in onStart leaves the untouched 0.
        double xAfter;
        int completes;
    };
    const Case cases[] = {
        {"kill in onUpdate", false, false, 2.0, 0},
        {"completing kill in onUpdate", false, true, 10.0, 1},
        {"kill in onStart", true, false, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = std::make_shared<Box>();
        int updates = 0, completes = 0;
        // Weak, so the test itself does not prolong the tween's life. It is filled after start()
        // returns, which works because a tween with a duration calls onStart from a tick and not
        // from inside start().
        std::weak_ptr<Tween> self;
        auto o = linear(100);
        if (c.inStart) {
            o.onStart = [&] { self.lock()->kill(c.complete); };
        }
        o.onUpdate = [&] {
            if (++updates == 2 && !c.inStart) self.lock()->kill(c.complete);
        };
        o.onComplete = [&] { ++completes; };
        auto tween = tweens.start(b, {xTo(b.get(), 10.0)}, o);
        self = tween;
        tween.reset();  // the manager holds the only reference while it runs
        const int64_t t0 = ml.loop.nowMs();
        at(t0 + 300);
        EXPECT_DOUBLE_EQ(b->x, c.xAfter);
        EXPECT_EQ(completes, c.completes);
        // The completing kill happens in the second update and must not bring a third.
        EXPECT_LE(updates, 2);
        EXPECT_EQ(tweens.activeCount(), 0u);
        EXPECT_FALSE(tweens.ticking());
    }
}

// Callbacks run in the middle of a tick, so the manager's collection of tweens must survive both
// removals and additions made from within one.
TEST_F(TweenManagerTest, OnCompleteMayStartTheNextTweenAndKillOthers) {
    auto other = std::make_shared<Box>();
    tweens.start(other, {xTo(other.get(), 100.0)}, linear(1000));
    auto o = linear(100);
    o.onComplete = [&] {
        tweens.killTweensOf(other);
        tweens.start(box, {xTo(box.get(), 0.0)}, linear(100));
    };
    tweens.start(box, {xTo(box.get(), 10.0)}, o);
    at(100);
    EXPECT_EQ(box->x, 10.0);
    // At the tick at 100 this tween has moved to 100 * 100 / 1000 = 10 before the callback kills
    // it; one tick earlier it stood at 9.
    EXPECT_DOUBLE_EQ(other->x, 10.0);
    at(150);
    // The follow-up tween starts at 100 from x = 10, so 50 ms later it is half way down to 0.
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    EXPECT_DOUBLE_EQ(other->x, 10.0);
    at(200);
    EXPECT_EQ(box->x, 0.0);
    EXPECT_FALSE(tweens.ticking());
}

TEST_F(TweenManagerTest, KillTweensOfStopsOnlyThatOwner) {
    auto other = std::make_shared<Box>();
    int completes = 0;
    auto o = linear(100);
    o.onComplete = [&] { ++completes; };
    tweens.start(box, {xTo(box.get(), 10.0)}, o);
    // A second tween on the same owner but another property; it is why the kill below returns 2.
    tweens.start(box, {TweenTrack::toValue([b = box.get()] { return b->alpha; }, [b = box.get()](double v) { b->alpha = v; }, 0.0)}, o);
    tweens.start(other, {xTo(other.get(), 10.0)}, linear(100));
    at(50);
    EXPECT_TRUE(tweens.isTweening(box));
    EXPECT_EQ(tweens.killTweensOf(box), 2u);
    EXPECT_FALSE(tweens.isTweening(box));
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    at(100);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    EXPECT_EQ(other->x, 10.0);
    EXPECT_EQ(completes, 0);
    // The killed tweens are gone, so killing again finds nothing and is harmless.
    EXPECT_EQ(tweens.killTweensOf(box), 0u);
}

// A completing kill in the delay still reads the start value and calls onStart before onComplete
// counts, so code that pairs the two callbacks stays balanced.
TEST_F(TweenManagerTest, CompletingKillJumpsToTheEndOnce) {
    int starts = 0, completes = 0;
    auto o = linear(100);
    o.delayMs = 500;
    o.yoyo = true;
    o.repeat = 1;
    o.onStart = [&] { ++starts; };
    o.onComplete = [&] { ++completes; };
    box->x = 3.0;
    tweens.start(box, {xTo(box.get(), 10.0)}, o);
    at(100);  // still in the delay
    EXPECT_EQ(tweens.killTweensOf(box, true), 1u);
    EXPECT_EQ(box->x, 3.0);  // a yoyo of two passes ends where it started
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    // Without the kill, the delay and two passes would end at 500 + 200 = 700; by 1000 any
    // leftover would have completed a second time.
    at(1000);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenManagerTest, ZeroLengthTweenAppliesAtOnce) {
    int completes = 0;
    TweenOptions o;
    o.onComplete = [&] { ++completes; };
    // No duration is set, so the whole tween runs inside start(): the value and onComplete are
    // done before the caller receives the handle.
    auto tween = tweens.start(box, {xTo(box.get(), 4.0)}, o);
    EXPECT_EQ(box->x, 4.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tween->state(), Tween::State::Finished);
    EXPECT_FALSE(tweens.ticking());
}

// "From" tracks write their start value at creation, so the old value is not seen for a tick. The
// first track remembers the 8 it found and returns to it; the second is given both ends.
TEST_F(TweenManagerTest, FromTracksJumpAtCreationAndReturn) {
    box->x = 8.0;
    tweens.start(box,
                 {TweenTrack::fromValue([b = box.get()] { return b->x; }, [b = box.get()](double v) { b->x = v; }, 0.0),
                  TweenTrack::fromTo([b = box.get()] { return b->alpha; }, [b = box.get()](double v) { b->alpha = v; },
                                     0.0, 0.5)},
                 linear(100));
    EXPECT_EQ(box->x, 0.0);
    EXPECT_EQ(box->alpha, 0.0);
    at(50);
    EXPECT_DOUBLE_EQ(box->x, 4.0);
    EXPECT_DOUBLE_EQ(box->alpha, 0.25);
    at(100);
    EXPECT_EQ(box->x, 8.0);
    EXPECT_EQ(box->alpha, 0.5);
}

TEST_F(TweenManagerTest, OverwriteReplacesTheOwnersRunningTween) {
    int completes = 0;
    auto first = linear(100);
    first.onComplete = [&] { ++completes; };
    tweens.start(box, {xTo(box.get(), 100.0)}, first);
    at(50);
    auto second = linear(100);
    second.overwrite = true;
    // The first tween has reached 50 and is killed without onComplete. The second runs from that
    // 50 down to 0 and ends at 150.
    tweens.start(box, {xTo(box.get(), 0.0)}, second);
    EXPECT_EQ(tweens.activeCount(), 1u);
    at(150);
    EXPECT_EQ(box->x, 0.0);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenManagerTest, PauseHoldsTimeAndIdlesTheTicker) {
    auto tween = tweens.start(box, {xTo(box.get(), 10.0)}, linear(100));
    at(40);
    tween->pause();
    at(60);  // the tick at 50 sees the pause and stops the ticker
    EXPECT_DOUBLE_EQ(box->x, 4.0);
    EXPECT_FALSE(tweens.ticking());
    at(1000);
    EXPECT_DOUBLE_EQ(box->x, 4.0);
    // The ticker had stopped, so resume() must start it again as well as let the tween's time run
    // on.
    tween->resume();
    EXPECT_TRUE(tweens.ticking());
    at(1030);
    EXPECT_DOUBLE_EQ(box->x, 7.0);  // 40 ms before the pause + 30 after
    at(1060);
    EXPECT_EQ(box->x, 10.0);
}

TEST_F(TweenManagerTest, NoTickerWithoutTweens) {
    EXPECT_FALSE(tweens.ticking());
    tweens.start(box, {xTo(box.get(), 1.0)}, linear(20));
    EXPECT_TRUE(tweens.ticking());
    // The last tick finishes the tween and must also stop the ticker, leaving the loop with no
    // pending timer.
    at(20);
    EXPECT_FALSE(tweens.ticking());
    EXPECT_EQ(ml.loop.pendingTimers(), 0u);
}

TEST_F(TweenManagerTest, NamedPropertiesFromTheRegistry) {
    qor::TweenProperties<Box>::define("x", [](const Box& b) { return b.x; }, [](Box& b, double v) { b.x = v; });
    qor::TweenProperties<Box>::define("alpha", [](const Box& b) { return b.alpha; },
                                      [](Box& b, double v) { b.alpha = v; });
    // An unknown name is ignored and does not spoil the rest: x and alpha still move.
    auto tween = tweens.to(box, {{"x", 10.0}, {"alpha", 0.0}, {"noSuchProperty", 3.0}}, linear(100));
    at(50);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    EXPECT_DOUBLE_EQ(box->alpha, 0.5);
    EXPECT_TRUE(tween->ownedBy(box));
    tweens.killTweensOf(box);
    // Alpha stands at 0.5 after the kill at 50, so this jumps to 1 and comes back to 0.5 by 150.
    tweens.from(box, {{"alpha", 1.0}}, linear(100));
    EXPECT_EQ(box->alpha, 1.0);
    at(200);
    EXPECT_DOUBLE_EQ(box->alpha, 0.5);

    // A derived object reaches the properties registered on its base when the base is named.
    struct Crate : Box {};
    auto crate = std::make_shared<Crate>();
    auto moving = tweens.to<Box>(crate, {{"x", 4.0}}, linear(100));
    EXPECT_TRUE(moving->ownedBy(crate));
    // Started at 200, so this is half way: 4 * 0.5 = 2.
    at(250);
    EXPECT_DOUBLE_EQ(crate->x, 2.0);
    crate.reset();  // the track holds the object only weakly
    at(400);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenManagerLifetimeTest, DestroyingTheManagerCancelsItsTicker) {
    ManualLoop ml;
    auto box = std::make_shared<Box>();
    // Declared outside the block so that the handle outlives the manager.
    std::shared_ptr<Tween> held;
    {
        TweenManager tweens(ml.loop, 10);
        held = tweens.start(box, {xTo(box.get(), 1.0)}, linear(100));
    }
    EXPECT_EQ(held->state(), Tween::State::Killed);
    // The handle must not reach for the destroyed manager; after the kill both calls change
    // nothing.
    held->resume();
    held->pause();
    ml.advance(200);
    EXPECT_EQ(box->x, 0.0);
    EXPECT_EQ(ml.loop.pendingTimers(), 0u);
}

}  // namespace
