/*
 * Moves a runner along a bar and turns the place where it is read into the power of an attack.
 * start() resets the run, works out how much the step grows and subscribes to the frame event.
 * From then on step() advances the runner until it calls stop() itself, or a caller does. The
 * static functions keep no state: the percentage from place() is the kind of value power() takes,
 * and its result can go through powerText() and specialPowerText().
 */
#include "view/combatArena/ArenaPowerBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"

ArenaPowerBar::ArenaPowerBar(std::shared_ptr<qor::DisplayObject> bar,
                             std::shared_ptr<qor::DisplayObject> runner)
    : bar_(std::move(bar)), runner_(std::move(runner)) {}

double ArenaPowerBar::frameRate(double given) const {
    // Zero, negative, NaN and infinite rates all fall through to the stage's own rate.
    if (given > 0 && std::isfinite(given)) return given;
    if (runner_ && runner_->stage()) return runner_->stage()->frameRate();
    return DEFAULT_FRAME_RATE;
}

double ArenaPowerBar::travel() const {
    if (!bar_ || !runner_) return 0;
    const double length = bar_->width() - runner_->width();
    return std::isfinite(length) ? length : 0;
}

double ArenaPowerBar::place() const {
    const double length = travel();
    if (!runner_ || length <= 0) return 0;
    // With a bar 220 wide and a runner 20 wide the travel is 200, so a runner at x = 140 stands at
    // 70 percent.
    const double p = runner_->x() / length * 100;
    return std::isfinite(p) ? std::clamp(p, 0.0, 100.0) : 0;
}

void ArenaPowerBar::start(double rate) {
    if (!runner_) return;
    const double f = frameRate(rate);
    const double length = travel();
    // Logged once per object, however often start() is called.
    if (length <= 0 && !travelReported_) {
        travelReported_ = true;
        qor::logWarn("ArenaPowerBar: the power bar leaves its runner no room to move (bar width less runner ",
                     "width is ", length,
                     "); every attack goes with power 0. Check powerBar and its runBar in the ",
                     "arena's art");
    }
    countNumber_ = 0;
    runner_->setX(0);
    // As the bar has always been tuned: the step grows by this much each frame.
    acceleration_ = ((length - f * RUN_SECONDS * SPEED) / f) * RUN_SECONDS * 2 / (f * RUN_SECONDS - 1);
    // With 200 units of travel at 30 frames a second, frames_ is 51 and the acceleration about
    // 0.396; the runner then reaches the right end in its 32nd step.
    frames_ = RUN_SECONDS * f;
    moving_ = true;
    // Raw this: the subscription is a member and ends with the bar or at stop().
    frameSub_ = runner_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) { step(); });
}

void ArenaPowerBar::stop() {
    moving_ = false;
    frameSub_.reset();
}

void ArenaPowerBar::step() {
    if (!moving_ || !runner_) return;
    const double length = std::max(0.0, travel());
    const double stepLength = SPEED + countNumber_ * acceleration_;
    // A step that would reach or pass the end lands exactly on it, so place() never sees an
    // overshoot.
    if (runner_->x() + stepLength >= length || !std::isfinite(stepLength)) {
        runner_->setX(length);
        stop();
    } else {
        runner_->setX(runner_->x() + stepLength);
    }
    ++countNumber_;
    if (countNumber_ >= frames_) stop();
}

double ArenaPowerBar::power(double p) {
    // Below the left end (also a negative zero) is the left end.
    if (!std::isfinite(p) || !(p > 0)) return 0;
    p = std::min(p, 100.0);
    // Examples: 34.45 gives 50, 70 gives the peak, 85.65 gives 70. Both window edges belong to the
    // peak.
    if (p < WINDOW_START) return p / WINDOW_START * 100;
    if (p > WINDOW_END) return 100 - (p - WINDOW_END) / FALL_LENGTH * 60;
    return PEAK_POWER;
}

std::string ArenaPowerBar::powerText(double value) {
    // A negative zero would be written with its sign.
    if (!std::isfinite(value) || value == 0) value = 0;
    // The largest double takes 309 digits in fixed form, which fits here.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string ArenaPowerBar::specialPowerText(const std::string& text) {
    return text.substr(0, std::min(text.size(), SPECIAL_POWER_CHARACTERS));
}
