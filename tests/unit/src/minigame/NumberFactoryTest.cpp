/*
 * Checks the popup that shows won or lost amounts: its number format, its motion and its refusal
 * of a second amount while one is showing. The popup sits on a stage with a manual clock, so a
 * show can be followed to the millisecond. Each show blocks the next until it has reset itself,
 * which is why the tests advance time between amounts.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "minigame/component/digitEffect/NumberFactory.h"
#include "platform/display/TextField.h"

namespace {

class PopupFixture : public slot_test::SlotFixture {
  protected:
    void SetUp() override {
        SlotFixture::SetUp();
        popup = slot::NumberFactory::make();
        popup->setPosition(75, 110);
        stage->addChild(popup);
    }
    // Gives null when the child is missing or is not a container.
    std::shared_ptr<qor::DisplayObjectContainer> part(const char* name) {
        return std::dynamic_pointer_cast<qor::DisplayObjectContainer>(popup->getChildByName(name));
    }
    std::string shown(const char* name) {
        auto p = part(name);
        if (!p || !p->visible()) return "(hidden)";
        return std::dynamic_pointer_cast<qor::TextField>(p->getChildByName("content"))->text();
    }
    std::shared_ptr<slot::NumberFactory> popup;
};

}  // namespace

TEST_F(PopupFixture, AmountsShowSignedAndFormatted) {
    struct Row {
        double amount;
        const char* plus;
        const char* sub;
    };
    // Dots group the thousands and a comma starts the decimals, which are rounded to two: 1234.567
    // becomes 1.234,57. Whole amounts get no decimals.
    const Row rows[] = {{999, "+999", "(hidden)"},
                        {1000, "+1.000", "(hidden)"},
                        {1234.567, "+1.234,57", "(hidden)"},
                        {15758468, "+15.758.468", "(hidden)"},
                        {-500, "(hidden)", "-500"}};
    for (const auto& r : rows) {
        popup->showNumber(r.amount);
        EXPECT_EQ(shown("plusNumber"), r.plus) << r.amount;
        EXPECT_EQ(shown("subNumber"), r.sub) << r.amount;
        // The popup needs its full 1.5 s before the next row, or that row's amount would be
        // dropped.
        loop.advance(1500);
        EXPECT_TRUE(popup->allowShow());
    }
    // The amount is given as a positive number; the minus sign comes from the method.
    popup->showSubtractNumber(500);
    EXPECT_EQ(shown("subNumber"), "-500");
}

TEST_F(PopupFixture, ZeroShowsNothingAndLeavesThePopupReady) {
    popup->showNumber(0);
    EXPECT_TRUE(popup->allowShow());
    EXPECT_EQ(shown("plusNumber"), "(hidden)");
    EXPECT_EQ(shown("subNumber"), "(hidden)");
    EXPECT_FALSE(popup->getChildByName("bg")->visible());
}

TEST_F(PopupFixture, RisesTurnsAndResetsAfterOneAndAHalfSeconds) {
    popup->showNumber(250);
    // The popup starts mirrored and turns to its normal scale within 350 ms while it rises 25
    // units.
    EXPECT_DOUBLE_EQ(popup->scaleX(), -1);
    loop.advance(350);
    EXPECT_NEAR(popup->scaleX(), 1, 1e-9);
    EXPECT_NEAR(popup->y(), 110 - 25, 1e-9);
    // A second amount while the first shows is dropped.
    popup->showNumber(777);
    EXPECT_EQ(shown("plusNumber"), "+250");
    // 350 + 1149 is 1499 ms, the last moment before the reset.
    loop.advance(1149);
    EXPECT_FALSE(popup->allowShow());
    loop.advance(1);
    EXPECT_TRUE(popup->allowShow());
    EXPECT_DOUBLE_EQ(popup->y(), 110);
    EXPECT_DOUBLE_EQ(popup->x(), 75);
    EXPECT_EQ(shown("plusNumber"), "(hidden)");
    EXPECT_TRUE(popup->currentArrayNumber().empty());
    popup->showNumber(777);
    EXPECT_EQ(shown("plusNumber"), "+777");
    EXPECT_EQ(popup->currentArrayNumber(), (std::vector<std::string>{"+", "7", "7", "7"}));
}

TEST_F(PopupFixture, ResetDuringTheRiseStillReturnsToTheStart) {
    // The time is in seconds: 0.1 resets the popup after 100 ms, in the middle of the 350 ms rise.
    popup->setNumberEffectTime(0.1);
    popup->showNumber(5);
    loop.advance(100);
    EXPECT_TRUE(popup->allowShow());
    // This runs past the time the rise would have ended, so a tween still at work after the reset
    // would have moved the popup away from 110.
    loop.advance(400);
    EXPECT_DOUBLE_EQ(popup->y(), 110);
    EXPECT_DOUBLE_EQ(popup->scaleX(), 1);
}
