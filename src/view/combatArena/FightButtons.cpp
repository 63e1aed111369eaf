/*
 * Keeps the state of the fight buttons in the clips themselves: the frame a clip shows is what
 * ready() tests, with no flag beside it. The constructor binds the clips and labels, and the other
 * methods only move clips between frames or rewrite labels. restartCoolDowns() reads the label
 * text, so showCounts() has to run before it when a count has changed.
 */
#include "view/combatArena/FightButtons.h"

#include "view/ArtLibrary.h"

FightButtons::FightButtons(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* className) {
    for (int b = 0; b < COUNT; ++b) {
        auto clip = ArtLibrary::part<qor::MovieClip>(art, PART_NAMES[b], className);
        clips_[b] = clip;
        if (!clip) continue;
        clip->setButtonMode(true);
        // A cool-down ends where it started: back on the ready frame. Raw pointer: the script
        // belongs to the clip itself.
        qor::MovieClip* raw = clip.get();
        if (raw->totalFrames() > 1) raw->addFrameScript(READY_FRAME, [raw] { raw->stop(); });
        raw->gotoAndStop(READY_FRAME);
        if (isItem(Button(b))) {
            labels_[b] = ArtLibrary::part<qor::TextField>(clip.get(), "quantityTxt", className);
            if (labels_[b]) labels_[b]->setMouseEnabled(false);
        }
    }
}

// A button missing from the art is never ready.
bool FightButtons::ready(Button b) const { return clips_[b] && clips_[b]->currentFrame() == READY_FRAME; }

void FightButtons::disableAll() {
    for (int b = 0; b < COUNT; ++b) {
        if (clips_[b]) clips_[b]->gotoAndStop(disabledFrame(Button(b)));
    }
}

void FightButtons::enableAll() {
    for (const auto& clip : clips_) {
        if (clip) clip->gotoAndStop(READY_FRAME);
    }
}

void FightButtons::restartCoolDowns() {
    disableAll();
    for (int b = 0; b < COUNT; ++b) {
        const auto& clip = clips_[b];
        if (!clip) continue;
        // disableAll() above has already put this button on its disabled frame, so skipping it
        // leaves it there.
        if (isItem(Button(b)) && labels_[b] && labels_[b]->text() == "x0") continue;
        // A clip without frames to play has no cool-down: it is ready again at once.
        if (clip->totalFrames() < disabledFrame(Button(b))) {
            clip->gotoAndStop(READY_FRAME);
            continue;
        }
        // The clip plays on, wraps round to the ready frame and is stopped there by the script
        // added in the constructor.
        clip->gotoAndPlay(disabledFrame(Button(b)));
    }
}

void FightButtons::showCounts(int potions, int dragonBalls, int crystals) {
    const int counts[] = {potions, dragonBalls, crystals};
    for (int i = 0; i < 3; ++i) {
        // Relies on POTION, DRAGON_BALL and CRYSTAL being consecutive in the enum, in the order of
        // counts.
        if (const auto& text = labels_[POTION + i]) text->setText("x" + std::to_string(counts[i]));
    }
}
