// HomePolling: the home screen's two polling timers (recovery and unread counters every 1000 ms,
// the shown chat channel every 5000 ms) on the event loop, and the record of which poll requests
// are still unanswered, so that a tick does not send a request whose previous one of the same
// kind is still in flight. A request counts as answered when its reply record is assigned in the
// model store, or after STALE_MS without one (a reply lost to a transport failure). Owns the
// timers and its subscriptions; stopping or destroying it ends every tick. Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"

class HomePolling {
public:
    static constexpr int64_t RECOVERY_DELAY_MS = 1000;
    static constexpr int64_t CHAT_DELAY_MS = 5000;
    static constexpr int64_t STALE_MS = 10000;

    enum class Kind { Recovery, MessageStatus, WorldChat, GuildChat, PartyChat };

    // recoveryTick and chatTick run on every tick of their timer.
    HomePolling(std::function<void()> recoveryTick, std::function<void()> chatTick);
    ~HomePolling();

    // New timers, started; any earlier ones are stopped and dropped first.
    void start();
    // Both timers stopped and dropped.
    void stop();
    bool running() const { return recoveryTimer_ != nullptr; }
    const qor::Timer* recoveryTimer() const { return recoveryTimer_.get(); }
    const qor::Timer* chatTimer() const { return chatTimer_.get(); }

    // Sends a request of a kind: always when force, else only when none of that kind is in
    // flight. Returns whether it was sent.
    bool ask(Kind kind, const std::function<void()>& send, bool force = false);
    bool inFlight(Kind kind) const;
    void answered(Kind kind);

private:
    std::function<void()> recoveryTick_;
    std::function<void()> chatTick_;
    std::unique_ptr<qor::Timer> recoveryTimer_;
    std::unique_ptr<qor::Timer> chatTimer_;
    qor::Subscription recoverySub_;
    qor::Subscription chatSub_;
    qor::SubscriptionBag replySubs_;
    std::array<int64_t, 5> sentAt_{-1, -1, -1, -1, -1};
};
