// CountDownClock: one shared ticker for the second-by-second count-downs of many rows and screens.
// Each count-down is a CountDown handle (move-only, RAII) holding its remaining seconds and a
// callback; the clock takes one second off every count-down 1000 ms after it started and every
// 1000 ms after that, calling its callback with the seconds left. A count-down that reaches 0 is
// called once with 0 and then stops. The clock schedules a single call on the engine's loop for
// the earliest due count-down (count-downs started together share it), and none while nothing
// counts, so an idle list of rows costs one wake-up a second. Destroying or resetting the handle
// ends its count-down at once; a callback may end its own or any other count-down, or start new
// ones, safely. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/EventLoop.h"

class CountDownClock;

class [[nodiscard]] CountDown {
  public:
    CountDown() = default;
    CountDown(CountDown&& other) noexcept { *this = std::move(other); }
    CountDown& operator=(CountDown&& other) noexcept;
    CountDown(const CountDown&) = delete;
    CountDown& operator=(const CountDown&) = delete;
    ~CountDown() { reset(); }

    // Ends the count-down; its callback is not called again.
    void reset();
    // Whether the count-down still runs (started and not yet at 0).
    bool running() const;
    // Seconds left (0 once it ran out or when it never started).
    int64_t remaining() const;

  private:
    friend class CountDownClock;
    CountDown(std::weak_ptr<CountDownClock> clock, uint64_t id) : clock_(std::move(clock)), id_(id) {}

    std::weak_ptr<CountDownClock> clock_;
    uint64_t id_ = 0;
};

class CountDownClock : public std::enable_shared_from_this<CountDownClock> {
  public:
    using Callback = std::function<void(int64_t secondsLeft)>;
    static constexpr int64_t TICK_MS = 1000;

    // The clock of the main loop, made on first use.
    static const std::shared_ptr<CountDownClock>& shared();

    explicit CountDownClock(qor::EventLoop& loop);
    CountDownClock(const CountDownClock&) = delete;
    CountDownClock& operator=(const CountDownClock&) = delete;

    // Starts a count-down of seconds (negative counts as 0: called once with 0 a second from now).
    CountDown start(int64_t seconds, Callback onTick);

    // Count-downs running now, and whether a wake-up is scheduled (tests, benchmarks).
    size_t running() const { return entries_.size(); }
    bool scheduled() const { return wake_.pending(); }

  private:
    friend class CountDown;
    struct Entry {
        int64_t remaining = 0;
        int64_t deadline = 0;
        std::shared_ptr<Callback> onTick;
    };

    void stop(uint64_t id);
    void reschedule();
    void onWake();

    qor::EventLoop& loop_;
    std::map<uint64_t, Entry> entries_;
    uint64_t nextId_ = 1;
    int64_t wakeAt_ = 0;
    qor::ScheduledCall wake_;
};
