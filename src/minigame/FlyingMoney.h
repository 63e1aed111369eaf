// FlyingMoney: the big-win coin burst. Once started it throws one coin from its origin every
// 150 ms, 40 in all, each with a random gravity, sideways and upward speed and size; a coin ends
// when it falls below the machine's visible area, and then goes back to the pool. Main thread only.
#pragma once
#include <memory>

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace slot {

class JumpObject;

class FlyingMoney : public qor::Sprite {
  public:
    static std::shared_ptr<FlyingMoney> fromArt(const std::shared_ptr<qor::DisplayObject>& art);
    FlyingMoney();

    int continuousTime = 40;
    int createMoneyTime = 150;
    double ratio = 0;
    double widthAtBegining = 0;
    double heightAtBegining = 0;

    // Both reset the coin count; the first then starts the stream.
    void activeFlyingMoneyEffect();
    void stopFlyingMoneyEffect();
    bool streaming() const { return createMoneyTimer_.running(); }
    int coinsThrown() const { return createMoneyTimer_.currentCount(); }

    // Throws one coin (a tick of the coin timer).
    void throwCoin();
    // The bottom bound given to coins: below the lower edge of the nearest clipped ancestor (the
    // machine's visible area), in this object's units.
    double coinBottomBound() const;

    const char* kindName() const override { return "FlyingMoney"; }

  private:
    void setUp();
    void onFirstShown();
    void endCoin(JumpObject& coin);

    qor::Timer createMoneyTimer_;
    bool poolReady_ = false;
    qor::Subscription addedSub_;
    qor::Subscription tickSub_;
};

}  // namespace slot
