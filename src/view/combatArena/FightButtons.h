// FightButtons: the seven action buttons of a fight screen's art: attack, cast and special, the
// three fight items (each with its "x" + count label quantityTxt) and run. Each is an animation clip
// whose frame 1 is the ready state; a press counts only there. Disabled, the item and run buttons
// stand at frame 2 and the three attacks at frame 3; a cool-down plays from that frame to the
// clip's end and stops when it comes back to frame 1. An item button whose label reads "x0" stays
// disabled after a cool-down. Holds the clips (which the screen's art owns too). Main thread only.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

class FightButtons {
  public:
    enum Button { ATTACK, CAST, SPECIAL, POTION, DRAGON_BALL, CRYSTAL, RUN, COUNT };
    static constexpr std::array<const char*, COUNT> PART_NAMES = {
        "attackButton",        "castButton",       "specialButton", "usePotionButton",
        "useDragonBallButton", "useCrystalButton", "runButton"};
    static constexpr int READY_FRAME = 1;
    static constexpr int ITEM_DISABLED_FRAME = 2;
    static constexpr int ATTACK_DISABLED_FRAME = 3;

    // Finds the buttons in art (missing ones are logged under className and stay inert).
    FightButtons(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* className);

    const std::shared_ptr<qor::MovieClip>& clip(Button b) const { return clips_[b]; }
    // The button shows its ready frame (a press on it counts).
    bool ready(Button b) const;
    // The item buttons' count label (null without one).
    const std::shared_ptr<qor::TextField>& label(Button b) const { return labels_[b]; }

    void disableAll();
    void enableAll();
    // Disables all, then plays each cool-down from its disabled frame; an item button whose label
    // reads "x0" stays disabled.
    void restartCoolDowns();
    // Draws the item labels: "x" followed by each count.
    void showCounts(int potions, int dragonBalls, int crystals);

  private:
    static bool isItem(Button b) { return b == POTION || b == DRAGON_BALL || b == CRYSTAL; }
    static int disabledFrame(Button b) {
        return b == ATTACK || b == CAST || b == SPECIAL ? ATTACK_DISABLED_FRAME : ITEM_DISABLED_FRAME;
    }

    std::array<std::shared_ptr<qor::MovieClip>, COUNT> clips_;
    std::array<std::shared_ptr<qor::TextField>, COUNT> labels_;
};
