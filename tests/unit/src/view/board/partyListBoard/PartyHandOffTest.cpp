// What the home screen relies on when it creates or joins a party: the notices of the reply codes,
// the frames with the padded password against the stand-in, and a password that reaches no log line
// of the client or of the stand-in.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/fightMonster/FightMonsterCommand.h"
#include "logic/FieldMap.h"
#include "model/MainDataTypes.h"
#include "platform/core/Log.h"
#include "unit/src/control/game/HomeHubFixture.h"
#include "view/board/partyListBoard/PartyReplyNotice.h"

// Sends party requests through the command registry and checks both the frames that go out and the
// codes that come back. A test first puts the chosen party into the store's lobby data, because
// the command takes leader and combat id from there. await() then sends, runs the loop until the
// store raises the matching update event, and reads the respond code from the record. Signing in
// as another player between calls lets one test see the same parties from several sides.
class PartyHandOffTest : public HomeHubFixture {
protected:
    // Each call stores a new record in place of the last. The create tests leave the leader empty;
    // their frames start with the combat id and carry no leader.
    void chooseParty(const std::string& leader, const std::string& combatId) {
        auto lobby = std::make_shared<FieldMap>();
        lobby->set("partyLeaderID", leader);
        lobby->set("combatID", combatId);
        store().setLobbyData(lobby);
    }
    // Sends through the registry's command and waits for the reply's event; returns its respond.
    std::string await(const char* event, const std::function<void()>& send) {
        std::string respond;
        bool arrived = false;
        // Listening starts before the request goes out, so an event raised while send() is still
        // running is caught as well.
        auto sub = store().subscribe(event, [&](qor::Event&) { arrived = true; });
        send();
        EXPECT_TRUE(runUntil([&] { return arrived; }));
        // The event name decides which record is read: the join event reads the join reply,
        // anything else the create reply. Wrapping the name in a string compares the text and not
        // the pointers.
        const FieldMapPtr reply = std::string(event) == MainData::UPDATE_JOIN_PARTY_DATA ? store().joinPartyData()
                                                                                          : store().createPartyData();
        return reply ? reply->textOr("respond") : "(none)";
    }
    FightMonsterCommand& command() { return *MainCommand::getInstance().fightMonsterCommand; }
};

TEST(PartyReplyNoticeTest, JoinCodesReadTheirAlertTextsAndCreateFailuresOneText) {
    // The settings live in a singleton shared with other tests. They are reset here, so the texts
    // come from the file loaded below, and once more at the end, so none of them leak out.
    MainData::getInstance().resetForTests();
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    MainData::getInstance().setInit(doc);
    struct Case {
        const char* respond;
        const char* key;
        const char* notice;
    };
    // Codes 1 to 5 each have a key and a text. Success "0" and codes without a key, such as "6",
    // "L" or an empty one, give an empty notice, which means there is nothing to show.
    const std::vector<Case> cases = {
        {"0", "", ""},
        {"1", "sessionLevelHigh", "Your level is too high for this party."},
        {"2", "sessionLevelLow", "Your level is too low for this party."},
        {"3", "fullSlots", "This party is full."},
        {"4", "wrongPassword", "The party password is wrong."},
        {"5", "sessionNoAvai", "This party is no longer available."},
        {"6", "", ""},
        {"L", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartyReplyNotice::joinNoticeKey(c.respond), c.key) << c.respond;
        EXPECT_EQ(PartyReplyNotice::joinNotice(c.respond), c.notice) << c.respond;
    }
    EXPECT_EQ(PartyReplyNotice::createNotice("0"), "");
    // Creating a party has one text for its failures, and an empty or unknown code gets it too,
    // whereas a join would stay silent on those.
    for (const char* code : {"1", "2", "3", "", "L"}) {
        EXPECT_EQ(PartyReplyNotice::createNotice(code), "Create party failed") << code;
    }
    MainData::getInstance().resetForTests();
}

TEST_F(PartyHandOffTest, CreateAndJoinFramesCarryTheFourCharacterPassword) {
    record("createPartyData");
    record("joinPartyData");
    chooseParty("", "C000000103");
    await(MainData::UPDATE_CREATE_PARTY_DATA, [&] { command().createParty("k9"); });
    chooseParty("SG10000000010", "C000000204");
    await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty("oak7-and-more"); });
    await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty(); });
    const auto got = seen();
    ASSERT_EQ(got.size(), 3u);
    // The create payload is the 10-character combat id, 100 blanks and the password filled to
    // four, 114 in all. The length field counts 13 more than the payload: 114 + 13 = 127, which is
    // 007F.
    EXPECT_EQ(got[0].frame.payload, "C000000103" + std::string(100, ' ') + "k9  ");
    EXPECT_EQ(got[0].frame.length, "007F");
    // The leader has 13 characters, the combat id 10, and the long password is cut to its first
    // four: 27 in all, and 27 + 13 = 40, written 0028. A join without a password sends four
    // blanks, so the payload keeps its width.
    EXPECT_EQ(got[1].frame.payload, "SG10000000010C000000204oak7");
    EXPECT_EQ(got[2].frame.payload, "SG10000000010C000000204    ");
    EXPECT_EQ(got[1].frame.length, "0028");
}

TEST_F(PartyHandOffTest, TheStandinAnswersCreateAndJoinByItsRules) {
    // Elowen (level 14) opens a private party; Corvin (9) is below its range, Vessa leads her own.
    chooseParty("", "C000000104");
    EXPECT_EQ(await(MainData::UPDATE_CREATE_PARTY_DATA, [&] { command().createParty("z"); }), "0");
    signInAs("SG1", "0000000004");
    chooseParty("SG10000000010", "C000000204");
    // Three characters are sent filled up with a blank, which does not match, so the reply is "4",
    // the wrong password code. The full four on the next line are accepted.
    EXPECT_EQ(await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty("oak"); }), "4");
    EXPECT_EQ(await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty("oak7"); }), "0");
    signInAs("SG1", "0000000003");
    chooseParty("SG10000000001", "C000000104");
    EXPECT_EQ(await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty("z"); }), "5");
}

TEST_F(PartyHandOffTest, ThePasswordReachesNoLogLineOfClientOrStandin) {
    std::mutex mutex;
    std::vector<std::string> lines;
    auto previous = qor::Log::setSink([&](qor::LogLevel, std::string_view line) {
        std::lock_guard<std::mutex> lock(mutex);
        // The view is only good during the call, so the line is copied.
        lines.emplace_back(line);
    });
    server().setLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    });
    // Exactly four characters, so the password enters the frame uncut. A longer one would be
    // shortened, and a search for the whole text could miss the part that was logged.
    const std::string secret = "Qx7#";
    // A sent create and join, one refused, and a request that cannot be sent at all.
    chooseParty("", "C000000101");
    await(MainData::UPDATE_CREATE_PARTY_DATA, [&] { command().createParty(secret); });
    chooseParty("SG10000000010", "C000000204");
    await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty(secret); });
    // An empty address means the request has nowhere to go, and the next case has no lobby data at
    // all. Both must still raise their event, or await() would fail.
    store().loginData()->gameServerAddress = std::string();
    await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty(secret); });
    store().setLobbyData(nullptr);
    await(MainData::UPDATE_JOIN_PARTY_DATA, [&] { command().joinParty(secret); });
    // Both sinks capture locals of this test, so they are taken out before those locals end.
    qor::Log::setSink(previous);
    server().setLogSink([](const std::string&) {});
    std::lock_guard<std::mutex> lock(mutex);
    // With no lines at all the loop below would pass without checking anything.
    EXPECT_FALSE(lines.empty()) << "the paths above do write log lines";
    for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}
