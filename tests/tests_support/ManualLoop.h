// ManualLoop: a private event loop on a manual clock, for tests that step time.
#pragma once
#include <memory>

#include "platform/core/EventLoop.h"

struct ManualLoop {
    qor::EventLoop loop;
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    ManualLoop() { loop.setClock(clock); }
    void advance(int64_t ms) { clock->advance(ms, &loop); }
};

// Puts the process-wide loop on a manual clock for the life of a test, then back on real time.
struct ManualMainLoop {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    ManualMainLoop() { qor::EventLoop::main().setClock(clock); }
    ~ManualMainLoop() { qor::EventLoop::main().setClock(nullptr); }
    void advance(int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); }
};
