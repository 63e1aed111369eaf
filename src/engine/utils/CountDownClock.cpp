/*
 * Serves many one-second count-downs with a single pending call on the event loop. Starting or
 * stopping a count-down changes the entries and calls reschedule(), which aims that call at the
 * earliest deadline; onWake() serves the due entries and aims it again. A handle holds only a weak
 * clock pointer and an id, so it may outlive the clock and then reads as ended. The clock must be
 * owned by a shared_ptr, because it hands out weak pointers to itself.
 */
#include "engine/utils/CountDownClock.h"

#include <algorithm>
#include <limits>
#include <vector>

CountDown& CountDown::operator=(CountDown&& other) noexcept {
    if (this != &other) {
        reset();
        clock_ = std::move(other.clock_);
        id_ = other.id_;
        other.clock_.reset();
        // Ids start at 1, so 0 matches no entry.
        other.id_ = 0;
    }
    return *this;
}

void CountDown::reset() {
    if (auto clock = clock_.lock()) clock->stop(id_);
    clock_.reset();
    id_ = 0;
}

bool CountDown::running() const {
    auto clock = clock_.lock();
    return clock && clock->entries_.count(id_) != 0;
}

int64_t CountDown::remaining() const {
    auto clock = clock_.lock();
    if (!clock) return 0;
    auto it = clock->entries_.find(id_);
    return it == clock->entries_.end() ? 0 : it->second.remaining;
}

const std::shared_ptr<CountDownClock>& CountDownClock::shared() {
    static const std::shared_ptr<CountDownClock> clock =
        std::make_shared<CountDownClock>(qor::EventLoop::main());
    return clock;
}

CountDownClock::CountDownClock(qor::EventLoop& loop) : loop_(loop) {}

CountDown CountDownClock::start(int64_t seconds, Callback onTick) {
    const uint64_t id = nextId_++;
    Entry entry;
    // Given 3, the callback gets 2, 1 and 0 after one, two and three seconds; 0 and 1 both give a
    // single call with 0.
    entry.remaining = std::max<int64_t>(0, seconds);
    entry.deadline = loop_.nowMs() + TICK_MS;
    entry.onTick = std::make_shared<Callback>(std::move(onTick));
    entries_.emplace(id, std::move(entry));
    reschedule();
    return CountDown(weak_from_this(), id);
}

void CountDownClock::stop(uint64_t id) {
    if (entries_.erase(id) != 0) reschedule();
}

void CountDownClock::reschedule() {
    if (entries_.empty()) {
        wake_.cancel();
        return;
    }
    int64_t earliest = std::numeric_limits<int64_t>::max();
    for (const auto& [id, entry] : entries_) earliest = std::min(earliest, entry.deadline);
    if (wake_.pending() && wakeAt_ == earliest) return;
    wakeAt_ = earliest;
    // Weak: a wake-up that comes after the clock went reaches nothing.
    std::weak_ptr<CountDownClock> weak = weak_from_this();
    wake_ = loop_.callLater(std::max<int64_t>(0, earliest - loop_.nowMs()), [weak] {
        if (auto self = weak.lock()) self->onWake();
    });
}

void CountDownClock::onWake() {
    const int64_t now = loop_.nowMs();
    // The due count-downs are taken first: a callback may end or start count-downs.
    std::vector<uint64_t> due;
    for (const auto& [id, entry] : entries_) {
        if (entry.deadline <= now) due.push_back(id);
    }
    for (uint64_t id : due) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;  // ended by an earlier callback
        Entry& entry = it->second;
        entry.remaining = std::max<int64_t>(0, entry.remaining - 1);
        // Counted from the old deadline, not from now, so a late wake-up does not shift later
        // ticks. Missed ticks are made up one per wake-up, with no delay between them.
        entry.deadline += TICK_MS;
        const int64_t left = entry.remaining;
        const auto onTick = entry.onTick;  // kept alive while it runs, even if it ends itself
        if (left == 0) entries_.erase(it);
        if (*onTick) (*onTick)(left);
    }
    // A callback that started or stopped a count-down may have scheduled a wake-up for an entry
    // this loop has served since; the time is chosen afresh.
    wake_.cancel();
    reschedule();
}
