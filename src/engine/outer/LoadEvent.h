// LoadEvent: the image provider's event: a type name and data (any object, none by default); it
// does not bubble and cannot be cancelled, and a copy keeps its data. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/Event.h"

class LoadEvent : public qor::Event {
public:
    explicit LoadEvent(std::string type, std::any data = {}) : qor::Event(std::move(type)), data_(std::move(data)) {}
    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<LoadEvent>(*this); }

    const std::any& data() const { return data_; }
    template <typename T>
    const T* dataAs() const { return std::any_cast<T>(&data_); }

private:
    std::any data_;
};
