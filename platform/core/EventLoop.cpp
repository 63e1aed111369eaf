/*
 * Runs posted tasks, timers and pumps in turns on one thread and sleeps between turns until
 * something is due. Tasks from other threads enter through a locked queue and are moved to the
 * loop's own queue, which has no lock. Timers sit in a table ordered by deadline and then id, with
 * a second table from id to deadline that must change along with it. A sleep goes to the network
 * waiter, the sleeper or the wake descriptor, in that order of preference.
 */
#include "platform/core/EventLoop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

namespace qor {

ScheduledCall& ScheduledCall::operator=(ScheduledCall&& other) noexcept {
    if (this != &other) {
        // The call held so far is cancelled, not left running without a handle. The source is
        // emptied afterwards so that just one handle can cancel the id.
        cancel();
        loop_ = other.loop_;
        id_ = other.id_;
        other.loop_ = nullptr;
        other.id_ = 0;
    }
    return *this;
}

void ScheduledCall::cancel() {
    if (loop_ && id_) loop_->cancel(id_);
    loop_ = nullptr;
    id_ = 0;
}

bool ScheduledCall::pending() const { return loop_ && id_ && loop_->isPending(id_); }

namespace {

// Without a sleeper the network wait is cut after this long, so that a task handed over from
// another thread never waits longer for a transfer that stays quiet.
constexpr int kLoneNetworkWaitMs = 1000;

}  // namespace

EventLoop::EventLoop() : clock_(std::make_shared<RealClock>()) {
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

EventLoop::~EventLoop() {
    if (wakeFd_ >= 0) close(wakeFd_);
}

EventLoop& EventLoop::main() {
    static EventLoop loop;
    return loop;
}

// Deadlines already stored are not converted, so timers set earlier are compared with the new
// clock's time.
void EventLoop::setClock(std::shared_ptr<Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<RealClock>();
}

ManualClock* EventLoop::manualClock() const { return dynamic_cast<ManualClock*>(clock_.get()); }

void EventLoop::post(Task task) {
    if (task) posted_.push_back(std::move(task));
}

// Ids grow, so timers with equal deadlines run in the order they were scheduled.
uint64_t EventLoop::schedule(int64_t deadline, Task task) {
    uint64_t id = nextId_++;
    timers_.emplace(std::make_pair(deadline, id), std::move(task));
    deadlines_[id] = deadline;
    return id;
}

ScheduledCall EventLoop::callLater(int64_t delayMs, Task task) {
    return ScheduledCall(this, schedule(nowMs() + std::max<int64_t>(0, delayMs), std::move(task)));
}

void EventLoop::callLaterDetached(int64_t delayMs, Task task) {
    schedule(nowMs() + std::max<int64_t>(0, delayMs), std::move(task));
}

// The timer key needs the deadline as well as the id, so it is looked up first. An id that has run
// or was cancelled is no longer found and nothing happens.
void EventLoop::cancel(uint64_t id) {
    auto it = deadlines_.find(id);
    if (it == deadlines_.end()) return;
    timers_.erase(std::make_pair(it->second, id));
    deadlines_.erase(it);
}

uint64_t EventLoop::addPump(Pump pump) {
    uint64_t id = nextId_++;
    pumps_.emplace_back(id, std::move(pump));
    return id;
}

void EventLoop::removePump(uint64_t id) {
    std::erase_if(pumps_, [id](const auto& p) { return p.first == id; });
}

void EventLoop::setWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

void EventLoop::setWaiterBusy(WaiterBusy busy) { waiterBusy_ = std::move(busy); }

// The lock makes this wait for a wake() in progress; after it returns, posting threads no longer
// reach the old sleeper.
void EventLoop::setSleeper(Sleeper* sleeper) {
    std::lock_guard<std::mutex> lock(foreignMutex_);
    sleeper_ = sleeper;
}

void EventLoop::postFromAnyThread(Task task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(foreignMutex_);
    foreign_.push_back(std::move(task));
    // Under the lock: the sleeper cannot be removed meanwhile.
    if (sleeper_) sleeper_->wake();
    // The descriptor keeps its count until it is read, so a task posted just before the loop
    // starts to poll still ends that poll at once.
    if (wakeFd_ >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(wakeFd_, &one, sizeof one);
    }
}

bool EventLoop::takeForeign() {
    std::vector<Task> batch;
    {
        std::lock_guard<std::mutex> lock(foreignMutex_);
        if (foreign_.empty()) return false;
        // Swapping keeps the lock short and lets tasks be posted from other threads while the
        // batch is moved over.
        batch.swap(foreign_);
    }
    for (auto& task : batch) posted_.push_back(std::move(task));
    return true;
}

int64_t EventLoop::nextDeadline() const { return timers_.empty() ? -1 : timers_.begin()->first.first; }

void EventLoop::runDueTimers() {
    // The time is read once, so a timer that falls due while others run waits for the next call.
    const int64_t now = nowMs();
    // Only timers due at the start of this call run now; ones they schedule for "now" wait a turn.
    const uint64_t limit = nextId_;
    while (!timers_.empty()) {
        auto it = timers_.begin();
        if (it->first.first > now) break;
        if (it->first.second >= limit) {
            // Scheduled during this call: leave it (and everything after it with the same deadline) for later.
            auto next = std::find_if(timers_.begin(), timers_.end(), [&](const auto& e) {
                return e.first.first <= now && e.first.second < limit;
            });
            if (next == timers_.end()) break;
            it = next;
        }
        uint64_t id = it->first.second;
        Task task = std::move(it->second);
        // Both entries go before the task runs, so the task may schedule or cancel freely, and
        // cancelling its own id does nothing.
        timers_.erase(it);
        deadlines_.erase(id);
        task();
    }
}

void EventLoop::runPosted() {
    takeForeign();
    // Tasks posted while these run wait for the next call.
    std::vector<Task> batch;
    batch.swap(posted_);
    for (auto& task : batch) task();
}

void EventLoop::runPumps() {
    // Pumps may add or remove pumps, so a copy is walked. One removed by an earlier pump is
    // skipped through the check below, and one added waits for the next call.
    auto pumps = pumps_;
    for (auto& [id, pump] : pumps) {
        if (std::any_of(pumps_.begin(), pumps_.end(), [id = id](const auto& p) { return p.first == id; })) pump();
    }
}

void EventLoop::runOnce(int maxWaitMs) {
    runPosted();
    runDueTimers();
    runPumps();
    // Tasks handed over or posted during this turn are left for the next one, but they forbid the
    // sleep.
    const bool more = takeForeign() || !posted_.empty() || wakeSoon_;
    wakeSoon_ = false;
    if (more || quit_ || clock_->isManual()) return;
    int64_t wait = kForever;
    // An overdue timer gives 0, meaning no sleep. With a timer 250 ms away and maxWaitMs 100, the
    // wait is 100; a negative maxWaitMs sets no limit.
    if (const int64_t next = nextDeadline(); next >= 0) wait = std::max<int64_t>(0, next - nowMs());
    if (maxWaitMs >= 0) wait = wait < 0 ? maxWaitMs : std::min<int64_t>(wait, maxWaitMs);
    if (wait == 0) return;
    sleep(static_cast<int>(std::min<int64_t>(wait, INT_MAX)));
    // What ended the sleep is handled in this turn, so that a caller that checks between turns
    // sees it done.
    runPosted();
    runDueTimers();
    runPumps();
}

void EventLoop::sleep(int timeoutMs) {
    ++sleeps_;
    // A waiter without a busy check counts as busy.
    const bool networkBusy = waiter_ && (!waiterBusy_ || waiterBusy_());
    Sleeper* sleeper = sleeper_;  // only this thread writes it
    if (networkBusy) {
        const int cap = sleeper ? kSharedWaitSliceMs : kLoneNetworkWaitMs;
        // The waiter is never given an endless wait: without a sleeper, -1 becomes 1000, 5000 is
        // cut to 1000 and 20 stays 20.
        waiter_(timeoutMs < 0 ? cap : std::min(timeoutMs, cap));
    } else if (sleeper) {
        sleeper->wait(timeoutMs);
    } else {
        sleepOnWakeFd(timeoutMs);
    }
}

void EventLoop::sleepOnWakeFd(int timeoutMs) {
    if (wakeFd_ < 0) {
        // Without a descriptor nothing can end this sleep early, so an endless wait becomes a
        // limited one.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs < 0 ? kLoneNetworkWaitMs : timeoutMs));
        return;
    }
    pollfd fd{wakeFd_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN)) {
        uint64_t count = 0;
        // Reading sets the count back to zero; otherwise each later poll would return at once and
        // the loop would spin.
        [[maybe_unused]] ssize_t n = read(wakeFd_, &count, sizeof count);
    }
}

void EventLoop::run() {
    // Cleared on entry, so a quit requested before run() does not end it.
    quit_ = false;
    while (!quit_) runOnce();
}

bool EventLoop::runUntil(const std::function<bool()>& pred, int64_t timeoutMs, int64_t stepMs) {
    ManualClock* manual = manualClock();
    const int64_t end = nowMs() + timeoutMs;
    while (!pred()) {
        // The condition gets a last check at the time limit, since the previous turn may just have
        // met it.
        if (nowMs() >= end) return pred();
        if (manual) {
            runOnce(0);
            if (pred()) return true;
            // stepMs must be above 0 here, or time stands still and the limit is never reached.
            // The last step may pass the limit: 100 ms in steps of 30 ends at 120.
            manual->advance(stepMs, this);
        } else {
            // Waits at least 1 ms, even if the limit passes between the check above and this line.
            runOnce(std::max<int>(1, static_cast<int>(std::min<int64_t>(stepMs, end - nowMs()))));
        }
    }
    return true;
}

}  // namespace qor
