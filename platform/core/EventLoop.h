// EventLoop: the one thread's loop. Posted tasks, timers, and the pumps of input and network
// all run from here; nothing else calls game code. Between turns it sleeps until the next timer
// is due or outside work arrives: window input (the window's Sleeper), network sockets (the
// network's Waiter) or a task handed over from another thread (postFromAnyThread, which wakes
// it). Nothing wakes it on a fixed beat. Main thread only, but for postFromAnyThread.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
    // Tells whether the waiter has work in flight; while it has none the loop does not call it.
    using WaiterBusy = std::function<bool()>;
    // A wait without a time limit (no timer pending): only outside work ends it.
    static constexpr int kForever = -1;
    // While both the network and a sleeper have something to watch, the network is waited on in
    // slices this long, so that input is never kept waiting longer.
    static constexpr int kSharedWaitSliceMs = 10;

    // The source of outside events the loop sleeps on when the network is quiet (the window's
    // event queue). wait() returns when an event is pending or timeoutMs (kForever: no limit)
    // passed; wake() may be called from any thread and ends a wait in progress.
    class Sleeper {
    public:
        virtual ~Sleeper() = default;
        virtual void wait(int timeoutMs) = 0;
        virtual void wake() = 0;
    };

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

    // Thread-safe: runs task on the loop's thread on a later turn, waking the loop if it sleeps.
    void postFromAnyThread(Task task);

    uint64_t addPump(Pump pump);
    void removePump(uint64_t id);
    void setWaiter(Waiter waiter);
    void setWaiterBusy(WaiterBusy busy);
    // The sleeper is not owned; whoever installs it removes it (null) before it goes.
    void setSleeper(Sleeper* sleeper);
    // Asks for the next turn to come at once, without sleeping (a pump that left work undone).
    void wakeSoon() { wakeSoon_ = true; }

    // One turn: posted tasks, due timers and pumps; then, when nothing else waits, a sleep until
    // the next timer, outside work, or at most maxWaitMs (kForever: no limit), and what ended it.
    void runOnce(int maxWaitMs = kForever);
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

    // Turns in which the loop slept, for tests and diagnostics.
    uint64_t sleeps() const { return sleeps_; }

private:
    friend class ScheduledCall;
    uint64_t schedule(int64_t deadline, Task task);
    void cancel(uint64_t id);
    bool isPending(uint64_t id) const { return deadlines_.count(id) != 0; }
    // Moves tasks handed over by other threads to the posted ones; true when there were any.
    bool takeForeign();
    void runPumps();
    void sleep(int timeoutMs);
    void sleepOnWakeFd(int timeoutMs);

    std::shared_ptr<Clock> clock_;
    std::vector<Task> posted_;
    std::map<std::pair<int64_t, uint64_t>, Task> timers_;
    std::unordered_map<uint64_t, int64_t> deadlines_;
    std::vector<std::pair<uint64_t, Pump>> pumps_;
    Waiter waiter_;
    WaiterBusy waiterBusy_;
    uint64_t nextId_ = 1;
    bool quit_ = false;
    bool wakeSoon_ = false;
    uint64_t sleeps_ = 0;

    // Shared with other threads.
    std::mutex foreignMutex_;
    std::vector<Task> foreign_;
    Sleeper* sleeper_ = nullptr;  // written on the loop's thread under foreignMutex_
    int wakeFd_ = -1;
};

}  // namespace qor
