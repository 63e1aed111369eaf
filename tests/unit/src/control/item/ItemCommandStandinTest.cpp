/*
 * Signs in one player and runs equip, use, sell and discard against the fixture's world, checking
 * the records in the store and the changes in the world. Each action goes through act, which holds
 * the test until the matching event arrives, so the lines after it can read the new record. The
 * steps form one sequence: the sale depends on the quantity that the use left.
 */
#include "control/item/ItemCommand.h"

#include "model/character/DiscardAllItemData.h"
#include "model/character/EquipItemData.h"
#include "model/character/SellGameItemData.h"
#include "model/character/UseItemData.h"
#include "unit/src/control/game/HomeHubFixture.h"

class ItemCommandStandinTest : public HomeHubFixture {
protected:
    void SetUp() override {
        HomeHubFixture::SetUp();
        signInAs("SG1", "0000000005");
    }
    // Returns a copy, so each call shows the world as it is now, and a kept copy goes stale after
    // an action.
    standin::Character brannoc() { return *world().character("SG1", "0000000005"); }
    std::string bagItem(const std::string& templateId) {
        for (const std::string& id : brannoc().bag) {
            if (world().item(id)->templateId == templateId) return id;
        }
        return {};
    }
    // Runs the action and waits for its update event.
    void act(const char* event, const std::function<void()>& action) {
        int updates = 0;
        // Subscribes before the action, so an event raised at once is counted too.
        auto sub = store().subscribe(event, [&](qor::Event&) { ++updates; });
        action();
        ASSERT_TRUE(runUntil([&] { return updates == 1; })) << event;
    }
    ItemCommand command;
};

TEST_F(ItemCommandStandinTest, TheFourActionsChangeTheStandinWorld) {
    // Read before the equip replaces it; the reply's toItemId must name this helm.
    const std::string formerHelm = brannoc().worn.at("helmId");
    const std::string helm = bagItem("B1001");
    act(MainData::UPDATE_EQUIP_ITEM_DATA, [&] { command.equipItem(helm + "B"); });
    EXPECT_EQ(store().equipItemData()->respond(), "0");
    EXPECT_EQ(store().equipItemData()->toItemId, formerHelm);
    EXPECT_EQ(brannoc().worn.at("helmId"), helm);

    act(MainData::UPDATE_EQUIP_ITEM_DATA, [&] { command.equipItem(bagItem("H6006") + "4"); });
    EXPECT_EQ(store().equipItemData()->respond(), "2");

    const std::string potions = bagItem("FF201");
    act(MainData::UPDATE_USE_ITEM_DATA, [&] { command.useItem(potions); });
    EXPECT_EQ(store().useItemData()->respond(), "0");
    EXPECT_EQ(store().useItemData()->quantity, "5");

    const int64_t gold = brannoc().gold;
    // Sells all 5 left by the use, at 25 each: 5 * 25 = 125. Nothing remains, so the item itself
    // must be gone.
    act(MainData::UPDATE_SELL_ITEM_DATA, [&] { command.sellItem(potions + "0005"); });
    EXPECT_EQ(store().sellItemData()->respond(), "0");
    EXPECT_EQ(store().sellItemData()->currentGold, std::to_string(gold + 125));
    EXPECT_EQ(std::stoi(*store().sellItemData()->quantity), 0);
    EXPECT_FALSE(world().item(potions));

    act(MainData::UPDATE_DISCARD_ALL_ITEM_DATA, [&] { command.discardAllItem(); });
    EXPECT_EQ(store().discardAllItemData()->respond(), "0");
    EXPECT_EQ(bagItem("OR501"), "");
}
