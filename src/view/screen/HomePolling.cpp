/*
 * Runs two repeating timers for recovery and chat, and keeps one send time per kind of request so
 * that a slow reply does not cause a pile of repeats. A request passes through ask(), which stamps
 * the time; the matching store event clears it.
 */
#include "view/screen/HomePolling.h"

#include "model/MainData.h"
#include "platform/core/EventLoop.h"

HomePolling::HomePolling(std::function<void()> recoveryTick, std::function<void()> chatTick)
    : recoveryTick_(std::move(recoveryTick)), chatTick_(std::move(chatTick)) {
    auto& store = MainData::getInstance();
    const std::pair<const char*, Kind> replies[] = {
        {MainData::UPDATE_RECOVERY_DATA, Kind::Recovery},
        {MainData::UPDATE_MESSAGE_STATUS_DATA, Kind::MessageStatus},
        {MainData::UPDATE_WORLD_CHAT_DATA, Kind::WorldChat},
        {MainData::UPDATE_GUILD_CHAT_DATA, Kind::GuildChat},
        {MainData::UPDATE_PARTY_CHAT_DATA, Kind::PartyChat},
    };
    // Raw this: the subscriptions are members and end with the object.
    for (const auto& [event, kind] : replies) {
        // The kind is copied into each handler, since the loop variable is gone when a reply
        // arrives.
        replySubs_ += store.subscribe(event, [this, kind = kind](qor::Event&) { answered(kind); });
    }
}

HomePolling::~HomePolling() = default;

void HomePolling::start() {
    // Lets start() be called again without leaving an earlier pair of timers running.
    stop();
    recoveryTimer_ = std::make_unique<qor::Timer>(RECOVERY_DELAY_MS);
    chatTimer_ = std::make_unique<qor::Timer>(CHAT_DELAY_MS);
    // Raw this: the subscriptions are members, ended with the timers.
    recoverySub_ = recoveryTimer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { recoveryTick_(); });
    chatSub_ = chatTimer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { chatTick_(); });
    recoveryTimer_->start();
    chatTimer_->start();
}

void HomePolling::stop() {
    recoverySub_.reset();
    chatSub_.reset();
    if (recoveryTimer_) recoveryTimer_->stop();
    if (chatTimer_) chatTimer_->stop();
    recoveryTimer_.reset();
    chatTimer_.reset();
}

bool HomePolling::inFlight(Kind kind) const {
    const int64_t at = sentAt_[size_t(kind)];
    // A negative time means no reply is awaited. A request older than STALE_MS no longer blocks,
    // so a lost reply cannot stop polling for good.
    return at >= 0 && qor::EventLoop::main().nowMs() - at < STALE_MS;
}

void HomePolling::answered(Kind kind) { sentAt_[size_t(kind)] = -1; }

bool HomePolling::ask(Kind kind, const std::function<void()>& send, bool force) {
    if (!force && inFlight(kind)) return false;
    // Stamped before sending: a reply arriving within send() must clear the mark, not be
    // overwritten by it.
    sentAt_[size_t(kind)] = qor::EventLoop::main().nowMs();
    send();
    return true;
}
