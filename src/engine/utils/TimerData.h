// TimerData: the descriptor a view fills to run a repeating timer through TimerManager: delay,
// tick count, the table key and the callbacks. A plain value. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Event.h"

struct TimerData {
    using Callback = std::function<void(qor::Event&)>;

    // Milliseconds between ticks.
    int delay = 0;
    // Number of ticks; 0 ticks without end.
    int repeatCount = 0;
    // Key of the timer in the table; descriptors without an id share the empty key.
    std::string id;
    // Called on every tick.
    Callback onTimeCallBack;
    // Called once after the last tick of a finite count.
    Callback onTimeCompleteCallBack;
};
