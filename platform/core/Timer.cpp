/*
 * Repeats by booking one call at a time: a tick that is not the last books the next before raising
 * its event, so a listener can still cancel it with stop().
 */
#include "platform/core/Timer.h"

namespace qor {

Timer::Timer(int64_t delayMs, int repeatCount, EventLoop* loop)
    : loop_(loop ? loop : &EventLoop::main()), delayMs_(delayMs < 1 ? 1 : delayMs), repeatCount_(repeatCount) {}

void Timer::start() {
    if (running_) return;
    // A finished timer starts again from zero, while one stopped at 2 of 5 has three ticks left.
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) currentCount_ = 0;
    running_ = true;
    schedule();
}

void Timer::stop() {
    running_ = false;
    pending_.cancel();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::schedule() {
    pending_ = loop_->callLater(delayMs_, [this] { tick(); });
}

void Timer::tick() {
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) {
        // Cleared before the events, or start() called from a listener would return early.
        running_ = false;
    } else {
        schedule();
    }
    // A listener may destroy the timer: check before touching it again.
    std::weak_ptr<int> alive = alive_;
    Event tickEvent(TIMER);
    raise(tickEvent);
    if (last && !alive.expired()) {
        Event done(TIMER_COMPLETE);
        raise(done);
    }
}

}  // namespace qor
