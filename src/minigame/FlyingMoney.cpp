/*
 * Turns a timer into a stream of coins. Each tick takes a coin from the shared pool, gives it
 * random motion and adds it as a child; from then on the coin moves itself. Passing its bottom
 * bound calls back into endCoin, which detaches it and returns it to the pool. The tick listener
 * is attached on the first entry to a stage, so a start before that throws nothing until then.
 */
#include "minigame/FlyingMoney.h"

#include "minigame/JumpObject.h"
#include "minigame/JumpObjectPooling.h"
#include "minigame/SlotArt.h"
#include "minigame/Until.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"

namespace slot {

std::shared_ptr<FlyingMoney> FlyingMoney::fromArt(const std::shared_ptr<qor::DisplayObject>& art) {
    auto burst = std::make_shared<FlyingMoney>();
    SlotArt::adopt(*burst, art);
    burst->setUp();
    return burst;
}

FlyingMoney::FlyingMoney() : createMoneyTimer_(150, 40) {}

void FlyingMoney::setUp() {
    createMoneyTimer_.setDelay(createMoneyTime);
    createMoneyTimer_.setRepeatCount(continuousTime);
    setMouseEnabled(false);
    setMouseChildren(false);
    if (auto first = getChildAt(0)) first->setAlpha(0);
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) { onFirstShown(); });
    if (onStage()) onFirstShown();
}

void FlyingMoney::onFirstShown() {
    if (poolReady_) return;
    poolReady_ = true;
    // The pool is shared, so this replaces its contents with 100 new coins, even if another burst
    // had filled it.
    JumpObjectPooling::initialize(100, 1);
    tickSub_ = createMoneyTimer_.subscribe(qor::Timer::TIMER, [this](qor::Event&) { throwCoin(); });
}

void FlyingMoney::activeFlyingMoneyEffect() {
    createMoneyTimer_.reset();
    createMoneyTimer_.start();
}

void FlyingMoney::stopFlyingMoneyEffect() { createMoneyTimer_.reset(); }

double FlyingMoney::coinBottomBound() const {
    const qor::DisplayObject* clipped = nullptr;
    for (const qor::DisplayObject* o = parent(); o; o = o->parent()) {
        if (o->scrollRect()) {
            clipped = o;
            break;
        }
    }
    double bottomGlobal;
    if (clipped) {
        const auto& r = *clipped->scrollRect();
        bottomGlobal = clipped->localToGlobal({r.x, r.y + r.height}).y;
    } else {
        const qor::Stage* s = stage();
        bottomGlobal = s ? s->stageHeight() : 1000;
    }
    // Half a coin further down, so a coin is out of sight before it ends.
    const double margin = heightAtBegining > 0 ? heightAtBegining : 20;
    // The edge is converted before the margin is added, so the margin counts in this object's
    // units. It is the last thrown coin's height at scale 1, or 20 before the first throw.
    return globalToLocal({0, bottomGlobal}).y + margin;
}

void FlyingMoney::throwCoin() {
    if (JumpObjectPooling::size() == 0) JumpObjectPooling::initialize(100, 1);
    auto coin = JumpObjectPooling::getJumpObject();
    Until& util = Until::getInstance();
    coin->g = util.createRandomNumInRange(1.5, 2);
    coin->vX = util.createRandomNumInRange(7, 10);
    if (!util.getRandomBoolean()) coin->vX = -coin->vX;
    // Negative is upward. With vY -15 and g 1.5 a coin climbs 67.5 units in 10 frames, then falls.
    coin->vY = -util.createRandomNumInRange(15, 30);
    coin->ax = 0;
    coin->setScaleX(1);
    coin->setScaleY(1);
    coin->setRotation(0);
    // Measured after the resets above, since scale and rotation would change the result.
    widthAtBegining = coin->width();
    heightAtBegining = coin->height();
    ratio = util.createRandomNumInRange(0.2, 0.8);
    coin->setScaleX(ratio);
    coin->setScaleY(ratio);
    // A strong pointer here would form a cycle: burst, child coin, handler, burst.
    std::weak_ptr<FlyingMoney> weak = std::static_pointer_cast<FlyingMoney>(shared_from_this());
    coin->endFlyingHandle = [weak](JumpObject& c) {
        if (auto burst = weak.lock()) burst->endCoin(c);
    };
    coin->bottom = coinBottomBound();
    coin->xS = 0;
    coin->yS = 0;
    coin->setPosition(0, 0);
    // Comes last because entering the stage starts the motion, which needs the bound and speeds in
    // place.
    addChild(coin);
}

void FlyingMoney::endCoin(JumpObject& coin) {
    auto keep = std::static_pointer_cast<JumpObject>(coin.shared_from_this());
    coin.removeFromParent();
    coin.stopMotion();
    coin.g = 0;
    coin.vX = 0;
    coin.vY = 0;
    coin.bottom = 0;
    coin.endFlyingHandle = nullptr;
    coin.setScaleX(1);
    coin.setScaleY(1);
    // Ended coins go back to the pool, so bursts reuse them instead of making new ones.
    JumpObjectPooling::disposeJumpObject(keep);
}

}  // namespace slot
