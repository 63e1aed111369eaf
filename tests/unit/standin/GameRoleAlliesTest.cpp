// The stand-in's allies read back through the client's parser: the allies list in both frames with
// the sender's key check, the vault filling on the world clock and its collection, the hire list's
// pages, the hire and drop codes the seed reaches.
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/StoreCatalog.h"
#include "standin/WireText.h"

using standin::GameRole;

namespace {

constexpr const char* kWarrior = "SG10000000005";
constexpr const char* kRogue = "SG10000000003";
constexpr const char* kIsolde = "SG10000000006";
constexpr const char* kOrrin = "SG20000000002";

std::vector<std::string> column(const FieldMap& reply, const char* group, const char* field) {
    std::vector<std::string> out;
    if (const FieldList* rows = reply.list(group)) {
        for (const FieldMap& row : *rows) out.push_back(standin::WireText::trimmed(row.textOr(field)));
    }
    return out;
}

}  // namespace

class GameRoleAlliesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        role = std::make_unique<GameRole>(*world);
        server.setLogSink([](const std::string&) {});
        ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        role->install(server);
    }
    // The reply as the client reads it, group counts in the base the entry has on both sides.
    FieldMap read(const std::string& entry, const standin::ReplyFields& fields) {
        const bool hex = entry != "getAlliesInfoData" && entry != "getHireAlliesListData" && entry != "dropAllyData";
        return DataConfigEntry::read(init, entry).parse(server.buildReply(entry, fields, "100"), hex);
    }
    // An allies-list frame: the body read whole, hashed with signer's key (or a key no one has).
    standin::StandinRequest listFrame(const std::string& signer, const std::string& body, int64_t secondsEarlier = 0) {
        standin::StandinRequest r;
        r.entry = "getAlliesInfoData";
        const int64_t now = standin::WireText::nowUnixSeconds();
        r.frame.timeStamp = standin::WireText::timeStamp(now);
        const std::string key = signer.empty() ? "NOKEY" : world->accounts().keyFor(signer.substr(0, 3), signer.substr(3));
        r.frame.hash = standin::WireText::requestHash(standin::WireText::timeStamp(now - secondsEarlier), key);
        r.frame.body = body;
        r.frame.payload = body;
        return r;
    }
    FieldMap call(const char* entry, const std::string& player, const std::string& payload = {}) {
        const auto r = request(entry, player, payload);
        const std::string e = entry;
        if (e == "getVaultInfoData") return read(e, role->vaultInfo(r));
        if (e == "collectVaultData") return read(e, role->collectVault(r));
        if (e == "getHireAlliesListData") return read(e, role->hireAlliesList(r));
        if (e == "hireAllyData") return read(e, role->hireAlly(r));
        return read(e, role->dropAlly(r));
    }
    int64_t bag(const std::string& player, const char* templateId) {
        int64_t n = 0;
        world->changeItems(player.substr(0, 3), player.substr(3),
                           [&](standin::World::ItemStock& s) { n = standin::StoreCatalog::balance(s, templateId); });
        return n;
    }
    int64_t gold(const std::string& player) { return world->character(player.substr(0, 3), player.substr(3))->gold; }

    standin::StandinServer server;
    std::unique_ptr<GameRole> role;
};

TEST_F(GameRoleAlliesTest, TheListIsTheBodysPlayersAndTakenOnlyWithSomeAccountsKey) {
    struct Case {
        const char* what;
        std::string signer, body;
        int64_t secondsEarlier;
        std::string code;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"own allies, own key", kWarrior, kWarrior, 0, "0", {"Vessa", "Tavish", "Aldous"}},
        {"another player's allies, the asker's key", kWarrior, kOrrin, 0, "0", {"Brisa", "Fenwick", "Jorund"}},
        {"any signed-in account may ask", kRogue, kOrrin, 0, "0", {"Brisa", "Fenwick", "Jorund"}},
        {"a hash of the second before", kRogue, kWarrior, 1, "0", {"Vessa", "Tavish", "Aldous"}},
        {"a player without allies", kWarrior, kRogue, 0, "0", {}},
        {"a key no account has", "", kWarrior, 0, "1", {}},
        {"a hash of long ago", kWarrior, kWarrior, 30, "1", {}},
        {"a player no one knows", kWarrior, "SG19999999999", 0, "1", {}},
        {"a body of another shape", kWarrior, std::string(kWarrior) + "X", 0, "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FieldMap reply = read("getAlliesInfoData", role->alliesInfo(listFrame(c.signer, c.body, c.secondsEarlier)));
        EXPECT_EQ(reply.textOr("respond"), c.code);
        EXPECT_EQ(column(reply, "numAllies", "pCharName"), c.names);
    }
    const FieldMap own = read("getAlliesInfoData", role->alliesInfo(listFrame(kWarrior, kWarrior)));
    EXPECT_EQ(column(own, "numAllies", "realPlayerId"),
              (std::vector<std::string>{"SG10000000003", "SG20000000003", "SG30000000001"}));
    EXPECT_EQ(column(own, "numAllies", "classAllowed"), (std::vector<std::string>{"R", "D", "W"}));
    EXPECT_EQ(std::stoll(own.textOr("gold")), 77000);
    EXPECT_EQ(std::stoll(own.textOr("dragonBall")), 5);
}

TEST_F(GameRoleAlliesTest, TheVaultFillsForEveryAllyOnTheWorldClockAndCollectsIntoTheBag) {
    FieldMap vault = call("getVaultInfoData", kWarrior);
    EXPECT_EQ(vault.textOr("respond"), "0");
    EXPECT_EQ(std::stoll(vault.textOr("dragonBall")), 4);
    EXPECT_EQ(std::stoll(vault.textOr("crystal")), 12);
    realMs += 119000;  // one whole step of 60 s: three allies add 3, 6 and 75
    vault = call("getVaultInfoData", kWarrior);
    EXPECT_EQ(std::stoll(vault.textOr("dragonBall")), 7);
    EXPECT_EQ(std::stoll(vault.textOr("crystal")), 18);
    realMs += 1000;  // the second step
    EXPECT_EQ(std::stoll(call("getVaultInfoData", kWarrior).textOr("dragonBall")), 10);

    const int64_t goldBefore = gold(kWarrior), ballsBefore = bag(kWarrior, "FF301"), crystalsBefore = bag(kWarrior, "FF300");
    const FieldMap collected = call("collectVaultData", kWarrior);
    EXPECT_EQ(collected.textOr("respond"), "0");
    EXPECT_EQ(std::stoll(collected.textOr("gold")), 400);
    EXPECT_EQ(std::stoll(collected.textOr("dragonBall")), 10);
    EXPECT_EQ(gold(kWarrior), goldBefore + 400);
    EXPECT_EQ(bag(kWarrior, "FF301"), ballsBefore + 10);
    EXPECT_EQ(bag(kWarrior, "FF300"), crystalsBefore + 24);
    EXPECT_FALSE(column(collected, "numDragonBall", "itemId").empty());
    EXPECT_EQ(std::stoll(call("getVaultInfoData", kWarrior).textOr("dragonBall")), 0);
    EXPECT_EQ(call("collectVaultData", kWarrior).textOr("respond"), "1") << "empty until the next step";
    realMs += 600000;
    EXPECT_EQ(call("collectVaultData", kRogue).textOr("respond"), "1") << "no allies, nothing ever fills";
    EXPECT_EQ(call("collectVaultData", "SG19999999999").textOr("respond"), "1");
}

TEST_F(GameRoleAlliesTest, ACollectionNeedingSlotsTheBagLacksIsRefusedAndKept) {
    // Isolde's bag of ten slots holds no dragon-ball or crystal stack; fill nine more slots.
    world->changeItems("SG1", "0000000006", [](standin::World::ItemStock& s) {
        while (static_cast<int>(s.character.bag.size()) < s.character.numOfSlots - 1) {
            s.character.bag.push_back(s.newItem("FF201", 1));
        }
    });
    const int64_t now = world->nowSeconds();
    world->allies().putBack(kIsolde, {3, 5, 40}, now);
    EXPECT_EQ(call("collectVaultData", kIsolde).textOr("respond"), "2");
    EXPECT_EQ(std::stoll(call("getVaultInfoData", kIsolde).textOr("crystal")), 5);
    EXPECT_EQ(gold(kIsolde), 1200);
    // With crystals alone one slot is enough.
    world->allies().empty(kIsolde, now);
    world->allies().putBack(kIsolde, {0, 5, 40}, now);
    EXPECT_EQ(call("collectVaultData", kIsolde).textOr("respond"), "0");
    EXPECT_EQ(bag(kIsolde, "FF300"), 5);
}

TEST_F(GameRoleAlliesTest, TheHireListPagesItsCostFifteenAPage) {
    struct Case {
        std::string body, code;
        size_t rows;
    };
    const Case cases[] = {
        {"000101", "0", 15}, {"000102", "0", 15}, {"000103", "0", 2}, {"000104", "0", 0},
        {"000201", "0", 1},  {"000901", "0", 1},  {"001001", "0", 0}, {"0001", "1", 0},
        {"00x101", "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const FieldMap reply = call("getHireAlliesListData", kWarrior, c.body);
        EXPECT_EQ(reply.textOr("respond"), c.code);
        EXPECT_EQ(column(reply, "numPlayers", "realPlayerId").size(), c.rows);
    }
    const FieldMap first = call("getHireAlliesListData", kWarrior, "000101");
    const FieldList* rows = first.list("numPlayers");
    ASSERT_TRUE(rows);
    EXPECT_EQ(standin::WireText::trimmed((*rows)[1].textOr("pCharName")), "Beren");
    EXPECT_EQ(std::stoll((*rows)[1].textOr("dragonBallValue")), 1);
    EXPECT_EQ(std::stoll((*rows)[1].textOr("goldValue")), 5800);
    const FieldMap last = call("getHireAlliesListData", kWarrior, "000103");
    EXPECT_EQ(column(last, "numPlayers", "pCharName"), (std::vector<std::string>{"Fendrel", "Greer"}));
    EXPECT_EQ(call("getHireAlliesListData", "SG19999999999", "000101").textOr("respond"), "1");
}

TEST_F(GameRoleAlliesTest, HireCodesTheSeedReachesInTurn) {
    struct Step {
        const char* what;
        std::string target, code;
    };
    const Step steps[] = {
        {"no hireable player", "SG39999999999", "1"},
        {"oneself", kWarrior, "1"},
        {"an ally already", "SG30000000001", "5"},
        {"nine dragon balls, five held", "SG30000000040", "2"},
        {"dearer in gold than held", "SG30000000032", "4"},
        {"hired", "SG30000000002", "0"},
        {"hired as the fifth", "SG30000000003", "0"},
        {"no more than five", "SG30000000004", "3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(call("hireAllyData", kWarrior, s.target).textOr("respond"), s.code);
    }
    EXPECT_EQ(gold(kWarrior), 77000 - 5800 - 8600);
    EXPECT_EQ(bag(kWarrior, "FF301"), 3);
    EXPECT_EQ(world->allies().alliesOf(kWarrior).size(), 5u);
    const FieldMap list = read("getAlliesInfoData", role->alliesInfo(listFrame(kWarrior, kWarrior)));
    EXPECT_EQ(column(list, "numAllies", "pCharName"),
              (std::vector<std::string>{"Vessa", "Tavish", "Aldous", "Beren", "Caska"}));
}

TEST_F(GameRoleAlliesTest, AHireReplyCarriesTheGoldLeftAndTheAllies) {
    const FieldMap hired = call("hireAllyData", kWarrior, "SG30000000002");
    ASSERT_EQ(hired.textOr("respond"), "0");
    EXPECT_EQ(std::stoll(hired.textOr("gold")), 77000 - 5800);
    EXPECT_EQ(column(hired, "numAllies", "pCharName").back(), "Beren");
}

TEST_F(GameRoleAlliesTest, DropRemovesOneAllyAndKeepsTheOthersInOrder) {
    const FieldMap dropped = call("dropAllyData", kWarrior, "SG20000000003");
    EXPECT_EQ(dropped.textOr("respond"), "0");
    EXPECT_EQ(column(dropped, "numAllies", "pCharName"), (std::vector<std::string>{"Vessa", "Aldous"}));
    EXPECT_EQ(std::stoll(dropped.textOr("gold")), 77000);
    EXPECT_EQ(call("dropAllyData", kWarrior, "SG20000000003").textOr("respond"), "1");
    EXPECT_EQ(call("dropAllyData", kWarrior, "").textOr("respond"), "1");
    // Two allies fill the vault from now on.
    const int64_t before = std::stoll(call("getVaultInfoData", kWarrior).textOr("crystal"));
    realMs += 60000;
    EXPECT_EQ(std::stoll(call("getVaultInfoData", kWarrior).textOr("crystal")), before + 4);
}

TEST_F(GameRoleAlliesTest, EveryAllyEntryTakesTheTestSwitches) {
    for (const char* entry : {"getAlliesInfoData", "getVaultInfoData", "getHireAlliesListData", "hireAllyData",
                              "dropAllyData", "collectVaultData"}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(server.forceFromOption(std::string(entry) + "=2"));
        EXPECT_TRUE(server.delayFromOption(std::string(entry) + "=500"));
        server.makeDead(entry);
        server.clearOverride(entry);
    }
}
