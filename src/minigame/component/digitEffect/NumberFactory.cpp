/*
 * Shows amounts in two ways: as a timed pop-up text and as rows of digit clips. For the pop-up,
 * show closes the allowShow_ gate and only resetPopup opens it again, reached from the timer or
 * from the end of showAlpha's tween. The pop-up must be owned by a shared_ptr, because showing,
 * resetting and shrinking it all call shared_from_this.
 */
#include "minigame/component/digitEffect/NumberFactory.h"

#include <cmath>

#include "minigame/CommonClassFolder/StringFormatUtils.h"
#include "minigame/SlotArt.h"
#include "minigame/SlotTween.h"
#include "platform/display/TextField.h"

namespace slot {

namespace {
constexpr const char* kArtClass = "NumberFactory";

void setContent(const std::shared_ptr<qor::DisplayObject>& popupPart, const std::string& text,
                const char* partClass) {
    auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(popupPart);
    if (auto field = SlotArt::partAs<qor::TextField>(container.get(), "content", partClass))
        field->setText(text);
}
}  // namespace

NumberFactory::NumberFactory() {
    SlotArt::adopt(*this, SlotArt::create(kArtClass));
    setMouseChildren(false);
    setMouseEnabled(false);
    if (auto bg = SlotArt::part(this, "bg", kArtClass)) bg->setVisible(false);
    if (auto p = partNamed("plusNumber")) p->setVisible(false);
    if (auto s = partNamed("subNumber")) s->setVisible(false);
}

std::shared_ptr<qor::DisplayObject> NumberFactory::partNamed(const char* name) const {
    return SlotArt::part(this, name, kArtClass);
}

// The sign picks the part and is then dropped: -500 reaches show as 500 with gain false, and show
// puts the "-" back.
void NumberFactory::showNumber(double amount) {
    if (amount == 0) return;
    if (amount < 0)
        showSubtractNumber(amount);
    else
        showPlusNumber(amount);
}

void NumberFactory::showPlusNumber(double amount) { show(true, amount); }
void NumberFactory::showSubtractNumber(double amount) { show(false, std::fabs(amount)); }

void NumberFactory::show(bool gain, double amount) {
    if (!allowShow_) return;
    allowShow_ = false;

    const std::string text = StringFormatUtils::numberFormat(amount);
    // Holds the sign and then one entry per character, so a text of "1.500" for a gain becomes
    // "+", "1", ".", "5", "0", "0".
    currentArrayNumber_.clear();
    currentArrayNumber_.push_back(gain ? "+" : "-");
    for (char c : text) currentArrayNumber_.push_back(std::string(1, c));
    std::string joined;
    for (const auto& c : currentArrayNumber_) joined += c;

    auto plus = partNamed("plusNumber");
    auto sub = partNamed("subNumber");
    if (plus) plus->setVisible(false);
    if (sub) sub->setVisible(false);
    auto shown = gain ? plus : sub;
    if (shown) {
        shown->setVisible(true);
        setContent(shown, joined, gain ? "PlusNumber" : "SubNumber");
    }

    // The timer is made on the first show and then reused, so setNumberEffectTime has an effect on
    // it only before that.
    if (!removePlusMoneyTimer_) {
        removePlusMoneyTimer_ = std::make_unique<qor::Timer>(SlotTween::ms(numberEffectTime_), 1);
        timerSub_ =
            removePlusMoneyTimer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { resetPopup(); });
    }
    removePlusMoneyTimer_->reset();
    removePlusMoneyTimer_->start();

    // The resting height is taken only when the pop-up is not already raised, so the rise cannot
    // add up. From y 100 it goes to 75, and resetPopup returns it to 100.
    if (!risen_) restY_ = y();
    risen_ = true;
    auto self = shared_from_this();
    setScaleX(-1);
    qor::TweenOptions options;
    options.durationMs = 300;
    options.ease = qor::Ease::BackOut;
    SlotTween::start(self,
                     {SlotTween::to(self, SlotTween::Prop::ScaleX, 1),
                      SlotTween::to(self, SlotTween::Prop::Y, restY_ - RISE)},
                     options);
}

void NumberFactory::resetPopup() {
    // Running tweens must end first, or they would go on writing scale and height over the values
    // restored below.
    qor::TweenManager::main().killTweensOf(std::weak_ptr<void>(shared_from_this()));
    setAlpha(1);
    setScaleX(1);
    setScaleY(1);
    if (risen_) setY(restY_);
    risen_ = false;
    if (auto p = partNamed("plusNumber")) p->setVisible(false);
    if (auto s = partNamed("subNumber")) s->setVisible(false);
    allowShow_ = true;
    currentArrayNumber_.clear();
}

void NumberFactory::showAlpha() {
    auto self = shared_from_this();
    qor::TweenOptions options;
    options.durationMs = SlotTween::ms(numberAlphaEffectTime_);
    std::weak_ptr<NumberFactory> weak = std::static_pointer_cast<NumberFactory>(self);
    // The weak pointer makes the callback do nothing if the pop-up is gone by the time the tween
    // ends.
    options.onComplete = [weak]() {
        if (auto me = weak.lock()) me->resetPopup();
    };
    SlotTween::start(
        self,
        {SlotTween::to(self, SlotTween::Prop::ScaleX, 0), SlotTween::to(self, SlotTween::Prop::ScaleY, 0)},
        options);
}

std::shared_ptr<qor::DisplayObject> NumberFactory::createInstance(const std::string& className) {
    return SlotArt::create(className);
}

void NumberFactory::removeAllChild() { removeChildren(); }

std::string NumberFactory::clipNameOf(char c) {
    switch (c) {
        case '+':
            return "Plus";
        case '-':
            return "Sub";
        case '.':
            return "Dot";
        default:
            return std::string(1, c);
    }
}

void NumberFactory::showWinZumboNumber(double amount) {
    const std::string text = StringFormatUtils::numberFormat(amount);
    for (size_t i = 0; i < text.size(); ++i) {
        auto clip = createInstance("ZumboWinNumber" + clipNameOf(text[i]));
        if (!clip) continue;
        // Each clip is placed by its own width less 2, so clips 20 wide stand at 0, 18 and 36,
        // overlapping slightly. A character without a clip still uses up its index and leaves a
        // gap. Children already present stay.
        clip->setX(static_cast<double>(i) * (clip->width() - 2));
        addChild(clip);
    }
}

void NumberFactory::showRewardNumber(double amount) {
    removeAllChild();
    const std::string text = StringFormatUtils::numberFormat(amount);
    for (size_t i = 0; i < text.size(); ++i) {
        auto clip = createInstance("Num" + clipNameOf(text[i]));
        if (!clip) continue;
        // The step is a fixed 8 units whatever the clip's width, so the third character stands at
        // 16.
        clip->setX(static_cast<double>(i) * 8);
        addChild(clip);
    }
}

}  // namespace slot
