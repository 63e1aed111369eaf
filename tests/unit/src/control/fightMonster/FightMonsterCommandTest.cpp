/*
 * Drives a FightMonsterCommand through its public calls and checks the address and frame handed to
 * the transport, what a reply or failure leaves in the MainData store, and which store events are
 * raised. The fixture's recording transport keeps each frame with its reply callback and a stop
 * flag, so a test answers by calling reply and moves time with loop.advance. A table of the twelve
 * operations lets the reply, logout, failure and teardown tests repeat the same steps for each.
 * The last test works without the fixture, over real HTTP, and so prepares and resets the shared
 * store itself.
 */
#include <gtest/gtest.h>

#include "FightMonsterFixture.h"
#include "control/fightMonster/FightMonsterCommand.h"
#include "logic/QORLogic.h"
#include "model/BaseQORData.h"
#include "platform/core/EventLoop.h"
#include "unit/platform/net/LoopbackServer.h"

namespace {

// Command id, time stamp, hash, length, then the player's identity SG1 + 0000000005.
std::string head(const std::string& commandId, const std::string& length) {
    // The length is hexadecimal and counts the characters behind it, identity included: the 13 of
    // the identity alone give 000D, and with the 23 of a fight's two ids they give 36, so 0024.
    // Stamp and hash can be literals because the fixture fixes both the clock and the hash key.
    return commandId + "W553F100" + "6fd" + length + "SG10000000005";
}

// The blank field of a create frame: 13 identity + 10 combat id + 100 blanks + 4 password = 127,
// the 007F expected there.
const std::string kBlanks100(100, ' ');

// One of the twelve operations, what its reply fills and how to read that reply's code back.
struct Operation {
    const char* name;
    std::function<void(FightMonsterCommand&)> call;
    // The store event that a reply, and equally a transport failure, must raise exactly once.
    const char* event;
    // True when replies refill one lasting record, false when each reply puts a new FieldMap in
    // the store. Only the record operations are expected to log out on the codes L and H.
    bool isRecord;
    // Reads the store at the moment it is called, so it has to run after the reply.
    std::function<std::optional<std::string>()> respond;
};

// R is deduced from the getter, so one template serves records of different types. The getter is
// captured, not the record, which leaves the store untouched while the table is being built.
template <typename R>
std::function<std::optional<std::string>()> recordCode(std::shared_ptr<R> (MainData::*get)()) {
    return [get] { return ((MainData::getInstance().*get)())->respond(); };
}

// A map without the field gives nullopt, which equals neither "" nor "0", so a missing code fails
// a check instead of passing for an empty one. The map is fetched again on each call because a
// reply replaces it.
std::function<std::optional<std::string>()> mapCode(FieldMapPtr (MainData::*get)()) {
    return [get]() -> std::optional<std::string> {
        const std::string* code = ((MainData::getInstance().*get)())->text("respond");
        return code ? std::optional<std::string>(*code) : std::nullopt;
    };
}

// The arguments only have to be good enough for a frame to leave, since the tests that loop over
// this table look at replies and events. A new operation needs its event, its kind and its reader
// here to be covered by those four tests.
std::vector<Operation> operations() {
    using C = FightMonsterCommand;
    return {
        {"getCombatStatus", [](C& c) { c.getCombatStatus(); }, MainData::UPDATE_GET_COMBAT_STATUS_DATA, true,
         recordCode(&MainData::getCombatStatusData)},
        {"runAway", [](C& c) { c.runAway(); }, MainData::UPDATE_RUN_FROM_COMBAT_DATA, true,
         recordCode(&MainData::runFromCombatData)},
        {"physicAttack", [](C& c) { c.physicAttack(); }, MainData::UPDATE_PHYSIC_ATTACK_MONSTER_DATA, true,
         recordCode(&MainData::physicAttackMonsterData)},
        {"magicAttack", [](C& c) { c.magicAttack(); }, MainData::UPDATE_MAGIC_ATTACK_MONSTER_DATA, true,
         recordCode(&MainData::magicAttackMonsterData)},
        {"specialAttack", [](C& c) { c.specialAttack(); }, MainData::UPDATE_SPECIAL_ATTACK_MONSTER_DATA, true,
         recordCode(&MainData::specialAttackMonsterData)},
        {"useItem", [](C& c) { c.useItem("FF201"); }, MainData::UPDATE_USE_ITEM_ON_COMBAT_DATA, true,
         recordCode(&MainData::useItemOnCombatData)},
        {"getLobbyInfo", [](C& c) { c.getLobbyInfo(); }, MainData::UPDATE_GET_LOBBY_INFO_DATA, true,
         recordCode(&MainData::getLobbyInfoData)},
        {"getPartyInformationData", [](C& c) { c.getPartyInformationData(); },
         MainData::UPDATE_GET_PARTY_INFO_DATA, true, recordCode(&MainData::getPartyInfoData)},
        {"joinParty", [](C& c) { c.joinParty(); }, MainData::UPDATE_JOIN_PARTY_DATA, false,
         mapCode(&MainData::joinPartyData)},
        {"createParty", [](C& c) { c.createParty("    "); }, MainData::UPDATE_CREATE_PARTY_DATA, false,
         mapCode(&MainData::createPartyData)},
        {"kickPlayerFromLobby", [](C& c) { c.kickPlayerFromLobby("SG10000000008"); },
         MainData::UPDATE_KICK_PLAYER_DATA, false, mapCode(&MainData::kickPlayerData)},
        {"abadonParty", [](C& c) { c.abadonParty(); }, MainData::UPDATE_ABADON_PARTY_DATA, false,
         mapCode(&MainData::abadonPartyData)},
    };
}

}  // namespace

class FightMonsterCommandTest : public FightMonsterFixture {
  protected:
    // The one frame the call sent.
    Sent sendOne(const std::function<void()>& call) {
        // Earlier frames are dropped, so the count of one below covers this call alone.
        sent.clear();
        call();
        EXPECT_EQ(sent.size(), 1u);
        // EXPECT_EQ lets the test run on after a mismatch, so an empty list is caught here; back()
        // on it would be undefined.
        return sent.empty() ? Sent{} : sent.back();
    }
};

TEST_F(FightMonsterCommandTest, TwelveFramesAreByteExactAndGoToTheirServer) {
    const std::string combat = std::string("http://") + kCombatHost;
    const std::string fight = std::string(kLeader) + kCombatId;            // 23 characters
    // These ids differ from the fight's, so a frame built from the wrong pair cannot match.
    const std::string lobby = std::string(kLobbyLeader) + kLobbyCombatId;  // 23 characters
    struct Case {
        const char* what;
        std::function<void(FightMonsterCommand&)> call;
        std::string address;
        std::string frame;
    };
    // The length field follows the payload. The arena attack has 13 + 23 + 13 for the target + 5
    // for the power = 54, so 0036; the nine-digit power of the special attack makes 58, so 003A.
    // It counts characters, not bytes: a two-byte letter with three blanks fills the
    // four-character password field, and the length stays 0028 although the frame is one byte
    // longer.
    const std::vector<Case> cases = {
        {"status: the fight's two ids", [](auto& c) { c.getCombatStatus(); }, combat + "/combat/status.php",
         head("301", "0024") + fight},
        {"run away", [](auto& c) { c.runAway(); }, combat + "/combat/run.php", head("302", "0024") + fight},
        {"monster-fight attack: the entry's id and the two ids only", [](auto& c) { c.physicAttack(); },
         combat + "/combat/physic_attack.php", head("303", "0024") + fight},
        {"arena attack: 308 replaces the id, target and power follow",
         [](auto& c) { c.physicAttack("308", "SG20000000009", "12345"); },
         combat + "/combat/physic_attack.php", head("308", "0036") + fight + "SG20000000009" + "12345"},
        {"monster-fight cast", [](auto& c) { c.magicAttack(); }, combat + "/combat/magic_attack.php",
         head("304", "0024") + fight},
        {"arena cast: 309 and the whole power text",
         [](auto& c) { c.magicAttack("309", "SG20000000009", "98"); }, combat + "/combat/magic_attack.php",
         head("309", "0033") + fight + "SG20000000009" + "98"},
        {"an empty override keeps the entry's id", [](auto& c) { c.magicAttack("", "T", "1"); },
         combat + "/combat/magic_attack.php", head("304", "0026") + fight + "T1"},
        {"special attack: power unchanged whatever its length",
         [](auto& c) { c.specialAttack("SG20000000009", "123456789"); },
         combat + "/combat/special_attack.php", head("305", "003A") + fight + "SG20000000009" + "123456789"},
        {"druid special: no arguments", [](auto& c) { c.specialAttack(); },
         combat + "/combat/special_attack.php", head("305", "0024") + fight},
        {"item use", [](auto& c) { c.useItem("FF301"); }, combat + "/combat/use_item.php",
         head("306", "0029") + fight + "FF301"},
        {"lobby poll: the lobby's ids on the game server", [](auto& c) { c.getLobbyInfo(); },
         std::string(kGame) + "/qor/party_lobby.php", head("140", "0024") + lobby},
        {"public join: the default password is four blanks", [](auto& c) { c.joinParty(); },
         std::string(kGame) + "/qor/party_join.php", head("141", "0028") + lobby + "    "},
        {"an empty password is four blanks too", [](auto& c) { c.joinParty(""); },
         std::string(kGame) + "/qor/party_join.php", head("141", "0028") + lobby + "    "},
        {"a short password is padded to four", [](auto& c) { c.joinParty("ab"); },
         std::string(kGame) + "/qor/party_join.php", head("141", "0028") + lobby + "ab  "},
        {"padding counts characters, not bytes", [](auto& c) { c.joinParty("\xC3\xA9"); },
         std::string(kGame) + "/qor/party_join.php", head("141", "0028") + lobby + "\xC3\xA9   "},
        {"a longer password is cut to its field", [](auto& c) { c.joinParty("abcdef"); },
         std::string(kGame) + "/qor/party_join.php", head("141", "0028") + lobby + "abcd"},
        {"the cut counts characters", [](auto& c) { c.joinParty("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x"); },
         std::string(kGame) + "/qor/party_join.php",
         head("141", "0028") + lobby + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"a longer created password is cut too", [](auto& c) { c.createParty("secret"); },
         std::string(kGame) + "/qor/party_create.php",
         head("142", "007F") + kLobbyCombatId + kBlanks100 + "secr"},
        {"create: combat id, 100 blanks, password unchanged", [](auto& c) { c.createParty("pw12"); },
         std::string(kGame) + "/qor/party_create.php",
         head("142", "007F") + kLobbyCombatId + kBlanks100 + "pw12"},
        {"public create", [](auto& c) { c.createParty(""); }, std::string(kGame) + "/qor/party_create.php",
         head("142", "007F") + kLobbyCombatId + kBlanks100 + "    "},
        {"remove a member", [](auto& c) { c.kickPlayerFromLobby("SG10000000008"); },
         std::string(kGame) + "/qor/party_kick.php", head("143", "0024") + kLobbyCombatId + "SG10000000008"},
        {"abandon: no payload", [](auto& c) { c.abadonParty(); },
         std::string(kGame) + "/qor/party_abandon.php", head("144", "000D")},
        {"party information: no payload", [](auto& c) { c.getPartyInformationData(); },
         std::string(kGame) + "/qor/party_info.php", head("145", "000D")},
    };
    for (const Case& c : cases) {
        // Nothing is answered here and the clock stands still, so each request stays open. That
        // does not disturb later cases, because just one of them asks for the status.
        const Sent s = sendOne([&] { c.call(*command); });
        EXPECT_EQ(s.address, c.address) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
    }
}

TEST_F(FightMonsterCommandTest, CombatAddressGetsTheSchemeOnlyWhenBareAndBadHostsAreRefused) {
    struct Case {
        std::string written;  // what a writer handed setCombatServerIp
        std::string address;  // where the status goes; "" = refused
    };
    // A bare host, a host with a port, a bracketed IPv6 address and a full http or https address
    // are accepted. A path or query, a user part, a second port, a blank, another scheme and an
    // empty text are refused, and so are the ports 0 and 65536, the first values outside the valid
    // range on either side.
    const std::vector<Case> cases = {
        {"10.0.0.7", "http://10.0.0.7/combat/status.php"},
        {"10.0.0.7:8443", "http://10.0.0.7:8443/combat/status.php"},
        {"http://combat.test:9000", "http://combat.test:9000/combat/status.php"},
        {"https://combat.test", "https://combat.test/combat/status.php"},
        {"[::1]:9000", "http://[::1]:9000/combat/status.php"},
        {"", ""},
        {"combat.test/other?x=1", ""},
        {"evil@combat.test", ""},
        {"combat.test:0", ""},
        {"combat.test:65536", ""},
        {"combat.test:80:81", ""},
        {"combat test", ""},
        {"ftp://combat.test", ""},
    };
    record(MainData::UPDATE_GET_COMBAT_STATUS_DATA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        sent.clear();
        raised.clear();
        // An accepted case leaves its status unanswered, so it is stopped before the next address
        // is tried. Without this the next call would meet a request still in flight.
        command->stopCombatStatus();
        store().setCombatServerIp(c.written);
        command->getCombatStatus();
        if (!c.address.empty()) {
            // ASSERT rather than EXPECT, because the next line reads the first element.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].address, c.address);
            continue;
        }
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 0)
            << "the failure never arrives inside the call";
        // No time passes, but the loop gets a turn, and that is when the failure is delivered. A
        // caller therefore never sees its own event raised while it is still inside
        // getCombatStatus.
        loop.advance(0);
        EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 1);
        EXPECT_EQ(store().getCombatStatusData()->respond(), "");
        EXPECT_TRUE(logged("refused the combat server address"));
    }
    // The party requests do not depend on the combat server.
    sent.clear();
    // The last case left a refused combat address in the store, and the lobby poll still goes out.
    command->getLobbyInfo();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(FightMonsterCommandTest, RecordsAreRefilledInPlaceAndMapsReplacedUntrimmed) {
    // All the listeners are in place before the first call, so an operation that raised its event
    // too early or twice would show in the count.
    for (const Operation& op : operations()) record(op.event);
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        raised.clear();
        const Sent s = sendOne([&] { op.call(*command); });
        // The reply head only: 3, 8, 4 and 1 characters, with blanks behind for the maps.
        s.reply(ReplyValue::reply("777W553F1000000" + std::string("0") + "   "));
        // The count was cleared for this operation, so one means the reply raised its event once
        // and sending raised none.
        EXPECT_EQ(count(op.event), 1);
        EXPECT_EQ(op.respond(), "0");
    }
    // Records: the one object of the property; the XML payload is copied untouched.
    auto status = store().getCombatStatusData();
    // This pointer is held across the next reply, so the comparison below shows whether the record
    // was refilled or exchanged. The document ends in a line break and blanks to show that the
    // payload is not trimmed: it is all that follows the 16 characters of the head.
    const std::string document = "<?xml version=\"1.0\"?>\n<fight status=\"1\"/>\n   ";
    sendOne([&] { command->getCombatStatus(); }).reply(ReplyValue::reply("301W553F10000000" + document));
    EXPECT_EQ(store().getCombatStatusData(), status);
    EXPECT_EQ(status->payLoad, document);
    EXPECT_EQ(status->commandId, "301");
    // Maps: a new map per reply, values as received.
    FieldMapPtr first = store().joinPartyData();
    sendOne([&] { command->joinParty(); }).reply(ReplyValue::reply("141W553F1000000 "));
    // The first map is still held, so the new one cannot reuse its address and the comparison of
    // pointers is sound. The old map keeps the "0" from the loop above, while the new one holds
    // the single blank just received.
    FieldMapPtr second = store().joinPartyData();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->textOr("respond"), " ");
    EXPECT_EQ(first->textOr("respond"), "0");
}

TEST_F(FightMonsterCommandTest, LAndHLogOutThroughRecordsButNotThroughPlainMaps) {
    // The sign of a logout in this test. The fixture has replaced the logout notice's handlers
    // with empty ones, so nothing else comes of it.
    record(BaseQORData::STOP_TIMER_GET_RECOVERY);
    // A reply with L still counts as an answer from the server, so the second status, for H,
    // leaves at once and sendOne finds its frame.
    for (const char* code : {"L", "H"}) {
        for (const Operation& op : operations()) {
            SCOPED_TRACE(std::string(op.name) + " " + code);
            raised.clear();
            sendOne([&] {
                op.call(*command);
            }).reply(ReplyValue::reply(std::string("777W553F1000000") + code));
            EXPECT_EQ(op.respond(), code);
            // The code itself is stored in both cases; only a record turns it into a logout.
            EXPECT_EQ(count(BaseQORData::STOP_TIMER_GET_RECOVERY), op.isRecord ? 1 : 0);
        }
    }
}

TEST_F(FightMonsterCommandTest, TransportFailureReachesEveryListenerAsAFailedReply) {
    for (const Operation& op : operations()) record(op.event);
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        raised.clear();
        sendOne([&] { op.call(*command); }).reply(ReplyValue::ioError());
        EXPECT_EQ(count(op.event), 1);
        // A failed request leaves an empty code that is present, not a missing one, so readers of
        // records and of maps see the same thing.
        EXPECT_EQ(op.respond(), "");
    }
    // The lobby's group comes out as an empty list, so a reader finds no rows rather than old ones.
    EXPECT_TRUE(store().getLobbyInfoData()->numPlayers.has_value());
    EXPECT_TRUE(store().getLobbyInfoData()->numPlayers->empty());
}

TEST_F(FightMonsterCommandTest, UnansweredStatusIsStoppedAfterThirtySecondsAndItsLateReplyDropped) {
    record(MainData::UPDATE_GET_COMBAT_STATUS_DATA);
    command->getCombatStatus();
    ASSERT_EQ(sent.size(), 1u);
    // One millisecond short of the limit nothing may have happened yet; the next advance reaches
    // it exactly. Together the two steps pin the limit from both sides.
    loop.advance(FightMonsterCommand::STATUS_TIMEOUT_MS - 1);
    EXPECT_FALSE(*sent[0].stopped);
    EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 0);
    loop.advance(1);
    // At the limit the transport's stop function has run and listeners get the failure as a reply
    // with an empty code, so a waiting screen is not left hanging.
    EXPECT_TRUE(*sent[0].stopped);
    EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 1);
    EXPECT_EQ(store().getCombatStatusData()->respond(), "");
    // A reply that slips through after the stop changes nothing.
    sent[0].reply(ReplyValue::reply("301W553F10000000<fight/>"));
    EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 1);
    EXPECT_EQ(store().getCombatStatusData()->respond(), "");

    // An answered status leaves no time-out behind; other requests have none at all.
    raised.clear();
    // A status asked for too soon after a failure is held back. Once the delay is over the call
    // sends at once, so sent.back() below is the new request and not the timed-out one.
    loop.advance(FightMonsterCommand::STATUS_RETRY_DELAY_MS);
    command->getCombatStatus();
    sent.back().reply(ReplyValue::reply("301W553F10000000<fight/>"));
    command->physicAttack();
    // Twice the limit would set off a forgotten time-out of the answered status, or one wrongly
    // given to the attack. The count stays at the one real reply and the attack's stop flag stays
    // false.
    loop.advance(2 * FightMonsterCommand::STATUS_TIMEOUT_MS);
    EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 1);
    EXPECT_FALSE(*sent.back().stopped);
}

TEST_F(FightMonsterCommandTest, PollingBackToBackAgainstADeadServerWaitsASecondBetweenTries) {
    // A screen's loop: the next status from inside the previous reply's event. The transport fails
    // inside the post itself, the worst case for re-entry.
    answerAtOnce = ReplyValue::ioError();
    // The reaction runs inside the event, which itself runs inside the post. If the next status
    // were sent straight from there, the calls would nest without end.
    record(MainData::UPDATE_GET_COMBAT_STATUS_DATA, [this] { command->getCombatStatus(); });
    command->getCombatStatus();
    // The first request has already failed and the reaction has asked again, yet that second
    // status is only waiting.
    EXPECT_EQ(sent.size(), 1u);
    loop.advance(FightMonsterCommand::STATUS_RETRY_DELAY_MS - 1);
    EXPECT_EQ(sent.size(), 1u);
    loop.advance(1);
    EXPECT_EQ(sent.size(), 2u);
    loop.advance(10 * FightMonsterCommand::STATUS_RETRY_DELAY_MS);
    // Two frames so far and one more for each of the ten delays make twelve.
    EXPECT_EQ(sent.size(), 12u);

    // Once the server answers, the next status leaves at once again.
    answerAtOnce.reset();
    // The status now waiting leaves without an immediate answer, so it is open when the reply is
    // given by hand.
    loop.advance(FightMonsterCommand::STATUS_RETRY_DELAY_MS);
    const size_t before = sent.size();
    sent.back().reply(ReplyValue::reply("301W553F10000000<fight/>"));
    // The extra frame was sent from inside the reply's event with no time advanced: a good answer
    // lifts the delay.
    EXPECT_EQ(sent.size(), before + 1);
}

TEST_F(FightMonsterCommandTest, StoppingThePollDropsTheRequestInFlightAndTheOneWaiting) {
    record(MainData::UPDATE_GET_COMBAT_STATUS_DATA);
    command->getCombatStatus();
    command->stopCombatStatus();
    EXPECT_TRUE(*sent[0].stopped);
    // Both ways to an event are tried after the stop, a late reply and the time-out, and neither
    // may raise one.
    sent[0].reply(ReplyValue::reply("301W553F10000000<fight/>"));
    loop.advance(FightMonsterCommand::STATUS_TIMEOUT_MS);
    EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 0);

    // A status waiting out the delay after a failure never leaves.
    command->getCombatStatus();
    sent.back().reply(ReplyValue::ioError());
    // Asked for right after a failure, so it waits and no frame is added; the size taken next is
    // the one that must not change.
    command->getCombatStatus();
    const size_t before = sent.size();
    command->stopCombatStatus();
    loop.advance(FightMonsterCommand::STATUS_RETRY_DELAY_MS * 5);
    EXPECT_EQ(sent.size(), before);
    // A refused status that was stopped before its failure came back stays silent too.
    store().setCombatServerIp("bad host");
    raised.clear();
    command->getCombatStatus();
    command->stopCombatStatus();
    loop.advance(0);
    EXPECT_EQ(count(MainData::UPDATE_GET_COMBAT_STATUS_DATA), 0);
}

TEST_F(FightMonsterCommandTest, RepliesAndTimersOfAGoneCommandReachNothing) {
    for (const Operation& op : operations()) record(op.event);
    for (const Operation& op : operations()) op.call(*command);
    store().setCombatServerIp("bad host");
    command->runAway();  // its failure is on its way
    // The replies are called after the command is destroyed, so its callbacks must not rely on it
    // still being there.
    std::vector<Sent> pending = sent;
    command.reset();
    for (Sent& s : pending) s.reply(ReplyValue::reply("777W553F10000000"));
    // Long enough for the refused request's failure, the status time-out and a retry to come due,
    // had any of them outlived the command.
    loop.advance(2 * FightMonsterCommand::STATUS_TIMEOUT_MS);
    EXPECT_TRUE(raised.empty());
}

TEST_F(FightMonsterCommandTest, PartyPasswordNeverReachesTheLog) {
    // Four characters fill the password field exactly, so the frame carries this text unchanged,
    // and it is odd enough not to turn up in a log line by chance.
    const std::string secret = "Zq7#";
    // Creates, joins, fails every request and gives the loop a turn. It is run with everything in
    // place, then without a chosen lobby, then without request entries, because each state logs
    // something different.
    auto everyPath = [&] {
        command->createParty(secret);
        command->joinParty(secret);
        for (Sent& s : sent) s.reply(ReplyValue::ioError());
        loop.advance(0);
    };
    everyPath();
    store().setLobbyData(nullptr);  // no party chosen: logged
    everyPath();
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string("<data><dataConfig/></data>");
    store().setInit(doc);  // no entries: logged
    everyPath();
    // The two positive checks come first: they show that the failing paths did write to the log,
    // so the absence of the password means something.
    EXPECT_TRUE(logged("no lobbyData"));
    EXPECT_TRUE(logged("createPartyData"));
    EXPECT_FALSE(logged(secret));
}

// The default transport: real HTTP to a loopback server, on real time.
TEST(FightMonsterCommandHttp, FramesTravelOverHttpToBothServersAndRepliesComeBack) {
    LoopbackServer server;
    MainData& store = MainData::getInstance();
    store.resetForTests();
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    // Both links get /echo in front, so the loopback server sends the request back as its reply.
    for (const char* entry : {"getCombatStatusData", "abadonPartyData"}) {
        pugi::xml_node link = doc->document_element().child("dataConfig").child(entry).child("requestLink");
        link.text().set((std::string("/echo") + link.child_value()).c_str());
    }
    store.setInit(doc);
    auto login = store.loginData();
    login->realmId = "SG1";
    login->pCharId = "0000000005";
    login->hashKey = "KEY9";
    login->gameServerAddress = "http://127.0.0.1:" + std::to_string(server.port);
    store.setCombatServerIp("127.0.0.1:" + std::to_string(server.port));
    store.partyLeaderId = std::string("SG10000000005");
    store.combatID = std::string("C000000042");

    int status = 0, abandon = 0;
    // The subscriptions refer to the two local counters, so the bag is cleared before the test
    // ends.
    qor::SubscriptionBag bag;
    bag += store.subscribe(MainData::UPDATE_GET_COMBAT_STATUS_DATA, [&](qor::Event&) { ++status; });
    bag += store.subscribe(MainData::UPDATE_ABADON_PARTY_DATA, [&](qor::Event&) { ++abandon; });
    FightMonsterCommand command;
    command.getCombatStatus();
    command.abadonParty();
    // Replies are delivered by the main event loop, so it has to be run here until both events
    // have come.
    ASSERT_TRUE(qor::EventLoop::main().runUntil([&] { return status == 1 && abandon == 1; }, 5000, 5));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    for (const auto& r : received) {
        EXPECT_EQ(r.method, "POST");
        // The two requests may arrive in either order, so each is recognised by its path.
        const bool isStatus = r.path == "/echo/combat/status.php";
        EXPECT_TRUE(isStatus || r.path == "/echo/qor/party_abandon.php") << r.path;
        // Command id, a time stamp that begins with W, the hash, the length, identity, payload.
        EXPECT_EQ(r.body.substr(0, 4), isStatus ? "301W" : "144W");
        // The stamp comes from the real clock and differs from run to run, so the hash is worked
        // out again from the eight stamp characters in the body.
        EXPECT_EQ(r.body.substr(11, 3), QORLogic::createHash(r.body.substr(3, 8), "KEY9"));
        EXPECT_EQ(r.body.substr(14),
                  isStatus ? "0024SG10000000005SG10000000005C000000042" : "000DSG10000000005");
    }
    // The echo is cut by the entry's layout: "POS" is its command id.
    EXPECT_EQ(store.getCombatStatusData()->commandId, "POS");
    command.stopCombatStatus();
    bag.clear();
    store.resetForTests();
}
