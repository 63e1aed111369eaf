/*
 * Follows the three reels from start to stop: their staggered starts, the order of their stops,
 * the result text and the exact position of the targets. Most tests go through the container's
 * commandStartAll and record reel stops, the result and the finish as events with clock times. The
 * last two drive a single reel frame by frame, with the clock standing still, to pin its speed and
 * the way it catches its target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SlotTestSupport.h"
#include "minigame/LuckyResultEvent.h"
#include "minigame/Spiner777.h"
#include "minigame/Spinercontainer.h"
#include "minigame/listContainer.h"

namespace {

class ReelFixture : public slot_test::SlotFixture {
  protected:
    void SetUp() override {
        SlotFixture::SetUp();
        container = slot::Spinercontainer::make();
        stage->addChild(container);
        // The listener sits on the container but hears the reels' events, so target() tells which
        // reel stopped.
        subs += container->addEventListener(slot::Spiner777::FINISHSPINER, [this](qor::Event& e) {
            auto* reel = dynamic_cast<slot::Spiner777*>(static_cast<qor::DisplayEvent&>(e).target());
            stops.push_back({reel->nameSpiner, loop.clock->nowMs()});
        });
        subs += container->addEventListenerAs<slot::LuckyResultEvent>(
            slot::LuckyResultEvent::LUCKY_RESULT_EVENT, [this](slot::LuckyResultEvent& e) {
                results.push_back(e.result);
                order.push_back("result");
            });
        subs += container->addEventListener(slot::Spinercontainer::FINISH, [this](qor::Event&) {
            order.push_back("finish");
            finishedAt = loop.clock->nowMs();
        });
    }
    void runUntilFinished(int64_t limitMs = 6000) {
        // finishedAt serves as the flag: it stays negative until FINISH arrives. The limit keeps a
        // spin that never stops from hanging the test.
        for (int64_t t = 0; t < limitMs && finishedAt < 0; t += 10) loop.advance(10);
    }

    std::shared_ptr<slot::Spinercontainer> container;
    qor::SubscriptionBag subs;
    struct Stop {
        std::string reel;
        int64_t at;
    };
    std::vector<Stop> stops;
    std::vector<std::string> results;
    std::vector<std::string> order;
    int64_t finishedAt = -1;
};

}  // namespace

TEST_F(ReelFixture, ReelsStartInTurnAndStopLeftToRightOnTheirTargets) {
    const int64_t t0 = loop.clock->nowMs();
    container->commandStartAll("BELL", "BAR", "GOLDPOT");
    const auto& reels = container->spinnerArray();
    // The reels start 300, 600 and 900 ms after the command. finish() is also true for a reel that
    // has not started yet, so it turns false at the start.
    loop.advance(299);
    EXPECT_TRUE(reels[0]->finish());
    loop.advance(1);
    EXPECT_FALSE(reels[0]->finish());
    EXPECT_TRUE(reels[1]->finish());
    loop.advance(300);
    EXPECT_FALSE(reels[1]->finish());
    EXPECT_TRUE(reels[2]->finish());
    loop.advance(300);
    EXPECT_FALSE(reels[2]->finish());

    runUntilFinished();
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].reel, "Spinner_1");
    EXPECT_EQ(stops[1].reel, "Spinner_2");
    EXPECT_EQ(stops[2].reel, "Spinner_3");
    EXPECT_GE(stops[0].at - t0, 1800);
    // The earliest stop is 1800 ms after the command; the 400 ms on top leave room for the target
    // to come round.
    EXPECT_LT(stops[0].at - t0, 1800 + 400);
    EXPECT_LE(stops[0].at, stops[1].at);
    EXPECT_LE(stops[1].at, stops[2].at);
    // FINISH comes in the same clock reading as the last reel's stop, not after the settling
    // motion.
    EXPECT_EQ(finishedAt, stops[2].at);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "bellbargoldpot");
    EXPECT_EQ(order, (std::vector<std::string>{"result", "finish"}));

    // Everything is reset for the next spin; a target lookup then gives strip index 0.
    for (const auto& r : reels) {
        EXPECT_EQ(r->getTargetName(), "NULL");
        EXPECT_FALSE(r->allowStop);
        // "NULL" is no symbol name, so the lookup falls back to the strip's first child.
        EXPECT_EQ(r->getTarget(), r->listA()->getChildAt(0));
    }
    EXPECT_FALSE(container->spinHasTargetFlag());
    EXPECT_FALSE(container->spinHasNoTargetFlag());

    // After the 0.5 s settle each target stands at its reel's origin, sharp.
    loop.advance(600);
    const char* targets[] = {"BELL", "BAR", "GOLDPOT"};
    for (int i = 0; i < 3; ++i) {
        auto symbol = reels[static_cast<size_t>(i)]->listA()->getChildByName(targets[i]);
        ASSERT_TRUE(symbol);
        // A symbol's position inside the reel is its own y plus that of its strip; zero means it
        // stands at the reel's origin.
        EXPECT_NEAR(symbol->y() + reels[static_cast<size_t>(i)]->listA()->y(), 0, 1e-6) << targets[i];
        // The second strip sits a whole strip above or below the first, so the window stays filled.
        EXPECT_NEAR(std::abs(reels[static_cast<size_t>(i)]->listB()->y() -
                             reels[static_cast<size_t>(i)]->listA()->y()),
                    reels[static_cast<size_t>(i)]->hList(), 1e-6);
    }
}

TEST_F(ReelFixture, ThreeBellsReadBellbellbell) {
    container->commandStartAll("BELL", "BELL", "BELL");
    runUntilFinished();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "bellbellbell");
}

TEST_F(ReelFixture, InvalidNamesTurnWithoutStopUntilValidOnesArrive) {
    container->commandStartAll("NULL", "SEVEN", "BAR");
    EXPECT_TRUE(container->spinHasNoTargetFlag());
    EXPECT_FALSE(container->spinHasTargetFlag());
    // Five seconds is far beyond a normal spin, so the missing stops show that the reels keep
    // turning for as long as they have no valid target.
    loop.advance(5000);
    EXPECT_TRUE(stops.empty());
    EXPECT_FALSE(container->spinLeft()->finish());

    // The 1800 ms count from the valid call, not from the moment the reels began to turn.
    const int64_t armed = loop.clock->nowMs();
    container->commandStartAll("APPLE", "GRASS", "SEVEN");
    container->commandStartAll("BAR", "BAR", "BAR");  // a second valid call keeps the first targets
    EXPECT_EQ(container->spinLeft()->getTargetName(), "APPLE");
    runUntilFinished(8000);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_GE(stops[0].at - armed, 1800);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "applegrassseven");
}

TEST_F(ReelFixture, ReelTakesFiftyUnitsAFrameFromItsTwentySixthFrame) {
    auto reel = container->spinLeft();
    // The target is set by hand and the clock is not advanced, so only the onFrame() calls below
    // move the reel.
    reel->targetName = "SEVEN";
    reel->StartSpin();
    for (int frame = 1; frame <= 25; ++frame) {
        reel->onFrame();
        EXPECT_FALSE(reel->touchMiddle()) << frame;
        // The speed grows by 2 a frame and reaches 50 at frame 25; touchMiddle() turns true one
        // frame later, and from then on the speed stays at 50.
        EXPECT_DOUBLE_EQ(reel->vy(), 2.0 * frame);
    }
    reel->onFrame();
    EXPECT_TRUE(reel->touchMiddle());
    EXPECT_DOUBLE_EQ(reel->vy(), 50);
    for (int i = 0; i < 20; ++i) {
        reel->onFrame();
        EXPECT_DOUBLE_EQ(reel->vy(), 50);
        // allowStop was never set, so the reel runs on even when its target passes.
        EXPECT_TRUE(reel->finish() == false);
    }
}

TEST_F(ReelFixture, TargetCaughtJustBelowTheOriginMovesTenFurther) {
    auto reel = container->spinLeft();
    reel->targetName = "GRASS";
    reel->StartSpin();
    for (int i = 0; i < 26; ++i) reel->onFrame();
    ASSERT_TRUE(reel->touchMiddle());
    auto target = reel->getTarget();
    // Next frame moves both strips 50 down and finds the target 5 units below the origin.
    const double startA = 5 - 50 - target->y();
    reel->listA()->setY(startA);
    // The second strip goes one whole strip length above the first, the spacing the reel keeps
    // between them.
    reel->listB()->setY(startA - reel->hList());
    reel->allowStop = true;
    int raised = 0;
    auto sub = reel->addEventListener(slot::Spiner777::FINISHSPINER, [&](qor::Event&) {
        ++raised;
        // The event is raised after the extra push, 5 + 10 = 15, and before the reel settles back
        // to the origin.
        EXPECT_NEAR(target->y() + reel->listA()->y(), 15, 1e-9);
    });
    reel->onFrame();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(reel->finish());
    EXPECT_FALSE(reel->handlingFrames());
    // The settle takes 0.5 s, so 600 ms covers it and the target ends exactly at the origin.
    loop.advance(600);
    EXPECT_NEAR(target->y() + reel->listA()->y(), 0, 1e-6);
}
