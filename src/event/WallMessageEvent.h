// WallMessageEvent: a named notification of the wall that carries one value of any type in data
// (the reason of a refused post, the id of a message to delete). Raised on the model store or, for a
// row's own request, through the display tree. Every copy carries the very same value. Main thread
// only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/display/DisplayEvent.h"

class WallMessageEvent : public qor::DisplayEvent {
  public:
    explicit WallMessageEvent(std::string type, std::any data = {}, bool bubbles = false,
                              bool cancelable = false)
        : qor::DisplayEvent(std::move(type), bubbles),
          cancelable_(cancelable),
          data_(std::make_shared<std::any>(std::move(data))) {}

    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<WallMessageEvent>(*this); }

    bool cancelable() const { return cancelable_; }
    const std::any& data() const { return *data_; }
    // The value as T, or null when it holds something else (or nothing).
    template <typename T>
    const T* dataAs() const {
        return std::any_cast<T>(data_.get());
    }

  private:
    bool cancelable_;
    std::shared_ptr<const std::any> data_;
};
