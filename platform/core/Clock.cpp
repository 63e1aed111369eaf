/*
 * Reads real time from the system clocks, and moves manual time by stepping from one timer
 * deadline to the next.
 */
#include "platform/core/Clock.h"

#include <chrono>

#include "platform/core/EventLoop.h"

namespace qor {

int64_t RealClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t RealClock::unixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::advance(int64_t ms, EventLoop* loop) {
    EventLoop& l = loop ? *loop : EventLoop::main();
    const int64_t target = now_ + (ms > 0 ? ms : 0);
    l.runPosted();
    for (;;) {
        int64_t next = l.nextDeadline();
        if (next < 0 || next > target) break;
        // An overdue timer must not turn time back. From 100, advance(50) with timers at 120 and
        // 160 runs the first at 120 and ends at 150.
        if (next > now_) now_ = next;
        l.runDueTimers();
        l.runPosted();
    }
    now_ = target;
    l.runDueTimers();
    l.runPosted();
}

}  // namespace qor
