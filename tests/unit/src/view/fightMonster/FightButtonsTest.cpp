// The seven fight buttons over small art built here: which frame is ready, where each button is
// disabled, the cool-downs (also of clips too short to have one, and of an item with none left),
// presses on and off the ready frame, after release(), and a button the art lacks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "view/fightMonster/FightButtons.h"

namespace {

using B = FightButtons::Button;

constexpr const char* kArt = "_TestFightArt";

class FightButtonsTest : public ArtFixture {
  protected:
    // A clip of the given frames; an item button's count label is one object on every frame.
    static std::shared_ptr<qor::MovieClip> clipOf(int frames, const char* count) {
        auto clip = std::make_shared<qor::MovieClip>();
        // One shape serves all frames, so a clip keeps the same 80 by 80 area to press whichever
        // frame it stands on.
        auto face = std::make_shared<qor::Shape>();
        face->graphics().beginFill(0x336699);
        face->graphics().drawRect(0, 0, 80, 80);
        std::shared_ptr<qor::TextField> label;
        if (count) {
            label = std::make_shared<qor::TextField>();
            label->setName("quantityTxt");
            label->setText(count);
        }
        for (int f = 0; f < frames; ++f) {
            std::vector<std::shared_ptr<qor::DisplayObject>> children{face};
            if (label) children.push_back(label);
            clip->addFrame(children);
        }
        return clip;
    }

    // The art: each button a clip of the given frames (left out at 0), placed side by side.
    void build(std::map<B, int> frames = {}, std::map<B, const char*> counts = {}) {
        // A button not named in the maps gets 8 frames and, if it is an item, the count x5. A test
        // thus lists only what differs.
        art = std::make_shared<qor::Sprite>();
        double x = 0;
        for (const FightButtons::Info& b : FightButtons::table()) {
            const int n = frames.count(b.button) ? frames[b.button] : 8;
            // The position moves on before a missing button is skipped, so the others keep their
            // places. Steps of 100 leave a gap of 20 between faces, and the seventh ends at 780,
            // inside the stage width of 900.
            x += 100;
            if (n == 0) continue;
            const char* count = b.item ? (counts.count(b.button) ? counts[b.button] : "x5") : nullptr;
            auto clip = clipOf(n, count);
            clip->setName(b.name);
            clip->setPosition(x, 100);
            art->addChild(clip);
        }
        stage->addChild(art);
        // Presses are collected in order, so a test can tell which button reached the owner as
        // well as how many did.
        buttons = std::make_unique<FightButtons>(art, kArt, [this](B b) { pressed.push_back(b); });
    }
    // The clip's bounds are taken in stage coordinates, and adding 40 both ways hits the middle of
    // its face. The button must exist in the art, because its clip is used without a check.
    void tap(B b) {
        auto bounds = buttons->clip(b)->getBounds(stage.get());
        stage->pointerDown(bounds.x + 40, bounds.y + 40);
        stage->pointerUp(bounds.x + 40, bounds.y + 40);
    }

    // Must stay declared before the stage, whose initializer takes the address of the inner loop.
    // Members are also destroyed in reverse order, so the loop outlives the stage.
    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(900, 300, 30, &loop.loop);
    std::shared_ptr<qor::Sprite> art;
    std::unique_ptr<FightButtons> buttons;
    std::vector<B> pressed;
};

TEST_F(FightButtonsTest, ReadyOnlyOnFrameOneAndDisabledOnEachButtonsOwnFrame) {
    build();
    for (const FightButtons::Info& b : FightButtons::table()) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(buttons->ready(b.button)) << "a new clip stands on frame 1";
        // All buttons are disabled and enabled again on every pass, so the next button starts from
        // its ready frame.
        buttons->disableAll();
        EXPECT_FALSE(buttons->ready(b.button));
        EXPECT_EQ(buttons->clip(b.button)->currentFrame(), b.disabledFrame);
        // The three attack buttons have their disabled look on frame 3, the items and the run on
        // frame 2.
        EXPECT_EQ(b.disabledFrame, b.item || b.button == B::Run ? 2 : 3);
        buttons->enableAll();
        EXPECT_TRUE(buttons->ready(b.button));
    }
}

// A cool-down plays on from the button's disabled frame. A clip that does not reach that frame
// goes back to frame 1 and is ready at once: Special is disabled on frame 3 but has two frames
// here. An item whose label reads x0 stands still on its disabled frame instead.
TEST_F(FightButtonsTest, CoolDownsPlayFromTheDisabledFrameAndShortClipsAreReadyAtOnce) {
    struct Case {
        const char* what;
        B button;
        int frames;
        const char* count;
        bool playing;
        int frame;
    };
    const Case cases[] = {
        {"an attack with frames to play", B::Attack, 8, nullptr, true, 3},
        {"an attack of two frames: no cool-down", B::Special, 2, nullptr, false, 1},
        {"the run of one frame", B::Run, 1, nullptr, false, 1},
        {"an item with some left", B::Potion, 8, "x2", true, 2},
        {"an item of one frame", B::DragonBall, 1, "x2", false, 1},
        {"an item with none left stays down", B::Crystal, 8, "x0", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case builds new art, so the previous one is taken off the stage first; otherwise
        // both would lie in the same place.
        if (art) stage->removeChild(art);
        build({{c.button, c.frames}}, {{c.button, c.count ? c.count : "x5"}});
        buttons->restartCoolDowns();
        const auto clip = buttons->clip(c.button);
        EXPECT_EQ(clip->isPlaying(), c.playing);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(buttons->ready(c.button), c.frame == 1);
    }
}

TEST_F(FightButtonsTest, PressesCountOnTheReadyFrameUntilReleasedAndAMissingButtonStaysInert) {
    build({{B::Cast, 0}});
    EXPECT_FALSE(buttons->clip(B::Cast));
    EXPECT_FALSE(buttons->ready(B::Cast)) << "a button the art lacks is never ready";
    EXPECT_EQ(logCount("castButton"), 1) << "the missing part is named in the log";
    // Both calls run over a table that still lists the missing button, so they have to pass over
    // it while the others change frame.
    buttons->disableAll();
    buttons->restartCoolDowns();

    // The cool-down has just been started and the loop has not been advanced, so Attack still
    // stands on frame 3.
    tap(B::Attack);
    EXPECT_TRUE(pressed.empty()) << "a press off frame 1 counts for nothing";
    buttons->enableAll();
    tap(B::Attack);
    tap(B::Potion);
    EXPECT_EQ(pressed, (std::vector<B>{B::Attack, B::Potion}));
    // The first count goes to the potions and the last to the crystals. The labels show them with
    // an x in front, the form in which the cool-down cases give their counts.
    buttons->showCounts(3, 0, 12);
    EXPECT_EQ(buttons->label(B::Potion)->text(), "x3");
    EXPECT_EQ(buttons->label(B::Crystal)->text(), "x12");
    EXPECT_FALSE(buttons->label(B::Attack)) << "only the item buttons carry a count";

    buttons->release();
    // Run was enabled above and not pressed since, so it stands on its ready frame. Only the
    // release explains why the press is not counted.
    tap(B::Run);
    EXPECT_EQ(pressed.size(), 2u) << "no press reaches the owner after release()";
}

}  // namespace
