/*
 * Drives Timer and the loop's delayed calls on a clock advanced by hand, so deadlines are checked
 * to the millisecond without real waiting. Each test builds the ManualLoop first, so that it
 * outlives the timers and handles that use it.
 */
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include "tests_support/ManualLoop.h"

using qor::Event;
using qor::Timer;

TEST(Timer, TicksRepeatCountTimesThenCompletes) {
    ManualLoop loop;
    Timer t(100, 3, &loop.loop);
    int ticks = 0, done = 0;
    auto a = t.subscribe(Timer::TIMER, [&](Event&) { ++ticks; });
    auto b = t.subscribe(Timer::TIMER_COMPLETE, [&](Event&) { ++done; });
    t.start();
    loop.advance(99);
    EXPECT_EQ(ticks, 0);
    loop.advance(1);
    EXPECT_EQ(ticks, 1);
    // A second has room for ten more ticks, but the repeat count of 3 ends the run after two.
    loop.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.running());
}

TEST(Timer, StopKeepsCountResetClearsIt) {
    ManualLoop loop;
    Timer t(10, 0, &loop.loop);
    t.start();
    // A repeat count of 0 sets no end; 25 ms hold the ticks at 10 and 20.
    loop.advance(25);
    EXPECT_EQ(t.currentCount(), 2);
    t.stop();
    loop.advance(100);
    EXPECT_EQ(t.currentCount(), 2);
    t.start();
    loop.advance(10);
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
}

TEST(Timer, ListenerThatDestroysTheTimerOnItsLastTick) {
    ManualLoop loop;
    auto t = std::make_unique<Timer>(10, 1, &loop.loop);
    // With a repeat count of 1 completion would come next, so the tick code must not touch the
    // timer once this listener returns.
    auto s = t->subscribe(Timer::TIMER, [&](Event&) { t.reset(); });
    t->start();
    loop.advance(10);
    EXPECT_EQ(t, nullptr);
}

TEST(EventLoop, CallLaterHandleCancelsAndOrderFollowsDeadlines) {
    ManualLoop loop;
    std::vector<int> order;
    auto c1 = loop.loop.callLater(30, [&] { order.push_back(30); });
    auto c2 = loop.loop.callLater(10, [&] { order.push_back(10); });
    {
        // The handle dies with this block and cancels its call, so 20 is missing from the order.
        auto c3 = loop.loop.callLater(20, [&] { order.push_back(20); });
    }
    loop.loop.post([&] { order.push_back(0); });
    loop.advance(50);
    EXPECT_EQ(order, (std::vector<int>{0, 10, 30}));
}
