// EventSource: string-named events with synchronous listeners, run in subscription order inside
// the raise. Subscriptions are RAII handles; adding or removing listeners during a raise is safe,
// and the source may be destroyed from inside its own raise. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace qor {

namespace detail {
struct Listener {
    std::string type;
    std::function<void(Event&)> fn;
    uint64_t seq = 0;
    bool active = true;
};
struct ListenerList {
    std::vector<std::shared_ptr<Listener>> listeners;
    uint64_t nextSeq = 1;
    int raising = 0;
    bool dirty = false;
    void compact();
};
}  // namespace detail

// Ends its listener when destroyed. Inert if the source died first. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerList> list, std::weak_ptr<detail::Listener> listener)
        : list_(std::move(list)), listener_(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            list_ = std::move(other.list_);
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset();
    bool active() const;

private:
    std::weak_ptr<detail::ListenerList> list_;
    std::weak_ptr<detail::Listener> listener_;
};

// A bag of subscriptions released together (a screen clears it when it leaves the stage).
class SubscriptionBag {
public:
    void add(Subscription s) { subs_.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) { add(std::move(s)); return *this; }
    void clear() { subs_.clear(); }
    size_t size() const { return subs_.size(); }

private:
    std::vector<Subscription> subs_;
};

class EventSource {
public:
    EventSource() : list_(std::make_shared<detail::ListenerList>()) {}
    virtual ~EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    Subscription subscribe(std::string type, std::function<void(Event&)> fn);
    // Subscribes a listener that receives the event as E; events of other classes are skipped.
    template <typename E>
    Subscription subscribeAs(std::string type, std::function<void(E&)> fn) {
        return subscribe(std::move(type), [fn = std::move(fn)](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
        });
    }

    // Runs every listener of event.type() subscribed before this call, in subscription order.
    void raise(Event& event);
    void raise(std::string type);
    bool hasListener(std::string_view type) const;
    size_t listenerCount() const;

private:
    std::shared_ptr<detail::ListenerList> list_;
};

}  // namespace qor
