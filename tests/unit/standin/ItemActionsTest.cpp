/*
 * Drives the item actions of GameRole (use, equip, sell, discard) through encoded requests and
 * replies and then compares the reply with what the world holds. The helpers look up item ids by
 * template and slot, send() runs one action, and the tests take Character snapshots before and
 * after it. All state lives in the fixture's world, so consecutive sends in one test build on each
 * other, and a test that needs the starting stock again calls makeWorld().
 */
#include "standin/ItemActions.h"

#include <algorithm>
#include <functional>
#include <set>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

using standin::Character;
using standin::GameRole;

namespace {

constexpr const char* kBagHolder = "SG10000000005";  // Brannoc: warrior, male, level 13, 50 slots
constexpr const char* kOtherPlayer = "SG10000000009";
constexpr const char* kFullHealth = "SG10000000002";  // Thornwick: health full, two potions

}  // namespace

class ItemActionsTest : public WorldFixture {
protected:
    // Splits a player id such as SG10000000005 into its first three characters, SG1, and the ten
    // that follow, 0000000005. The lookup result is dereferenced unchecked, so the player must
    // exist. The Character comes back by value, which lets callers keep one as the state before an
    // action.
    Character who(const std::string& player) { return *world->character(player.substr(0, 3), player.substr(3)); }
    // The instance id of the n-th bag entry of that template.
    std::string bagItem(const std::string& player, const std::string& templateId, int n = 0) {
        for (const std::string& id : who(player).bag) {
            // The counter is decremented only when the template matches, because && stops at a
            // mismatch. With n = 1 the first match is passed over and the second one is returned.
            if (world->item(id)->templateId == templateId && n-- == 0) return id;
        }
        ADD_FAILURE() << player << " carries no " << templateId;
        // Nine characters, the width of an item id, so a payload built from it keeps its length
        // after the failure has been recorded.
        return "?????????";
    }
    std::string worn(const std::string& player, const std::string& slot) {
        const auto c = who(player);
        auto it = c.worn.find(slot);
        return it == c.worn.end() ? std::string() : it->second;
    }
    int64_t quantityOf(const std::string& itemId) {
        const auto item = world->item(itemId);
        // An item that has left the world and one with no pieces both give 0; tests that must tell
        // them apart ask world->item directly.
        return item ? item->quantity : 0;
    }
    // The reply as the client cuts it, trimmed.
    struct Reply {
        FieldMap fields;
        std::string operator[](const char* name) const { return standin::WireText::trimmed(fields.textOr(name)); }
    };
    Reply send(const std::string& entry, const std::string& player, const std::string& payload) {
        // A new role for each action: whatever a later call sees of an earlier one must have been
        // stored in the world, not in the role.
        GameRole role(*world);
        const auto r = request(entry, player, payload);
        // Any entry name other than the first three ends up in discardItems, so a new action needs
        // its own branch here before a test can send it.
        const standin::ReplyFields f = entry == "useItemData"        ? role.useItem(r)
                                       : entry == "equipItemData"    ? role.equipItem(r)
                                       : entry == "sellGameItemData" ? role.sellItem(r)
                                                                     : role.discardItems(r);
        return Reply{wire(entry, f)};
    }
};

TEST_F(ItemActionsTest, RefusedActionsGiveTheirCodeAndChangeNothing) {
    struct Case {
        const char* what;
        const char* entry;
        // A function instead of a string, because the ids are looked up only after makeWorld() has
        // built the world for that case. A string would be computed while the table is filled,
        // from the world that existed before the loop.
        std::function<std::string()> payload;
        // The meaning of a code depends on the entry. 5 is the wrong sex when equipping but full
        // health when using a potion, and 2 is a level too low when equipping but a bad count when
        // selling. 1 covers items the player does not hold, malformed payloads and unknown
        // players.
        const char* code;
        const char* player = kBagHolder;
    };
    // Payloads have fixed widths: using takes the nine-character item id, equipping adds one slot
    // code (U takes the item off), and selling adds a four-digit count. That is why an equip
    // payload holding nothing but the id counts as one character short.
    const Case cases[] = {
        {"equip another player's item", "equipItemData", [&] { return bagItem(kOtherPlayer, "H1001") + "4"; }, "1"},
        {"use another player's potion", "useItemData", [&] { return bagItem(kOtherPlayer, "FF201"); }, "1"},
        {"sell another player's item", "sellGameItemData", [&] { return bagItem(kOtherPlayer, "FF300") + "0001"; }, "1"},
        {"equip an item that does not exist", "equipItemData", [] { return std::string("999999999B"); }, "1"},
        {"equip a potion", "equipItemData", [&] { return bagItem(kBagHolder, "FF201") + "4"; }, "1"},
        {"equip with the slot code of another type", "equipItemData", [&] { return bagItem(kBagHolder, "B1001") + "A"; },
         "1"},
        {"equip a level 20 sword at level 13", "equipItemData", [&] { return bagItem(kBagHolder, "H6006") + "4"; }, "2"},
        {"equip a druid's staff as a warrior", "equipItemData", [&] { return bagItem(kBagHolder, "J3003") + "4"; }, "3"},
        {"equip a rogue's vest", "equipItemData", [&] { return bagItem(kBagHolder, "A3005") + "A"; }, "3"},
        {"equip a ring made for women", "equipItemData", [&] { return bagItem(kBagHolder, "G7007") + "2"; }, "5"},
        {"equip a cuirass made for women", "equipItemData", [&] { return bagItem(kBagHolder, "A6006") + "A"; }, "5"},
        {"equip the helm worn already", "equipItemData", [&] { return worn(kBagHolder, "helmId") + "B"; }, "6"},
        {"take off an item not worn", "equipItemData", [&] { return bagItem(kBagHolder, "B1001") + "U"; }, "1"},
        {"sell more than the stack holds", "sellGameItemData", [&] { return bagItem(kBagHolder, "FF201") + "0007"; }, "2"},
        {"sell no piece", "sellGameItemData", [&] { return bagItem(kBagHolder, "FF201") + "0000"; }, "2"},
        {"sell a count that is no number", "sellGameItemData", [&] { return bagItem(kBagHolder, "FF201") + "00x1"; }, "2"},
        {"sell the worn sword", "sellGameItemData", [&] { return worn(kBagHolder, "rWeaponId") + "0001"; }, "1"},
        {"use a crystal", "useItemData", [&] { return bagItem(kBagHolder, "FF300"); }, "4"},
        {"use a potion at full health", "useItemData", [&] { return bagItem(kFullHealth, "FF201"); }, "5", kFullHealth},
        {"a payload one character short", "equipItemData", [&] { return bagItem(kBagHolder, "B1001"); }, "1"},
        {"an unknown player", "useItemData", [] { return std::string("100000001"); }, "1", "SG10000009999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeWorld();
        // Whose stock must stay as it was (the bag holder's when the player is unknown).
        const std::string watched = world->character(std::string(c.player).substr(0, 3), std::string(c.player).substr(3))
                                        ? c.player
                                        : kBagHolder;
        // Taken before the payload is built and sent; the payload functions only read the world,
        // so a difference found afterwards comes from the action.
        const Character before = who(watched);
        const Reply reply = send(c.entry, c.player, c.payload());
        EXPECT_EQ(reply["respond"], c.code);
        const Character after = who(watched);
        EXPECT_EQ(after.bag, before.bag);
        EXPECT_EQ(after.worn, before.worn);
        EXPECT_EQ(after.gold, before.gold);
        EXPECT_EQ(after.hp, before.hp);
        // An unchanged bag list is not enough: a refused action could still have deleted the item
        // an entry points to.
        for (const std::string& id : before.bag) EXPECT_TRUE(world->item(id)) << id;
    }
}

TEST_F(ItemActionsTest, EquipSwapsWithTheSlotAndTheNextHomeDataShowsIt) {
    GameRole role(*world);
    struct Case {
        const char* templateId;
        const char* slotCode;
        const char* slot;
    };
    // The cases share one world and run in order, so each one starts with the bag and the slots
    // left by the case before it. Snapshots and ids are therefore read again inside the loop.
    const Case cases[] = {
        {"B1001", "B", "helmId"},     // the former helm takes the new one's place in the bag
        {"G1001", "2", "rRingId"},    // an empty slot: nothing comes back
        {"K2002", "4", "rWeaponId"},  // the pick axe goes to the right hand
        {"D3003", "D", "BootsId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        const Character before = who(kBagHolder);
        const std::string item = bagItem(kBagHolder, c.templateId);
        const std::string former = worn(kBagHolder, c.slot);
        // Position of the item in the bag before the swap. The former item must turn up at this
        // same index, not at the end of the bag.
        const size_t at = std::find(before.bag.begin(), before.bag.end(), item) - before.bag.begin();
        const Reply reply = send("equipItemData", kBagHolder, item + c.slotCode);
        EXPECT_EQ(reply["respond"], "0");
        // toItemId names the item that goes back into the bag; nine zeros stand for an empty slot,
        // which worn() reports as an empty string.
        EXPECT_EQ(reply["toItemId"], former.empty() ? "000000000" : former);
        EXPECT_EQ(worn(kBagHolder, c.slot), item);
        const Character after = who(kBagHolder);
        if (former.empty()) {
            EXPECT_EQ(after.bag.size(), before.bag.size() - 1);
            EXPECT_EQ(std::count(after.bag.begin(), after.bag.end(), item), 0);
        } else {
            ASSERT_EQ(after.bag.size(), before.bag.size());
            EXPECT_EQ(after.bag[at], former);
        }
        const FieldMap home = wire("homeData", role.homeData(request("homeData", kBagHolder)));
        EXPECT_EQ(home.textOr(c.slot), item);
        const FieldMap profile =
            wire("profileAndInventoryData", role.profileAndInventory(request("profileAndInventoryData", kBagHolder)));
        EXPECT_EQ(profile.list("numItems")->size(), after.bag.size());
    }
    // The statistics in the reply are those of the new figure.
    const std::string sword = bagItem(kBagHolder, "H5005");
    // Slot code 4 again, so this sword replaces the K2002 equipped by the third case. The profile
    // is requested afterwards with no action in between, which makes its derived values comparable
    // with those in the reply.
    const Reply reply = send("equipItemData", kBagHolder, sword + "4");
    const FieldMap profile =
        wire("profileAndInventoryData", role.profileAndInventory(request("profileAndInventoryData", kBagHolder)));
    EXPECT_EQ(reply["physicAttackDerived"], standin::WireText::trimmed(profile.textOr("physicAttackDerived")));
    EXPECT_EQ(reply["criticalDerived"], standin::WireText::trimmed(profile.textOr("criticalDerived")));
}

TEST_F(ItemActionsTest, UnequipMovesTheItemIntoTheBagUntilTheBagIsFull) {
    // 47 entries in 50 slots: three items come off, the fourth finds no room.
    const char* slots[] = {"rWeaponId", "helmId", "BootsId", "gaunttletsId"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(slots[i]);
        const std::string item = worn(kBagHolder, slots[i]);
        ASSERT_FALSE(item.empty());
        // For a removal toItemId is the removed item itself, and the item is appended to the bag.
        // The bag grows 47, 48, 49, 50, so the fourth removal meets a full bag, gets code 4 and
        // leaves the item worn.
        const Reply reply = send("equipItemData", kBagHolder, item + "U");
        if (i < 3) {
            EXPECT_EQ(reply["respond"], "0");
            EXPECT_EQ(reply["toItemId"], item);
            EXPECT_EQ(worn(kBagHolder, slots[i]), "");
            EXPECT_EQ(who(kBagHolder).bag.back(), item);
        } else {
            EXPECT_EQ(reply["respond"], "4");
            EXPECT_EQ(worn(kBagHolder, slots[i]), item);
        }
    }
    EXPECT_EQ(who(kBagHolder).bag.size(), 50u);
    GameRole role(*world);
    EXPECT_EQ(wire("homeData", role.homeData(request("homeData", kBagHolder))).textOr("rWeaponId"), "000000000");
}

TEST_F(ItemActionsTest, SalesPayTheTemplatePriceAndEmptyStacksLeaveTheWorld) {
    const int64_t gold = who(kBagHolder).gold;
    const std::string potions = bagItem(kBagHolder, "FF201");  // 6 pieces at 25 gold
    Reply reply = send("sellGameItemData", kBagHolder, potions + "0004");
    EXPECT_EQ(reply["respond"], "0");
    // Four pieces at 25 gold make 100, and 6 - 4 leaves 2, so the stack keeps its id and its place
    // in the bag.
    EXPECT_EQ(reply["salePrice"], "100");
    EXPECT_EQ(reply["currentGold"], std::to_string(gold + 100));
    EXPECT_EQ(reply["quantity"], "2");
    EXPECT_EQ(reply["itemId"], potions);
    EXPECT_EQ(quantityOf(potions), 2);

    const std::string blade = bagItem(kBagHolder, "H5005");  // sells for 2500
    reply = send("sellGameItemData", kBagHolder, blade + "0001");
    EXPECT_EQ(reply["salePrice"], "2500");
    // Compared as a number, so the count may be written with any number of zeros.
    EXPECT_EQ(std::stoll(reply["quantity"]), 0);
    EXPECT_FALSE(world->item(blade));
    const Character c = who(kBagHolder);
    // 100 for the potions and 2500 for the blade. Only the blade's entry is gone, since the potion
    // stack still holds two pieces: 47 - 1 = 46.
    EXPECT_EQ(c.gold, gold + 2600);
    EXPECT_EQ(std::count(c.bag.begin(), c.bag.end(), blade), 0);
    EXPECT_EQ(c.bag.size(), 46u);
}

TEST_F(ItemActionsTest, PotionsHealAndTheLastPieceLeavesTheBag) {
    makeWorld();
    const std::string potions = bagItem(kBagHolder, "FF201");  // 6 pieces; health 350 of 1100
    Reply reply = send("useItemData", kBagHolder, potions);
    EXPECT_EQ(reply["respond"], "0");
    // 30 % of 1100 is 330, so health goes 350, 680, 1010; the third potion would reach 1340 and
    // stops at 1100.
    EXPECT_EQ(reply["hpCurrent"], "680");  // 30 % of the maximum
    EXPECT_EQ(reply["hpDerived"], "1100");
    EXPECT_EQ(reply["quantity"], "5");
    EXPECT_EQ(reply["itemId"], potions);
    reply = send("useItemData", kBagHolder, potions);
    EXPECT_EQ(reply["hpCurrent"], "1010");
    reply = send("useItemData", kBagHolder, potions);
    EXPECT_EQ(reply["hpCurrent"], "1100");  // capped
    EXPECT_EQ(send("useItemData", kBagHolder, potions)["respond"], "5");
    // Three of the six pieces are spent. The fourth request was refused at full health and must
    // not consume one.
    EXPECT_EQ(quantityOf(potions), 3);

    // Thornwick's wounded: two potions, used up.
    world->changeItems("SG1", "0000000002", [](standin::World::ItemStock& s) { s.character.hp = 10; });
    const std::string two = bagItem(kFullHealth, "FF201");
    EXPECT_EQ(send("useItemData", kFullHealth, two)["quantity"], "1");
    EXPECT_EQ(send("useItemData", kFullHealth, two)["quantity"], "0");
    EXPECT_FALSE(world->item(two));
    // The stack left the world with its last piece, so its id is now answered like an item the
    // player does not hold.
    EXPECT_EQ(send("useItemData", kFullHealth, two)["respond"], "1");
}

TEST_F(ItemActionsTest, DiscardRemovesEveryOreAndNothingElse) {
    const Character before = who(kBagHolder);
    // Both lists are filled in bag order, so comparing the whole bag with kept also proves that
    // the remaining entries have not been reordered.
    std::vector<std::string> ore, kept;
    for (const std::string& id : before.bag) {
        (world->itemTemplate(world->item(id)->templateId)->type == "5" ? ore : kept).push_back(id);
    }
    ASSERT_EQ(ore.size(), 3u);
    EXPECT_EQ(send("discardItemData", kBagHolder, "")["respond"], "0");
    EXPECT_EQ(who(kBagHolder).bag, kept);
    for (const std::string& id : ore) EXPECT_FALSE(world->item(id)) << id;
    EXPECT_EQ(who(kBagHolder).worn, before.worn);
    // Nothing left to discard is no failure.
    EXPECT_EQ(send("discardItemData", kBagHolder, "")["respond"], "0");
}

TEST_F(ItemActionsTest, TheFighterCarriesEveryKindOfItemOnLockedPages) {
    const Character c = who(kBagHolder);
    EXPECT_GE(c.bag.size(), 40u);
    EXPECT_EQ(c.numOfSlots, 50);
    std::set<std::string> types, qualities, classes;
    std::set<std::string> ids;
    int socketed = 0;
    for (const std::string& id : c.bag) {
        EXPECT_EQ(id.size(), 9u);
        ids.insert(id);
        const auto item = world->item(id);
        const auto t = world->itemTemplate(item->templateId);
        types.insert(t->type);
        qualities.insert(t->quality);
        classes.insert(t->classAllowed);
        // The comparison counts as 0 or 1, so this adds up the items whose first gem slot is not
        // 00.
        socketed += item->gem1SlotId != "00";
    }
    EXPECT_EQ(ids.size(), c.bag.size());  // one id per entry
    // Eleven letters and six digits make 17. Sets drop repeats, so the sizes count distinct values
    // however many items share one.
    EXPECT_EQ(types.size(), 17u);       // A to K and 1 to 6
    EXPECT_EQ(qualities.size(), 7u);
    EXPECT_EQ(classes.size(), 4u);
    EXPECT_GE(socketed, 5);
    // The item details carry the sockets and the sex.
    GameRole role(*world);
    const std::string blade = bagItem(kBagHolder, "H5005");
    const FieldMap detail = wire("getTempItemId", role.itemDetail(request("getTempItemId", kBagHolder, blade)));
    // Slot codes are compared as they arrive, while the price is trimmed first because its field
    // can carry padding.
    EXPECT_EQ(detail.textOr("gem1SlotId"), "01");
    EXPECT_EQ(detail.textOr("gem2SlotId"), "02");
    EXPECT_EQ(standin::WireText::trimmed(detail.textOr("priceGameBuySell")), "2500");
    const FieldMap ring =
        wire("getTempItemId", role.itemDetail(request("getTempItemId", kBagHolder, bagItem(kBagHolder, "G7007"))));
    EXPECT_EQ(ring.textOr("gender"), "F");
}
