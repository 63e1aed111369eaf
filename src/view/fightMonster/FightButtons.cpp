/*
 * Drives the fight buttons with the frame each clip shows as the only record of readiness; there
 * is no separate flag. The constructor finds the clips and wires their clicks, and the other
 * methods move clips between frame 1 and their disabled frame. Label text is state too:
 * restartCoolDowns reads it, so showCounts must run first for a new count to matter.
 */
#include "view/fightMonster/FightButtons.h"

#include <string>

#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

namespace {

// Must equal what showCounts writes for a count of 0, or used-up items would cool down and become
// ready again.
constexpr const char* NO_ITEM_LEFT = "x0";

}  // namespace

const std::array<FightButtons::Info, FightButtons::COUNT>& FightButtons::table() {
    // Rows follow the order of the Button enum because info() indexes by enum value: Crystal is 5
    // and must be row 5.
    static const std::array<Info, COUNT> buttons{{
        {Button::Attack, "attackButton", 3, false},
        {Button::Cast, "castButton", 3, false},
        {Button::Special, "specialButton", 3, false},
        {Button::Potion, "usePotionButton", 2, true},
        {Button::DragonBall, "useDragonBallButton", 2, true},
        {Button::Crystal, "useCrystalButton", 2, true},
        {Button::Run, "runButton", 2, false},
    }};
    return buttons;
}

const FightButtons::Info& FightButtons::info(Button button) { return table()[index(button)]; }

FightButtons::FightButtons(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* artClass,
                           std::function<void(Button)> onPress)
    : onPress_(std::move(onPress)) {
    for (const Info& b : table()) {
        auto clip = ArtLibrary::part<qor::MovieClip>(art, b.name, artClass);
        clips_[index(b.button)] = clip;
        if (!clip) continue;
        if (b.item) {
            auto label = ArtLibrary::part<qor::TextField>(clip, "quantityTxt", artClass);
            if (label) label->setMouseEnabled(false);
            labels_[index(b.button)] = label;
        }
        // The clip takes the pointer as a whole, whatever frame shows.
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
        const Button button = b.button;
        // Plain pointers: the subscription ends with this object, which the clips outlive.
        qor::MovieClip* raw = clip.get();
        presses_ += clip->addEventListener(qor::MouseEvent::CLICK, [this, raw, button](qor::Event&) {
            // The frame is read at the moment of the click, so a press during a cool-down is
            // dropped, not queued.
            if (raw->currentFrame() == 1 && onPress_) onPress_(button);
        });
    }
}

bool FightButtons::ready(Button button) const {
    const auto& clip = clips_[index(button)];
    return clip && clip->currentFrame() == 1;
}

void FightButtons::disableAll() {
    for (const Info& b : table()) {
        if (auto& clip = clips_[index(b.button)]) clip->gotoAndStop(b.disabledFrame);
    }
}

void FightButtons::enableAll() {
    for (const Info& b : table()) {
        if (auto& clip = clips_[index(b.button)]) clip->gotoAndStop(1);
    }
}

void FightButtons::restartCoolDowns() {
    // Disabling everything first is what leaves the item buttons skipped below on their disabled
    // frame.
    disableAll();
    for (const Info& b : table()) {
        auto& clip = clips_[index(b.button)];
        if (!clip) continue;
        // A missing label reads as an empty string, not "x0", so that button cools down like the
        // others.
        if (b.item && labelText(b.button) == NO_ITEM_LEFT) continue;
        // An attack clip of 2 frames cannot reach frame 3, so it goes straight back to ready.
        if (clip->totalFrames() < b.disabledFrame) {
            clip->gotoAndStop(1);
            continue;
        }
        clip->gotoAndPlay(b.disabledFrame);
    }
}

void FightButtons::showCounts(int potions, int dragonBalls, int crystals) {
    const std::pair<Button, int> counts[] = {
        {Button::Potion, potions}, {Button::DragonBall, dragonBalls}, {Button::Crystal, crystals}};
    for (const auto& [button, count] : counts) {
        if (auto& label = labels_[index(button)]) label->setText("x" + std::to_string(count));
    }
}

std::string FightButtons::labelText(Button button) const {
    const auto& label = labels_[index(button)];
    return label ? label->text() : std::string();
}
