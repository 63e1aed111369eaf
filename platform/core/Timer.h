// Timer: ticks every delay ms, repeatCount times (0 = without end), raising "timer" on each tick
// and "timerComplete" after the last. Stopping keeps the count; reset stops and zeroes it.
// Destroying the timer cancels its pending tick. Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/EventLoop.h"
#include "platform/core/EventSource.h"

namespace qor {

class Timer : public EventSource {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit Timer(int64_t delayMs, int repeatCount = 0, EventLoop* loop = nullptr);
    ~Timer() override = default;

    void start();
    void stop();
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    int64_t delay() const { return delayMs_; }
    // A new delay takes effect from the next tick scheduled.
    void setDelay(int64_t delayMs) { delayMs_ = delayMs < 1 ? 1 : delayMs; }

private:
    void schedule();
    void tick();

    EventLoop* loop_;
    int64_t delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    ScheduledCall pending_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qor
