// MinesEvent: the events of the mines and the digging request, raised on the model store, with an
// optional payload (the failure code of a dig, for example). Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/Event.h"

class MinesEvent : public qor::Event {
public:
    static constexpr const char* DONT_HAVE_PICK = "dontHavePick";
    static constexpr const char* DONT_USING_PICK = "dontUsingPick";
    static constexpr const char* START_DIGGING = "startDigging";
    static constexpr const char* GET_MINES_DATA_COMPLETE = "getMinesDataComplete";
    static constexpr const char* DIGGING_COMPLETE = "diggingComplete";
    static constexpr const char* DIGGING_FAIL = "diggingFail";

    explicit MinesEvent(std::string type, std::any data = {}) : qor::Event(std::move(type)), data_(std::move(data)) {}
    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<MinesEvent>(*this); }

    const std::any& data() const { return data_; }
    template <typename T>
    const T* dataAs() const { return std::any_cast<T>(&data_); }

private:
    std::any data_;
};
