/*
 * Delivers events to listeners kept in a shared list that subscription handles reach only through
 * weak pointers. Ending a subscription marks its record inactive at once, but erasing waits until
 * no raise is running, so positions in the list hold still meanwhile. Rising sequence numbers keep
 * a listener added during a raise out of that raise.
 */
#include "platform/core/EventSource.h"

#include <algorithm>

namespace qor {

void detail::ListenerList::compact() {
    // Raises can nest, so raising is a count: an inner raise that ends leaves the erasing to the
    // outermost one.
    if (raising > 0 || !dirty) return;
    std::erase_if(listeners, [](const auto& l) { return !l->active; });
    dirty = false;
}

void Subscription::reset() {
    if (auto listener = listener_.lock()) {
        listener->active = false;
        // Frees whatever the callback captured now, even when the record itself must stay until a
        // raise ends.
        listener->fn = nullptr;
        if (auto list = list_.lock()) {
            list->dirty = true;
            list->compact();
        }
    }
    listener_.reset();
    list_.reset();
}

bool Subscription::active() const {
    auto l = listener_.lock();
    return l && l->active && !list_.expired();
}

Subscription EventSource::subscribe(std::string type, std::function<void(Event&)> fn) {
    auto listener = std::make_shared<detail::Listener>();
    listener->type = std::move(type);
    listener->fn = std::move(fn);
    listener->seq = list_->nextSeq++;
    list_->listeners.push_back(listener);
    return Subscription(list_, listener);
}

void EventSource::raise(Event& event) {
    // Pin the list: a listener may destroy this source.
    std::shared_ptr<detail::ListenerList> list = list_;
    // With nextSeq at 5, a listener added during this raise gets seq 5 and meets the break below.
    const uint64_t limit = list->nextSeq;
    ++list->raising;
    // Indexes stay valid: the vector only grows during a raise (removal marks inactive).
    for (size_t i = 0; i < list->listeners.size(); ++i) {
        // Held by value because a subscribe inside the callback may reallocate the vector.
        std::shared_ptr<detail::Listener> l = list->listeners[i];
        if (l->seq >= limit) break;
        if (!l->active || l->type != event.type()) continue;
        auto fn = l->fn;  // the listener may end its own subscription while running
        fn(event);
        if (event.immediatePropagationStopped()) break;
    }
    --list->raising;
    list->compact();
}

void EventSource::raise(std::string type) {
    Event e(std::move(type));
    raise(e);
}

bool EventSource::hasListener(std::string_view type) const {
    return std::any_of(list_->listeners.begin(), list_->listeners.end(),
                       [&](const auto& l) { return l->active && l->type == type; });
}

size_t EventSource::listenerCount() const {
    return std::count_if(list_->listeners.begin(), list_->listeners.end(), [](const auto& l) { return l->active; });
}

}  // namespace qor
