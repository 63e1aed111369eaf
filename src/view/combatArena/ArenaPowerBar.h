// ArenaPowerBar: the timing bar that aims the arena's attacks. A runner (the art's runBar) crosses
// the bar (powerBar) once per start, a step per displayed frame that grows by the same amount each
// frame, and stops at the bar's right end or after RUN_SECONDS worth of frames. The power of an
// attack is read from the runner's place: it rises from 0 to 100 across the first 68.9 % of the
// travel, is PEAK_POWER in the narrow window up to 71.3 %, and falls from 100 to 40 across the rest.
// Owns its frame subscription only while the runner moves; the art belongs to the screen.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObject.h"

class ArenaPowerBar {
  public:
    // The runner's step in its first frame, in display units.
    static constexpr double SPEED = 0.5;
    // The runner's longest run, in seconds of frames.
    static constexpr double RUN_SECONDS = 1.7;
    // The share of the travel (in percent) where the peak window opens and closes.
    static constexpr double WINDOW_START = 68.9;
    static constexpr double WINDOW_END = 71.3;
    // The length of the falling part after the window (100 less WINDOW_END, written out).
    static constexpr double FALL_LENGTH = 28.7;
    static constexpr double PEAK_POWER = 150;
    // The special attack carries only this many characters of the power text.
    static constexpr size_t SPECIAL_POWER_CHARACTERS = 5;
    // The frame rate used when the runner is not on a stage.
    static constexpr double DEFAULT_FRAME_RATE = 30;

    // bar and runner may be null (art without them): the runner then never moves and every place
    // reads as 0.
    ArenaPowerBar(std::shared_ptr<qor::DisplayObject> bar, std::shared_ptr<qor::DisplayObject> runner);

    // Puts the runner at the left end and sets it moving; frameRate is the display's (the stage's
    // when 0 or below).
    void start(double frameRate = 0);
    // Stops the runner where it is.
    void stop();
    bool isMoving() const { return moving_; }
    // One displayed frame of the run.
    void step();

    // The runner's travel: the bar's width less the runner's, measured now.
    double travel() const;
    // The runner's place as a percentage of its travel, within 0..100 (0 without travel).
    double place() const;
    double acceleration() const { return acceleration_; }
    int countNumber() const { return countNumber_; }
    const std::shared_ptr<qor::DisplayObject>& runner() const { return runner_; }

    // The power of a press with the runner at p percent of its travel.
    static double power(double p);
    // The shortest decimal text that reads back as the same double, never with an exponent
    // ("150", "72.56894049346879").
    static std::string powerText(double power);
    // What the special attack sends of a power text: its first SPECIAL_POWER_CHARACTERS characters.
    static std::string specialPowerText(const std::string& text);

  private:
    double frameRate(double given) const;

    std::shared_ptr<qor::DisplayObject> bar_;
    std::shared_ptr<qor::DisplayObject> runner_;
    double acceleration_ = 0;
    double frames_ = 0;  // the frame count after which the runner stops (RUN_SECONDS x F)
    int countNumber_ = 0;
    bool moving_ = false;
    bool travelReported_ = false;
    qor::Subscription frameSub_;
};
