/*
 * Keeps timers in one process-wide table, so that callers need only a descriptor's id to reach
 * them. addTimer() must come before startTimer(), which ignores unknown ids and is where the
 * callbacks get attached. A running timer whose id is reused moves to a second list with its
 * subscriptions, where lookups by id no longer find it.
 */
#include "engine/utils/TimerManager.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/core/Timer.h"

namespace {

// Members are destroyed in reverse order, so both subscriptions end before their timer goes.
struct Entry {
    std::unique_ptr<qor::Timer> timer;
    qor::Subscription tick;
    qor::Subscription complete;
};

struct Table {
    std::unordered_map<std::string, Entry> allTimer;
    // Replaced timers that were running when their id was reused.
    std::vector<Entry> dropped;
};

Table& table() {
    // The loop must outlive the timers that cancel their ticks on it: make it first.
    qor::EventLoop::main();
    static Table t;
    return t;
}

void pruneDropped(Table& t) {
    // Runs only from addTimer() and timerCount(), so a finished timer may stay here until then;
    // one with an endless count stays until clear().
    std::erase_if(t.dropped, [](const Entry& e) { return !e.timer->running(); });
}

}  // namespace

void TimerManager::addTimer(const TimerData& data) {
    Table& t = table();
    pruneDropped(t);
    Entry fresh;
    fresh.timer = std::make_unique<qor::Timer>(data.delay, data.repeatCount);
    auto it = t.allTimer.find(data.id);
    if (it == t.allTimer.end()) {
        t.allTimer.emplace(data.id, std::move(fresh));
        return;
    }
    if (it->second.timer->running()) t.dropped.push_back(std::move(it->second));
    it->second = std::move(fresh);
}

void TimerManager::startTimer(const TimerData& data) {
    Table& t = table();
    auto it = t.allTimer.find(data.id);
    if (it == t.allTimer.end()) return;
    Entry& e = it->second;
    // Assigning ends the subscription of an earlier start, so a restart does not call back twice
    // per tick. The descriptor's delay and count are not read here; addTimer() fixed them.
    e.tick = data.onTimeCallBack ? e.timer->subscribe(qor::Timer::TIMER, data.onTimeCallBack) : qor::Subscription();
    e.complete = data.onTimeCompleteCallBack
                     ? e.timer->subscribe(qor::Timer::TIMER_COMPLETE, data.onTimeCompleteCallBack)
                     : qor::Subscription();
    e.timer->start();
}

void TimerManager::removeTimer(const TimerData& data) {
    Table& t = table();
    auto it = t.allTimer.find(data.id);
    if (it == t.allTimer.end()) return;
    it->second.timer->stop();
    it->second.tick.reset();
    it->second.complete.reset();
}

void TimerManager::removeTimer(const TimerData* data) {
    if (data) removeTimer(*data);
}

// Stays true after removeTimer(), which keeps the entry.
bool TimerManager::hasTimer(const std::string& id) { return table().allTimer.count(id) != 0; }

bool TimerManager::isRunning(const std::string& id) {
    Table& t = table();
    auto it = t.allTimer.find(id);
    return it != t.allTimer.end() && it->second.timer->running();
}

size_t TimerManager::timerCount() {
    Table& t = table();
    pruneDropped(t);
    return t.allTimer.size() + t.dropped.size();
}

void TimerManager::clear() {
    Table& t = table();
    // Move out first: a callback run by a stop must not see a half-cleared table.
    auto all = std::move(t.allTimer);
    auto dropped = std::move(t.dropped);
    // A moved-from container has no guaranteed content, so it is emptied explicitly. The timers
    // themselves end when the two locals are destroyed on return.
    t.allTimer.clear();
    t.dropped.clear();
}
