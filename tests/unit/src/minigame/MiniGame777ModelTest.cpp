/*
 * Checks the 777 machine's model without a view: how it turns an index into a symbol name, and
 * which writes raise events. The name is the link between model and reels, because the two number
 * the same six symbols differently. The event test counts each event type separately through its
 * own subscription.
 */
#include <gtest/gtest.h>

#include "minigame/Spiner777.h"
#include "minigame/Spinercontainer.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Model.h"

using slot::MiniGame777Model;

TEST(MiniGame777Model, IndexTableDiffersFromTheReelStripOrder) {
    // index -> model symbol, and the reels' own strip index of that same name.
    struct Row {
        int index;
        const char* symbol;
        int stripIndex;
    };
    // Index 0 is GOLDPOT in the model, but GOLDPOT stands at position 3 on the strip, so an index
    // must go through its name before it is used on a reel.
    const Row rows[] = {{0, "GOLDPOT", 3}, {1, "SEVEN", 0}, {2, "BELL", 4},
                        {3, "BAR", 1},     {4, "GRASS", 5}, {5, "APPLE", 2}};
    for (const auto& r : rows) {
        auto name = MiniGame777Model::convertIndexToSymbol(r.index);
        ASSERT_TRUE(name) << r.index;
        EXPECT_EQ(*name, r.symbol) << r.index;
        EXPECT_EQ(slot::Spiner777::stripIndexOf(*name), r.stripIndex) << r.symbol;
        EXPECT_TRUE(slot::Spinercontainer::isSymbolName(*name));
    }
    // Only 0 to 5 are valid; one step outside at either end gives a result that tests false.
    EXPECT_FALSE(MiniGame777Model::convertIndexToSymbol(-1));
    EXPECT_FALSE(MiniGame777Model::convertIndexToSymbol(6));
    // Names outside the six fall back to strip index 0.
    EXPECT_EQ(slot::Spiner777::stripIndexOf("NULL"), 0);
    // The lookup is case-sensitive: "APPLE" is at 2, while "apple" counts as unknown.
    EXPECT_EQ(slot::Spiner777::stripIndexOf("apple"), 0);
    EXPECT_FALSE(slot::Spinercontainer::isSymbolName("NULL"));
}

TEST(MiniGame777Model, EveryWriteRaisesItsEventEvenWithoutChange) {
    MiniGame777Model model;
    EXPECT_EQ(model.minBetting, 1000);
    EXPECT_EQ(model.maxBetting, 10000);
    int data = 0, table = 0, gold = 0;
    auto s1 = model.subscribe(MiniGame777Model::DATA_CHANGE, [&](qor::Event&) { ++data; });
    auto s2 = model.subscribe(MiniGame777Model::TABLE_VISIBLE_CHANGE, [&](qor::Event&) { ++table; });
    auto s3 = model.subscribe(MiniGame777Model::GOT_FIRST_GOLDPOT, [&](qor::Event&) { ++gold; });

    model.setIsSpinning(false);
    model.setIsSpinning(false);
    model.setOutOfMoney(false);
    model.setDataChange(true);
    // Two setIsSpinning, one setOutOfMoney and one setDataChange make four, although the second
    // setIsSpinning(false) repeats the value already there.
    EXPECT_EQ(data, 4);
    model.setRewardTableVisible(false);
    model.setRewardTableVisible(false);
    EXPECT_EQ(table, 2);
    model.setFirstGoldPot(5000);
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(model.firstGoldPot(), 5000);
    // Plain fields raise nothing.
    model.bettingMoney = 5;
    model.moneyResult = 7;
    EXPECT_EQ(data, 4);
}
