// ScriptRunner: runs a test-driver script against a stage on the event loop, one step after the
// other: "wait PATH [MS]", "tap PATH", "swipe PATH DX DY", "type TEXT", "key NAME", "sleep MS",
// "shot FILE", "quit"
// (blank lines and lines starting with "#" are skipped). A step that fails ends the run with a
// message naming the line and the step; the finish callback gets 0 for success and 1 for a
// failure. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/driver/StageDriver.h"

namespace qor {

struct ScriptStep {
    enum class Kind { Wait, Tap, Swipe, Type, Key, Sleep, Shot, Quit };
    Kind kind = Kind::Quit;
    std::string argument;
    int64_t ms = 0;
    double dx = 0, dy = 0;  // a swipe's drag
    int line = 0;
    std::string source;
};

class ScriptRunner {
  public:
    static constexpr int64_t DEFAULT_WAIT_MS = 10000;
    static constexpr int64_t POLL_MS = 25;

    using Screenshot = std::function<bool(const std::string& file)>;
    using Finish = std::function<void(int code, const std::string& message)>;

    // Parses a script; false with the reason (and the line) for a step it does not know.
    static bool parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

    ScriptRunner(Stage& stage, EventLoop& loop, Screenshot screenshot, Finish finish);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Starts the steps on a later turn of the loop.
    void start(std::vector<ScriptStep> steps);
    bool finished() const { return finished_; }
    size_t currentStep() const { return next_; }

  private:
    void runNext();
    void poll(const ScriptStep& step, int64_t deadline);
    void fail(const ScriptStep& step, const std::string& why);
    void finish(int code, const std::string& message);

    StageDriver driver_;
    EventLoop& loop_;
    Screenshot screenshot_;
    Finish finish_;
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    bool finished_ = false;
    ScheduledCall pending_;
};

}  // namespace qor
