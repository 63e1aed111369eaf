// ObjectDataEvent: an event name with one payload object (a record, an id, a field map, a flag).
// Raised on the model store, or through the display tree when it bubbles. Every copy of an event
// (clone) carries the very same payload object: it is shared, never duplicated. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/display/DisplayEvent.h"

class ObjectDataEvent : public qor::DisplayEvent {
public:
    explicit ObjectDataEvent(std::string type, bool bubbles = false, bool cancelable = false, std::any data = {})
        : qor::DisplayEvent(std::move(type), bubbles),
          cancelable_(cancelable),
          data_(std::make_shared<std::any>(std::move(data))) {}

    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<ObjectDataEvent>(*this); }

    bool cancelable() const { return cancelable_; }

    // The payload; empty when none was given. Shared with every copy of this event.
    const std::any& data() const { return *data_; }
    bool hasData() const { return data_->has_value(); }
    // The payload as T, or null when it holds something else (or nothing).
    template <typename T>
    const T* dataAs() const { return std::any_cast<T>(data_.get()); }
    // The field map an event carries, held or shared; null when the event is no ObjectDataEvent or
    // carries something else.
    static const FieldMap* fieldMapOf(qor::Event& event) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&event);
        if (!data) return nullptr;
        if (const auto* map = data->dataAs<FieldMap>()) return map;
        if (const auto* shared = data->dataAs<std::shared_ptr<FieldMap>>()) return shared->get();
        if (const auto* constShared = data->dataAs<std::shared_ptr<const FieldMap>>()) return constShared->get();
        return nullptr;
    }
    // Gives this event (and copies made from now on) a new payload; earlier copies keep theirs.
    void setData(std::any data) { data_ = std::make_shared<std::any>(std::move(data)); }

private:
    bool cancelable_;
    std::shared_ptr<std::any> data_;
};
