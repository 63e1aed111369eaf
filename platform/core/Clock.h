// Clock: the source of time for the event loop. RealClock in the client, ManualClock in tests.
// Main thread only.
#pragma once
#include <cstdint>

namespace qor {

class EventLoop;

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds; timers and frames are measured on it.
    virtual int64_t nowMs() const = 0;
    // Wall-clock Unix time in whole seconds (UTC).
    virtual int64_t unixSeconds() const = 0;
    // True when time moves only by advance(); the loop then never sleeps.
    virtual bool isManual() const { return false; }
};

class RealClock : public Clock {
public:
    int64_t nowMs() const override;
    int64_t unixSeconds() const override;
};

// Time stands still until advance(); advancing runs every timer that falls due, in deadline order,
// with nowMs() reading each timer's own deadline while it runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0, int64_t unixStart = 1700000000) : now_(startMs), unix_(unixStart) {}
    int64_t nowMs() const override { return now_; }
    int64_t unixSeconds() const override { return unix_ + (now_ - start_) / 1000; }
    bool isManual() const override { return true; }
    void setUnixSeconds(int64_t seconds) { unix_ = seconds; start_ = now_; }
    // Moves time forward by ms, running due timers and posted tasks on the given loop (the main loop by default).
    void advance(int64_t ms, EventLoop* loop = nullptr);

private:
    int64_t now_;
    int64_t unix_;
    int64_t start_ = 0;
    friend class EventLoop;
};

}  // namespace qor
