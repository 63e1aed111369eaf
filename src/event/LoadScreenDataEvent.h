// LoadScreenDataEvent: an event for a screen whose data has loaded; carries that screen. Nothing
// raises it yet; the home screen subscribes to it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayEvent.h"

class BaseScreen;

class LoadScreenDataEvent : public qor::DisplayEvent {
public:
    static constexpr const char* SCREEN_DATA_LOAD_COMPLETE = "screenDataLoadComplete";

    LoadScreenDataEvent(std::shared_ptr<BaseScreen> screen, std::string type, bool bubbles = false,
                        bool cancelable = false)
        : qor::DisplayEvent(std::move(type), bubbles), screen_(std::move(screen)), cancelable_(cancelable) {}

    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<LoadScreenDataEvent>(*this); }

    const std::shared_ptr<BaseScreen>& screen() const { return screen_; }
    bool cancelable() const { return cancelable_; }

private:
    std::shared_ptr<BaseScreen> screen_;
    bool cancelable_;
};
