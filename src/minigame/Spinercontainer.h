// Spinercontainer: the three reels and their timing. commandStartAll starts the reels 300, 600
// and 900 ms later and, once three valid names arrive, arms the stop sequence: the left reel may
// stop from 1800 ms after that, each stop allows the next reel, and the right reel's stop raises
// "lucky_result_event" with the result text, runs the win effect and then "finish". Children: the
// three reels first (left to right), flyingMoneyInstance and the text fields txtspinLeft,
// txtspinCenter and txtspinRight (hidden). Owns the win-effect manager. Main thread only.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigame/Spinner777EffectManager.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace slot {

class Spiner777;
class FlyingMoney;

class Spinercontainer : public qor::Sprite {
  public:
    static constexpr const char* FINISH = "finish";

    // A container made from the art class Spinercontainer.
    static std::shared_ptr<Spinercontainer> make();
    Spinercontainer();

    void commandStartAll(const std::string& targetLeft, const std::string& targetCenter,
                         const std::string& targetRight);

    // Whether name is one of the six symbol names.
    static bool isSymbolName(const std::string& name);

    int countToAllowStop = 3;
    bool targetAllSpinSetted() const { return targetAllSpinSetted_; }
    bool spinHasTargetFlag() const { return spinHasTargetFlag_; }
    bool spinHasNoTargetFlag() const { return spinHasNoTargetFlag_; }
    const std::shared_ptr<Spiner777>& spinLeft() const { return spinLeft_; }
    const std::shared_ptr<Spiner777>& spinCenter() const { return spinCenter_; }
    const std::shared_ptr<Spiner777>& spinRight() const { return spinRight_; }
    const std::vector<std::shared_ptr<Spiner777>>& spinnerArray() const { return spinnerArray_; }
    const std::shared_ptr<FlyingMoney>& flyingMoney() const { return flyingMoney_; }
    Spinner777EffectManager& spinner777EffectManager() { return effects_; }

    const char* kindName() const override { return "Spinercontainer"; }

  private:
    void setUp();
    void onFinishSpiner(qor::Event& event);
    void onStartTick();
    void onWaitStopTick();
    void onStopTick();
    void resetSpin();

    bool targetAllSpinSetted_ = false;
    bool spinHasTargetFlag_ = false;
    bool spinHasNoTargetFlag_ = false;
    std::shared_ptr<Spiner777> spinLeft_, spinCenter_, spinRight_;
    std::vector<std::shared_ptr<Spiner777>> spinnerArray_;
    std::shared_ptr<FlyingMoney> flyingMoney_;
    qor::Timer startTimerControl_;
    qor::Timer waitStopTimerControl_;
    qor::Timer stopTimerControl_;
    Spinner777EffectManager effects_;
    qor::SubscriptionBag subs_;
};

}  // namespace slot
