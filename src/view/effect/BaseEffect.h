// BaseEffect: the base of a short-lived effect: its art enters ("scaleIncrease" or
// "movingTransparent"), stays for a display time and leaves, then the effect removes itself.
// Leaving the display by any means ends the running animation at its final state, without the
// steps that would follow it. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Easing.h"

namespace qor {
class Tween;
}

class BaseEffect : public qor::Sprite {
public:
    static constexpr const char* SCALE_INCREASE = "scaleIncrease";
    static constexpr const char* MOVING_TRANSPARENT = "movingTransparent";

    BaseEffect();
    ~BaseEffect() override;

    // Plays the entrance, then the exit after displayTime seconds.
    void effectShow(double displayTime);

    std::shared_ptr<qor::DisplayObjectContainer> content;
    double movingTime = 0.5;  // seconds, of the entrance and of the exit
    double movingDistanceX = 0;
    double movingDistanceY = 0;
    std::string effectType;

    bool displayTimerRunning() const { return displayTimer_ && displayTimer_->running(); }

    const char* kindName() const override { return "BaseEffect"; }

protected:
    // Creates the art by class name, hidden, and adds it.
    void addContent(const std::string& className);

private:
    void onDisplayTimeOver();
    void onExitComplete();
    void onLeftStage();
    void startTween(const std::vector<std::pair<std::string, double>>& values, qor::Ease ease, bool isExit);

    std::shared_ptr<qor::Tween> tween_;
    std::unique_ptr<qor::Timer> displayTimer_;
    qor::Subscription timerSub_;
    qor::Subscription removedSub_;
    uint64_t tweenGeneration_ = 0;
};
