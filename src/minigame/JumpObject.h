// JumpObject: one coin of a coin burst. While it is on the display it moves on every frame under
// gravity, bounces off the bounds that are set (a bound left unset, NaN, never triggers) and turns
// by its horizontal speed; every 5 s in flight its horizontal speed grows by 5 %. Passing the
// bottom bound calls endFlyingHandle. Motion starts each time the coin enters the display, so a
// coin given back to the pool flies again when it is thrown. Main thread only.
#pragma once
#include <functional>
#include <limits>
#include <memory>

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace slot {

class JumpObject : public qor::Sprite {
  public:
    static constexpr double NOT_SET = std::numeric_limits<double>::quiet_NaN();

    // A coin drawn from the art class JumpObject.
    static std::shared_ptr<JumpObject> make();
    JumpObject();

    bool allowBounce_Left = true, allowBounce_Right = true, allowBounce_Top = true, allowBounce_Bottom = true;
    bool allUpdateX = true, allUpdateY = true, allUpdateRotate = true;
    double xS = 0, yS = 0;
    double vX = 5, vY = -5;
    double g = 0.2;
    double ax = 0;
    double hftWBall = NOT_SET;
    double top = NOT_SET, left = NOT_SET, right = NOT_SET, bottom = NOT_SET;
    std::function<void(JumpObject&)> endFlyingHandle;

    // Half the coin's width; left and right bounds half a coin inside the stage's sides.
    void createBouncd();
    void updateACC() { vX += vX * 0.05; }
    void bounceLeft();
    void bounceRight();
    void bounceBottom();
    void bounceTop();
    // One frame: gravity, motion, bounds, then the display.
    void updateAction();
    void updateView();

    void startMotion();
    void stopMotion();
    bool moving() const { return frameSub_.active(); }

    const char* kindName() const override { return "JumpObject"; }

  private:
    qor::Subscription addedSub_;
    qor::Subscription frameSub_;
    qor::Subscription accSub_;
    std::unique_ptr<qor::Timer> accTimer_;
};

}  // namespace slot
