// Spiner777: one reel. Two copies of the symbol strip (listA, the one looked up, and listB that
// fills the window while listA wraps) run down under the window's mask: the speed grows by 2 units
// a frame up to 50 and is held there; once the container allows it, the reel stops on the frame
// on which its target symbol lies inside the window, raises "finishspiner" (bubbling) and settles
// the target at its origin with a 0.5 s back-out tween. Children by position: 0 the mask, 1 listB,
// 2 listA; parts hurtEffectBox and borderSpinner (hidden). Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace slot {

class listContainer;
class HurtEffectBox;

class Spiner777 : public qor::Sprite {
  public:
    static constexpr const char* FINISHSPINER = "finishspiner";

    // A reel made of the art class Spiner777, or taking over the given reel art.
    static std::shared_ptr<Spiner777> fromArt(const std::shared_ptr<qor::DisplayObject>& art);
    static std::shared_ptr<Spiner777> make();

    // The strip index of a symbol name: SEVEN 0, BAR 1, APPLE 2, GOLDPOT 3, BELL 4, GRASS 5; any
    // other name (NULL included) 0.
    static int stripIndexOf(const std::string& name);

    void StartSpin();

    bool allowStop = false;
    std::string targetName = "NULL";
    std::string nameSpiner;
    bool touchMax = false;

    const std::string& getTargetName() const { return targetName; }
    // The listA symbol at the strip index of the target (or of name).
    std::shared_ptr<qor::DisplayObject> getTarget() const { return getTargetByName(targetName); }
    std::shared_ptr<qor::DisplayObject> getTargetByName(const std::string& name) const;
    std::shared_ptr<HurtEffectBox> gethurtEffectBox() const;
    std::shared_ptr<qor::DisplayObject> borderSpinner() const { return borderSpinner_; }

    const std::shared_ptr<listContainer>& listA() const { return listA_; }
    const std::shared_ptr<listContainer>& listB() const { return listB_; }
    double bounceBottom() const { return bounceBottom_; }
    double hList() const { return hList_; }
    double vy() const { return vy_; }
    bool touchMiddle() const { return touchMiddle_; }
    bool finish() const { return finish_; }
    bool handlingFrames() const { return frameSub_.active(); }

    // One frame of motion (the stage's "enterFrame" calls it while the reel turns).
    void onFrame();

    const char* kindName() const override { return "Spiner777"; }

    static constexpr double vyMax = 50;
    static constexpr double vyMiddle = 50;

  private:
    void setUp();
    void stopCheck();
    void settle(const std::shared_ptr<qor::DisplayObject>& target);

    std::shared_ptr<qor::DisplayObject> mask_;
    std::shared_ptr<listContainer> listA_;
    std::shared_ptr<listContainer> listB_;
    std::shared_ptr<qor::DisplayObject> borderSpinner_;
    std::shared_ptr<HurtEffectBox> hurtEffectBox_;
    double bounceBottom_ = 0;
    double ay_ = 0;
    double vy_ = 0;
    double hList_ = 0;
    std::weak_ptr<qor::DisplayObject> curTargetobj_;
    bool touchMiddle_ = false;
    bool finish_ = true;
    std::shared_ptr<qor::Tween> settleA_;
    std::shared_ptr<qor::Tween> settleB_;
    qor::Subscription frameSub_;
};

}  // namespace slot
