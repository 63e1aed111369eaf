/*
 * Checks which effect a three-reel result earns and how that effect runs and ends. The choice is
 * tested alone, through static functions fed with symbol names. The fixture then puts a whole
 * container on the stage, spins it to its finish event and steps the loop by hand, so the timings
 * in the tests count from that finish. The coin pool is static state, which is why its own test
 * clears it at the end.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "minigame/FlyingMoney.h"
#include "minigame/HurtEffectBox.h"
#include "minigame/JumpObjectPooling.h"
#include "minigame/Spiner777.h"
#include "minigame/Spinercontainer.h"
#include "minigame/Spinner777EffectManager.h"
#include "minigame/listContainer.h"

using slot::Spinner777EffectManager;
using Effect = slot::Spinner777EffectManager::Effect;

TEST(Spinner777EffectManager, EffectChoiceTable) {
    struct Row {
        std::vector<std::string> names;
        Effect effect;
        std::vector<int> pulsing;  // only for small wins
    };
    const Row rows[] = {
        {{"seven", "seven", "seven"}, Effect::Big, {}},
        {{"goldpot", "goldpot", "goldpot"}, Effect::Big, {}},
        {{"bell", "bell", "bell"}, Effect::Big, {}},
        {{"apple", "apple", "apple"}, Effect::Small, {0, 1, 2}},
        {{"bar", "bar", "bar"}, Effect::Small, {0, 1, 2}},
        {{"grass", "grass", "grass"}, Effect::Small, {0, 1, 2}},
        // Exactly two apples: the last apple reel first, then the other one.
        {{"apple", "apple", "bar"}, Effect::Small, {1, 0}},
        {{"apple", "bar", "apple"}, Effect::Small, {2, 0}},
        {{"bar", "apple", "apple"}, Effect::Small, {2, 1}},
        {{"seven", "apple", "apple"}, Effect::Small, {2, 1}},
        {{"seven", "seven", "bar"}, Effect::None, {}},
        {{"bell", "bell", "apple"}, Effect::None, {}},
        {{"apple", "bar", "seven"}, Effect::None, {}},
        {{"goldpot", "seven", "goldpot"}, Effect::None, {}},
        {{"null", "null", "null"}, Effect::None, {}},
    };
    for (const auto& r : rows) {
        std::string text;
        // classify gets the names joined without a separator, so apple, bar, apple arrives as
        // "applebarapple"; pulsingReels needs the separate names, because its answer is made of
        // reel indices.
        for (const auto& n : r.names) text += n;
        EXPECT_EQ(Spinner777EffectManager::classify(text), r.effect) << text;
        if (r.effect == Effect::Small)
            EXPECT_EQ(Spinner777EffectManager::pulsingReels(r.names), r.pulsing) << text;
    }
}

// The matrix has four rows of five values. Neutral inputs must give ones at indices 0, 6, 12 and
// 18 and zeros elsewhere, within 1e-9.
TEST(Spinner777EffectManager, IdentityColourMatrixAtRest) {
    auto m = Spinner777EffectManager::adjustColor(1, 1, 1);
    const std::array<double, 20> identity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    for (size_t i = 0; i < 20; ++i) EXPECT_NEAR(m[i], identity[i], 1e-9) << i;
}

namespace {

class EffectFixture : public slot_test::SlotFixture {
  protected:
    void SetUp() override {
        SlotFixture::SetUp();
        container = slot::Spinercontainer::make();
        stage->addChild(container);
    }
    // Runs a whole spin with the given targets; returns once "finish" was raised.
    void spin(const std::string& a, const std::string& b, const std::string& c) {
        bool done = false;
        auto sub =
            container->addEventListener(slot::Spinercontainer::FINISH, [&](qor::Event&) { done = true; });
        container->commandStartAll(a, b, c);
        // Gives up after 600 steps of 10, that is 6000. The failed assertion then leaves this
        // helper only, not the test that called it.
        for (int i = 0; i < 600 && !done; ++i) loop.advance(10);
        ASSERT_TRUE(done);
    }
    // A pulse shows as at least one filter on the symbol's display object; reel counts from 0.
    bool pulsing(int reel, const std::string& symbol) {
        return !container->spinnerArray()[static_cast<size_t>(reel)]
                    ->getTargetByName(symbol)
                    ->filters()
                    .empty();
    }
    std::shared_ptr<slot::Spinercontainer> container;
};

}  // namespace

TEST_F(EffectFixture, SmallWinPulsesOnlyTheTwoApplesForThreeSeconds) {
    spin("APPLE", "APPLE", "BAR");
    loop.advance(20);
    EXPECT_TRUE(pulsing(0, "APPLE"));
    EXPECT_TRUE(pulsing(1, "APPLE"));
    EXPECT_FALSE(pulsing(2, "BAR"));
    EXPECT_TRUE(container->spinner777EffectManager().pulseTimerRunning());
    // 20 + 2900 = 2920 is still inside the three seconds; the further 100 below makes 3020 and is
    // past them.
    loop.advance(2900);
    EXPECT_TRUE(pulsing(0, "APPLE"));
    loop.advance(100);
    EXPECT_FALSE(pulsing(0, "APPLE"));
    EXPECT_FALSE(pulsing(1, "APPLE"));
    EXPECT_FALSE(container->spinner777EffectManager().pulseTimerRunning());
}

TEST_F(EffectFixture, NextSpinEndsThePulseAtOnceAndNoSecondStopLater) {
    spin("BAR", "BAR", "BAR");
    loop.advance(500);
    ASSERT_TRUE(pulsing(2, "BAR"));
    container->commandStartAll("SEVEN", "BELL", "GRASS");
    // No loop step lies between the command and these checks, so the filters and the timer must go
    // within commandStartAll itself.
    EXPECT_FALSE(pulsing(0, "BAR"));
    EXPECT_FALSE(pulsing(2, "BAR"));
    EXPECT_FALSE(container->spinner777EffectManager().pulseTimerRunning());
    // The new spin ends with no effect; the earlier choice was ended all the same.
    for (int i = 0; i < 400 && container->spinHasTargetFlag(); ++i) loop.advance(10);
    EXPECT_FALSE(container->spinHasTargetFlag());
    EXPECT_FALSE(container->spinner777EffectManager().hasChoice());
}

TEST_F(EffectFixture, BigWinThrowsExactlyFortyCoinsAndTheyGoBackToThePool) {
    auto flying = container->flyingMoney();
    ASSERT_TRUE(flying);
    const int artChildren = flying->numChildren();
    spin("SEVEN", "SEVEN", "SEVEN");
    EXPECT_TRUE(flying->streaming());
    // One coin leaves every 150: 1500 gives 10, the next 4500 bring 40 at 6000, and another 1500
    // adds none.
    loop.advance(150 * 10);
    EXPECT_EQ(flying->coinsThrown(), 10);
    loop.advance(150 * 30);
    EXPECT_EQ(flying->coinsThrown(), 40);
    EXPECT_FALSE(flying->streaming());
    loop.advance(150 * 10);
    EXPECT_EQ(flying->coinsThrown(), 40);
    // Every coin falls out of sight and is handed back.
    loop.advance(5000);
    EXPECT_EQ(flying->numChildren(), artChildren);
    // counter is the number of free coins; equal to size, it shows that all 100 are back.
    EXPECT_EQ(slot::JumpObjectPooling::counter(), 100u);
    EXPECT_EQ(slot::JumpObjectPooling::size(), 100u);
    // A second and a third big win reuse those coins instead of growing the pool.
    spin("GOLDPOT", "GOLDPOT", "GOLDPOT");
    loop.advance(12000);
    spin("BELL", "BELL", "BELL");
    loop.advance(12000);
    // Three wins throw 3 * 40 = 120 coins, more than the pool holds, so the size can stay at 100
    // only if coins were returned in between.
    EXPECT_EQ(slot::JumpObjectPooling::size(), 100u);
}

TEST_F(EffectFixture, SpinCommandedDuringTheStreamStopsIt) {
    auto flying = container->flyingMoney();
    spin("BELL", "BELL", "BELL");
    loop.advance(150 * 5);
    container->commandStartAll("BAR", "SEVEN", "APPLE");
    // Read after the command, so it is the count at the stop. The check below accepts a lower
    // count too, but ten more intervals may not raise it.
    const int thrown = flying->coinsThrown();
    EXPECT_FALSE(flying->streaming());
    loop.advance(1500);
    EXPECT_LE(flying->coinsThrown(), thrown);
}

TEST_F(EffectFixture, BlowUpEndsHiddenOpaqueAndAtItsRecordedSize) {
    spin("GOLDPOT", "GOLDPOT", "GOLDPOT");
    auto box = container->spinLeft()->gethurtEffectBox();
    ASSERT_TRUE(box);
    auto clip = box->getChildByName("goldpot");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->visible());
    // At 1000 the clip is still enlarged; at 2100 it must be hidden and also have its alpha,
    // filters and size back, which hiding alone would not do.
    loop.advance(1000);
    EXPECT_GT(clip->scaleX(), 1.5);
    loop.advance(1100);
    EXPECT_FALSE(clip->visible());
    EXPECT_DOUBLE_EQ(clip->alpha(), 1);
    EXPECT_TRUE(clip->filters().empty());
    EXPECT_NEAR(clip->width(), box->widthAtBeginning, 1e-6);
    EXPECT_NEAR(clip->height(), box->heightAtBeginning, 1e-6);
}

TEST(JumpObjectPooling, TakesFromTheTopAndGrowsAtTheFront) {
    slot::JumpObjectPooling::initialize(3, 0);  // growth is at least 1
    EXPECT_EQ(slot::JumpObjectPooling::GROWTH_VALUE(), 1u);
    // A copy of the list, so these indices keep naming the first three objects after growth has
    // shifted them.
    auto premade = slot::JumpObjectPooling::pool();
    EXPECT_EQ(slot::JumpObjectPooling::getJumpObject(), premade[2]);
    EXPECT_EQ(slot::JumpObjectPooling::getJumpObject(), premade[1]);
    EXPECT_EQ(slot::JumpObjectPooling::getJumpObject(), premade[0]);
    // The free count is 0 here, so the pool grows by one. The new object goes to index 0, is
    // handed out at once and brings the size to 4.
    auto fourth = slot::JumpObjectPooling::getJumpObject();
    EXPECT_NE(fourth, premade[0]);
    EXPECT_EQ(slot::JumpObjectPooling::size(), 4u);
    EXPECT_EQ(slot::JumpObjectPooling::pool()[0], fourth);
    // A coin given back is the next one handed out.
    slot::JumpObjectPooling::disposeJumpObject(premade[1]);
    EXPECT_EQ(slot::JumpObjectPooling::counter(), 1u);
    EXPECT_EQ(slot::JumpObjectPooling::getJumpObject(), premade[1]);
    EXPECT_EQ(slot::JumpObjectPooling::size(), 4u);
    slot::JumpObjectPooling::clear();
}
