// FightButtons: the seven action buttons of the monster fight, each an animation clip of the
// screen's art: frame 1 is the ready look, where a press counts; the item and run buttons are
// disabled from frame 2 and the attack, cast and special buttons from frame 3, and a cool-down
// plays from that frame to the clip's end, whose frame action brings the clip back to frame 1. The
// three item buttons show their counts in quantityTxt ("x" and the count). A clip too short to
// reach its disabled frame has no cool-down and is ready again at once. Used by the monster and the
// arena fight screens. Holds plain references to the art (the screen holds the art) and the press
// subscriptions, dropped by release(). Main thread only.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

class FightButtons {
public:
    enum class Button { Attack, Cast, Special, Potion, DragonBall, Crystal, Run };
    static constexpr size_t COUNT = 7;

    // What each button is: its instance name, the frame its disabled look and cool-down start on,
    // and whether it is one of the item buttons with a count.
    struct Info {
        Button button;
        const char* name;
        int disabledFrame;
        bool item;
    };
    static const std::array<Info, COUNT>& table();
    static const Info& info(Button button);

    // art: the screen's art holding the seven clips (missing ones are logged under artClass and
    // stay inert); onPress runs for a press on a button showing frame 1.
    FightButtons(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* artClass,
                 std::function<void(Button)> onPress);

    // The button shows frame 1, where a press counts (false when the art lacks it).
    bool ready(Button button) const;

    // Every button stops on its disabled frame.
    void disableAll();
    // Every button stops on frame 1, an item button also at a count of 0.
    void enableAll();
    // Disables all, then plays each cool-down from its disabled frame; an item button whose label
    // reads "x0" stays disabled.
    void restartCoolDowns();
    // The three counts drawn as "x" and the count.
    void showCounts(int potions, int dragonBalls, int crystals);

    // The clip of a button (null when the art lacks it) and the count label of an item button.
    std::shared_ptr<qor::MovieClip> clip(Button button) const { return clips_[index(button)]; }
    std::shared_ptr<qor::TextField> label(Button button) const { return labels_[index(button)]; }
    // Drops the press subscriptions: no press reaches onPress any more.
    void release() { presses_.clear(); }

private:
    static size_t index(Button button) { return static_cast<size_t>(button); }
    std::string labelText(Button button) const;

    std::array<std::shared_ptr<qor::MovieClip>, COUNT> clips_;
    std::array<std::shared_ptr<qor::TextField>, COUNT> labels_;
    std::function<void(Button)> onPress_;
    qor::SubscriptionBag presses_;
};
