// The shared count-down clock on a private manual loop: seconds taken off one per 1000 ms from each
// count-down's own start, a stop at 0, one wake-up for count-downs started together and none while
// nothing counts, and handles that end their count-downs from anywhere (inside a callback too).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/utils/CountDownClock.h"
#include "tests_support/ManualLoop.h"

namespace {

struct Ticks {
    std::vector<int64_t> seen;
    CountDownClock::Callback record() {
        // The callback keeps a pointer to this object, so a Ticks must outlive its count-down. The
        // tests declare it first for that reason.
        return [this](int64_t left) { seen.push_back(left); };
    }
};

}  // namespace

class CountDownClockTest : public ::testing::Test {
  protected:
    ManualLoop manual;
    // Built on the loop above, so it is declared after it. Held by shared_ptr so that a test can
    // end the clock while handles still exist.
    std::shared_ptr<CountDownClock> clock = std::make_shared<CountDownClock>(manual.loop);
};

TEST_F(CountDownClockTest, CountsDownOncePerSecondFromItsStartAndStopsAtZero) {
    struct Case {
        int64_t seconds;
        std::vector<int64_t> ticks;
    };
    const Case cases[] = {
        {3, {2, 1, 0}},
        {1, {0}},
        // Nothing left: told 0 once, a second later, then stopped.
        {0, {0}},
        {-5, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Ticks ticks;
        // The handle must be kept: destroying it ends the count-down.
        CountDown countDown = clock->start(c.seconds, ticks.record());
        manual.advance(999);
        EXPECT_TRUE(ticks.seen.empty()) << "the first tick comes a full second after the start";
        manual.advance(1);
        // Far more time than any case needs, so an extra tick after 0 would appear in the list.
        // With 3 seconds the ticks fall at 1000, 2000 and 3000 ms.
        manual.advance(10000);
        EXPECT_EQ(ticks.seen, c.ticks);
        EXPECT_FALSE(countDown.running());
        // A start of -5 also ends at 0; the remainder never shows as negative here.
        EXPECT_EQ(countDown.remaining(), 0);
        EXPECT_EQ(clock->running(), 0u);
        EXPECT_FALSE(clock->scheduled()) << "nothing counts, nothing is scheduled";
    }
}

TEST_F(CountDownClockTest, CountDownsKeepTheirOwnPhaseAndThoseStartedTogetherShareOneWakeUp) {
    Ticks a, b, c;
    CountDown first = clock->start(10, a.record());
    CountDown second = clock->start(10, b.record());
    manual.advance(400);
    CountDown late = clock->start(10, c.record());
    EXPECT_EQ(manual.loop.pendingTimers(), 1u) << "one call scheduled for all of them";
    // Reaches 1000 ms, when the first two are due; the late one started at 400 and is due at 1400.
    manual.advance(600);
    EXPECT_EQ(a.seen, (std::vector<int64_t>{9}));
    EXPECT_EQ(b.seen, (std::vector<int64_t>{9}));
    EXPECT_TRUE(c.seen.empty()) << "started 400 ms later, it ticks 400 ms later";
    manual.advance(400);
    EXPECT_EQ(c.seen, (std::vector<int64_t>{9}));
    // At 1400 ms the first has ticked once, as its next tick is due at 2000, so both report 9.
    EXPECT_EQ(first.remaining(), 9);
    EXPECT_EQ(late.remaining(), 9);
}

TEST_F(CountDownClockTest, EndedCountDownsAreNeverCalledAgainWhereverTheyEnd) {
    Ticks kept, dropped, moved;
    CountDown keep = clock->start(5, kept.record());
    // Held by unique_ptr so that the handle's destruction is tested; the other one is ended by
    // calling reset() on the handle itself.
    auto gone = std::make_unique<CountDown>(clock->start(5, dropped.record()));
    CountDown from = clock->start(5, moved.record());
    CountDown to = std::move(from);
    EXPECT_FALSE(from.running());
    EXPECT_TRUE(to.running()) << "a moved handle carries its count-down";
    manual.advance(1000);
    gone.reset();
    to.reset();
    // Three more seconds take the kept count-down from 4 to 1, while the ended ones stay at their
    // single tick.
    manual.advance(3000);
    EXPECT_EQ(kept.seen, (std::vector<int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(dropped.seen, (std::vector<int64_t>{4}));
    EXPECT_EQ(moved.seen, (std::vector<int64_t>{4}));
}

TEST_F(CountDownClockTest, CallbacksMayEndThemselvesOthersOrStartNewOnes) {
    // Hostile callbacks: the first ends the second before its turn in the same wake-up, the second
    // would end itself, the third starts a new count-down from inside its tick.
    std::vector<int64_t> firstSeen, secondSeen, thirdSeen, newSeen;
    // Declared before the callbacks that capture them by reference, and filled in later.
    CountDown second, fresh;
    CountDown first = clock->start(3, [&](int64_t left) {
        firstSeen.push_back(left);
        second.reset();
    });
    second = clock->start(3, [&](int64_t left) {
        secondSeen.push_back(left);
        second.reset();
    });
    CountDown third;
    third = clock->start(3, [&](int64_t left) {
        thirdSeen.push_back(left);
        // Starts the new count-down once only: not while it runs, nor after it has reported.
        if (!fresh.running() && newSeen.empty())
            fresh = clock->start(1, [&](int64_t l) { newSeen.push_back(l); });
        // Ends itself during its own tick, so it is told 2 and never 1.
        third.reset();
    });
    manual.advance(1000);
    EXPECT_EQ(firstSeen, (std::vector<int64_t>{2}));
    EXPECT_TRUE(secondSeen.empty()) << "ended by the first before its turn";
    EXPECT_EQ(thirdSeen, (std::vector<int64_t>{2}));
    EXPECT_TRUE(newSeen.empty()) << "a count-down started inside a tick waits its own full second";
    // The new count-down began at 1000 ms with one second, so it is told 0 at 2000 ms.
    manual.advance(1000);
    EXPECT_EQ(newSeen, (std::vector<int64_t>{0}));
    EXPECT_EQ(thirdSeen.size(), 1u);
    manual.advance(1000);
    EXPECT_EQ(firstSeen, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(clock->running(), 0u);
}

TEST_F(CountDownClockTest, HandlesOutliveTheirClockHarmlessly) {
    Ticks ticks;
    CountDown countDown = clock->start(5, ticks.record());
    // Drops the fixture's reference to the clock while a count-down is still running; the handle
    // then reads as stopped with 0 left.
    clock.reset();
    EXPECT_FALSE(countDown.running());
    EXPECT_EQ(countDown.remaining(), 0);
    manual.advance(5000);
    EXPECT_TRUE(ticks.seen.empty());
    // Ending a handle whose clock is already gone must also be harmless.
    countDown.reset();
}
