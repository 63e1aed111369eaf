/*
 * Checks the merchant's lists and purchases against a seeded world, comparing a player's gold and
 * bag before and after each call. Most tests call the role directly and read its reply as named
 * fields; one goes over HTTP, so that frame signing, forced codes and dead entries are covered
 * too. Roles are created per call, so what a purchase changes has to be kept in the world. The
 * last test needs no world and loads stock texts on their own.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "standin/GameRole.h"
#include "standin/LoginRole.h"
#include "standin/MerchantStock.h"
#include "standin/WireText.h"
#include "tests_support/ManualLoop.h"

using standin::GameRole;
using standin::WireText;

namespace {

// SG10000000005: a level-13 Warrior with 77,000 gold and 47 of 50 bag slots taken.
constexpr const char* kWarrior = "SG10000000005";
// SG10000000001: a level-14 Druid with 125,400 gold and five Healing Potions (FF201) in the bag.
constexpr const char* kDruid = "SG10000000001";

}  // namespace

// Player ids here are 13 characters: the first 3 are the realm and the other 10 the character id,
// which is why the helpers split them at 3.
class MerchantRoleTest : public WorldFixture {
protected:
    struct Holding {
        int64_t gold = 0;
        std::vector<std::string> bag;  // template id x quantity, in bag order
    };
    // Reads through the same callback that edits use, but alters nothing. If the callback is not
    // run, the result stays at gold 0 and an empty bag. A bag id without an item makes at() throw,
    // so a broken bag shows up as an error and not as a shorter list.
    Holding holding(const std::string& playerId) {
        Holding h;
        world->changeItems(playerId.substr(0, 3), playerId.substr(3), [&](standin::World::ItemStock& s) {
            h.gold = s.character.gold;
            for (const std::string& id : s.character.bag) {
                const auto& item = s.items.at(id);
                h.bag.push_back(item.templateId + "x" + std::to_string(item.quantity));
            }
        });
        return h;
    }
    void change(const std::string& playerId, const std::function<void(standin::Character&)>& edit) {
        world->changeItems(playerId.substr(0, 3), playerId.substr(3),
                           [&](standin::World::ItemStock& s) { edit(s.character); });
    }
    // The payload is the two-character list code, such as "WH".
    FieldMap list(const std::string& playerId, const std::string& code) {
        GameRole role(*world);
        return wire("merchantData", role.merchantList(request("merchantData", playerId, code)));
    }
    // The payload is the template id followed by a two-digit quantity: "H500501" asks for one
    // H5005, and "FF20110" for ten FF201.
    FieldMap buy(const std::string& playerId, const std::string& payload) {
        GameRole role(*world);
        return wire("buyItemRespondData", role.buyItem(request("buyItemRespondData", playerId, payload)));
    }
};

TEST_F(MerchantRoleTest, ListsHoldItemsBelowAtAndAboveTheLevelInStockOrder) {
    const FieldMap swords = list(kWarrior, "WH");
    EXPECT_EQ(swords.textOr("respond"), "0");
    const FieldList* rows = swords.list("numOfItem");
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> ids, levels;
    for (const FieldMap& row : *rows) {
        ids.push_back(row.textOr("itemTempId"));
        levels.push_back(WireText::trimmed(row.textOr("level")));
    }
    // The order is that of the stock and not of the ids or the letters: H5005 stands before H4004.
    // The level 13 warrior is also shown the swords of level 14 and 20, so it is the purchase that
    // has to refuse them.
    EXPECT_EQ(ids, (std::vector<std::string>{"H1001", "H2002", "H5005", "H4004", "H6006"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "8", "13", "14", "20"}));
    EXPECT_EQ(WireText::trimmed((*rows)[0].textOr("itemName")), "Short Sword");
    EXPECT_EQ(WireText::trimmed((*rows)[0].textOr("priceGameBuy")), "70");  // 50 x level + 20
    EXPECT_EQ((*rows)[0].textOr("classAllowed"), "W");
    EXPECT_EQ((*rows)[2].textOr("quality"), "D");
    EXPECT_EQ(WireText::trimmed((*rows)[2].textOr("priceGameBuySell")), "2500");
}

TEST_F(MerchantRoleTest, EmptyAndUnknownListsAndUnknownPlayers) {
    struct Case {
        const char* player;
        const char* code;
        const char* respond;
    };
    // An existing list with nothing in it succeeds with "0", while a wrong code or player gives
    // "1". Both leave the client without rows.
    for (const Case& c : std::vector<Case>{{kDruid, "DE", "0"},           // the empty list
                                           {kDruid, "ZZ", "1"},           // no such list
                                           {kDruid, "DEX", "1"},          // a code of 3 characters
                                           {"SG19999999999", "WH", "1"}}) {  // no such player
        const FieldMap reply = list(c.player, c.code);
        EXPECT_EQ(reply.textOr("respond"), c.respond) << c.code;
        const FieldList* rows = reply.list("numOfItem");
        // The parser may give no list at all or an empty one; both count as no rows.
        EXPECT_TRUE(!rows || rows->empty()) << c.code;
    }
}

TEST_F(MerchantRoleTest, PurchaseTakesTheGoldAndPutsTheItemInTheBag) {
    const Holding before = holding(kWarrior);
    const FieldMap reply = buy(kWarrior, "H500501");  // level 13, the warrior's own
    ASSERT_EQ(reply.textOr("respond"), "0");
    // The price formula for level 13: 650 + 20 = 670 gold.
    const int64_t price = 50 * 13 + 20;
    EXPECT_EQ(WireText::trimmed(reply.textOr("currentGold")), std::to_string(before.gold - price));
    EXPECT_EQ(reply.textOr("itemTemplateID"), "H5005");
    const Holding after = holding(kWarrior);
    EXPECT_EQ(after.gold, before.gold - price);
    ASSERT_EQ(after.bag.size(), before.bag.size() + 1);
    // A new item goes to the end of the bag, which the check on the last row of the bag reply
    // below relies on too.
    EXPECT_EQ(after.bag.back(), "H5005x1");

    // The next bag reply carries the new item.
    GameRole role(*world);
    const FieldMap bag = wire("profileAndInventoryData",
                              role.profileAndInventory(request("profileAndInventoryData", kWarrior)));
    const FieldList* items = bag.list("numItems");
    ASSERT_NE(items, nullptr);
    // Ties the id announced by the purchase to the item that the bag reply lists; the two fields
    // may be padded differently, so both are trimmed.
    EXPECT_EQ(WireText::trimmed(items->back().textOr("itemId")), WireText::trimmed(reply.textOr("itemID")));
    EXPECT_EQ(WireText::trimmed(bag.textOr("gold")), std::to_string(before.gold - price));
}

TEST_F(MerchantRoleTest, PotionsStackOnTheirPileEvenInAFullBag) {
    // Setting the slots to the present bag size leaves no free place, so the purchase can succeed
    // only by adding to the existing pile.
    change(kDruid, [](standin::Character& c) { c.numOfSlots = int(c.bag.size()); });
    const Holding before = holding(kDruid);
    ASSERT_EQ(before.bag.front(), "FF201x5");
    const FieldMap reply = buy(kDruid, "FF20110");
    ASSERT_EQ(reply.textOr("respond"), "0");
    EXPECT_EQ(WireText::trimmed(reply.textOr("quantity")), "15");
    const Holding after = holding(kDruid);
    EXPECT_EQ(after.bag.front(), "FF201x15");
    EXPECT_EQ(after.bag.size(), before.bag.size());
    // Ten potions at 50 x 1 + 20 = 70 each cost 700 gold, and the pile grows from 5 to 15.
    EXPECT_EQ(after.gold, before.gold - 10 * (50 + 20));
}

TEST_F(MerchantRoleTest, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        const char* player;
        std::string payload;
        const char* respond;
        std::function<void(standin::Character&)> setUp;
    };
    // Code 1 is missing gold, 2 no room, 3 an item this character cannot buy here, and 4 a bad
    // quantity or player. The 669 gold are one short of the 670 that H5005 costs. Adding 99
    // potions to the 5 held would make 104, more than one pile takes, and the full bag has no
    // place for a second; the 6,930 gold they cost are at hand, so room is what decides.
    const std::vector<Case> cases = {
        {"a level above the character's", kWarrior, "H400401", "3", {}},
        {"another class's weapon", kWarrior, "I200201", "3", {}},
        {"a template the merchant does not sell", kWarrior, "GE10101", "3", {}},
        {"a template nobody knows", kWarrior, "ZZZZZ01", "3", {}},
        {"too little gold", kWarrior, "H500501", "1", [](standin::Character& c) { c.gold = 669; }},
        {"a full bag", kWarrior, "H100101", "2",
         [](standin::Character& c) { c.numOfSlots = int(c.bag.size()); }},
        {"five swords at once", kWarrior, "H100105", "4", {}},
        {"a quantity of 0", kDruid, "FF20100", "4", {}},
        {"a quantity that is no number", kDruid, "FF201x1", "4", {}},
        {"no quantity", kDruid, "FF201", "4", {}},
        {"a pile that would pass its most, in a full bag", kDruid, "FF20199", "2",
         [](standin::Character& c) { c.numOfSlots = int(c.bag.size()); }},
        {"an unknown player", "SG19999999999", "H100101", "4", {}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps an edit such as the lowered gold from reaching the next
        // one.
        makeWorld();
        // Cases written with {} hold an empty function, which tests as false; calling it would
        // throw.
        if (c.setUp) change(c.player, c.setUp);
        // Taken after the case's own edit, so the comparison below shows just what the purchase
        // did.
        const Holding before = holding(c.player);
        const FieldMap reply = buy(c.player, c.payload);
        EXPECT_EQ(reply.textOr("respond"), c.respond) << c.what;
        const Holding after = holding(c.player);
        EXPECT_EQ(after.gold, before.gold) << c.what;
        EXPECT_EQ(after.bag, before.bag) << c.what;
    }
}

TEST_F(MerchantRoleTest, FramesSignedWithAnotherPlayersKeyAreRefusedAndSwitchesReachTheEntries) {
    ManualMainLoop loop;  // the client's time stamp
    standin::StandinServer server;
    server.setLogSink([](const std::string&) {});
    ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
    standin::LoginRole login(world->accounts());
    login.install(server, "117");
    GameRole role(*world);
    role.install(server);
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    // Signs and sends a frame as the client would. The frame names character 0000000001 in every
    // call; keyOf chooses only whose key signs it. A failed connection or a missing answer becomes
    // "(no reply)", which cannot be mistaken for a code.
    auto post = [&](const std::string& entry, const std::string& payload, const std::string& keyOf) {
        const DataConfigEntry e = DataConfigEntry::read(init, entry);
        RequestFrame f;
        f.commandId = e.commandId();
        f.realmId = "SG1";
        f.pCharId = "0000000001";
        f.payload = payload;
        f.hashKey = world->accounts().keyFor("SG1", keyOf);
        httplib::Client client("127.0.0.1", port);
        auto res = client.Post(e.requestLink().c_str(), f.build(), "text/plain");
        return res ? e.parse(res->body).textOr("respond") : std::string("(no reply)");
    };
    const int64_t gold = holding(kDruid).gold;
    // The key belongs to another character, so the request is turned down before the purchase: the
    // count of rejected frames rises and the gold stays as it was.
    EXPECT_NE(post("buyItemRespondData", "FF20101", "0000000002"), "0");
    EXPECT_EQ(server.rejectedCount(), 1);
    EXPECT_EQ(holding(kDruid).gold, gold);
    EXPECT_EQ(post("buyItemRespondData", "FF20101", "0000000001"), "0");
    EXPECT_EQ(holding(kDruid).gold, gold - 70);

    ASSERT_TRUE(server.forceFromOption("buyItemRespondData=2"));
    // The forced code comes back for a request that has just succeeded with "0".
    EXPECT_EQ(post("buyItemRespondData", "FF20101", "0000000001"), "2");
    server.makeDead("merchantData");
    EXPECT_EQ(post("merchantData", "DI", "0000000001"), "(no reply)");
    // The two roles are declared after the server and are therefore destroyed before it, so
    // serving has to end while they still exist.
    server.stop();
}

TEST(MerchantStockTest, SeedFilesThatNameUnknownTemplatesOrBadCodesAreRefused) {
    // The stock is checked against the ids passed in, so the test needs no template file.
    const std::set<std::string> known = {"H1001", "FF201"};
    struct Case {
        const char* text;
        const char* reason;  // empty: loads
    };
    for (const Case& c : std::vector<Case>{
             {R"({"lists": {"WH": ["H1001"], "A2": ["FF201"], "DE": []}})", ""},
             {R"({"lists": {"WH": ["H1001", "H9999"]}})", "unknown template 'H9999'"},
             {R"({"lists": {"WHX": ["H1001"]}})", "must have 2 characters"},
             {R"({"lists": {"WH": "H1001"}})", "type"},
             {R"({"stock": {}})", "lists"},
             {"not json", "parse"},
         }) {
        standin::MerchantStock stock;
        std::string reason;
        const bool loaded = stock.load(c.text, known, reason);
        EXPECT_EQ(loaded, std::string(c.reason).empty()) << c.text;
        // The expected reason is a part of the message. For the text that loads it is empty, and
        // an empty string is found in any text, so this check passes there.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << ": " << reason;
    }
}
