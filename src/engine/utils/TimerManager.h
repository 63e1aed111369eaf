// TimerManager: the application-wide table of repeating timers keyed by a text id, so a view can
// start and stop a count-down through a TimerData descriptor without holding the timer. Owns the
// timers and the subscriptions of the descriptors' callbacks. Main thread only.
#pragma once
#include <cstddef>
#include <string>

#include "engine/utils/TimerData.h"

class TimerManager {
public:
    TimerManager() = delete;

    // A new, stopped timer with the descriptor's delay and count under its id. A timer stored under
    // that id before is dropped from the table without being stopped: if it runs, it keeps ticking
    // with its callbacks until its count runs out.
    static void addTimer(const TimerData& data);
    // Starts the timer under the id, if any, and subscribes the descriptor's callbacks (each when
    // set) in place of those a previous start subscribed. A stopped timer resumes its count.
    static void startTimer(const TimerData& data);
    // Stops the timer under the id, if any, and ends its callbacks' subscriptions; the entry stays.
    static void removeTimer(const TimerData& data);
    // Without a descriptor nothing happens.
    static void removeTimer(const TimerData* data);

    // Whether a timer is stored under id, and whether it is running.
    static bool hasTimer(const std::string& id);
    static bool isRunning(const std::string& id);
    // Timers in the table, and dropped ones still ticking.
    static size_t timerCount();
    // Stops and drops every timer (shutdown, and between tests).
    static void clear();
};
