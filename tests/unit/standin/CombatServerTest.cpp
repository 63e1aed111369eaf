// The combat role's two servers on loopback: fights handed to them in turn and served over HTTP with
// the players' hash keys (and reached by the client's own fight command), the one log line of an overlapping status poll, and the test switches
// reaching the combat entries.
#include <httplib.h>

#include <mutex>
#include <thread>

#include "CombatFixture.h"
#include "control/fightMonster/FightMonsterCommand.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/combat/GetCombatStatusData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"

namespace {

const std::string ROWAN = "SG10000000031";

// Extends the combat fixture with both servers running on real ports. The log sinks are called
// while requests are served, away from the test's own thread, so lines is only touched with mutex
// held.
struct CombatServerTest : CombatFixture {
    std::mutex mutex;
    std::vector<std::string> lines;

    void SetUp() override {
        CombatFixture::SetUp();
        // The sinks are set before the servers start, so no line is missed and no sink is
        // exchanged while a request is being served.
        for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i) {
            combat->server(i).setLogSink([this](const std::string& line) {
                std::lock_guard<std::mutex> lock(mutex);
                lines.push_back(line);
            });
        }
        ASSERT_TRUE(combat->loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        // Port 0 lets the system pick a free port for each server, so tests can run side by side;
        // the real numbers are read back through ports() or from the engage reply.
        ASSERT_TRUE(combat->start(0, 0));
    }
    // Posts a frame of the entry from Rowan to host:port; the reply cut by the entry's layout.
    FieldMap post(const std::string& host, const std::string& entry, const std::string& payload,
                  const std::string& commandId = {}) {
        // The entry supplies the address, the layout of the reply and the usual command id. A
        // given commandId replaces only the last, which lets a test send one entry's request under
        // another command.
        const DataConfigEntry e = DataConfigEntry::read(init, entry);
        RequestFrame f;
        f.commandId = commandId.empty() ? e.commandId() : commandId;
        f.realmId = ROWAN.substr(0, 3);
        f.pCharId = ROWAN.substr(3);
        f.payload = payload;
        // The frame is built with the key the world holds for this player, the same one a
        // logged-in client would use.
        f.hashKey = world->accounts().keyFor(f.realmId, f.pCharId);
        httplib::Client client("127.0.0.1", std::stoi(host.substr(host.find(':') + 1)));
        client.set_read_timeout(5, 0);
        auto res = client.Post(e.requestLink().c_str(), f.build(), "text/plain");
        // When no reply comes the map is empty, so textOr gives "" and a closed connection can be
        // told from any answered code.
        return res ? e.parse(res->body) : FieldMap();
    }
    size_t linesWith(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        return size_t(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Packs the two things a caller needs into one text, "combatId@address:port", which the tests
    // cut apart at the '@'. The engage has to succeed for the address to be there.
    std::string engaged(const std::string& monsterId) {
        const std::string combatId = offerOf(ROWAN, monsterId);
        const FieldMap m = engage(ROWAN, combatId);
        EXPECT_EQ(standin::WireText::trimmed(m.textOr("respond")), "0");
        return combatId + "@" + standin::WireText::trimmed(m.textOr("serverIP"));
    }
};

}  // namespace

TEST_F(CombatServerTest, FightsGoToTheTwoPortsInTurnAndAreServedOverHttp) {
    const auto ports = combat->ports();
    EXPECT_GT(ports[0], 0);
    EXPECT_GT(ports[1], 0);
    EXPECT_NE(ports[0], ports[1]);
    const std::string first = engaged("MO004");
    // The first fight is still open, and the same player's second one goes to the other server:
    // the turn is taken per fight, not per player.
    const std::string second = engaged("MO003");
    const std::string firstHost = first.substr(first.find('@') + 1);
    EXPECT_EQ(firstHost, "127.0.0.1:" + std::to_string(ports[0]));
    EXPECT_EQ(second.substr(second.find('@') + 1), "127.0.0.1:" + std::to_string(ports[1]));
    const std::string combatId = first.substr(0, first.find('@'));
    // A status request carries the leader's id followed by the fight's id; Rowan fights alone and
    // is his own leader.
    const FieldMap status = post(firstHost, "getCombatStatusData", ROWAN + combatId);
    EXPECT_EQ(standin::WireText::trimmed(status.textOr("respond")), "0");
    const CombatStatusPayload doc = CombatStatusPayload::read(status.textOr("payLoad"), "test");
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.monster()->dID, "MO004");
    // An aimed blow with its own command id reaches the physical attack.
    EXPECT_EQ(standin::WireText::trimmed(
                  post(firstHost, "physicAttackData", ROWAN + combatId + "SG1B000000041" + "100", "308").textOr("respond")),
              "0");
    // Each request leaves exactly one line with the entry's name, the player and the answered
    // code, so a doubled or missing line fails here.
    EXPECT_EQ(linesWith("CombatRole getCombatStatusData " + ROWAN + " 0"), 1u);
    EXPECT_EQ(linesWith("CombatRole physicAttackData " + ROWAN + " 0"), 1u);
}

TEST_F(CombatServerTest, AnOverlappingStatusPollIsLoggedOnce) {
    const std::string fight = engaged("MO004");
    const std::string host = fight.substr(fight.find('@') + 1);
    const std::string payload = ROWAN + fight.substr(0, fight.find('@'));
    // Both servers are slowed, so the test does not depend on which of them was given the fight.
    for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i) combat->server(i).delayReply("getCombatStatusData", 400);
    std::thread other([&] { post(host, "getCombatStatusData", payload); });
    // The first poll is held for 400 ms. After 100 ms it should have reached the server and still
    // have about 300 ms to go, so the second one lands inside it. The pause must stay well below
    // the delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(standin::WireText::trimmed(post(host, "getCombatStatusData", payload).textOr("respond")), "0");
    // The thread uses host and payload by reference, so it must be joined before they go out of
    // scope, and before the counters are read, so that both polls are finished.
    other.join();
    EXPECT_EQ(combat->overlappingPolls(), 1);
    EXPECT_EQ(linesWith("overlapping status poll from " + ROWAN), 1u);
    // One poll after the other overlaps nothing.
    post(host, "getCombatStatusData", payload);
    // post returns only after its reply has come, so the last poll started with none open and the
    // count stays at 1.
    EXPECT_EQ(combat->overlappingPolls(), 1);
}

TEST_F(CombatServerTest, TheTestSwitchesReachTheCombatEntries) {
    const std::string fight = engaged("MO004");
    const std::string host = fight.substr(fight.find('@') + 1);
    const std::string payload = ROWAN + fight.substr(0, fight.find('@'));
    // The first fight of a fresh fixture goes to server 0, so switching that one server is enough.
    // The forced "9" is answered although the payload has no target or power behind the fight's
    // id.
    ASSERT_TRUE(combat->server(0).forceFromOption("magicAttackData=9"));
    EXPECT_EQ(standin::WireText::trimmed(post(host, "magicAttackData", payload).textOr("respond")), "9");
    combat->server(0).makeDead("getCombatStatusData");
    EXPECT_EQ(post(host, "getCombatStatusData", payload).textOr("respond"), "") << "closed without a reply";
}

TEST_F(CombatServerTest, TheClientsFightCommandPlaysAgainstTheCombatServer) {
    const std::string fight = engaged("MO004");
    MainData& store = MainData::getInstance();
    // The store is shared by the whole process, so it is emptied before use and again at the end;
    // otherwise a login or fight id would leak between tests.
    store.resetForTests();
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    store.setInit(doc);
    auto login = store.loginData();
    login->realmId = ROWAN.substr(0, 3);
    login->pCharId = ROWAN.substr(3);
    login->hashKey = world->accounts().keyFor(ROWAN.substr(0, 3), ROWAN.substr(3));
    // The command takes no arguments, so the server's address, the leader and the fight must be in
    // the store before it is asked to do anything.
    store.setCombatServerIp(fight.substr(fight.find('@') + 1));
    store.partyLeaderId = ROWAN;
    store.combatID = fight.substr(0, fight.find('@'));
    int statuses = 0, attacks = 0;
    qor::SubscriptionBag subscriptions;
    subscriptions += store.subscribe("updateGetCombatStatusData", [&](qor::Event&) { ++statuses; });
    subscriptions += store.subscribe("updatePhysicAttackMonsterData", [&](qor::Event&) { ++attacks; });
    {
        // The inner scope ends the command's life before the subscriptions are dropped and the
        // store is emptied.
        FightMonsterCommand command;
        command.getCombatStatus();
        command.physicAttack();
        // The replies are delivered through the main event loop, so it has to be run here for the
        // counters to move. The condition wants exactly one of each, and the time limit turns a
        // lost reply into a failure.
        ASSERT_TRUE(qor::EventLoop::main().runUntil([&] { return statuses == 1 && attacks == 1; }, 5000, 5));
        EXPECT_EQ(store.getCombatStatusData()->respond(), "0");
        const CombatStatusPayload payload =
            CombatStatusPayload::read(store.getCombatStatusData()->payLoad.value_or(std::string()), "test");
        ASSERT_TRUE(payload.ok());
        EXPECT_EQ(payload.players().front().pID, ROWAN);
        EXPECT_EQ(store.physicAttackMonsterData()->respond(), "0");
        // Status polling is stopped before the command goes away, so no further poll is sent while
        // the test cleans up.
        command.stopCombatStatus();
    }
    subscriptions.clear();
    store.resetForTests();
    EXPECT_EQ(combat->overlappingPolls(), 0);
}
