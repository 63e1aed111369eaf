// MiniGame777View: the slot machine: the drawn art with the reels, the money pop-up and the bet
// slider on top, the out-of-money notice above it and the rewards table above all, clipped to the
// machine's 172 by 202 units. A press of the spin button plays the bet through the controller;
// the button comes back at the end of the spin or 3000 ms after the press, whichever comes
// first. Owns its model, controller, art, reels, slider, pop-up and timer. Made with
// BaseView::create<MiniGame777View>(). Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "minigame/Spinercontainer.h"
#include "minigame/base/BaseView.h"
#include "minigame/component/digitEffect/NumberFactory.h"
#include "minigame/component/slider/SliderView.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Controller.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Model.h"
#include "minigame/ui/MiniGameUI/Game777/Game777UI.h"
#include "platform/core/Timer.h"
#include "platform/display/Rectangle.h"

namespace slot {

class MiniGame777View : public BaseView {
  public:
    static constexpr double WIDTH_MACHINE = 172;
    static constexpr double HEIGHT_MACHINE = 200;
    // The class name a host creates the view by.
    static constexpr const char* CLASS_NAME = "com.zumbo17.promoteEvent.miniGame.game777.MiniGame777View";

    MiniGame777View();

    void addContent() override;
    void init() override;
    void debut() override;

    std::shared_ptr<MiniGame777Controller> controller;
    std::shared_ptr<MiniGame777Model> model;
    std::shared_ptr<Game777UI> gameUI;

    // false hides the spin button and disables the slider; true brings both back.
    void setEnableSpin(bool enable);

    int32_t bettingMoney() const { return bettingMoney_; }
    bool abletoShowMoney() const { return abletoShowMoney_; }
    double timeEnableSpin() const { return timeEnableSpin_; }
    const std::shared_ptr<SliderView>& sliderView() const { return sliderView_; }
    const std::shared_ptr<Spinercontainer>& slotMachine() const { return slotMachine_; }
    const std::shared_ptr<NumberFactory>& moneyEffect() const { return moneyEffect_; }
    const std::shared_ptr<qor::Sprite>& tableLayer() const { return tableLayer_; }
    const std::shared_ptr<qor::Sprite>& outMoneyLayer() const { return outMoneyLayer_; }
    const qor::Timer& timerEnableSpin() const { return timerEnableSpin_; }

    // The bet for a slider position: minBetting * (snap + 1), held within the model's limits.
    static int32_t betForSnap(double snap, int32_t minBetting, int32_t maxBetting);

  private:
    void onSpinPressed();
    void onDataChange();
    void onTableVisibleChange();
    void onGotFirstGoldPot();
    void onNotEnoughMoney();
    void onSliderMoved();
    void showGoldPot(int32_t amount);

    int32_t bettingMoney_ = 0;
    bool abletoShowMoney_ = false;
    double timeEnableSpin_ = 3000;
    std::shared_ptr<SliderView> sliderView_;
    std::shared_ptr<Spinercontainer> slotMachine_;
    std::shared_ptr<NumberFactory> moneyEffect_;
    qor::Rectangle scrollRecMachine_;
    std::shared_ptr<qor::Sprite> tableLayer_;
    std::shared_ptr<qor::Sprite> outMoneyLayer_;
    // Taken from the art into their layers, so no longer found in it by name.
    std::shared_ptr<qor::DisplayObject> outMoney_;
    std::shared_ptr<qor::DisplayObjectContainer> rewardsTable_;
    qor::Timer timerEnableSpin_;
    qor::SubscriptionBag subs_;
};

}  // namespace slot
