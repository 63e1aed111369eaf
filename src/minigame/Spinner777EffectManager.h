// Spinner777EffectManager: picks and plays the win effect of a spin's result. The three lower-case
// result names, joined, are matched against the big-win patterns and then the small-win patterns;
// the first match decides. A small win pulses the winning symbols (colour and yellow glow) for
// 3 s; a big win blows the symbol up out of each reel and starts the coin burst. Owned by the
// reel container, which hands it the reels, the coin burst and the hurt-effect boxes. Main thread
// only.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace slot {

class Spiner777;
class FlyingMoney;
class HurtEffectBox;

class Spinner777EffectManager {
  public:
    enum class Effect { None, Small, Big };

    Spinner777EffectManager();
    ~Spinner777EffectManager();

    void initialize(std::vector<std::shared_ptr<Spiner777>> reels = {},
                    std::shared_ptr<FlyingMoney> flying = nullptr,
                    std::shared_ptr<qor::DisplayObject> effectClip = nullptr,
                    std::vector<std::shared_ptr<HurtEffectBox>> hurtBoxes = {});

    // Ends the previous effect and starts the one the reels' current results call for.
    void runEffect();
    // Ends the latest chosen effect, keeping the choice.
    void stopEffect();
    void chooseEffect(const std::vector<std::string>& names);

    void runEffect1();
    void stopEffect1();
    void runEffect2();
    void stopEffect2();

    // The effect a joined result text calls for.
    static Effect classify(const std::string& resultText);
    // For a small win: the reels whose symbols pulse (exactly two apples: those two; else all three).
    static std::vector<int> pulsingReels(const std::vector<std::string>& names);
    // A colour matrix for the given contrast, brightness and saturation (1, 1, 1 is the identity).
    static std::array<double, 20> adjustColor(double contrast, double brightness, double saturation);

    const std::vector<std::string>& targetNameArray() const { return targetNameArray_; }
    bool hasChoice() const { return static_cast<bool>(runEffecFunction_); }
    bool pulseTimerRunning() const { return runEffect1Timer_.running(); }
    int runEffectTime = 1000;

  private:
    void endPulse(const std::shared_ptr<qor::DisplayObject>& clip);

    std::vector<std::shared_ptr<Spiner777>> spinarray_;
    std::shared_ptr<FlyingMoney> flyingFactory_;
    std::shared_ptr<qor::DisplayObject> effectClip_;
    std::vector<std::shared_ptr<HurtEffectBox>> hurtEffectBoxarray_;
    qor::Timer runEffect1Timer_;
    qor::Subscription timerSub_;
    std::function<void()> stopEffecFunction_;
    std::function<void()> runEffecFunction_;
    std::vector<std::string> targetNameArray_;
    std::vector<std::shared_ptr<qor::Tween>> pulseTweens_;
};

}  // namespace slot
