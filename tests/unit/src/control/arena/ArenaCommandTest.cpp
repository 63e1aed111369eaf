/*
 * Tests the arena requests from the frame that leaves to the record, map or event that a reply
 * produces. Seven requests have a reply that is stored, and storedRequests lists them so that one
 * test can run the same check over them all; the kick is handled apart because its reply is
 * dropped. Replies go one of two ways: the lobby and the list refill a typed record, the others
 * put a new plain map in the store. Lobby and abandon also depend on an earlier create, since they
 * send the combat id found in its stored reply.
 */
#include <gtest/gtest.h>

#include "control/arena/ArenaCommand.h"
#include "model/BaseQORData.h"
#include "unit/src/control/battle/GameServerFixture.h"

namespace {

constexpr const char* kLeader = "SG10000000007";
constexpr const char* kCombat = "C000000042";

// One of the seven requests whose reply the store keeps: its call, entry, event and code reader.
struct Stored {
    const char* name;
    std::function<void(ArenaCommand&)> call;
    const char* entry;
    const char* event;
    // True for the lobby and the list, whose record trims its own texts and logs out on L or H.
    // False for the replies kept as a plain map, which do neither.
    bool isRecord;
    // Reads the code from the store at the moment of the call. No value means there is no respond
    // at all, which is not the same as an empty code.
    std::function<std::optional<std::string>()> respond;
};

// Keeps only the pointer to the getter and asks the store when the code is wanted, not when the
// table is built, so the answer belongs to the latest reply.
template <typename R>
std::function<std::optional<std::string>()> recordCode(std::shared_ptr<R> (MainData::*get)()) {
    return [get] { return ((MainData::getInstance().*get)())->respond(); };
}

// Looks the map up again on each call because a reply puts a new one in the store. A missing
// respond gives no value, while an empty one, as a lost reply leaves it, gives an empty text.
std::function<std::optional<std::string>()> mapCode(FieldMapPtr (MainData::*get)()) {
    return [get]() -> std::optional<std::string> {
        const std::string* code = ((MainData::getInstance().*get)())->text("respond");
        return code ? std::optional<std::string>(*code) : std::nullopt;
    };
}

// The arguments have to be ones the command accepts: a refused create sends nothing, and the tests
// would have no request to answer. A request added here is covered by the looping tests at once,
// and its isRecord flag decides which of their expectations apply to it.
std::vector<Stored> storedRequests() {
    using C = ArenaCommand;
    return {
        {"create", [](C& c) { c.createArena(5, 0, 1000, "A"); }, "createArenaData",
         MainData::UPDATE_CREATE_ARENA_DATA, false, mapCode(&MainData::createArenaData)},
        {"lobby", [](C& c) { c.getLobbyArenaInfo(); }, "getLobbyArenaInfoData",
         MainData::UPDATE_GET_LOBBY_ARENA_INFO_DATA, true, recordCode(&MainData::getLobbyArenaInfoData)},
        {"start", [](C& c) { c.startArena(kCombat); }, "startArenaData", MainData::UPDATE_START_ARENA_DATA,
         false, mapCode(&MainData::startArenaData)},
        {"abandon", [](C& c) { c.abadonArena(); }, "abadonArenaData", MainData::UPDATE_ABADON_ARENA_DATA,
         false, mapCode(&MainData::abadonArenaData)},
        {"list", [](C& c) { c.getArenaList(); }, "getArenaListData", MainData::UPDATE_GET_ARENA_LIST_DATA,
         true, recordCode(&MainData::getArenaListData)},
        {"join", [](C& c) { c.joinArena(kLeader, kCombat); }, "joinArenaData",
         MainData::UPDATE_JOIN_ARENA_DATA, false, mapCode(&MainData::joinArenaData)},
        {"ready", [](C& c) { c.readyUncheckArena("Y"); }, "readyUncheckArenaData",
         MainData::UPDATE_READY_UNCHECK_ARENA_DATA, false, mapCode(&MainData::readyUncheckArenaData)},
    };
}

}  // namespace

class ArenaCommandTest : public GameServerFixture {
  protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        command = std::make_unique<ArenaCommand>();
        command->setPost(recorder());
    }
    void TearDown() override {
        // Destroyed before the base teardown because it posts through the fixture's recorder.
        command.reset();
        GameServerFixture::TearDown();
    }
    // An empty raised list proves something only for events that are being recorded, so the tests
    // that expect silence call this first.
    void recordAll() {
        for (const Stored& s : storedRequests()) record(s.event);
    }
    // The store holds a create reply whose combat id is this text, as received.
    void created(const std::string& combatId) {
        // Written straight into the store without any request, which is enough because the lobby
        // and abandon calls take the combat id from there.
        auto map = std::make_shared<FieldMap>();
        map->set("respond", std::string("0"));
        map->set("combatId", combatId);
        store().setCreateArenaData(map);
    }

    std::unique_ptr<ArenaCommand> command;
};

// The cases share one command and one store, and none of them is answered. The creates at the top
// therefore leave no combat id behind, which the lobby and abandon cases without a payload rely
// on. Lengths are hexadecimal and start counting at the identity: a create is 13 + 4 + 4 + 14 + 1
// = 36 = 0024, and the wager of 10000, one digit wider than its field, makes it 0025.
TEST_F(ArenaCommandTest, FramesAreByteExactOnTheGameServer) {
    const std::string game = kGame;
    struct Case {
        const char* what;
        std::function<void(ArenaCommand&)> call;
        std::string address;
        std::string frame;
    };
    const std::vector<Case> cases = {
        {"create: 4, 4 and 14 zero-filled digits, then the letter",
         [](auto& c) { c.createArena(5, 0, 1000, "A"); }, game + "/qor/arena_create.php",
         head("160", "0024") + kSelf + "0005" + "0000" + "00000000001000" + "A"},
        {"create: a wager longer than its width goes whole",
         [](auto& c) { c.createArena(10000, 0, 1000, "W"); }, game + "/qor/arena_create.php",
         head("160", "0025") + kSelf + "10000" + "0000" + "00000000001000" + "W"},
        {"create: values exactly as wide as their fields",
         [](auto& c) { c.createArena(9999, 1234, 99999999999999, "R"); }, game + "/qor/arena_create.php",
         head("160", "0024") + kSelf + "9999" + "1234" + "99999999999999" + "R"},
        {"create: the creator's own class", [](auto& c) { c.createArena(0, 0, 0, "D"); },
         game + "/qor/arena_create.php",
         head("160", "0024") + kSelf + "0000" + "0000" + "00000000000000" + "D"},
        {"lobby before any create reply: no payload", [](auto& c) { c.getLobbyArenaInfo(); },
         game + "/qor/arena_lobby.php", head("161", "000D") + kSelf},
        {"abandon before any create reply: no payload", [](auto& c) { c.abadonArena(); },
         game + "/qor/arena_abandon.php", head("163", "000D") + kSelf},
        {"start: the combat id", [](auto& c) { c.startArena(kCombat); }, game + "/qor/arena_start.php",
         head("162", "0017") + kSelf + kCombat},
        {"list: no payload", [](auto& c) { c.getArenaList(); }, game + "/qor/arena_list.php",
         head("164", "000D") + kSelf},
        {"join: leader then combat id", [](auto& c) { c.joinArena(kLeader, kCombat); },
         game + "/qor/arena_join.php", head("165", "0024") + kSelf + kLeader + kCombat},
        {"ready", [](auto& c) { c.readyUncheckArena("Y"); }, game + "/qor/arena_ready.php",
         head("166", "000E") + kSelf + "Y"},
        {"withdraw", [](auto& c) { c.readyUncheckArena("N"); }, game + "/qor/arena_ready.php",
         head("166", "000E") + kSelf + "N"},
        {"kick: the abandon entry, the short frame, the identity alone",
         [](auto& c) { c.kickFromArena("SG100000008"); }, game + "/qor/arena_abandon.php",
         head("163", "000B") + "SG100000008"},
    };
    // The kick is the one case without kSelf: the kicked player's identity stands in its place,
    // eleven characters long and hence 000B.
    for (const Case& c : cases) {
        const Sent s = sendOne([&] { c.call(*command); });
        EXPECT_EQ(s.address, c.address) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
    }
}

TEST_F(ArenaCommandTest, LobbyAndAbandonSendTheLastCreatedCombatIdAsReceived) {
    // The create reply's combat id travels untouched, blanks included.
    sendOne([&] {
        command->createArena(1, 1, 1000, "A");
    }).reply(ReplyValue::reply(replyFor("createArenaData", "0", {{"combatId", "C0042"}})));
    // C0042 has five characters but is stored at the full width of ten. The frames below therefore
    // count 13 + 10 = 23 = 0017.
    EXPECT_EQ(store().createArenaData()->textOr("combatId"), "C0042     ");
    EXPECT_EQ(sendOne([&] { command->getLobbyArenaInfo(); }).frame,
              head("161", "0017") + kSelf + "C0042     ");
    EXPECT_EQ(sendOne([&] { command->abadonArena(); }).frame, head("163", "0017") + kSelf + "C0042     ");
    // A later create reply replaces it; one with an empty combat id sends nothing after the identity.
    created("");
    EXPECT_EQ(sendOne([&] { command->getLobbyArenaInfo(); }).frame, head("161", "000D") + kSelf);
}

// Zero filling keeps the fields in place only for values that are not negative, and the letter has
// to be exactly one known capital: "AW" or "A " would make the frame longer. A refused create must
// still answer, because a screen that shows its loading window waits for the event. The answer is
// a stored map with an empty respond, the same as after a lost reply.
TEST_F(ArenaCommandTest, CreateWithAWagerOrLetterThatWouldShiftTheFieldsIsRefused) {
    record(MainData::UPDATE_CREATE_ARENA_DATA);
    struct Case {
        int64_t dragonBalls, crystals, gold;
        std::string letter;
    };
    const std::vector<Case> cases = {
        {-1, 0, 1000, "A"}, {0, -5, 1000, "A"}, {0, 0, -1000, "W"}, {0, 0, 1000, ""},
        {0, 0, 1000, "X"},  {0, 0, 1000, "a"},  {0, 0, 1000, "AW"}, {0, 0, 1000, "A "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dragonBalls) + "/" + std::to_string(c.crystals) + "/" +
                     std::to_string(c.gold) + " '" + c.letter + "'");
        // Both lists are emptied so that neither a request nor an event of the previous case is
        // counted for this one.
        sent.clear();
        raised.clear();
        command->createArena(c.dragonBalls, c.crystals, c.gold, c.letter);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(count(MainData::UPDATE_CREATE_ARENA_DATA), 0) << "never inside the call";
        // Runs what the call put off to a later turn of the loop; the failure is stored and
        // announced here.
        loop.advance(0);
        EXPECT_EQ(count(MainData::UPDATE_CREATE_ARENA_DATA), 1) << "the screen's loading window is closed";
        EXPECT_EQ(store().createArenaData()->textOr("respond", "absent"), "");
    }
    EXPECT_TRUE(logged("createArenaData"));
}

TEST_F(ArenaCommandTest, LobbyReplyRefillsTheRecordTrimmedAndItsRosterAsReceived) {
    record(MainData::UPDATE_GET_LOBBY_ARENA_INFO_DATA);
    // This is the very record the store holds, so the new values can be read through it after the
    // reply. Before the first reply its roster has no value, not even an empty list.
    auto lobby = store().getLobbyArenaInfoData();
    EXPECT_FALSE(lobby->numPlayer.has_value());
    // Ten rows travel as the count 0A, which is hexadecimal here, unlike the decimal counts of the
    // player search. Nine of the rows set nothing but readyIndicator, and the first is replaced by
    // a full one.
    std::vector<std::map<std::string, std::string>> roster(10, {{"readyIndicator", "N"}});
    roster[0] = {{"realmId", kLeader},    {"pCharName", "Brannoc"}, {"classAllowed", "W"},
                 {"level", "012"},        {"hpDerived", "500"},     {"hpCurrent", "250"},
                 {"energyDerived", "80"}, {"energyCurrent", "8"},   {"readyIndicator", "Y"}};
    sendOne([&] { command->getLobbyArenaInfo(); })
        .reply(ReplyValue::reply(replyFor("getLobbyArenaInfoData", "0",
                                          {{"leaderId", kLeader},
                                           {"combatId", kCombat},
                                           {"FFAArenaStatus", "J"},
                                           {"secondToCountDown", "75"},
                                           {"serverIp", "combat.test:9000/fight"},
                                           {"wagerDB", "0005"},
                                           {"wagerGold", "1000000"},
                                           {"rewardGold", "2000"}},
                                          {{"numPlayer", roster}})));
    EXPECT_EQ(count(MainData::UPDATE_GET_LOBBY_ARENA_INFO_DATA), 1);
    EXPECT_EQ(store().getLobbyArenaInfoData(), lobby) << "refilled in place and assigned again";
    EXPECT_EQ(lobby->leaderId, kLeader);
    EXPECT_EQ(lobby->combatId, kCombat);
    EXPECT_EQ(lobby->FFAArenaStatus, "J");
    EXPECT_EQ(lobby->secondToCountDown, "75");
    EXPECT_EQ(lobby->serverIp, "combat.test:9000/fight") << "the padding after the host goes";
    EXPECT_EQ(lobby->wagerDB, "0005");
    EXPECT_EQ(lobby->wagerGold, "1000000");
    EXPECT_EQ(lobby->rewardGold, "2000");
    ASSERT_TRUE(lobby->numPlayer.has_value());
    ASSERT_EQ(lobby->numPlayer->size(), 10u) << "the count 0A";
    // The trimming stops at the record's own texts. A roster row keeps its padding: pCharName is 7
    // + 23 = 30 characters wide and hpCurrent 3 + 3 = 6, so a reader of a row has to trim for
    // itself.
    const FieldMap& leader = lobby->numPlayer->at(0);
    EXPECT_EQ(leader.textOr("realmId"), kLeader);
    EXPECT_EQ(leader.textOr("pCharName"), "Brannoc" + std::string(23, ' '));
    EXPECT_EQ(leader.textOr("level"), "012");
    EXPECT_EQ(leader.textOr("hpCurrent"), "250   ");
    EXPECT_EQ(leader.textOr("readyIndicator"), "Y");
    EXPECT_EQ(lobby->numPlayer->at(9).textOr("readyIndicator"), "N");
}

TEST_F(ArenaCommandTest, ListReplyRowsKeepTheirOrderAndText) {
    record(MainData::UPDATE_GET_ARENA_LIST_DATA);
    // The rows fill different fields on purpose. If one were cut at the wrong width, the rows
    // after it would shift, and the leaderId of the third would no longer match.
    sendOne([&] { command->getArenaList(); })
        .reply(ReplyValue::reply(
            replyFor("getArenaListData", "0", {},
                     {{"numOfSessions",
                       {{{"combatId", "C1"}, {"partyClass", "W"}, {"wagerDB", "0012"}, {"peopleNum", "05"}},
                        {{"combatId", "C2"}, {"leaderName", "Elowen"}, {"partyClass", "A"}},
                        {{"combatId", "C3"}, {"leaderId", kLeader}}}}})));
    auto list = store().getArenaListData();
    ASSERT_TRUE(list->numOfSessions.has_value());
    ASSERT_EQ(list->numOfSessions->size(), 3u);
    EXPECT_EQ(list->numOfSessions->at(0).textOr("combatId"), "C1        ");
    EXPECT_EQ(list->numOfSessions->at(0).textOr("wagerDB"), "0012");
    EXPECT_EQ(list->numOfSessions->at(0).textOr("peopleNum"), "05");
    EXPECT_EQ(list->numOfSessions->at(1).textOr("partyClass"), "A");
    EXPECT_EQ(list->numOfSessions->at(2).textOr("leaderId"), kLeader);
    EXPECT_EQ(count(MainData::UPDATE_GET_ARENA_LIST_DATA), 1);
}

TEST_F(ArenaCommandTest, PlainRepliesAreNewMapsAsReceived) {
    for (const Stored& s : storedRequests()) {
        if (s.isRecord) continue;
        SCOPED_TRACE(s.name);
        raised.clear();
        record(s.event);
        // The two extra blanks stand after the end of the reply and must not change the code.
        sendOne([&] { s.call(*command); }).reply(ReplyValue::reply(replyFor(s.entry, "3") + "  "));
        EXPECT_EQ(count(s.event), 1);
        EXPECT_EQ(s.respond(), "3");
    }
    // After the loop this is the map from the start request, with the code 3. It is held so that
    // it can be compared with its successor.
    FieldMapPtr first = store().startArenaData();
    // Fifteen characters of head, then a single blank where the code stands. A trimmed value would
    // be empty, while a map must give the blank back.
    sendOne([&] { command->startArena(kCombat); }).reply(ReplyValue::reply("162W553F1000000 "));
    EXPECT_NE(store().startArenaData(), first);
    EXPECT_EQ(store().startArenaData()->textOr("respond"), " ") << "a map is not trimmed";
    // The earlier map is left as it was, so whoever still holds it does not see its contents
    // change.
    EXPECT_EQ(first->textOr("respond"), "3");
}

// Of the seven stored requests, the lobby and the list raise the logout event. The other five
// store L or H like any other code, so their listeners have to look at the code themselves.
TEST_F(ArenaCommandTest, LAndHLogOutThroughTheTwoRecordsOnly) {
    record(BaseQORData::STOP_TIMER_GET_RECOVERY);
    for (const char* code : {"L", "H"}) {
        for (const Stored& s : storedRequests()) {
            SCOPED_TRACE(std::string(s.name) + " " + code);
            raised.clear();
            sendOne([&] { s.call(*command); }).reply(ReplyValue::reply(replyFor(s.entry, code)));
            EXPECT_EQ(s.respond(), code);
            EXPECT_EQ(count(BaseQORData::STOP_TIMER_GET_RECOVERY), s.isRecord ? 1 : 0);
        }
        raised.clear();
        sendOne([&] {
            command->kickFromArena(kLeader);
        }).reply(ReplyValue::reply(replyFor("abadonArenaData", code)));
        EXPECT_EQ(count(BaseQORData::STOP_TIMER_GET_RECOVERY), 0) << "the kick reply is dropped";
    }
}

TEST_F(ArenaCommandTest, KickReplyIsReadAndDropped) {
    recordAll();
    // A kick shares the entry of the abandon request, so a stored kick reply would pass for the
    // answer to an abandon. The same pointer afterwards shows that neither the answer nor the
    // failure replaced the map.
    FieldMapPtr abandon = store().abadonArenaData();
    sendOne([&] {
        command->kickFromArena(kLeader);
    }).reply(ReplyValue::reply(replyFor("abadonArenaData", "0")));
    sendOne([&] { command->kickFromArena(kLeader); }).reply(ReplyValue::ioError());
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(store().abadonArenaData(), abandon);
}

TEST_F(ArenaCommandTest, OverlappingLobbyRepliesLeaveTheLastToArriveAndEachIsAnnounced) {
    record(MainData::UPDATE_GET_LOBBY_ARENA_INFO_DATA);
    command->getLobbyArenaInfo();
    command->getLobbyArenaInfo();
    ASSERT_EQ(sent.size(), 2u);
    // The second request is answered first, with 74, and the first one after it, with 75. Replies
    // are not matched against the order of the requests, so 75 stays although it belongs to the
    // older one.
    sent[1].reply(ReplyValue::reply(replyFor("getLobbyArenaInfoData", "0", {{"secondToCountDown", "74"}})));
    sent[0].reply(ReplyValue::reply(replyFor("getLobbyArenaInfoData", "0", {{"secondToCountDown", "75"}})));
    EXPECT_EQ(count(MainData::UPDATE_GET_LOBBY_ARENA_INFO_DATA), 2);
    EXPECT_EQ(store().getLobbyArenaInfoData()->secondToCountDown, "75");
}

TEST_F(ArenaCommandTest, TransportFailureReachesEveryListenerAsAReplyWithNoCode) {
    recordAll();
    for (const Stored& s : storedRequests()) {
        SCOPED_TRACE(s.name);
        raised.clear();
        sendOne([&] { s.call(*command); }).reply(ReplyValue::ioError());
        EXPECT_EQ(count(s.event), 1);
        EXPECT_EQ(s.respond(), "");
    }
    // After a failure both groups hold a value, an empty list, so listeners can go through them
    // without a check. Before any reply numPlayer has no value, and this dereference would not be
    // valid.
    EXPECT_TRUE(store().getLobbyArenaInfoData()->numPlayer->empty());
    EXPECT_TRUE(store().getArenaListData()->numOfSessions->empty());
}

TEST_F(ArenaCommandTest, RepliesOfAGoneCommandReachNothing) {
    recordAll();
    // Seven requests are now waiting for a reply, and the refused create below adds a failure that
    // waits in the loop instead of in sent. Both ways back have to notice that the command is
    // gone.
    for (const Stored& s : storedRequests()) s.call(*command);
    command->createArena(-1, 0, 0, "A");  // its failure is on its way
    std::vector<Sent> pending = sent;
    command.reset();
    // Fifteen characters of head and the code 0, so a living command would have something to store
    // and announce.
    for (Sent& s : pending) s.reply(ReplyValue::reply("777W553F10000000"));
    loop.advance(0);
    EXPECT_TRUE(raised.empty());
}
