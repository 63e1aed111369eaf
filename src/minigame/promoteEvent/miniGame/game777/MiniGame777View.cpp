/*
 * Ties the machine art, reels, slider and money effect to the model and controller. A press on the
 * spin button passes the bet to the controller, whose model changes come back through
 * onDataChange: it starts the reels while the spin flag is set, and shows the figures and gives
 * back the controls once it is cleared. Slider events only change the bet kept here. addContent
 * must run before init, which subscribes to the slider view, and init before debut, which uses the
 * controller.
 */
#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigame/SlotArt.h"
#include "minigame/SlotTween.h"
#include "minigame/Until.h"
#include "platform/display/MouseEvent.h"

namespace slot {

MiniGame777View::MiniGame777View()
    : model(std::make_shared<MiniGame777Model>()),
      gameUI(Game777UI::make()),
      slotMachine_(Spinercontainer::make()),
      moneyEffect_(NumberFactory::make()),
      scrollRecMachine_{0, 0, WIDTH_MACHINE, HEIGHT_MACHINE + 2},
      tableLayer_(std::make_shared<qor::Sprite>()),
      outMoneyLayer_(std::make_shared<qor::Sprite>()),
      timerEnableSpin_(static_cast<int64_t>(timeEnableSpin_), 1) {}

int32_t MiniGame777View::betForSnap(double snap, int32_t minBetting, int32_t maxBetting) {
    // No click or drag yet. NaN would pass through std::clamp unchanged, and casting it to an
    // integer is undefined.
    if (std::isnan(snap)) return minBetting;
    const double bet = static_cast<double>(minBetting) * (snap + 1);
    // With limits 1000 and 10000, snap 4 gives 5000, snap 12 gives 13000 cut to 10000, and snap -1
    // gives 0 raised to 1000. Clamping as double keeps the cast in range.
    return static_cast<int32_t>(
        std::clamp(bet, static_cast<double>(minBetting), static_cast<double>(maxBetting)));
}

void MiniGame777View::addContent() {
    addChild(gameUI);
    addChild(outMoneyLayer_);
    addChild(tableLayer_);
    // These two parts are moved out of the machine art into their own layers, which were added
    // after it and so are drawn above the reels. The pointers are kept for later use.
    outMoney_ = gameUI->part("outMoney");
    rewardsTable_ = gameUI->container("rewardsTable");
    if (outMoney_) outMoneyLayer_->addChild(outMoney_);
    if (rewardsTable_) tableLayer_->addChild(rewardsTable_);
    gameUI->addChild(slotMachine_);
    gameUI->addChild(moneyEffect_);
    moneyEffect_->setPosition(75, 110);
    auto sliderArt = gameUI->container("slider");
    // Added after the reels and the money effect, so that the slider is in front of them.
    if (sliderArt) gameUI->addChild(sliderArt);
    sliderView_ = BaseView::create<SliderView>(sliderArt);
}

void MiniGame777View::init() {
    // Needs a shared_ptr that already owns the view, so this cannot be done in the constructor.
    std::shared_ptr<MiniGame777View> self = std::static_pointer_cast<MiniGame777View>(shared_from_this());
    controller = std::make_shared<MiniGame777Controller>(model, std::weak_ptr<IView>(self));

    // Every subscription below lives in subs_, a member, so none outlives this view.
    if (auto button = gameUI->part("spinButton"))
        subs_ += button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSpinPressed(); });
    subs_ += model->subscribe(MiniGame777Model::DATA_CHANGE, [this](qor::Event&) { onDataChange(); });
    subs_ += model->subscribe(MiniGame777Model::TABLE_VISIBLE_CHANGE,
                              [this](qor::Event&) { onTableVisibleChange(); });
    subs_ +=
        model->subscribe(MiniGame777Model::GOT_FIRST_GOLDPOT, [this](qor::Event&) { onGotFirstGoldPot(); });
    subs_ +=
        model->subscribe(MiniGame777Model::NOT_ENOUGH_MONEY, [this](qor::Event&) { onNotEnoughMoney(); });
    subs_ += sliderView_->addEventListener(SliderView::UPDATE_SNAP, [this](qor::Event&) { onSliderMoved(); });
    subs_ += sliderView_->addEventListener(SliderView::THUMB_MOVE, [this](qor::Event&) { onSliderMoved(); });
    if (auto button = gameUI->part("viewRewardsButton"))
        subs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                          [this](qor::Event&) { controller->viewRewards(); });
    if (auto table = rewardsTable_) {
        if (auto close = SlotArt::part(table.get(), "closetButton", "RewardsTable"))
            subs_ += close->addEventListener(qor::MouseEvent::CLICK,
                                             [this](qor::Event&) { controller->closeTable(); });
        // A click on the table itself closes it too, so it can be dismissed even when the art has
        // no close button.
        subs_ += table->addEventListener(qor::MouseEvent::CLICK,
                                         [this](qor::Event&) { controller->closeTable(); });
    }
    std::weak_ptr<MiniGame777Controller> weakController = controller;
    subs_ += slotMachine_->addEventListener(Spinercontainer::FINISH, [weakController](qor::Event& e) {
        if (auto c = weakController.lock()) c->spinComplete(e);
    });
    // Runs out once after a spin press and gives back the button and the slider, whether or not
    // the reels have finished.
    subs_ += timerEnableSpin_.subscribe(qor::Timer::TIMER, [this](qor::Event&) { setEnableSpin(true); });
    // Makes the field's width follow its text, which showGoldPot relies on to place the currency
    // mark.
    if (auto goldpot = gameUI->field("goldpotField")) goldpot->setAutoSize(qor::TextFieldAutoSize::Left);
}

void MiniGame777View::debut() {
    setScrollRect(scrollRecMachine_);
    // Goes through the model, so the table slides away by way of onTableVisibleChange; the
    // subscription made in init must exist by now.
    controller->closeTable();
    if (auto marker = gameUI->part("spinnerPosition")) slotMachine_->setPosition(marker->x(), marker->y());
    const double ratio = sliderView_->sliderModel ? sliderView_->sliderModel->ratio() : 0;
    // Starting bet from the slider's ratio, rounded: with limits 1000 and 10000, ratio 0 gives
    // 1000 and ratio 0.5 gives 4500 + 1000 = 5500.
    bettingMoney_ = static_cast<int32_t>(std::floor((model->maxBetting - model->minBetting) * ratio + 0.5)) +
                    model->minBetting;
    if (auto field = gameUI->field("moneyField")) field->setText(std::to_string(bettingMoney_));
    if (auto thumb = std::dynamic_pointer_cast<qor::Sprite>(
            SlotArt::part(sliderView_->sliderUI().get(), "_slideThumb", "MySlider")))
        thumb->setButtonMode(true);
    if (outMoney_) outMoney_->setVisible(false);
}

// Hides or shows the spin button and locks the slider with it, so the bet cannot be changed during
// a spin. Enabling also turns the button's mouse input back on, which onSpinPressed switched off.
void MiniGame777View::setEnableSpin(bool enable) {
    if (auto button = gameUI->part("spinButton")) {
        button->setVisible(enable);
        if (enable) button->setMouseEnabled(true);
    }
    if (sliderView_) sliderView_->setEnable(enable);
}

void MiniGame777View::onSpinPressed() {
    // Blocks a second click before the spin starts. The timer is reset first so that its full time
    // counts from this press.
    if (auto button = gameUI->part("spinButton")) button->setMouseEnabled(false);
    timerEnableSpin_.reset();
    timerEnableSpin_.start();
    controller->play(bettingMoney_);
}

void MiniGame777View::showGoldPot(int32_t amount) {
    auto field = gameUI->field("goldpotField");
    if (!field) return;
    field->setText(std::to_string(amount));
    // Keeps the mark 2 units right of the number: a field at 50 that is 30 wide puts it at 82. The
    // text must be set first, as it changes the width.
    if (auto mark = gameUI->part("zumboCurrency")) mark->setX(field->x() + field->width() + 2);
}

void MiniGame777View::onDataChange() {
    // While out of money, data events change nothing here, neither the reels nor the figures nor
    // the controls.
    if (model->outOfMoney()) return;
    if (model->isSpinning()) {
        // The symbols are drawn here, apart from the money figures in the model, so the two are
        // unrelated. Any further data event while the spin flag is set runs this branch again with
        // new symbols.
        Until& random = Until::getInstance();
        const std::string left =
            MiniGame777Model::convertIndexToSymbol(random.randomIndex(6)).value_or("NULL");
        const std::string center =
            MiniGame777Model::convertIndexToSymbol(random.randomIndex(6)).value_or("NULL");
        const std::string right =
            MiniGame777Model::convertIndexToSymbol(random.randomIndex(6)).value_or("NULL");
        slotMachine_->commandStartAll(left, center, right);
        abletoShowMoney_ = true;
        setEnableSpin(false);
        return;
    }
    // The goldpot was drawn when the spin began but is shown only now, with the spin flag cleared.
    showGoldPot(model->goldPotMoney);
    // Armed by the spin branch and used up here, so the win is shown once per spin; other data
    // events at rest, such as the one play raises through setOutOfMoney, do not repeat it.
    if (abletoShowMoney_) {
        abletoShowMoney_ = false;
        moneyEffect_->showNumber(model->moneyResult);
    }
    setEnableSpin(true);
}

void MiniGame777View::onTableVisibleChange() {
    qor::TweenOptions options;
    options.durationMs = 200;
    options.overwrite = true;
    if (model->rewardTableVisible()) {
        if (rewardsTable_) rewardsTable_->setVisible(true);
        SlotTween::start(tableLayer_, {SlotTween::to(tableLayer_, SlotTween::Prop::Y, 0)}, options);
    } else {
        // The table is put away by moving its layer, not by hiding it: a height of 200 gives y =
        // -205, wholly above the machine's scroll rectangle.
        SlotTween::start(tableLayer_,
                         {SlotTween::to(tableLayer_, SlotTween::Prop::Y, -tableLayer_->height() - 5)},
                         options);
    }
}

void MiniGame777View::onGotFirstGoldPot() {
    // The cast drops the fraction, so 1234.9 becomes 1234.
    model->goldPotMoney = static_cast<int32_t>(model->firstGoldPot());
    showGoldPot(model->goldPotMoney);
}

void MiniGame777View::onNotEnoughMoney() {
    auto outMoney = outMoney_;
    auto marker = gameUI->part("outMoneyPosition");
    if (!outMoney) return;
    // The marker gives the resting place; without one the message stays where the art has it.
    const double y = marker ? marker->y() : outMoney->y();
    if (marker) outMoney->setX(marker->x());
    outMoney->setVisible(true);
    qor::TweenOptions in;
    in.durationMs = 100;
    in.overwrite = true;
    SlotTween::start(outMoney,
                     {SlotTween::fromTo(outMoney, SlotTween::Prop::Y, y - 5, y),
                      SlotTween::fromTo(outMoney, SlotTween::Prop::Alpha, 0, 1)},
                     in);
    qor::TweenOptions out;
    out.durationMs = 100;
    // The first 100 ms fade the message in and the next 400 ms keep it in full view, so the
    // fade-out starts at 500 ms and ends at 600 ms.
    out.delayMs = 100 + 400;
    // Held weakly, so the waiting tween's callback does not keep the art alive after the view has
    // gone.
    std::weak_ptr<qor::DisplayObject> weak = outMoney;
    out.onComplete = [weak]() {
        if (auto o = weak.lock()) o->setVisible(false);
    };
    SlotTween::start(outMoney,
                     {SlotTween::to(outMoney, SlotTween::Prop::Y, y - 5),
                      SlotTween::to(outMoney, SlotTween::Prop::Alpha, 0)},
                     out);
}

// Serves both slider events but reads only snap. moveThumb leaves snap as it was, so a thumb move
// alone yields the same bet.
void MiniGame777View::onSliderMoved() {
    bettingMoney_ = betForSnap(sliderView_->snap, model->minBetting, model->maxBetting);
    if (auto field = gameUI->field("moneyField")) field->setText(std::to_string(bettingMoney_));
}

}  // namespace slot
