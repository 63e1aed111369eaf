// OwnReplyWaiter: waits on the model store for the replies of requests its owner sent itself. Each
// expect() names the reply event and the number the guild command gave the request; the waiter
// listens for that event only while at least one of its own requests of that kind is unanswered,
// and hands its owner only the record whose requestNumber is one of them, once. Replies to other
// senders' requests of the same kind pass by. clear() (or the waiter's end) forgets every request,
// so a reply that comes after the owner left reaches nothing. Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"

class OwnReplyWaiter {
  public:
    using RequestNumber = std::uint64_t;

    OwnReplyWaiter() = default;
    OwnReplyWaiter(const OwnReplyWaiter&) = delete;
    OwnReplyWaiter& operator=(const OwnReplyWaiter&) = delete;

    // R: the record class the event carries (as std::shared_ptr<R>). The handler runs last in the
    // reply's handling, so it may end the waiter's owner.
    template <typename R>
    void expect(const std::string& event, RequestNumber number, std::function<void(R&)> handler) {
        Pending pending;
        pending.number = number;
        pending.numberOf = [](const std::any& data) -> RequestNumber {
            const auto* record = std::any_cast<std::shared_ptr<R>>(&data);
            return record && *record ? (*record)->requestNumber : 0;
        };
        pending.handler = [handler = std::move(handler)](const std::any& data) {
            handler(**std::any_cast<std::shared_ptr<R>>(&data));
        };
        add(event, std::move(pending));
    }

    // Whether a request of that reply kind is unanswered.
    bool waiting(const std::string& event) const;
    // Unanswered requests of every kind.
    size_t pendingCount() const;
    void clear();

  private:
    struct Pending {
        RequestNumber number = 0;
        // The request number of the record an event carries (0 when it carries another kind).
        std::function<RequestNumber(const std::any&)> numberOf;
        std::function<void(const std::any&)> handler;
    };
    struct Kind {
        qor::Subscription subscription;
        std::vector<Pending> pending;
    };

    void add(const std::string& event, Pending pending);
    void onReply(const std::string& event, qor::Event& e);

    std::map<std::string, Kind> kinds_;
};
