// How the loop sleeps between turns: until the next timer, outside input (the sleeper), network
// activity (the waiter, only while it has work) or a task handed over from another thread; never
// on a fixed beat, and never when work is already waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/EventLoop.h"

using qor::EventLoop;

namespace {

struct RecordingSleeper : EventLoop::Sleeper {
    std::vector<int> waits;
    std::atomic<int> wakes{0};
    void wait(int timeoutMs) override { waits.push_back(timeoutMs); }
    void wake() override { ++wakes; }
};

struct LoopWaitTest : ::testing::Test {
    EventLoop loop;  // real time
    RecordingSleeper sleeper;
    std::vector<int> networkWaits;
    bool networkBusy = false;

    void withNetwork() {
        loop.setWaiter([this](int ms) { networkWaits.push_back(ms); });
        loop.setWaiterBusy([this] { return networkBusy; });
    }
    ~LoopWaitTest() override { loop.setSleeper(nullptr); }
};

TEST_F(LoopWaitTest, SleepsUntilTheNextTimerOrForeverWithNone) {
    loop.setSleeper(&sleeper);
    loop.runOnce();
    ASSERT_EQ(sleeper.waits.size(), 1u);
    EXPECT_EQ(sleeper.waits[0], EventLoop::kForever) << "no timer: nothing to wake up for";

    auto timer = loop.callLater(250, [] {});
    loop.runOnce();
    ASSERT_EQ(sleeper.waits.size(), 2u);
    EXPECT_GT(sleeper.waits[1], 0);
    EXPECT_LE(sleeper.waits[1], 250);

    loop.runOnce(40);
    EXPECT_LE(sleeper.waits.back(), 40) << "a caller's limit still holds";
}

TEST_F(LoopWaitTest, NoSleepWhileWorkWaits) {
    // Each case leaves work for the next turn; the turn must return without sleeping.
    struct Case {
        const char* name;
        std::function<void(EventLoop&)> leaveWork;
    };
    const Case cases[] = {
        {"a task posted by a task", [](EventLoop& l) { l.post([&l] { l.post([] {}); }); }},
        {"a timer due now", [](EventLoop& l) { l.callLaterDetached(0, [&l] { l.callLaterDetached(0, [] {}); }); }},
        {"quit from a task", [](EventLoop& l) { l.post([&l] { l.quit(); }); }},
        {"a pump that asks for another turn", [](EventLoop& l) { l.wakeSoon(); }},
    };
    loop.setSleeper(&sleeper);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loop.resetQuit();
        sleeper.waits.clear();
        c.leaveWork(loop);
        loop.runOnce();
        EXPECT_TRUE(sleeper.waits.empty());
        EXPECT_EQ(loop.sleeps(), 0u);
    }
}

TEST_F(LoopWaitTest, TheNetworkIsWaitedOnOnlyWhileItHasWork) {
    withNetwork();
    loop.runOnce(0);  // nothing to wait for at all
    loop.setSleeper(&sleeper);
    auto timer = loop.callLater(500, [] {});

    loop.runOnce();
    EXPECT_TRUE(networkWaits.empty()) << "a quiet network is not polled";
    EXPECT_EQ(sleeper.waits.size(), 1u);

    networkBusy = true;
    loop.runOnce();
    ASSERT_EQ(networkWaits.size(), 1u);
    EXPECT_LE(networkWaits[0], EventLoop::kSharedWaitSliceMs) << "input must not wait behind the network";
    EXPECT_EQ(sleeper.waits.size(), 1u);

    loop.setSleeper(nullptr);
    loop.runOnce();
    ASSERT_EQ(networkWaits.size(), 2u);
    EXPECT_GT(networkWaits[1], EventLoop::kSharedWaitSliceMs) << "alone, the network is waited on up to the timer";
    EXPECT_LE(networkWaits[1], 500);
}

TEST_F(LoopWaitTest, ATaskFromAnotherThreadWakesTheSleepingLoop) {
    // Without a sleeper the loop sleeps on its own wake-up; no timer would ever end that sleep.
    const auto loopThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread helper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        loop.postFromAnyThread([&] { ranOn = std::this_thread::get_id(); });
    });
    while (ranOn == std::thread::id()) loop.runOnce();
    helper.join();
    EXPECT_EQ(ranOn, loopThread);

    loop.setSleeper(&sleeper);
    std::thread other([&] { loop.postFromAnyThread([] {}); });
    other.join();
    EXPECT_EQ(sleeper.wakes.load(), 1) << "the sleeper is told so that it stops waiting";
}

}  // namespace
