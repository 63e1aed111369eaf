// CreateArenaWindow: the form of a new arena (art "_CreateArenaWindow"): the dragon-ball, crystal
// and gold wagers (digits only, at most 4, 4 and 14 of them; the gold starts at "1000"), the
// player's own class named in classText, and two tick boxes of which exactly one is ticked: all
// classes (at first) or the own class; a tap on either flips both. Create reads the wagers (an
// empty input counts as 0) and the choice into the public results, raises CREATE_ARENA_CLICK and
// closes; Cancel closes without an event. The window checks nothing else and sends nothing.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/window/BaseWindow.h"
#include "view/window/CreateArenaWindowEvents.h"

class CreateArenaWindow : public BaseWindow, public CreateArenaWindowEvents {
public:
    static constexpr const char* ART_CLASS = "_CreateArenaWindow";
    static constexpr int DRAGON_BALL_MAX_CHARS = 4;
    static constexpr int CRYSTAL_MAX_CHARS = 4;
    static constexpr int GOLD_MAX_CHARS = 14;
    static constexpr const char* DEFAULT_GOLD = "1000";
    static constexpr const char* DIGITS = "0-9";

    CreateArenaWindow();
    ~CreateArenaWindow() override;

    // Filled when Create is pressed.
    double dragonBallNumber = 0;
    double crystalNumber = 0;
    double goldNumber = 0;
    bool isChoosedAllClass = true;

    void onCreateClick();
    void onCancelClick();
    // Flips both ticks.
    void onCheckBoxClick();
    bool allClassTicked() const;

    std::shared_ptr<qor::TextField> input(const char* part) const;
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;
    // The input's text read as a whole number: "" is 0, and so is anything that is not all digits.
    static double wagerOf(const std::string& text);

    const char* kindName() const override { return "CreateArenaWindow"; }

private:
    void setTicks(bool allClasses);

    qor::SubscriptionBag subs_;
};
