/*
 * Runs a whole spin as a chain of timers and events over three reels. commandStartAll starts the
 * reels one after another and, once it has three valid symbols, also the wait before stopping. The
 * last timer allows only the left reel to stop; from there each reel's finish event releases the
 * next. The right reel's event reports the result, runs the effects and calls resetSpin, which
 * clears the flags that keep a phase from being started twice.
 */
#include "minigame/Spinercontainer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "minigame/FlyingMoney.h"
#include "minigame/HurtEffectBox.h"
#include "minigame/LuckyResultEvent.h"
#include "minigame/SlotArt.h"
#include "minigame/Spiner777.h"
#include "platform/display/TextField.h"

namespace slot {

namespace {
constexpr const char* kArtClass = "Spinercontainer";
const char* const kTextFields[] = {"txtspinLeft", "txtspinCenter", "txtspinRight"};
}  // namespace

std::shared_ptr<Spinercontainer> Spinercontainer::make() { return std::make_shared<Spinercontainer>(); }

bool Spinercontainer::isSymbolName(const std::string& name) {
    static const std::array<const char*, 6> arr{"SEVEN", "BAR", "APPLE", "GOLDPOT", "BELL", "GRASS"};
    return std::any_of(arr.begin(), arr.end(), [&](const char* n) { return name == n; });
}

Spinercontainer::Spinercontainer()
    : startTimerControl_(300, 0), waitStopTimerControl_(500, 0), stopTimerControl_(300, 0) {
    SlotArt::adopt(*this, SlotArt::create(kArtClass));
    setUp();
}

void Spinercontainer::setUp() {
    for (const char* name : kTextFields)
        if (auto field = SlotArt::part(this, name, kArtClass)) field->setVisible(false);

    static const char* const names[] = {"Spinner_1", "Spinner_2", "Spinner_3"};
    for (int i = 0; i < 3; ++i) {
        auto art = getChildAt(i);
        std::shared_ptr<Spiner777> reel;
        if (art) {
            reel = Spiner777::fromArt(art);
            SlotArt::replace(art, reel);
        } else {
            SlotArt::reportMissing(kArtClass, "its reel at child position " + std::to_string(i));
            // A substitute reel keeps spinnerArray_ at three entries, which the fixed indexes
            // below rely on.
            reel = Spiner777::make();
        }
        // onFinishSpiner compares these names to decide which reel is released next.
        reel->nameSpiner = names[i];
        spinnerArray_.push_back(reel);
    }
    spinLeft_ = spinnerArray_[0];
    spinCenter_ = spinnerArray_[1];
    spinRight_ = spinnerArray_[2];

    if (auto art = SlotArt::part(this, "flyingMoneyInstance", kArtClass)) {
        flyingMoney_ = FlyingMoney::fromArt(art);
        SlotArt::replace(art, flyingMoney_);
    }

    // Subscriptions are members of this container, so they end with it.
    subs_ += addEventListener(Spiner777::FINISHSPINER, [this](qor::Event& e) { onFinishSpiner(e); });
    subs_ += startTimerControl_.subscribe(qor::Timer::TIMER, [this](qor::Event&) { onStartTick(); });
    subs_ += waitStopTimerControl_.subscribe(qor::Timer::TIMER, [this](qor::Event&) { onWaitStopTick(); });
    subs_ += stopTimerControl_.subscribe(qor::Timer::TIMER, [this](qor::Event&) { onStopTick(); });

    std::vector<std::shared_ptr<HurtEffectBox>> boxes;
    for (const auto& reel : spinnerArray_) boxes.push_back(reel->gethurtEffectBox());
    effects_.initialize(spinnerArray_, flyingMoney_, nullptr, boxes);
}

void Spinercontainer::commandStartAll(const std::string& targetLeft, const std::string& targetCenter,
                                      const std::string& targetRight) {
    // A command without valid names, such as "NULL", only sets the reels turning, and a later one
    // with three symbols lets them stop. Valid names in the first command do both.
    if (!spinHasNoTargetFlag_) {
        startTimerControl_.start();
        spinHasNoTargetFlag_ = true;
    }
    if (isSymbolName(targetLeft) && isSymbolName(targetCenter) && isSymbolName(targetRight)) {
        effects_.stopEffect();
        // The first valid targets hold until resetSpin; later ones don't replace them, though they
        // still stop the effects.
        if (!spinHasTargetFlag_) {
            spinHasTargetFlag_ = true;
            targetAllSpinSetted_ = true;
            waitStopTimerControl_.start();
            spinLeft_->targetName = targetLeft;
            spinCenter_->targetName = targetCenter;
            spinRight_->targetName = targetRight;
        }
    }
}

void Spinercontainer::onStartTick() {
    // Ticks 1 to 3 start the left, center and right reels, and the fourth resets the timer so that
    // it doesn't go on ticking.
    switch (startTimerControl_.currentCount()) {
        case 1:
            spinLeft_->StartSpin();
            break;
        case 2:
            spinCenter_->StartSpin();
            break;
        case 3:
            spinRight_->StartSpin();
            break;
        default:
            startTimerControl_.reset();
            break;
    }
}

void Spinercontainer::onWaitStopTick() {
    if (waitStopTimerControl_.currentCount() < countToAllowStop) return;
    // Without this reset the next tick would pass the check again and restart the stop phase.
    waitStopTimerControl_.reset();
    if (targetAllSpinSetted_) stopTimerControl_.start();
}

void Spinercontainer::onStopTick() {
    spinLeft_->allowStop = true;
    stopTimerControl_.reset();
}

void Spinercontainer::onFinishSpiner(qor::Event& event) {
    auto* d = dynamic_cast<qor::DisplayEvent*>(&event);
    // The event bubbles up from a reel, so its target is the reel that finished; other senders are
    // ignored.
    auto* reel = d ? dynamic_cast<Spiner777*>(d->target()) : nullptr;
    if (!reel) return;
    if (reel->nameSpiner == "Spinner_1") {
        spinCenter_->allowStop = true;
    } else if (reel->nameSpiner == "Spinner_2") {
        spinRight_->allowStop = true;
    } else if (reel->nameSpiner == "Spinner_3") {
        std::string result;
        for (const auto& r : spinnerArray_) {
            std::string name = r->getTargetName();
            // tolower is undefined for negative char values, hence the unsigned char cast. SEVEN,
            // BAR, BELL give "sevenbarbell".
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            result += name;
        }
        // A listener may release the container, which the effects and the reset below still need.
        auto keep = std::static_pointer_cast<Spinercontainer>(shared_from_this());
        LuckyResultEvent lucky(result, LuckyResultEvent::LUCKY_RESULT_EVENT, true);
        dispatchEvent(lucky);
        effects_.runEffect();
        resetSpin();
    }
}

void Spinercontainer::resetSpin() {
    // FINISH goes out while the flags are still set, so a commandStartAll call from one of its
    // listeners starts no new spin.
    qor::DisplayEvent finished(FINISH, true);
    dispatchEvent(finished);
    waitStopTimerControl_.reset();
    stopTimerControl_.reset();
    startTimerControl_.reset();
    for (const auto& r : spinnerArray_) {
        // After a normal spin the right reel is still inside its stopCheck here. It fetched its
        // target before raising the event, so clearing the name doesn't change where it settles.
        r->targetName = "NULL";
        r->allowStop = false;
    }
    targetAllSpinSetted_ = false;
    spinHasTargetFlag_ = false;
    spinHasNoTargetFlag_ = false;
    for (const char* name : kTextFields)
        if (auto field = std::dynamic_pointer_cast<qor::TextField>(getChildByName(name)))
            field->setText("NULL");
}

}  // namespace slot
