// DigScreen: the window that plays the swinging pick (art "_PickAnimation") while a dig runs. On
// the stage it waits for DIGGING_COMPLETE on the model store; a success closes it DIG_DELAY_MS
// later and opens the found-items popup, a failure (removeMe with the no-popup flag) closes it at
// once. Owns its subscriptions and its one-shot timer; stop() ends both, and the mines screen calls
// it when it leaves, so no popup follows a screen that is gone. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/window/BaseWindow.h"

namespace qor {
class MovieClip;
}

class DigScreen : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_PickAnimation";
    static constexpr int64_t DIG_DELAY_MS = 2500;

    DigScreen();
    ~DigScreen() override;

    // With noPopup: stops the animation and closes at once. Otherwise the window closes when the
    // timer fires and, unless a later call set the flag, opens the found-items popup.
    void removeMe(bool noPopup = true);
    // Stops the timer and drops the subscription; the window stays as it is.
    void stop();
    void closeComplete() override;

    bool timerRunning() const { return timer_.running(); }
    bool noPopup() const { return noPopup_; }
    const std::shared_ptr<qor::MovieClip>& animation() const { return animation_; }

    const char* kindName() const override { return "DigScreen"; }

  private:
    void onAddedToStage();
    void onTimer();
    void stopAnimation();

    std::shared_ptr<qor::MovieClip> animation_;
    qor::Timer timer_{DIG_DELAY_MS, 1};
    bool noPopup_ = false;
    qor::Subscription addedSub_;
    qor::Subscription removedSub_;
    qor::Subscription completeSub_;
    qor::Subscription timerSub_;
};
