#include "view/board/guildBoard/OwnReplyWaiter.h"

#include "event/ObjectDataEvent.h"
#include "model/MainData.h"

void OwnReplyWaiter::add(const std::string& event, Pending pending) {
    Kind& kind = kinds_[event];
    kind.pending.push_back(std::move(pending));
    if (kind.subscription.active()) return;
    // Raw this: the subscription lives in kinds_ and ends with the waiter.
    kind.subscription =
        MainData::getInstance().subscribe(event, [this, event](qor::Event& e) { onReply(event, e); });
}

void OwnReplyWaiter::onReply(const std::string& event, qor::Event& e) {
    auto* notice = dynamic_cast<ObjectDataEvent*>(&e);
    auto it = kinds_.find(event);
    if (!notice || it == kinds_.end()) return;
    const std::any data = notice->data();
    auto& pending = it->second.pending;
    for (auto p = pending.begin(); p != pending.end(); ++p) {
        const RequestNumber number = p->numberOf(data);
        if (number == 0 || number != p->number) continue;
        auto handler = std::move(p->handler);
        pending.erase(p);
        if (pending.empty()) kinds_.erase(it);  // stops listening; safe inside the raise
        // Last: the handler may end the waiter's owner, and with it this waiter.
        handler(data);
        return;
    }
}

bool OwnReplyWaiter::waiting(const std::string& event) const {
    auto it = kinds_.find(event);
    return it != kinds_.end() && !it->second.pending.empty();
}

size_t OwnReplyWaiter::pendingCount() const {
    size_t n = 0;
    for (const auto& [event, kind] : kinds_) n += kind.pending.size();
    return n;
}

void OwnReplyWaiter::clear() { kinds_.clear(); }
