/*
 * Buys store packages for one seeded player and compares the wallet before and after. Gold is a
 * number on the character, while crystals and dragon balls are amounts held as items, so the
 * helpers read and set them through the catalog's functions. Each case sets the whole wallet first
 * and so does not depend on the one before. The list test reads the reply through the wire layout;
 * the purchase tests look at the role's reply directly.
 */
#include <string>
#include <vector>

#include "logic/QORLogic.h"
#include "standin/StoreCatalog.h"
#include "standin/StoreRole.h"
#include "unit/standin/WorldFixture.h"

namespace {

// SG10000000001 carries 120 crystals and 3 dragon balls in the seed; SG10000000002 is another player.
constexpr const char* kPlayer = "SG10000000001";

// Longer text is returned whole, because the new size is never smaller than the old one.
std::string pad(const std::string& text, size_t width = 30) {
    std::string out = text;
    out.resize(std::max(width, text.size()), ' ');
    return out;
}

}  // namespace

struct StoreRoleTest : WorldFixture {
    // The base set-up has to run first, since the role is built on its world, and the catalog is
    // filled before the role receives it.
    void SetUp() override {
        WorldFixture::SetUp();
        std::string reason;
        ASSERT_TRUE(catalog.loadDirectory(QOR_SOURCE_DIR "/standin/world", reason)) << reason;
        role = std::make_unique<standin::StoreRole>(*world, catalog);
    }
    // gold, crystals, dragon balls of the player now.
    std::vector<int64_t> wallet(const std::string& playerId = kPlayer) {
        std::vector<int64_t> out;
        world->changeItems(playerId.substr(0, 3), playerId.substr(3), [&](standin::World::ItemStock& s) {
            out = {s.character.gold, standin::StoreCatalog::balance(s, "FF300"), standin::StoreCatalog::balance(s, "FF301")};
        });
        return out;
    }
    // Empties both balances before adding the wanted amounts, so what was there does not count. It
    // changes the player behind kPlayer, who is also the default of wallet().
    void setWallet(int64_t gold, int64_t crystal, int64_t ball) {
        world->changeItems("SG1", "0000000001", [&](standin::World::ItemStock& s) {
            s.character.gold = gold;
            standin::StoreCatalog::take(s, "FF300", standin::StoreCatalog::balance(s, "FF300"));
            standin::StoreCatalog::take(s, "FF301", standin::StoreCatalog::balance(s, "FF301"));
            standin::StoreCatalog::add(s, "FF300", crystal);
            standin::StoreCatalog::add(s, "FF301", ball);
        });
    }
    standin::StoreCatalog catalog;
    std::unique_ptr<standin::StoreRole> role;
};

TEST_F(StoreRoleTest, ThePackageListReadsBackWithBothGroupsAndTheBalances) {
    setWallet(777, 12, 4);
    const FieldMap reply = wire("showPurchasePackageSG", role->packageList(request("showPurchasePackageSG", kPlayer)));
    EXPECT_EQ(reply.textOr("respond"), "0");
    const FieldList* special = reply.list("specialPackages");
    const FieldList* inApp = reply.list("storePackage");
    ASSERT_TRUE(special && inApp);
    ASSERT_EQ(special->size(), catalog.special().size());
    ASSERT_EQ(inApp->size(), catalog.inApp().size());
    EXPECT_EQ((*special)[3].textOr("packageID"), pad("SPECIAL004"));
    // The digits are compared after the blanks are removed, as the reply pads its values.
    EXPECT_EQ(QORLogic::removeWhiteSpace((*inApp)[3].textOr("realMoney")), "123456");
    EXPECT_EQ(QORLogic::removeWhiteSpace(reply.textOr("crystal")), "12");
    EXPECT_EQ(QORLogic::removeWhiteSpace(reply.textOr("dragonball")), "4");
}

TEST_F(StoreRoleTest, ASpecialPurchaseTakesItsPriceOrRefusesWithTheMissingCurrency) {
    struct Case {
        const char* what;
        std::vector<int64_t> before;  // gold, crystals, dragon balls
        std::string package;
        std::string code;
        std::vector<int64_t> after;
    };
    // The amounts stand exactly at or just below the price. SPECIAL003 takes 1500 gold and 5
    // dragon balls for 200 crystals, so 1499 gold gives code 1 and 4 balls give code 3. SPECIAL001
    // takes 50 crystals for 25000 gold: 60 becomes 10, and 49 gives code 2.
    const std::vector<Case> cases = {
        {"crystals for gold", {0, 60, 0}, "SPECIAL001", "0", {25000, 10, 0}},
        {"gold for crystals", {20000, 0, 0}, "SPECIAL002", "0", {5000, 30, 0}},
        {"gold and dragon balls", {1500, 0, 5}, "SPECIAL003", "0", {0, 200, 0}},
        {"too little gold", {1499, 0, 5}, "SPECIAL003", "1", {1499, 0, 5}},
        {"too few crystals", {0, 49, 0}, "SPECIAL001", "2", {0, 49, 0}},
        {"too few dragon balls", {1500, 0, 4}, "SPECIAL003", "3", {1500, 0, 4}},
        {"unknown package", {100, 100, 100}, "SPECIAL999", "4", {100, 100, 100}},
        {"the change of name is not a special purchase", {0, 50, 0}, "SPECIAL004", "4", {0, 50, 0}},
    };
    for (const Case& c : cases) {
        setWallet(c.before[0], c.before[1], c.before[2]);
        const auto reply = role->buy(request("buySpecialPackageRespondData", kPlayer, pad(c.package)), false);
        EXPECT_EQ(reply.text.at("respond"), c.code) << c.what;
        EXPECT_EQ(wallet(), c.after) << c.what;
        // The balance is reported after refusals too, where it equals the unchanged amount.
        EXPECT_EQ(reply.text.at("currentCrystal"), std::to_string(c.after[1])) << c.what;
    }
}

TEST_F(StoreRoleTest, AChangeOfNameNeedsAFreePrintableNameAndItsPrice) {
    // Read from the world, so the test does not depend on the name in the seed.
    const std::string other = world->character("SG1", "0000000002")->name;
    struct Case {
        std::string name;
        std::string code;
    };
    // The explicit length 4 keeps the control character as part of the name, which makes it
    // unprintable. The one accepted name comes last, so the refused ones are tried while the
    // player still has the seeded name.
    const std::vector<Case> cases = {{"", "5"}, {std::string("Bad\x01", 4), "5"}, {other, "1"}, {"Quillameth", "0"}};
    for (const Case& c : cases) {
        setWallet(0, 20, 0);
        const auto reply =
            role->buy(request("buyChangeNamePackageRespondData", kPlayer, pad("SPECIAL004") + pad(c.name)), true);
        EXPECT_EQ(reply.text.at("respond"), c.code) << c.name;
        // The wallet holds exactly the price of 20 crystals, so success leaves 0 and a refusal
        // leaves all 20.
        EXPECT_EQ(wallet()[1], c.code == "0" ? 0 : 20) << c.name;
    }
    EXPECT_EQ(world->character("SG1", "0000000001")->name, "Quillameth");
}
