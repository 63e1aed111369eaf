/*
 * Turns script text into a list of steps and plays them through the stage driver, one per callback
 * of the event loop. parse checks the syntax up front, so a malformed line is reported before
 * anything runs. start then schedules runNext, which performs the step at next_, moves next_ on
 * and schedules itself again; a wait step hands over to poll until its path shows or its time is
 * up. Success, quit and failure all end in finish, which reports once.
 */
#include "platform/driver/ScriptRunner.h"

#include <charconv>
#include <sstream>

namespace qor {

namespace {

// Accepts digits that fill the whole text: "250" passes, while "", "2.5", "250ms", "-1" and a
// number too large for int64_t fail. Callers trim first, because from_chars does not skip blanks.
bool readMs(const std::string& text, int64_t& ms) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(begin, end, ms);
    return ec == std::errc() && p == end && ms >= 0;
}

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

}  // namespace

// Appends to steps without clearing it and stops at the first bad line, so after a false return
// steps still holds the lines parsed before it.
bool ScriptRunner::parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        // "type" keeps its text as written, blanks included, after the one blank that follows it.
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        const std::string arg = trimmed(rest);
        ScriptStep step;
        step.line = number;
        step.source = line;
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + " (" + line + "): " + why;
            return false;
        };
        if (word == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            // The path ends at the first blank, so a wait path cannot contain one: "wait a/b 500"
            // gives the path "a/b" and 500 ms, and "wait a/b" keeps the default.
            const size_t gap = arg.find(' ');
            step.argument = arg.substr(0, gap);
            step.ms = DEFAULT_WAIT_MS;
            if (gap != std::string::npos && !readMs(trimmed(arg.substr(gap + 1)), step.ms)) {
                return bad("the time limit must be whole milliseconds");
            }
            if (step.argument.empty()) return bad("wait needs a path");
        } else if (word == "tap") {
            step.kind = ScriptStep::Kind::Tap;
            step.argument = arg;
            if (arg.empty()) return bad("tap needs a path");
        } else if (word == "swipe") {
            step.kind = ScriptStep::Kind::Swipe;
            std::istringstream words(arg);
            std::string extra;
            // The extra word is read only to refuse trailing text, so a swipe line has exactly
            // three arguments.
            if (!(words >> step.argument >> step.dx >> step.dy) || (words >> extra)) {
                return bad("swipe needs a path and the drag in x and y");
            }
        } else if (word == "type") {
            step.kind = ScriptStep::Kind::Type;
            // Reads from raw because line has lost its trailing blanks. The word starts the
            // trimmed line, so the first match is the command itself; "  type  hi " has it at 2,
            // and the text from 7 is " hi ". A bare "type" is shorter than at + 5 and types an
            // empty text.
            const size_t at = raw.find("type");
            step.argument = at + 5 <= raw.size() ? raw.substr(at + 5) : std::string();
        } else if (word == "key") {
            step.kind = ScriptStep::Kind::Key;
            step.argument = arg;
            if (!StageDriver::keyCode(arg)) return bad("unknown key name");
        } else if (word == "sleep") {
            step.kind = ScriptStep::Kind::Sleep;
            if (!readMs(arg, step.ms)) return bad("sleep needs whole milliseconds");
        } else if (word == "shot") {
            step.kind = ScriptStep::Kind::Shot;
            step.argument = arg;
            if (arg.empty()) return bad("shot needs a file name");
        } else if (word == "quit") {
            step.kind = ScriptStep::Kind::Quit;
        } else {
            return bad("unknown step '" + word + "' (wait, tap, swipe, type, key, sleep, shot, quit)");
        }
        steps.push_back(std::move(step));
    }
    return true;
}

ScriptRunner::ScriptRunner(Stage& stage, EventLoop& loop, Screenshot screenshot, Finish finish)
    : driver_(stage), loop_(loop), screenshot_(std::move(screenshot)), finish_(std::move(finish)) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::start(std::vector<ScriptStep> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    finished_ = false;
    pending_ = loop_.callLater(0, [this] { runNext(); });
}

void ScriptRunner::fail(const ScriptStep& step, const std::string& why) {
    finish(1, "script line " + std::to_string(step.line) + " failed: " + step.source + ": " + why);
}

// The flag is set before the callback runs, so a second call returns early and the callback is not
// repeated.
void ScriptRunner::finish(int code, const std::string& message) {
    if (finished_) return;
    finished_ = true;
    pending_.cancel();
    if (finish_) finish_(code, message);
}

void ScriptRunner::poll(const ScriptStep& step, int64_t deadline) {
    // Looks before checking the clock, so a limit of 0 ms still gets one try.
    if (driver_.shown(step.argument)) {
        ++next_;
        pending_ = loop_.callLater(0, [this] { runNext(); });
        return;
    }
    if (loop_.nowMs() >= deadline) {
        fail(step, "'" + step.argument + "' did not show within " + std::to_string(step.ms) + " ms");
        return;
    }
    // The callback keeps a reference into steps_, so that vector must not change while a wait is
    // pending. The clock is read only on each poll, so a limit of 60 ms fails on the poll at about
    // 75 ms.
    pending_ = loop_.callLater(POLL_MS, [this, &step, deadline] { poll(step, deadline); });
}

void ScriptRunner::runNext() {
    if (finished_) return;
    if (next_ >= steps_.size()) {
        finish(0, "script finished");
        return;
    }
    // next_ stays on a step that fails or quits, so currentStep then names the step that ended the
    // run.
    const ScriptStep& step = steps_[next_];
    std::string error;
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
            poll(step, loop_.nowMs() + step.ms);
            return;
        case ScriptStep::Kind::Sleep:
            // Moves on before the delay, because the callback goes straight to runNext and would
            // otherwise sleep on the same step again.
            ++next_;
            pending_ = loop_.callLater(step.ms, [this] { runNext(); });
            return;
        case ScriptStep::Kind::Tap:
            if (!driver_.tap(step.argument, error)) return fail(step, error);
            break;
        case ScriptStep::Kind::Swipe:
            if (!driver_.swipe(step.argument, step.dx, step.dy, error)) return fail(step, error);
            break;
        case ScriptStep::Kind::Type:
            driver_.type(step.argument);
            break;
        case ScriptStep::Kind::Key:
            if (!driver_.key(step.argument, error)) return fail(step, error);
            break;
        case ScriptStep::Kind::Shot:
            if (!screenshot_ || !screenshot_(step.argument))
                return fail(step, "the screenshot could not be written");
            break;
        case ScriptStep::Kind::Quit:
            finish(0, "script quit");
            return;
    }
    if (finished_) return;
    ++next_;
    // Going back through the loop rather than looping here lets other queued work run between two
    // steps and keeps the stack flat in a long script.
    pending_ = loop_.callLater(0, [this] { runNext(); });
}

}  // namespace qor
