// LuckyResultEvent: raised by the reel container when the right reel stops; `result` holds the
// three target names in lower case, joined without a separator ("applebarapple"). Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayEvent.h"

namespace slot {

class LuckyResultEvent : public qor::DisplayEvent {
  public:
    static constexpr const char* LUCKY_RESULT_EVENT = "lucky_result_event";

    LuckyResultEvent(std::string result, std::string type, bool bubbles = false, bool cancelable = false)
        : qor::DisplayEvent(std::move(type), bubbles), result(std::move(result)), cancelable_(cancelable) {}
    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<LuckyResultEvent>(*this); }
    bool cancelable() const { return cancelable_; }

    std::string result;

  private:
    bool cancelable_;
};

}  // namespace slot
