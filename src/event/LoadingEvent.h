// LoadingEvent: the loading progress event raised on the loading record; data is the new value
// (or none). Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/Event.h"

class LoadingEvent : public qor::Event {
public:
    explicit LoadingEvent(std::string type, std::any data = {}) : qor::Event(std::move(type)), data_(std::move(data)) {}
    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<LoadingEvent>(*this); }

    const std::any& data() const { return data_; }
    template <typename T>
    const T* dataAs() const { return std::any_cast<T>(&data_); }

private:
    std::any data_;
};
