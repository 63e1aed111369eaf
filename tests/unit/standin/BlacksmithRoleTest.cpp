/*
 * Exercises the blacksmith's offers, upgrades, socket purchases and gem setting against a seeded
 * world. Most tests find an item's id by its template, send a request through a GameRole, cut the
 * reply into named fields and then compare both the reply and the items left in the world. Steps
 * within a test build on each other, since paid gold, opened sockets and replaced items stay in
 * the world. The last test sends the same kind of requests through a running HTTP server, where
 * the key check and the server's switches come into play.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "tests_support/ManualLoop.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

using standin::GameRole;

namespace {

// SG10000000005: 77,000 gold, crystals in stacks of 25 and 500, dragon balls in stacks of 4 and 1,
// gems GE101 x2, GE102 x1, GE103 x3, and equipment of every kind in the bag.
constexpr const char* kWarrior = "SG10000000005";

}  // namespace

class BlacksmithRoleTest : public WorldFixture {
protected:
    // A new role is made for each call, so anything carried over between calls must be in the
    // world.
    GameRole role() { return GameRole(*world); }

    // The bag item of the template (the first one), as an id.
    std::string bagItem(const std::string& templateId, const std::string& playerId = kWarrior) {
        // Stays empty when no bag item has the template, which the tests also use as proof that an
        // item is gone. The changeItems call only reads here. The at() throws if the bag names an
        // id that has no item, so the two must agree.
        std::string found;
        world->changeItems(playerId.substr(0, 3), playerId.substr(3), [&](standin::World::ItemStock& s) {
            for (const auto& id : s.character.bag) {
                if (s.items.at(id).templateId == templateId && found.empty()) found = id;
            }
        });
        return found;
    }
    // The reply as the client cuts it, its texts without the padding blanks.
    FieldMap cut(const std::string& entry, const standin::ReplyFields& fields) {
        // A field that is not text, such as a list, becomes an empty string, so this helper suits
        // only replies made of plain texts. Trimming lets codes and ids be compared exactly and
        // sent back as payload.
        FieldMap out;
        for (const auto& [name, value] : wire(entry, fields)) {
            const std::string* t = value.text();
            out.set(name, t ? standin::WireText::trimmed(*t) : std::string());
        }
        return out;
    }
    // The item must exist, as the result is dereferenced unchecked. Checks that an item is gone
    // ask world->item directly.
    standin::ItemInstance instance(const std::string& id) { return *world->item(id); }
    FieldMap offer(const std::string& itemId) {
        return cut("getUpgradeItemData", role().upgradeOffer(request("getUpgradeItemData", kWarrior, itemId)));
    }
    // The payload is the item id with one letter after it: L for level, Q for quality, S for a
    // socket.
    FieldMap upgrade(const std::string& itemId, const std::string& kind) {
        return cut("upgradeItemData", role().upgradeItem(request("upgradeItemData", kWarrior, itemId + kind)));
    }
    // Names the same player as kWarrior, already split into realm and character id.
    void setGold(int64_t gold) {
        world->changeItems("SG1", "0000000005", [&](standin::World::ItemStock& s) { s.character.gold = gold; });
    }
};

TEST_F(BlacksmithRoleTest, OffersCoverEveryKindWithItsNextItemsAndChance) {
    struct Case {
        const char* templateId;
        const char* levelTo;
        const char* qualityTo;
        const char* socketChance;
        const char* levelChance;
    };
    // "00000" means that there is no next item in that direction: F5005 has neither, I2002 has
    // only a quality step. The chances do not show this, as I2002 still reports a level chance of
    // 15, so the template id must be checked.
    const std::vector<Case> cases = {
        {"B1001", "B2002", "B3003", "100", "100"}, {"F5005", "00000", "00000", "0", "50"},
        {"C1001", "C3003", "C5005", "10", "4"},    {"G1001", "G3003", "G7007", "14", "39"},
        {"I2002", "00000", "I7007", "3", "15"},    {"A1001", "A2002", "A3005", "30", "55"},
    };
    for (const Case& c : cases) {
        const std::string id = bagItem(c.templateId);
        // Stops here because an empty id would only show up later as a confusing refusal.
        ASSERT_FALSE(id.empty()) << c.templateId;
        const FieldMap f = offer(id);
        EXPECT_EQ(f.textOr("respond"), "0") << c.templateId;
        EXPECT_EQ(f.textOr("itemId"), id);
        EXPECT_EQ(f.textOr("lvlItemTempId"), c.levelTo) << c.templateId;
        EXPECT_EQ(f.textOr("qualityItemTempId"), c.qualityTo) << c.templateId;
        EXPECT_EQ(f.textOr("socketChance"), c.socketChance) << c.templateId;
        EXPECT_EQ(f.textOr("levelChance"), c.levelChance) << c.templateId;
        EXPECT_EQ(f.textOr("levelMoney"), "2000");
    }
    EXPECT_EQ(offer(bagItem("B1001")).textOr("lvlItemName"), "Warden Helm");
    // Not the player's item, not equipment, not an id.
    EXPECT_EQ(offer(bagItem("C1001", "SG10000000001")).textOr("respond"), "1");
    EXPECT_EQ(offer(bagItem("GE101")).textOr("respond"), "1");
    EXPECT_EQ(offer("12").textOr("respond"), "1");
}

TEST_F(BlacksmithRoleTest, ALevelUpgradePaysAndPutsANewItemInTheOldOnesPlace) {
    const std::string cap = bagItem("B1001");
    // An open socket is put on the old item first, so that the test can see the new item inherit
    // it.
    world->changeItems("SG1", "0000000005", [&](standin::World::ItemStock& s) { s.items.at(cap).gem1SlotId = "YY"; });
    // 1500 is below the price of 2000, so the upgrade is refused and gold, crystals, dragon balls
    // and the item itself must all stay as they were.
    setGold(1500);
    FieldMap refused = upgrade(cap, "L");
    EXPECT_EQ(refused.textOr("respond"), "1");
    EXPECT_EQ(refused.textOr("currentGold"), "1500");
    EXPECT_EQ(refused.textOr("currentCrystal"), "525");  // 25 + 500
    EXPECT_EQ(refused.textOr("currentDragonBall"), "5");
    EXPECT_EQ(bagItem("B1001"), cap);

    // The level chance of this cap is 100, so the result is certain: 77000 - 2000 leaves 75000
    // gold, and 525 - 20 leaves 505 crystals.
    setGold(77000);
    const FieldMap done = upgrade(cap, "L");
    EXPECT_EQ(done.textOr("respond"), "0");
    EXPECT_EQ(done.textOr("currentGold"), "75000");
    EXPECT_EQ(done.textOr("currentCrystal"), "505");
    const std::string newId = done.textOr("newItemId");
    EXPECT_NE(newId, cap);
    EXPECT_EQ(done.textOr("newItemTempId"), "B2002");
    EXPECT_EQ(done.textOr("gem1SlotId"), "YY");
    // The upgrade does not edit the item. The old id stops existing and the reply's newItemId must
    // be used from here on.
    EXPECT_FALSE(world->item(cap));
    EXPECT_EQ(instance(newId).templateId, "B2002");
    // The crystals are one stack now, the one the reply names.
    EXPECT_EQ(instance(done.textOr("crystalItemId")).quantity, 505);
    EXPECT_EQ(bagItem("B1001"), "");
    // An item with no next item takes no such upgrade.
    EXPECT_EQ(upgrade(bagItem("F5005"), "Q").textOr("respond"), "5");
    EXPECT_EQ(upgrade(bagItem("F5005"), "S").textOr("respond"), "5");
}

TEST_F(BlacksmithRoleTest, OutcomesRepeatWithTheSeed) {
    auto run = [&](uint32_t seed) {
        // The world must be rebuilt before the role is made, since the role works on the world it
        // is given. A new world also means that the gloves' id has to be looked up again.
        makeWorld(1.0, seed);
        GameRole r(*world);
        std::vector<std::string> codes;
        // Twelve attempts at 2000 each need 24000 gold, so the attempts cannot end in a refusal
        // for lack of gold.
        world->changeItems("SG1", "0000000005", [](standin::World::ItemStock& s) { s.character.gold = 10000000; });
        const std::string gloves = bagItem("C1001");
        for (int i = 0; i < 12; ++i) {
            // The level work of gloves succeeds 4 times in 100.
            codes.push_back(cut("upgradeItemData", r.upgradeItem(request("upgradeItemData", kWarrior, gloves + "L")))
                                .textOr("respond"));
            // After a success the gloves are replaced by an item with a new id, so a further
            // request with the old id would no longer test chance.
            if (codes.back() == "0") break;
        }
        return codes;
    };
    const auto first = run(11);
    EXPECT_EQ(run(11), first);
    // This holds for seed 11. A change to the number or order of random draws before the first
    // attempt could alter it.
    EXPECT_EQ(first.front(), "6");  // failed attempts are paid and reported with code 6
}

TEST_F(BlacksmithRoleTest, SocketsOpenByChanceOrForDragonBallsUntilTheItemIsFull) {
    const std::string cap = bagItem("B1001");
    // The cap's socket chance is 100, so each attempt succeeds until both sockets are open. "YY"
    // marks an open, empty socket.
    EXPECT_EQ(upgrade(cap, "S").textOr("gem1SlotId"), "YY");
    const FieldMap second = upgrade(cap, "S");
    EXPECT_EQ(second.textOr("respond"), "0");
    EXPECT_EQ(second.textOr("gem2SlotId"), "YY");
    EXPECT_EQ(upgrade(cap, "S").textOr("respond"), "5");

    auto buy = [&](const std::string& id) {
        return cut("purchaseSocketData", role().purchaseSocket(request("purchaseSocketData", kWarrior, id)));
    };
    const std::string band = bagItem("G1001");
    EXPECT_EQ(buy(band).textOr("respond"), "2");  // 5 dragon balls, 180 needed
    // Sets every dragon ball stack to 200. The price is 180, which gives the 20 in the reply
    // below.
    world->changeItems("SG1", "0000000005", [&](standin::World::ItemStock& s) {
        for (const auto& id : s.character.bag) {
            if (s.items.at(id).templateId == "FF301") s.items.at(id).quantity = 200;
        }
    });
    const FieldMap bought = buy(band);
    EXPECT_EQ(bought.textOr("respond"), "0");
    EXPECT_EQ(bought.textOr("gem1SlotID"), "YY");
    // "00" means no socket, in contrast to the open "YY".
    EXPECT_EQ(bought.textOr("gem2SlotID"), "00");
    EXPECT_EQ(bought.textOr("dragonBallItemQuantity"), "20");
    EXPECT_EQ(buy(band).textOr("respond"), "1");  // a ring has one socket
    EXPECT_EQ(buy(bagItem("GE101")).textOr("respond"), "3");
}

TEST_F(BlacksmithRoleTest, GemsGoIntoOpenSocketsAndInPlaceOfSetGems) {
    const std::string cap = bagItem("B1001");
    const std::string ruby = bagItem("GE101");
    const std::string emerald = bagItem("GE103");
    // The two entries order their payload differently: adding sends item, gem, slot, while
    // replacing sends item, slot, gem.
    auto gem = [&](bool replace, const std::string& item, const std::string& g, const std::string& slot) {
        const char* entry = replace ? "replaceGemData" : "addGemData";
        const std::string payload = replace ? item + slot + g : item + g + slot;
        return cut(entry, role().setGem(request(entry, kWarrior, payload), replace));
    };
    EXPECT_EQ(gem(false, cap, ruby, "01").textOr("respond"), "2");  // no socket yet
    upgrade(cap, "S");
    const FieldMap added = gem(false, cap, ruby, "01");
    EXPECT_EQ(added.textOr("respond"), "0");
    // This "01" is the gem and not the slot number: the field holds the last two digits of the
    // gem's template, so GE101 gives "01" and GE103 gives "03" below.
    EXPECT_EQ(added.textOr("gem1SlotId"), "01");
    EXPECT_EQ(instance(ruby).quantity, 1);
    EXPECT_EQ(gem(false, cap, ruby, "01").textOr("respond"), "2");  // taken
    // Replacing needs a gem already in the socket, here the ruby. That ruby does not return to its
    // stack, which is why the next one set is the last.
    const FieldMap replaced = gem(true, cap, emerald, "01");
    EXPECT_EQ(replaced.textOr("respond"), "0");
    EXPECT_EQ(replaced.textOr("gem1SlotId"), "03");
    EXPECT_EQ(instance(emerald).quantity, 2);
    // The last ruby leaves the bag.
    upgrade(cap, "S");
    EXPECT_EQ(gem(false, cap, ruby, "02").textOr("gem2SlotId"), "01");
    EXPECT_FALSE(world->item(ruby));
    // A ring has no second socket; a gem that is not the player's is refused.
    EXPECT_EQ(gem(false, bagItem("G3003"), emerald, "02").textOr("respond"), "4");
    EXPECT_EQ(gem(false, cap, bagItem("GE101", "SG10000000001"), "01").textOr("respond"), "3");
}

// The blacksmith entries over real HTTP: the server takes a frame only when its hash is made with
// the key of the player it names, and the switches reach these entries too.
TEST_F(BlacksmithRoleTest, FramesHashedWithAnotherPlayersKeyAreRefusedAndSwitchesApply) {
    ManualMainLoop clock;  // fixes the client's time stamp
    standin::StandinServer server;
    ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
    server.setLogSink([](const std::string&) {});
    // The server looks up the key by the character named in the frame, so a frame for this Warrior
    // hashed with OTHERKEY does not match.
    server.setKeyLookup([](const std::string&, const std::string& charId) {
        return charId == "0000000005" ? std::string("WARRIORKEY") : std::string("OTHERKEY");
    });
    GameRole game(*world);
    game.install(server);
    // Port 0 lets the system choose a free port, and start returns the one in use.
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    const std::string cap = bagItem("B1001");
    // Tells two failures apart: a refused frame still gets an HTTP answer with an empty body,
    // while "(no answer)" means that no response came back at all.
    auto post = [&](const std::string& entry, const std::string& key, const std::string& payload) {
        RequestFrame f;
        f.commandId = DataConfigEntry::read(init, entry).commandId();
        f.realmId = "SG1";
        f.pCharId = "0000000005";
        f.hashKey = key;
        f.payload = payload;
        httplib::Client client("127.0.0.1", port);
        // Limits how long the request to the dead entry can wait.
        client.set_read_timeout(5, 0);
        auto res = client.Post(DataConfigEntry::read(init, entry).requestLink().c_str(), f.build(), "text/plain");
        return res ? res->body : std::string("(no answer)");
    };
    EXPECT_EQ(post("upgradeItemData", "OTHERKEY", cap + "L"), "");
    EXPECT_EQ(server.rejectedCount(), 1);
    EXPECT_EQ(bagItem("B1001"), cap) << "a refused frame changes nothing";
    const FieldMap offer = DataConfigEntry::read(init, "getUpgradeItemData").parse(post("getUpgradeItemData", "WARRIORKEY", cap));
    EXPECT_EQ(offer.textOr("respond"), "0");
    // Unforced, this level upgrade would succeed with a chance of 100, so the "3" can only come
    // from the switch.
    ASSERT_TRUE(server.forceFromOption("upgradeItemData=3"));
    const FieldMap forced = DataConfigEntry::read(init, "upgradeItemData").parse(post("upgradeItemData", "WARRIORKEY", cap + "L"));
    EXPECT_EQ(forced.textOr("respond"), "3");
    server.makeDead("addGemData");
    EXPECT_EQ(post("addGemData", "WARRIORKEY", cap + bagItem("GE101") + "01"), "(no answer)");
    // The server is stopped while the role and the world that its handlers use still exist. The
    // role is declared after the server and so is destroyed before it.
    server.stop();
}
