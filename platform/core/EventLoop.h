// EventLoop: the one thread's loop. Posted tasks, timers, and the pumps of input and network
// all run from here; nothing else calls game code. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"

namespace qor {

class EventLoop;

// A scheduled call that is cancelled when this handle is destroyed or reset. Move-only.
class [[nodiscard]] ScheduledCall {
public:
    ScheduledCall() = default;
    ScheduledCall(EventLoop* loop, uint64_t id) : loop_(loop), id_(id) {}
    ScheduledCall(ScheduledCall&& other) noexcept { *this = std::move(other); }
    ScheduledCall& operator=(ScheduledCall&& other) noexcept;
    ScheduledCall(const ScheduledCall&) = delete;
    ScheduledCall& operator=(const ScheduledCall&) = delete;
    ~ScheduledCall() { cancel(); }
    void cancel();
    bool pending() const;

private:
    EventLoop* loop_ = nullptr;
    uint64_t id_ = 0;
};

class EventLoop {
public:
    using Task = std::function<void()>;
    // A pump is polled once per turn of the loop; it must not block.
    using Pump = std::function<void()>;
    // The waiter may block for up to timeoutMs waiting for outside work (network sockets).
    using Waiter = std::function<void(int timeoutMs)>;

    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // The process-wide loop that game code uses.
    static EventLoop& main();

    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() const { return *clock_; }
    int64_t nowMs() const { return clock_->nowMs(); }
    ManualClock* manualClock() const;

    // Runs task on a later turn of the loop, never inside this call.
    void post(Task task);
    // Runs task once, delayMs from now (0 = next turn after posted tasks). Cancelled with the handle.
    ScheduledCall callLater(int64_t delayMs, Task task);
    // Like callLater but without a handle: the call cannot be cancelled.
    void callLaterDetached(int64_t delayMs, Task task);

    uint64_t addPump(Pump pump);
    void removePump(uint64_t id);
    void setWaiter(Waiter waiter);

    // One turn: posted tasks, due timers, pumps, then a wait of at most maxWaitMs.
    void runOnce(int maxWaitMs = 10);
    // Runs turns until quit() is called.
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    void resetQuit() { quit_ = false; }
    // Runs turns until pred() is true or timeoutMs of loop time pass. With a manual clock, time is
    // advanced by stepMs each turn. Returns pred().
    bool runUntil(const std::function<bool()>& pred, int64_t timeoutMs, int64_t stepMs = 10);

    // Used by ManualClock and the turn itself.
    int64_t nextDeadline() const;
    void runDueTimers();
    void runPosted();
    bool hasPosted() const { return !posted_.empty(); }
    size_t pendingTimers() const { return timers_.size(); }

private:
    friend class ScheduledCall;
    uint64_t schedule(int64_t deadline, Task task);
    void cancel(uint64_t id);
    bool isPending(uint64_t id) const { return deadlines_.count(id) != 0; }

    std::shared_ptr<Clock> clock_;
    std::vector<Task> posted_;
    std::map<std::pair<int64_t, uint64_t>, Task> timers_;
    std::unordered_map<uint64_t, int64_t> deadlines_;
    std::vector<std::pair<uint64_t, Pump>> pumps_;
    Waiter waiter_;
    uint64_t nextId_ = 1;
    bool quit_ = false;
};

}  // namespace qor
