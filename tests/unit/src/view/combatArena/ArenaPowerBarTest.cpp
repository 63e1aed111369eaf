// The arena's power bar: the power and the texts sent for a place of the runner, and the runner's
// run over displayed frames (its end at the bar's right end, the frame limit, a bar without room).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/display/Sprite.h"
#include "view/combatArena/ArenaPowerBar.h"

namespace {

struct PowerCase {
    double place;
    const char* text;     // what the physical and magic attacks send
    const char* special;  // what the special attack sends
};

// A bar of the given width with a runner of the given width inside it.
struct Bar {
    std::shared_ptr<qor::Sprite> bar = std::make_shared<qor::Sprite>();
    std::shared_ptr<qor::Sprite> runner = std::make_shared<qor::Sprite>();
    Bar(double width, double runnerWidth) {
        bar->graphics().beginFill(0x000000);
        bar->graphics().drawRect(0, 0, width, 20);
        runner->graphics().beginFill(0xFFFFFF);
        runner->graphics().drawRect(0, 0, runnerWidth, 28);
        bar->addChild(runner);
    }
};

}  // namespace

TEST(ArenaPowerBarTest, PowerAndItsTextsAcrossTheTravel) {
    const PowerCase cases[] = {
        {0, "0", "0"},
        {50, "72.56894049346879", "72.56"},
        {68.9, "150", "150"},
        {70, "150", "150"},
        {71.3, "150", "150"},
        {90, "60.90592334494773", "60.90"},
        // Just outside the window on either side: the rising and the falling part.
        {68.8, "99.85486211901305", "99.85"},
        {71.4, "99.7909407665505", "99.79"},
        // The right end itself, which a firing press never finds (the runner stops there).
        {100, "39.999999999999986", "39.99"},
    };
    for (const PowerCase& c : cases) {
        const std::string text = ArenaPowerBar::powerText(ArenaPowerBar::power(c.place));
        EXPECT_EQ(text, c.text) << "p = " << c.place;
        EXPECT_EQ(ArenaPowerBar::specialPowerText(text), c.special) << "p = " << c.place;
    }
}

TEST(ArenaPowerBarTest, PowerNeverLeavesWhatTheServerAccepts) {
    // Every place, also those the runner can never reach, gives 0 to 100 or the peak; the text is
    // never written with an exponent nor as a number that is not one.
    for (double p : {-5.0, -0.0, 1e-9, 12.5, 68.89999, 71.30001, 99.999, 100.0, 250.0, double(NAN),
                     double(INFINITY), -double(INFINITY)}) {
        const double power = ArenaPowerBar::power(p);
        EXPECT_TRUE((power >= 0 && power <= 100) || power == ArenaPowerBar::PEAK_POWER)
            << p << " -> " << power;
        const std::string text = ArenaPowerBar::powerText(power);
        EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << p << " -> " << text;
    }
    EXPECT_EQ(ArenaPowerBar::powerText(1e-7), "0.0000001");
}

TEST(ArenaPowerBarTest, RunnerCrossesTheBarAndStopsAtItsEnd) {
    Bar art(520, 10);
    ArenaPowerBar bar(art.bar, art.runner);
    art.runner->setX(123);
    bar.start(30);
    EXPECT_TRUE(bar.isMoving());
    EXPECT_EQ(art.runner->x(), 0);
    EXPECT_DOUBLE_EQ(bar.travel(), 510);
    // As tuned: ((L - F x 1.7 x 0.5) / F) x 1.7 x 2 / (F x 1.7 - 1).
    EXPECT_DOUBLE_EQ(bar.acceleration(), ((510 - 30 * 1.7 * 0.5) / 30) * 1.7 * 2 / (30 * 1.7 - 1));

    bar.step();
    EXPECT_DOUBLE_EQ(art.runner->x(), 0.5);  // the first step is the starting speed
    bar.step();
    EXPECT_DOUBLE_EQ(art.runner->x(), 0.5 + 0.5 + bar.acceleration());
    double last = art.runner->x();
    int frames = 2;
    while (bar.isMoving() && frames < 200) {
        bar.step();
        ++frames;
        EXPECT_GE(art.runner->x(), last);
        last = art.runner->x();
    }
    EXPECT_FALSE(bar.isMoving());
    EXPECT_LE(frames, 51);  // never longer than 1.7 s of frames
    EXPECT_EQ(art.runner->x(), 510) << "the runner stops on the right end, not past it";
    EXPECT_EQ(bar.place(), 100);
    const double stoppedAt = art.runner->x();
    bar.step();
    EXPECT_EQ(art.runner->x(), stoppedAt);
}

TEST(ArenaPowerBarTest, RunStopsAfterItsFramesWhenTheEndIsFarAway) {
    // A step that shrinks (a bar shorter than the starting speed carries it) still ends the run
    // after 1.7 s worth of frames at 10 frames a second.
    Bar art(12, 2);
    ArenaPowerBar bar(art.bar, art.runner);
    bar.start(10);
    int frames = 0;
    while (bar.isMoving() && frames < 100) {
        bar.step();
        ++frames;
    }
    EXPECT_FALSE(bar.isMoving());
    EXPECT_LE(frames, 17);
    EXPECT_LE(art.runner->x(), bar.travel());
}

TEST(ArenaPowerBarTest, BarWithoutRoomReadsAsNoPower) {
    Bar art(10, 10);
    ArenaPowerBar bar(art.bar, art.runner);
    bar.start(30);
    EXPECT_EQ(bar.place(), 0);
    bar.step();
    EXPECT_FALSE(bar.isMoving());
    EXPECT_EQ(bar.place(), 0);
    EXPECT_EQ(ArenaPowerBar::powerText(ArenaPowerBar::power(bar.place())), "0");

    ArenaPowerBar none(nullptr, nullptr);
    none.start(30);
    none.step();
    EXPECT_FALSE(none.isMoving());
    EXPECT_EQ(none.place(), 0);
}
