/*
 * Moves one coin by itself: entering the stage starts a frame listener and a 5 s timer. Each frame
 * updates the speed and the position xS, yS, lets the bounds correct them and then copies them to
 * the display. stopMotion ends both until the coin is added again.
 */
#include "minigame/JumpObject.h"

#include <cmath>

#include "minigame/SlotArt.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"

namespace slot {

std::shared_ptr<JumpObject> JumpObject::make() { return std::make_shared<JumpObject>(); }

JumpObject::JumpObject() {
    SlotArt::adopt(*this, SlotArt::create("JumpObject"));
    setName({});
    setMouseEnabled(false);
    setMouseChildren(false);
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) { startMotion(); });
}

void JumpObject::startMotion() {
    // Both guards keep a repeated start from adding a second listener, which would move the coin
    // twice per frame.
    if (!frameSub_.active())
        frameSub_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) { updateAction(); });
    if (!accTimer_) {
        accTimer_ = std::make_unique<qor::Timer>(5000, 0);
        accSub_ = accTimer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { updateACC(); });
    }
    if (!accTimer_->running()) accTimer_->start();
}

void JumpObject::stopMotion() {
    frameSub_.reset();
    if (accTimer_) accTimer_->reset();
}

void JumpObject::createBouncd() {
    hftWBall = width() / 2;
    left = hftWBall;
    const qor::Stage* s = stage();
    // The right bound needs a stage: a coin 24 wide on a stage 173 wide gets left 12 and right
    // 161.
    right = (s ? s->stageWidth() : 0) - hftWBall;
}

void JumpObject::bounceLeft() {
    if (allowBounce_Left && !std::isnan(left) && xS < left) {
        xS = left;
        // Turns the speed round and keeps 70 % of it: -10 becomes 7.
        vX *= -0.7;
        ax *= -0.7;
    }
}

void JumpObject::bounceRight() {
    if (allowBounce_Right && !std::isnan(right) && xS > right) {
        xS = right;
        vX *= -0.7;
        ax *= -0.7;
    }
}

void JumpObject::bounceBottom() {
    if (allowBounce_Bottom && !std::isnan(bottom) && yS > bottom) {
        yS = bottom;
        vY *= -0.7;
        // The floor only slows the sideways speed; its direction stays.
        vX *= 0.7;
        if (endFlyingHandle) {
            auto handle = endFlyingHandle;  // the handler may clear the member
            handle(*this);
        }
    }
}

void JumpObject::bounceTop() {
    if (allowBounce_Top && !std::isnan(top) && yS < top) {
        yS = top;
        vY *= -0.7;
        ax *= -0.7;
    }
}

void JumpObject::updateAction() {
    auto self = shared_from_this();  // the end handler may detach this coin
    // Gravity comes first, so this frame's move already includes it.
    vY += g;
    xS += vX;
    yS += vY;
    bounceLeft();
    bounceRight();
    bounceBottom();
    bounceTop();
    updateView();
}

void JumpObject::updateView() {
    if (allUpdateY) setY(yS);
    if (allUpdateX) setX(xS);
    if (allUpdateRotate) setRotation(rotation() + vX);
}

}  // namespace slot
