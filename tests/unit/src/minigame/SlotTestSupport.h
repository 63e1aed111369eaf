// Shared fixture of the slot-machine tests: the main loop on a manual clock, a stage of the
// module's size, a scripted random source and a log capture.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "minigame/SlotArt.h"
#include "minigame/Until.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"
#include "tests_support/ManualLoop.h"

namespace slot_test {

// Draws come from `draws` in order; once they run out every draw is `fallback`.
struct ScriptedRandom {
    std::shared_ptr<std::deque<double>> draws = std::make_shared<std::deque<double>>();
    double fallback = 0.0;
    void install() {
        auto queue = draws;
        auto* self = this;
        slot::Until::getInstance().setSource([queue, self]() {
            if (queue->empty()) return self->fallback;
            double v = queue->front();
            queue->pop_front();
            return v;
        });
    }
    // A draw that gives index i of a uniform choice among n.
    static double forIndex(int i, int n) { return (i + 0.5) / n; }
    void push(double v) { draws->push_back(v); }
};

class SlotFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shared tween ticker may still be scheduled on an earlier test's clock.
        qor::TweenManager::main().killAll();
        qor::TweenManager::main().update();
        random.install();
        previousSink =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { logs.emplace_back(line); });
        stage = std::make_shared<qor::Stage>(173, 200, 30);
    }
    void TearDown() override {
        qor::TweenManager::main().killAll();
        qor::TweenManager::main().update();
        stage.reset();
        slot::Until::getInstance().setSource(nullptr);
        slot::SlotArt::setLibrary(nullptr);
        qor::Log::setSink(previousSink);
    }
    bool logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    ManualMainLoop loop;
    ScriptedRandom random;
    std::vector<std::string> logs;
    qor::Log::Sink previousSink;
    std::shared_ptr<qor::Stage> stage;
};

}  // namespace slot_test
