// SlotSpinScript: a scripted spin for the stand-alone machine: "LEFT,CENTER,RIGHT[,MONEY[,GOLDPOT]]"
// names the reels' targets (symbol names) and optionally the money result and goldpot. Once
// started it feeds those draws to the machine's random source and presses the spin button
// through the stage's pointer, as a player would. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"

namespace slot {

class MiniGame777View;

class SlotSpinScript {
  public:
    struct Spin {
        std::vector<std::string> targets;  // three symbol names
        int32_t money = 0;
        int32_t goldpot = 0;
    };

    // The spin a script text describes, or none (and *error) when it is malformed.
    static std::optional<Spin> parse(const std::string& text, std::string* error = nullptr);
    // The random draws that make the machine play this spin: money, goldpot, then the three targets.
    static std::vector<double> drawsFor(const Spin& spin);

    // Presses the view's spin button on the stage delayMs from now, with the spin's draws queued.
    void start(const Spin& spin, qor::Stage& stage, std::weak_ptr<MiniGame777View> view, int64_t delayMs);
    bool pressed() const { return pressed_; }

  private:
    qor::ScheduledCall call_;
    bool pressed_ = false;
};

}  // namespace slot
