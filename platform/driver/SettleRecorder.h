// SettleRecorder: writes a numbered PNG of the stage into a folder whenever the picture has
// settled after a change (nothing changed for SETTLE_MS), or after MAX_WAIT_MS of constant change,
// so that a headless run leaves one picture per state it passed through. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/EventLoop.h"

namespace qor {

class Renderer;
class Stage;

class SettleRecorder {
  public:
    static constexpr int64_t CHECK_MS = 50;
    static constexpr int64_t SETTLE_MS = 400;
    static constexpr int64_t MAX_WAIT_MS = 1500;

    // Writes into folder (created when missing); false from started() when it cannot be made.
    SettleRecorder(Stage& stage, Renderer& renderer, EventLoop& loop, std::string folder);
    bool started() const { return started_; }
    int picturesWritten() const { return written_; }
    // Called with each file written.
    void setOnPicture(std::function<void(const std::string&)> fn) { onPicture_ = std::move(fn); }

  private:
    void check();

    Stage& stage_;
    Renderer& renderer_;
    EventLoop& loop_;
    std::string folder_;
    bool started_ = false;
    bool pending_ = false;
    int64_t changedAt_ = 0;
    int64_t firstChangeAt_ = 0;
    uint64_t framesSeen_ = 0;
    int written_ = 0;
    std::function<void(const std::string&)> onPicture_;
    ScheduledCall next_;
};

}  // namespace qor
