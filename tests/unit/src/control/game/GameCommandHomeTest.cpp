#include <set>

#include "HomeHubFixture.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/game/GameCommand.h"
#include "event/MinesEvent.h"
#include "logic/QORLogic.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/combat/EngageMonsterData.h"
#include "model/combat/HuntMonsterData.h"
#include "model/home/HomeData.h"
#include "model/leaderBoard/LeaderBoardData.h"
#include "standin/WireText.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/board/LeaderBoardEvents.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

// At 1,700,000,000 s the stamp is W553F100; the MD5 of "W553F100KEY9" ends in 6fd.
constexpr const char* kStampAndHash = "W553F1006fd";
// Realm SG1 followed by the ten-digit character id 0000000001. That makes 13 characters, which is
// the 000D in the shortest frames below.
constexpr const char* kOwnId = "SG10000000001";

}  // namespace

class GameCommandHomeTest : public HomeHubFixture {
protected:
    // The hash in a frame depends on this key, so a test that compares the hash with a literal has
    // to call this before it builds the frame.
    void useKey9() { store().loginData()->hashKey = std::string("KEY9"); }
    // Returns an index into counters, not the count itself. The handler shares ownership of its
    // number, so it still writes to the right place after a later call makes the vector grow.
    int count(const char* event) {
        auto n = std::make_shared<int>(0);
        subs.push_back(store().subscribe(event, [n](qor::Event&) { ++*n; }));
        counters.push_back(n);
        return static_cast<int>(counters.size() - 1);
    }
    // Takes an index that count() returned; the lookup does no range check.
    int raised(int counter) const { return *counters[static_cast<size_t>(counter)]; }

    // Holds the subscriptions so that they outlast count(), where they are made.
    std::vector<qor::Subscription> subs;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(GameCommandHomeTest, FramesOfTheGameRequestsAreByteExact) {
    ManualMainLoop loop;
    // The frames are built while the table below is initialised, so the key has to be set before
    // it, not before the loop that compares them.
    useKey9();
    struct Case {
        const char* what;
        std::string frame;
        std::string expected;
    };
    const std::string s = kStampAndHash;
    // The four hex digits after the hash count the characters that follow them. The combat id
    // makes 13 + 10 = 23, or 0017; the own id twice makes 26, or 001A; and the frame with a target
    // and two fields makes 13 + 13 + 1 + 2 = 29, or 001D.
    const Case cases[] = {
        {"character summary: the identity alone, length 13", GameCommand::gameFrame("101"), "101" + s + "000D" + kOwnId},
        {"profile and inventory", CharacterInfoCommand::profileAndInventoryFrame(), "105" + s + "000D" + kOwnId},
        {"recovery", CharacterInfoCommand::recoveryFrame(), "103" + s + "000D" + kOwnId},
        {"engage: the combat id after the identity", GameCommand::gameFrame("182", "0000004711"),
         "182" + s + "0017" + kOwnId + "0000004711"},
        {"mines list: Delete leaves the target out, the own id once", GameCommand::genericFrame("116", "", "", "", "", "Delete"),
         "116" + s + "000D" + kOwnId},
        {"dig: the area as the second field", GameCommand::genericFrame("118", "", "", "00003", "", "Delete"),
         "118" + s + "0012" + kOwnId + "00003"},
        {"generic, empty target, no flag: the own id twice", GameCommand::genericFrame("150", "", "", "", "", ""),
         "150" + s + "001A" + kOwnId + kOwnId},
        {"generic with a target and the first and third fields", GameCommand::genericFrame("151", "SG10000000005", "A", "", "CC", ""),
         "151" + s + "001D" + kOwnId + "SG10000000005" + "A" + "CC"},
        {"Delete with a target given still leaves it out", GameCommand::genericFrame("152", "SG10000000005", "M1", "", "", "Delete"),
         "152" + s + "000F" + kOwnId + "M1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.frame, c.expected) << c.what;
}

TEST_F(GameCommandHomeTest, GenericFrameHashesTheStampReadBeforeTheOneItCarries) {
    // A clock whose Unix time moves on at every reading.
    struct SteppingClock : qor::Clock {
        // Mutable because reading the time is const and yet has to move it on. The first reading
        // gives 1700000000 and the second 1700000001, so the two uses of the time in one frame can
        // be told apart.
        mutable int64_t next = 1700000000;
        int64_t nowMs() const override { return 0; }
        int64_t unixSeconds() const override { return next++; }
        bool isManual() const override { return true; }
    };
    qor::EventLoop::main().setClock(std::make_shared<SteppingClock>());
    useKey9();
    const std::string frame = GameCommand::genericFrame("116", "", "", "", "", "Delete");
    // The stepping clock is taken off the shared main loop as soon as the frame is built, so
    // nothing after this line reads it.
    qor::EventLoop::main().setClock(nullptr);
    // Characters 0 to 2 are the command id, 3 to 10 the stamp and 11 to 13 the hash. The carried
    // stamp comes from the second reading and so ends in 01, while the hash belongs to the first.
    EXPECT_EQ(frame.substr(3, 8), "W553F101");
    EXPECT_EQ(frame.substr(11, 3), "6fd");  // the hash of W553F100
}

TEST_F(GameCommandHomeTest, CharacterSummaryOfTheSpiritAccountFillsTheOneRecord) {
    signInAs("SG1", "0000000008");
    GameCommand command;
    // Taken before the request, so the test can show that a holder of the old record sees the new
    // values instead of a replaced object.
    const auto before = store().homeData();
    const int updates = count(MainData::UPDATE_HOME_DATA);
    command.getHomeInfo();
    ASSERT_TRUE(runUntil([&] { return raised(updates) == 1; }));
    const auto home = store().homeData();
    EXPECT_EQ(home, before);  // filled in place, then assigned again
    EXPECT_EQ(home->respond(), "0");
    EXPECT_EQ(home->pCharName, "Mirelle");  // trimmed
    EXPECT_EQ(home->killedByName, "Morgrath the Pale");
    EXPECT_TRUE(home->isSpiritMode());
    EXPECT_TRUE(home->isInGuild());
    // A bare slot holds nine zeros, not an empty text, so code that wants to know whether
    // something is worn has to ask isEmptySlot(). A worn item's id has the same nine characters.
    EXPECT_EQ(home->gaunttletsId, "000000000");
    EXPECT_TRUE(HomeData::isEmptySlot(home->gaunttletsId));
    EXPECT_EQ(home->helmId->size(), 9u);
    EXPECT_FALSE(HomeData::isEmptySlot(home->helmId));
}

TEST_F(GameCommandHomeTest, UnusableSummaryLogsOutThenShowsTheNotice) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"the game server closes without a reply", [this] { server().makeDead("homeData"); }},
        {"an empty reply (no entry has the link)",
         [this] {
             useDocument([](pugi::xml_document& d) {
                 d.child("data").child("dataConfig").child("homeData").child("requestLink").text().set("/nowhere");
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server().clearOverride("homeData");
        useDocument([](pugi::xml_document&) {});
        c.breakIt();
        GameCommand command;
        std::vector<std::string> noticesAtLogout;
        int logouts = 0;
        // The handler copies the notices that are open at the moment of the logout. Reading them
        // only after the loop had run could not show which of the two came first.
        auto sub = store().subscribe(HomeScreenEvents::ON_LOGOUT, [&](qor::Event&) {
            ++logouts;
            noticesAtLogout = notices();
        });
        command.getHomeInfo();
        ASSERT_TRUE(runUntil([&] { return logouts == 1; }));
        EXPECT_TRUE(noticesAtLogout.empty());  // the logout comes first
        // The loop is not run again after the logout is seen, so the notice has to be up by the
        // time runUntil() returns.
        EXPECT_EQ(notices(), std::vector<std::string>{GameCommand::SERVER_NOT_RESPONDING});
        EXPECT_EQ(store().homeData()->respond(), std::nullopt);  // nothing copied
        // Notices left open here would be counted in the next case, whose handler expects none at
        // its logout.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(GameCommandHomeTest, LostSummaryOfAnEarlierSessionNeitherLogsOutNorTells) {
    server().makeDead("homeData");
    GameCommand command;
    command.getHomeInfo();
    int logouts = 0;
    auto sub = store().subscribe(HomeScreenEvents::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    store().raise(HomeScreenEvents::ON_LOGOUT);  // the player logs out before the reply
    // The log line is the only sign that the late reply was handled. Without this wait the two
    // checks below would pass before the reply had come in at all.
    ASSERT_TRUE(runUntil([&] { return logCount("earlier session") == 1; }));
    // The one logout is the one raised above; a reply that logged out as well would make it two.
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(notices().empty());
}

TEST_F(GameCommandHomeTest, LeaderboardHuntAndEngageFillTheirRecordsAndAnnounce) {
    standin::ReplyFields board;
    // Just two groups are given. The daily list numOfRecordD is left out on purpose, to see what a
    // group without rows turns into.
    board.groups["numOfRecordW"] = {{{"realmPlayerID", "SG10000000005"}, {"pCharName", "Brannoc"}, {"level", "15"}}};
    board.groups["numberOfRecordGuild"] = {{{"realmGuildID", "SG100120"}, {"guildName", "Silver Oaks"}}};
    record("leaderBoardData", board);
    standin::ReplyFields hunt;
    hunt.set("currentEnergy", "34");
    for (int i = 0; i < 3; ++i) hunt.groups["monsterNumber"].push_back({{"monsterName", "Wolf " + std::to_string(i)}});
    record("huntMonsterData", hunt);
    record("engageMonsterData", standin::ReplyFields().set("respond", "2").set("serverIP", "127.0.0.1:9"));
    // The hunt list goes out with 180 whatever the entry names.
    useDocument([](pugi::xml_document& d) {
        d.child("data").child("dataConfig").child("huntMonsterData").child("commandId").text().set("999");
    });
    GameCommand command;
    const int shown = count(LeaderBoardEvents::SHOW_LEADER_BOARD);
    const int hunted = count(HuntMonsterData::GET_HUNT_COMPLETE);
    const int engaged = count(EngageMonsterData::GET_DATA_COMPLETE);
    command.getLeaderBoardData();
    command.getHuntMonsterInfo();
    command.getEngageMonsterDataByID("0000004711");
    EXPECT_EQ(store().combatID, "0000004711");  // kept once posted
    // The three replies may arrive in any order, so the wait is on the sum of the counters.
    ASSERT_TRUE(runUntil([&] { return raised(shown) + raised(hunted) + raised(engaged) == 3; }));
    EXPECT_EQ(raised(shown), 1);
    const auto lb = store().leaderBoardData();
    ASSERT_TRUE(lb->numOfRecordW && lb->numOfRecordW->size() == 1);
    // A group the reply does not mention ends up as an empty list, not as an unset one.
    EXPECT_TRUE(lb->numOfRecordD && lb->numOfRecordD->empty());
    EXPECT_EQ(lb->numberOfRecordGuild->size(), 1u);
    EXPECT_EQ(store().huntMonsterData()->currentEnergy, "34");
    EXPECT_EQ(store().huntMonsterData()->monsterNumber->size(), 3u);
    EXPECT_EQ(store().engageMonsterData()->respond(), "2");
    EXPECT_EQ(store().engageMonsterData()->serverIP, "127.0.0.1:9");
    std::set<std::string> ids;
    for (const auto& r : seen()) ids.insert(r.entry + " " + r.frame.commandId + " " + r.frame.payload);
    EXPECT_EQ(ids, (std::set<std::string>{"leaderBoardData 130 ", "huntMonsterData 180 ",
                                          "engageMonsterData 182 0000004711"}));
}

TEST_F(GameCommandHomeTest, DiggingChecksTheAreaAndThePickBeforeSending) {
    // Both entries are recorded, so a dig mistaken for the mines list would still be seen, but
    // under the other name.
    record("diggingData");
    record("miningData");
    const int starts = count(MinesEvent::START_DIGGING);
    // Held by pointer so that the command can be destroyed in mid-request further down.
    auto command = std::make_unique<GameCommand>();
    command->digging("");
    EXPECT_EQ(raised(starts), 0);
    // A pick axe in hand digs even with none left in the bag.
    store().isUsingPickAxe = true;
    command->digging("00003");
    // The event is raised by the call itself, before the loop has run, so it does not wait for the
    // server.
    EXPECT_EQ(raised(starts), 1);
    ASSERT_TRUE(runUntil([&] { return seenCount() == 1; }));
    const auto dig = seen()[0];
    EXPECT_EQ(dig.entry, "diggingData");  // told apart from the mines list by its command id
    EXPECT_EQ(dig.frame.commandId, "118");
    EXPECT_EQ(dig.frame.payload, "00003");
    // The command goes before its reply arrives: the reply reaches nothing.
    command.reset();
    // Gives the reply time to arrive with its command gone; a callback that still used the command
    // would touch freed memory here.
    runFor(200);
}

TEST_F(GameCommandHomeTest, GenericSenderHandsTheReplyOrTheTransportFailureToTheCaller) {
    record("leaderBoardData", standin::ReplyFields().set("respond", "7"));
    GameCommand command;
    const std::string link = "http://127.0.0.1:" + std::to_string(standin_->port) + "/qor/leaderboard.php";
    std::vector<ReplyValue> replies;
    command.sendDataToServer(link, "130", "000", "", "", "", [&](const ReplyValue& r) { replies.push_back(r); });
    command.sendToQORGameServer("http://127.0.0.1:1/closed", "130", "000",
                                [&](const ReplyValue& r) { replies.push_back(r); });
    ASSERT_TRUE(runUntil([&] { return replies.size() == 2; }));
    int failures = 0;
    // The two replies come in no fixed order, so they are told apart by isIOError(). The good one
    // is handed over as raw text, and the caller has to parse it with an entry of its choice.
    for (const ReplyValue& r : replies) {
        if (r.isIOError()) {
            ++failures;
            continue;
        }
        EXPECT_EQ(CommandSender::entry("leaderBoardData").parse(r.text).textOr("respond"), "7");
    }
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(seenCount(), 1u);
    EXPECT_EQ(seen()[0].frame.payload, kOwnId);  // the own id as target, after the own id
}

TEST_F(GameCommandHomeTest, ASignInThenTheHubsFirstRequestsReachTheSignedInCharacter) {
    TempDataDir dataDir;  // the sign-in saves the cookie
    const std::string domain = "http://127.0.0.1:" + std::to_string(standin_->port);
    useDocument([&](pugi::xml_document& d) {
        d.child("data").child("domainSG1").text().set(domain.c_str());
        d.child("data").child("domainSG2").text().set(domain.c_str());
    });
    auto login = store().loginData();
    // These three are cleared so that the requests after the sign-in can succeed only with values
    // the sign-in itself brought.
    login->gameServerAddress = std::string();
    login->realmId = std::string();
    login->pCharId = std::string();
    GameCommand command;
    int signedIn = 0, home = 0, profile = 0;
    auto s1 = store().subscribe(MainData::UPDATE_LOGIN_DATA, [&](qor::Event&) { ++signedIn; });
    // The address has 22 characters and is filled up with blanks to the 256 that the frame
    // reserves for it.
    command.onSignInWeb({"levelup@qorvandel.test" + std::string(256 - 22, ' '), "qorvandel"});
    ASSERT_TRUE(runUntil([&] { return signedIn == 1; }));
    EXPECT_EQ(store().loginData()->pCharId, "0000000010");
    auto s2 = store().subscribe(MainData::UPDATE_HOME_DATA, [&](qor::Event&) { ++home; });
    auto s3 = store().subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA, [&](qor::Event&) { ++profile; });
    CharacterInfoCommand info;
    command.getHomeInfo();
    info.getProfileAndInventory();
    // The profile update is announced twice for one request, the home update once; waiting for a
    // single profile event would stop too early.
    ASSERT_TRUE(runUntil([&] { return home == 1 && profile == 2; }));
    EXPECT_EQ(store().homeData()->pCharName, "Tamsin");
    EXPECT_EQ(store().homeData()->level, "10");
    EXPECT_EQ(store().profileAndInventoryData()->respond(), "0");
    EXPECT_EQ(store().profileAndInventoryData()->bagRows().size(), 3u);
    WindowLayer::getInstance()->closeAllWindow();
}
