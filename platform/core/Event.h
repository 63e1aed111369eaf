// Event: the base of everything raised through an EventSource. Subclasses carry their payload.
// Main thread only.
#pragma once
#include <memory>
#include <string>

namespace qor {

class Event {
public:
    explicit Event(std::string type) : type_(std::move(type)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    // A copy of this event with the same payload (payloads that are shared stay shared).
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    // Stops later listeners of this raise (and later phases, for display events).
    void stopImmediatePropagation() { stoppedImmediate_ = true; stopped_ = true; }
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedImmediate_; }
    void resetPropagation() { stopped_ = stoppedImmediate_ = false; }

private:
    std::string type_;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
};

}  // namespace qor
