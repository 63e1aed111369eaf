/*
 * Drives the static TimerManager through add, start, remove and replace while a hand-advanced loop
 * supplies the time, so tick counts are exact rather than timing-dependent. A TimerData descriptor
 * carries the id, delay, repeat count and callbacks, and the manager finds a timer by that id.
 * Adding leaves a timer stopped, starting makes it tick, and removing stops it but keeps its entry
 * for a later start. The last test covers the in-place filter of RemoveUtil.
 */
#include "engine/utils/TimerManager.h"

#include <gtest/gtest.h>

#include "engine/utils/RemoveUtil.h"
#include "tests_support/ManualLoop.h"

namespace {

struct TimerManagerTest : ::testing::Test {
    ManualMainLoop loop;
    // The manager's timers are reached through static calls, so entries would leak into the next
    // test without this. The destructor body runs before members are destroyed, so loop still
    // exists while the timers go.
    ~TimerManagerTest() override { TimerManager::clear(); }

    // The callback keeps the raw ticks pointer, so the counter must outlive the last tick. With
    // the default count of 0 a timer does not run out in these tests.
    TimerData countDown(const std::string& id, int* ticks, int delay = 1000, int count = 0) {
        TimerData d;
        d.delay = delay;
        d.repeatCount = count;
        d.id = id;
        d.onTimeCallBack = [ticks](qor::Event&) { ++*ticks; };
        return d;
    }
};

}  // namespace

TEST_F(TimerManagerTest, AddStartTicksAndRemoveStops) {
    int ticks = 0;
    const TimerData d = countDown("auction", &ticks);
    TimerManager::removeTimer(d);  // the user's order: remove, add, start
    TimerManager::addTimer(d);
    loop.advance(3000);
    EXPECT_EQ(ticks, 0);  // added stopped
    TimerManager::startTimer(d);
    loop.advance(3000);
    EXPECT_EQ(ticks, 3);
    TimerManager::removeTimer(d);
    loop.advance(5000);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(TimerManager::hasTimer("auction"));  // the entry stays
    EXPECT_FALSE(TimerManager::isRunning("auction"));
}

// An id that was not added is ignored by start and remove alike, and neither call creates an entry
// for it. A null descriptor is accepted too.
TEST_F(TimerManagerTest, UnknownIdOrNoDescriptorDoesNothing) {
    int ticks = 0;
    const TimerData d = countDown("never-added", &ticks);
    TimerManager::startTimer(d);
    TimerManager::removeTimer(d);
    TimerManager::removeTimer(nullptr);
    loop.advance(5000);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(TimerManager::hasTimer("never-added"));
}

// Removing pauses the count instead of resetting it: 200 ms at a 100 ms delay gives 2 ticks, and
// the restart gives the other 3 of 5, although 1000 ms would have room for 10.
TEST_F(TimerManagerTest, RestartResumesWithTheSameCallbacksOnce) {
    int ticks = 0;
    const TimerData d = countDown("", &ticks, 100, 5);
    TimerManager::addTimer(d);
    TimerManager::startTimer(d);
    loop.advance(200);
    TimerManager::removeTimer(d);
    TimerManager::startTimer(d);
    TimerManager::startTimer(d);  // a second start does not double the callbacks
    loop.advance(1000);
    EXPECT_EQ(ticks, 5);  // the count resumed where it stopped and ran out
    EXPECT_FALSE(TimerManager::isRunning(""));
}

TEST_F(TimerManagerTest, CompleteCallbackRunsOnceAfterTheLastTick) {
    int ticks = 0, done = 0;
    TimerData d = countDown("finite", &ticks, 100, 3);
    d.onTimeCompleteCallBack = [&done, &ticks](qor::Event&) {
        EXPECT_EQ(ticks, 3);
        ++done;
    };
    TimerManager::addTimer(d);
    TimerManager::startTimer(d);
    loop.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerManagerTest, ReplacingAnIdLeavesTheRunningTimerTicking) {
    int first = 0, second = 0;
    const TimerData a = countDown("row", &first);
    const TimerData b = countDown("row", &second);
    TimerManager::addTimer(a);
    TimerManager::startTimer(a);
    TimerManager::addTimer(b);  // a is no longer reachable but keeps running
    TimerManager::startTimer(b);
    loop.advance(2000);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    TimerManager::removeTimer(b);  // reaches only the second
    loop.advance(1000);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2);
}

TEST_F(TimerManagerTest, SecondCountDownWithoutIdStopsTheFirst) {
    int first = 0, second = 0;
    // Both rounds use the empty id, which is a key like any other. The first counter gets 1 tick
    // before round two's removeTimer stops it; the second gets 1 in its own round and 3
    // afterwards.
    for (int* counter : {&first, &second}) {
        const TimerData d = countDown("", counter);
        TimerManager::removeTimer(d);
        TimerManager::addTimer(d);
        TimerManager::startTimer(d);
        loop.advance(1000);
    }
    loop.advance(3000);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 4);
}

TEST_F(TimerManagerTest, CallbackMayRemoveOrReplaceItsOwnTimer) {
    int ticks = 0;
    TimerData d = countDown("self", &ticks, 100);
    // The lambda captures a copy of d, and mutable lets it clear the callback in that copy. The
    // replacement therefore has no tick callback and is never started, so ticks stays at 1 over
    // ten intervals.
    d.onTimeCallBack = [&ticks, d](qor::Event&) mutable {
        ++ticks;
        d.onTimeCallBack = nullptr;
        TimerManager::removeTimer(d);
        TimerManager::addTimer(d);  // destroys the stopped timer inside its own tick
    };
    TimerManager::addTimer(d);
    TimerManager::startTimer(d);
    loop.advance(1000);
    EXPECT_EQ(ticks, 1);
}

TEST(RemoveUtil, RemovesAcceptedElementsInPlaceCallingTheTestOnceEachInOrder) {
    std::vector<int> list{1, 2, 2, 3};
    std::vector<int> seen;
    RemoveUtil::arrayRemove(list, [&seen](int v) {
        seen.push_back(v);
        return v == 2;
    });
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3}));

    std::vector<std::string> empty;
    int calls = 0;
    RemoveUtil::arrayRemove(empty, [&calls](const std::string&) { return ++calls > 0; });
    EXPECT_EQ(calls, 0);

    // Elements of unique_ptr cannot be copied, so this compiles only while arrayRemove moves the
    // survivors. Of 0 to 4 the even values go, leaving 1 and 3 in their order.
    std::vector<std::unique_ptr<int>> owned;
    for (int i = 0; i < 5; ++i) owned.push_back(std::make_unique<int>(i));
    RemoveUtil::arrayRemove(owned, [](const std::unique_ptr<int>& p) { return *p % 2 == 0; });
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(*owned[0], 1);
    EXPECT_EQ(*owned[1], 3);
}
