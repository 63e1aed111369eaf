/*
 * Moves a reel frame by frame and brings it to rest on a named symbol. StartSpin arms the motion,
 * onFrame advances both strips and lets stopCheck decide whether to end, and settle hands the
 * strips to tweens. finish_ separates turning from resting. targetName has to be set before
 * allowStop, because stopCheck looks the target up as soon as stopping is allowed.
 */
#include "minigame/Spiner777.h"

#include <array>

#include "minigame/HurtEffectBox.h"
#include "minigame/SlotArt.h"
#include "minigame/SlotTween.h"
#include "minigame/listContainer.h"
#include "platform/display/DisplayEvent.h"

namespace slot {

namespace {
constexpr const char* kArtClass = "Spiner777";
}

int Spiner777::stripIndexOf(const std::string& name) {
    // This order must equal the child order of listA, as getTargetByName uses the index as a child
    // position.
    static const std::array<const char*, 6> order{"SEVEN", "BAR", "APPLE", "GOLDPOT", "BELL", "GRASS"};
    for (size_t i = 0; i < order.size(); ++i)
        if (name == order[i]) return static_cast<int>(i);
    return 0;
}

std::shared_ptr<Spiner777> Spiner777::make() { return fromArt(SlotArt::create(kArtClass)); }

std::shared_ptr<Spiner777> Spiner777::fromArt(const std::shared_ptr<qor::DisplayObject>& art) {
    auto reel = std::make_shared<Spiner777>();
    SlotArt::adopt(*reel, art);
    reel->setUp();
    return reel;
}

void Spiner777::setUp() {
    if (numChildren() < 3)
        SlotArt::reportMissing(kArtClass, "its mask, listB and listA children (positions 0 to 2)");
    mask_ = getChildAt(0);
    if (auto b = getChildAt(1)) {
        listB_ = listContainer::fromArt(b);
        SlotArt::replace(b, listB_);
    }
    if (auto a = getChildAt(2)) {
        listA_ = listContainer::fromArt(a);
        SlotArt::replace(a, listA_);
    }
    if (!listA_) listA_ = std::make_shared<listContainer>();
    if (!listB_) listB_ = std::make_shared<listContainer>();
    if (mask_) {
        bounceBottom_ = mask_->y() + mask_->height();
        listA_->setMask(mask_);
        listB_->setMask(mask_);
    }
    hList_ = listA_->height();
    if (auto box = SlotArt::part(this, "hurtEffectBox", kArtClass)) {
        hurtEffectBox_ = HurtEffectBox::fromArt(box);
        SlotArt::replace(box, hurtEffectBox_);
    }
    borderSpinner_ = SlotArt::part(this, "borderSpinner", kArtClass);
    if (borderSpinner_) borderSpinner_->setVisible(false);
}

std::shared_ptr<qor::DisplayObject> Spiner777::getTargetByName(const std::string& name) const {
    return listA_ ? listA_->getChildAt(stripIndexOf(name)) : nullptr;
}

std::shared_ptr<HurtEffectBox> Spiner777::gethurtEffectBox() const { return hurtEffectBox_; }

void Spiner777::StartSpin() {
    if (!frameSub_.active())
        frameSub_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) { onFrame(); });
    if (!finish_) return;
    // A settle tween left from the last spin would write y against onFrame.
    if (settleA_) settleA_->kill();
    if (settleB_) settleB_->kill();
    ay_ = 2;
    finish_ = false;
    touchMax = false;
    touchMiddle_ = false;
    allowStop = false;
    if (auto previous = curTargetobj_.lock()) previous->setFilters({});
    curTargetobj_ = listA_->getChildByName(targetName);
    listA_->goBlur();
    listB_->goBlur();
}

void Spiner777::onFrame() {
    if (finish_) return;
    vy_ += ay_;
    // Starting from 0, the speed reaches 50 on frame 25. Frame 26 computes 52, is cut back to 50,
    // turns ay_ to -2 and sets both touch flags, since vyMiddle is 50 too. Each later frame drops
    // to 48 and is lifted to 50 again.
    if (vy_ > vyMax) {
        vy_ = vyMax;
        ay_ = -ay_;
        touchMax = true;
    }
    if (touchMax && vy_ <= vyMiddle) {
        vy_ = vyMiddle;
        touchMiddle_ = true;
    }
    listA_->setY(listA_->y() + vy_);
    listB_->setY(listB_->y() + vy_);

    stopCheck();
    // After a stop the tweens move the strips, so they must not wrap any more.
    if (finish_) return;

    if (listA_->y() > bounceBottom_) listA_->setY(listB_->y() - hList_);
    if (listB_->y() > bounceBottom_) listB_->setY(listA_->y() - hList_);
}

void Spiner777::stopCheck() {
    if (!allowStop || !touchMiddle_) return;
    listA_->goNormal();
    listB_->goNormal();
    auto target = getTarget();
    if (target) {
        const double position = target->y() + listA_->y();
        // position is the target's y within the reel and also the distance back to rest. Outside
        // the window the reel keeps turning and tries again on the next frame.
        if (!(position > 0 && position < bounceBottom_)) return;
        if (position < 10) {
            listA_->setY(listA_->y() + 10);
            listB_->setY(listB_->y() + 10);
        }
    } else {
        SlotArt::reportMissing("listContainer",
                               "a symbol at strip index " + std::to_string(stripIndexOf(targetName)));
    }
    // Keep this reel alive through the raise: a listener may drop the last outside reference.
    auto self = shared_from_this();
    qor::DisplayEvent finished(FINISHSPINER, true);
    dispatchEvent(finished);

    // Set only after the event, so a StartSpin call from a listener still finds the reel turning
    // and returns early.
    finish_ = true;
    allowStop = false;
    vy_ = 0;
    ay_ = 0;
    frameSub_.reset();
    if (target) settle(target);
}

void Spiner777::settle(const std::shared_ptr<qor::DisplayObject>& target) {
    const double finalA = -target->y();
    // Keeps the strips' spacing: with the target at 200, listA at -185 and listB at 415, they end
    // at -200 and 400, and listB starts from 410.
    const double finalB = finalA + (listB_->y() - listA_->y());
    listB_->setY(finalB + 10);
    qor::TweenOptions options;
    options.durationMs = 500;
    options.ease = qor::Ease::BackOut;
    settleA_ = SlotTween::start(listA_, {SlotTween::to(listA_, SlotTween::Prop::Y, finalA)}, options);
    settleB_ = SlotTween::start(listB_, {SlotTween::to(listB_, SlotTween::Prop::Y, finalB)}, options);
}

}  // namespace slot
