/*
 * Runs small scripts against a stage built in memory and checks both what they did to it and what
 * the runner reported. run() parses a script, starts a runner with one callback for shots and one
 * for the end, and turns the manual loop until the runner has finished. Its report comes back as
 * an Outcome, while clicks and typed text are read from the DriverStage. Scripts find objects by
 * name, so the names set in DriverStage must match those in the scripts.
 */
#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/driver/ScriptRunner.h"
#include "tests_support/ManualLoop.h"

namespace {

// A stage with a panel holding a button and an input field; the button shows a second panel.
struct DriverStage {
    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
    std::shared_ptr<qor::Sprite> panel = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> button = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> later = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::TextField> field = std::make_shared<qor::TextField>();
    std::shared_ptr<qor::Sprite> cover = std::make_shared<qor::Sprite>();
    int clicks = 0;
    qor::Subscription clickSub;
    DriverStage() {
        panel->setName("panel");
        button->setName("okBtn");
        button->graphics().beginFill(0x336699);
        button->graphics().drawRect(0, 0, 100, 40);
        button->graphics().endFill();
        button->setPosition(50, 50);
        field->setName("inputContent");
        field->setType(qor::TextFieldType::Input);
        field->setPosition(50, 200);
        later->setName("later");
        later->graphics().beginFill(0x00FF00);
        later->graphics().drawRect(0, 0, 10, 10);
        later->graphics().endFill();
        cover->setName("cover");
        cover->graphics().beginFill(0x000000, 0.5);
        cover->graphics().drawRect(0, 0, 640, 960);
        cover->graphics().endFill();
        panel->addChild(button);
        panel->addChild(field);
        stage->addChild(panel);
        clickSub = button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            ++clicks;
            // The delay of 100 ms gives a wait step something to wait for. Until the button is
            // clicked, later is not on the stage and a script can't find it.
            loop.loop.callLaterDetached(100, [this] { panel->addChild(later); });
        });
    }
};

struct Outcome {
    // Stays at -1 if the end callback is not called, which can't pass for a result: the tests
    // expect 0 or 1.
    int code = -1;
    std::string message;
    std::vector<std::string> shots;
};

Outcome run(DriverStage& d, const std::string& script, int64_t ms = 30000) {
    std::vector<qor::ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(qor::ScriptRunner::parse(script, steps, error)) << error;
    // Declared before the runner, whose callbacks write to it by reference.
    Outcome out;
    qor::ScriptRunner runner(
        *d.stage, d.loop.loop,
        [&](const std::string& file) {
            out.shots.push_back(file);
            return true;
        },
        [&](int code, const std::string& message) {
            out.code = code;
            out.message = message;
        });
    runner.start(std::move(steps));
    d.loop.loop.runUntil([&] { return runner.finished(); }, ms, 10);
    return out;
}

}  // namespace

TEST(ScriptRunner, ParsesEveryStepAndRefusesUnknownOnes) {
    std::vector<qor::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        qor::ScriptRunner::parse("# a comment\n\nwait *.okBtn 2500\ntap panel.okBtn\ntype  two words\n"
                                 "key Enter\nsleep 40\nshot out/a.png\nquit\n",
                                 steps, error));
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].ms, 2500);
    EXPECT_EQ(steps[0].argument, "*.okBtn");
    EXPECT_EQ(steps[0].line, 3);
    // One blank ends the word "type"; the second belongs to the text.
    EXPECT_EQ(steps[2].argument, " two words") << "type keeps its text as written";
    EXPECT_EQ(steps[4].ms, 40);
    const char* bad[] = {"jump x", "key hyperspace", "sleep soon", "wait", "wait a 1s", "tap", "shot",
                         "swipe *.okBtn", "swipe *.okBtn -200 x", "swipe *.okBtn 1 2 3"};
    for (const char* line : bad) {
        steps.clear();
        EXPECT_FALSE(qor::ScriptRunner::parse(std::string("quit\n") + line, steps, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(ScriptRunner, TapsTypesWaitsAndShoots) {
    DriverStage d;
    const Outcome out = run(d,
                            "tap *.okBtn\nwait panel.later 1000\ntap *.inputContent\ntype hello there\n"
                            "key backspace\nshot one.png\n");
    // The script has no quit: reaching its end gives code 0 as well.
    EXPECT_EQ(out.code, 0) << out.message;
    EXPECT_EQ(d.clicks, 1);
    EXPECT_EQ(d.field->text(), "hello ther");
    EXPECT_EQ(out.shots, std::vector<std::string>{"one.png"});
}

TEST(ScriptRunner, AFailedStepNamesItsLineAndStopsTheRun) {
    struct Case {
        const char* script;
        const char* messageHas;
    };
    const Case cases[] = {
        {"sleep 5\nwait *.never 200\ntap *.okBtn", "line 2"},
        {"tap *.missing", "no object"},
        {"tap *.later", "no object"},
    };
    for (const Case& c : cases) {
        DriverStage d;
        const Outcome out = run(d, c.script);
        EXPECT_EQ(out.code, 1) << c.script;
        EXPECT_NE(out.message.find(c.messageHas), std::string::npos) << out.message;
        EXPECT_EQ(d.clicks, 0) << "nothing after the failed step runs";
    }
    DriverStage covered;
    // Added last, the cover lies over the button, so the runner finds another object at that point
    // and refuses the tap.
    covered.stage->addChild(covered.cover);
    const Outcome out = run(covered, "tap *.okBtn");
    EXPECT_EQ(out.code, 1);
    EXPECT_NE(out.message.find("covered by"), std::string::npos) << out.message;
    EXPECT_EQ(covered.clicks, 0);
}

TEST(ScriptRunner, TapOnAPartReachesTheButtonThatHoldsIt) {
    // The label of a button that keeps its children from the pointer: the press lands on the button.
    DriverStage d;
    auto label = std::make_shared<qor::TextField>();
    label->setName("label");
    label->setText("OK");
    label->setPosition(10, 10);
    d.button->addChild(label);
    // The press can't land on the label now, so the runner has to accept the button above it as
    // the target.
    d.button->setMouseChildren(false);
    const Outcome out = run(d, "tap *.okBtn.label");
    EXPECT_EQ(out.code, 0) << out.message;
    EXPECT_EQ(d.clicks, 1);

    // A part with nothing interactive above it but the stage is not tappable.
    DriverStage bare;
    auto note = std::make_shared<qor::TextField>();
    note->setName("note");
    note->setText("hello");
    note->setSelectable(false);
    // The pointer passes through the note and finds just the stage behind it, which the runner
    // reports like a covered object.
    note->setMouseEnabled(false);
    note->setPosition(300, 600);
    bare.stage->addChild(note);
    const Outcome refused = run(bare, "tap note");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.message.find("covered by"), std::string::npos) << refused.message;
}

TEST(ScriptRunner, SwipeDragsFromTheCentreAndReleasesAtTheEnd) {
    DriverStage d;
    std::vector<std::pair<double, double>> moves;
    std::pair<double, double> down{-1, -1}, up{-1, -1};
    auto s1 = d.stage->addEventListener(qor::MouseEvent::MOUSE_DOWN, [&](qor::Event& e) {
        auto& m = static_cast<qor::MouseEvent&>(e);
        down = {m.stageX, m.stageY};
    });
    auto s2 = d.stage->addEventListener(qor::MouseEvent::MOUSE_MOVE, [&](qor::Event& e) {
        auto& m = static_cast<qor::MouseEvent&>(e);
        moves.emplace_back(m.stageX, m.stageY);
    });
    auto s3 = d.stage->addEventListener(qor::MouseEvent::MOUSE_UP, [&](qor::Event& e) {
        auto& m = static_cast<qor::MouseEvent&>(e);
        up = {m.stageX, m.stageY};
    });
    const Outcome out = run(d, "swipe *.okBtn -200 10\n");
    EXPECT_EQ(out.code, 0) << out.message;
    // The button is 100 by 40 at 50, 50, so its centre is 100, 70. Adding -200 and 10 gives -100,
    // 80, left of the stage, where moves and the release still arrive.
    EXPECT_EQ(down, std::make_pair(100.0, 70.0)) << "pressed at the button's centre";
    // The drag has to go in steps; a single jump to the end would fail here.
    ASSERT_GE(moves.size(), 10u);
    EXPECT_EQ(moves.back(), std::make_pair(-100.0, 80.0));
    EXPECT_EQ(up, std::make_pair(-100.0, 80.0));
    EXPECT_EQ(d.clicks, 0) << "a swipe is not a tap";
}
