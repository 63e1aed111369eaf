/*
 * Drives BattleCommand with recorded frames and hand-written replies, and checks three things: the
 * exact bytes sent, the store record each reply refills, and the events raised. A table of seven
 * record requests feeds the tests that hold for all of them, while the two picture lookups are
 * tested apart because they fill no record. The usual path is a call on the command, one recorded
 * frame, a reply handed to that frame's callback, then a look at the record and at the list of
 * raised events. That list grows until a test clears it, so loops that check exact counts empty it
 * first.
 */
#include <gtest/gtest.h>

#include "GameServerFixture.h"
#include "control/battle/BattleCommand.h"
#include "model/BaseQORData.h"

namespace {

// Thirteen characters, as long as the player's own identity, so naming an opponent adds 0D to a
// frame's length.
constexpr const char* kOpponent = "SG20000000009";

// One of the seven record requests: how to send it, its entry, its notification and its record.
struct RecordRequest {
    const char* name;
    std::function<void(BattleCommand&)> call;
    // The layout name: replyFor writes a reply with it, and GameServerSender::parse takes the same
    // name to read one.
    const char* entry;
    const char* notification;
    // A function rather than a reference, so the store is asked at the moment of the check and not
    // when the table is built.
    std::function<BaseQORData&()> record;
};

// Turns a MainData getter into a function that yields the record itself. The shared_ptr from the
// getter is a temporary that dies on return, so the reference stays good only while the store
// keeps holding that record.
template <typename R>
std::function<BaseQORData&()> held(std::shared_ptr<R> (MainData::*get)()) {
    return [get]() -> BaseQORData& { return *(MainData::getInstance().*get)(); };
}

// Built afresh on each call and returned by value; a range-for keeps the temporary alive for the
// whole loop, so references to its rows are good inside the body only. A new record request added
// here is picked up by the refill, logout, transport failure and gone-command tests without
// further edits.
std::vector<RecordRequest> recordRequests() {
    using C = BattleCommand;
    return {
        {"battle page", [](C& c) { c.getBattlePageData(); }, "battlePageData",
         BattlePageData::GET_BATTLE_DATA_COMPLETE, held(&MainData::battlePageData)},
        {"attack", [](C& c) { c.attackOtherPlayer(kOpponent); }, "attackPlayerData",
         AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, held(&MainData::attackPlayerData)},
        {"cast", [](C& c) { c.castOtherPlayer(kOpponent); }, "castPlayerData",
         CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE, held(&MainData::castPlayerData)},
        {"steal", [](C& c) { c.stealOtherPlayer(kOpponent); }, "stealPlayerData",
         StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE, held(&MainData::stealPlayerData)},
        {"special", [](C& c) { c.specialAttackOtherPlayer(kOpponent, "B"); }, "specialAttackPlayerData",
         SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE,
         held(&MainData::specialAttackPlayerData)},
        {"druid special", [](C& c) { c.specialDruidAttackPlayer(); }, "specialDruidAttackPlayerData",
         SpecialDruidAttackPlayerData::GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE,
         held(&MainData::specialDruidAttackPlayerData)},
        {"profile", [](C& c) { c.getOtherPlayerInfo(kOpponent); }, "otherPlayerProfileData",
         OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE,
         held(&MainData::otherPlayerProfileData)},
    };
}

}  // namespace

class BattleCommandTest : public GameServerFixture {
  protected:
    // The base goes first, so the command is created on a store that is already prepared;
    // tear-down runs the other way round and drops the command before the base cleans up.
    void SetUp() override {
        GameServerFixture::SetUp();
        command = std::make_unique<BattleCommand>();
        command->setPost(recorder());
    }
    void TearDown() override {
        command.reset();
        GameServerFixture::TearDown();
    }
    // Subscribes to nine events: the seven record notifications and the two lookup ones. The
    // forced logout event is left out, so a test that expects it must record it itself.
    void recordAll() {
        for (const RecordRequest& r : recordRequests()) record(r.notification);
        record(BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE);
        record(BattlePageData::GET_BATTLE_PLAYER_BODYARMOUR_COMPLETE);
    }

    // Held by pointer so that a test can destroy the command while replies are still outstanding.
    std::unique_ptr<BattleCommand> command;
};

// Compares address and whole frame, so a change in field order, padding or length fails here even
// if replies would still be handled.
TEST_F(BattleCommandTest, NineFramesAreByteExactOnTheGameServer) {
    const std::string game = kGame;
    struct Case {
        const char* what;
        std::function<void(BattleCommand&)> call;
        std::string address;
        std::string frame;
    };
    // The second argument of head is the payload length as four hex digits. The identity alone is
    // 13 characters, 000D; with an opponent 26, 001A; with a special attack letter 27, 001B; with
    // a five character item id 18, 0012. The odd identity " SG2 9 " has 7 characters, blanks
    // included, which gives 20, 0014. "SG2\xC3\xA9" is five bytes but four characters, so its
    // length is 17, 0011, where a byte count would give 0012.
    const std::vector<Case> cases = {
        {"battle page: the identity alone", [](auto& c) { c.getBattlePageData(); },
         game + "/qor/battle_page.php", head("150", "000D") + kSelf},
        {"attack", [](auto& c) { c.attackOtherPlayer(kOpponent); }, game + "/qor/battle_attack.php",
         head("151", "001A") + kSelf + kOpponent},
        {"cast", [](auto& c) { c.castOtherPlayer(kOpponent); }, game + "/qor/battle_cast.php",
         head("152", "001A") + kSelf + kOpponent},
        {"steal", [](auto& c) { c.stealOtherPlayer(kOpponent); }, game + "/qor/battle_steal.php",
         head("153", "001A") + kSelf + kOpponent},
        {"Berserk: the letter right after the identity",
         [](auto& c) { c.specialAttackOtherPlayer(kOpponent, "B"); }, game + "/qor/battle_special.php",
         head("154", "001B") + kSelf + kOpponent + "B"},
        {"BackStab", [](auto& c) { c.specialAttackOtherPlayer(kOpponent, "S"); },
         game + "/qor/battle_special.php", head("154", "001B") + kSelf + kOpponent + "S"},
        {"Druid special: no payload", [](auto& c) { c.specialDruidAttackPlayer(); },
         game + "/qor/battle_druid_special.php", head("155", "000D") + kSelf},
        {"profile", [](auto& c) { c.getOtherPlayerInfo(kOpponent); }, game + "/qor/battle_profile.php",
         head("156", "001A") + kSelf + kOpponent},
        {"an identity goes as held, blanks and all", [](auto& c) { c.attackOtherPlayer(" SG2 9 "); },
         game + "/qor/battle_attack.php", head("151", "0014") + kSelf + " SG2 9 "},
        {"the length counts characters, not bytes", [](auto& c) { c.getOtherPlayerInfo("SG2\xC3\xA9"); },
         game + "/qor/battle_profile.php", head("156", "0011") + kSelf + "SG2\xC3\xA9"},
        {"helm picture lookup", [](auto& c) { c.getDownloadHelmId("FF201"); },
         game + "/qor/item_download_id.php", head("108", "0012") + kSelf + "FF201"},
        {"body armour picture lookup", [](auto& c) { c.getDownloadBodyArmourId("AB123"); },
         game + "/qor/item_download_id.php", head("108", "0012") + kSelf + "AB123"},
    };
    for (const Case& c : cases) {
        const Sent s = sendOne([&] { c.call(*command); });
        EXPECT_EQ(s.address, c.address) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
    }
}

// The three hashes differ but one frame is expected for all, which shows that the argument has no
// effect on what is sent. The length 000E is the 13 characters of the identity plus the one of
// "P".
TEST_F(BattleCommandTest, PublicFrameBuilderHashesItsOwnTimeStampWhateverHashIsPassed) {
    for (const char* hash : {"", "xyz", "6fd"}) {
        Sent s = sendOne([&] {
            command->sendToQORGameServer("http://elsewhere.test/x.php", "999", hash, "P",
                                         [](const ReplyValue&) {});
        });
        EXPECT_EQ(s.address, "http://elsewhere.test/x.php");
        EXPECT_EQ(s.frame, head("999", "000E") + kSelf + "P") << hash;
    }
    // The callback writes to this local by reference, so the reply has to be delivered before the
    // test ends; here it is delivered at once.
    std::string got;
    sendOne([&] {
        command->sendToQORGameServer("http://elsewhere.test/x.php", "999", "", "",
                                     [&](const ReplyValue& r) { got = r.text; });
    }).reply(ReplyValue::reply("raw reply"));
    EXPECT_EQ(got, "raw reply") << "the caller's callback gets the reply untouched";
}

TEST_F(BattleCommandTest, EachReplyRefillsTheHeldRecordBeforeItsNotification) {
    for (const RecordRequest& r : recordRequests()) {
        SCOPED_TRACE(r.name);
        raised.clear();
        // The address is kept to show that a reply changes the record in place. Code that holds a
        // record across replies would otherwise go on reading an old one.
        BaseQORData* before = &r.record();
        // The listener reads the record as the screens do: the copy must already be done.
        std::optional<std::string> seenInListener;
        // Declared after the optional it writes to, so it is destroyed first, and renewed on each
        // pass so that a listener hears its own request only.
        qor::Subscription sub =
            store().subscribe(r.notification, [&](qor::Event&) { seenInListener = r.record().respond(); });
        record(r.notification);
        sendOne([&] { r.call(*command); }).reply(ReplyValue::reply(replyFor(r.entry, "7")));
        EXPECT_EQ(count(r.notification), 1);
        EXPECT_EQ(seenInListener, "7");
        EXPECT_EQ(&r.record(), before) << "one record per kind, refilled in place";
        EXPECT_EQ(r.record().commandId, "777");
        EXPECT_EQ(r.record().timeStamp, "W553F100");
    }
}

// The pointer taken after the first reply is used again after the second, which works because the
// record is refilled and not replaced.
TEST_F(BattleCommandTest, AttackFieldsLandTrimmedAndAShortReplyEmptiesWhatItLacks) {
    record(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE);
    sendOne([&] { command->attackOtherPlayer(kOpponent); })
        .reply(ReplyValue::reply(replyFor("attackPlayerData", "0",
                                          {{"spiritMode", "N"},
                                           {"hasLevel", "Y"},
                                           {"level", "012"},
                                           {"damgeInflicted", "  150"},
                                           {"damageSustained", "20"},
                                           {"goldReward", "     1000000"},
                                           {"goldCurrent", "000000123456"},
                                           {"xpReward", "35"},
                                           {"xpCurrent", "9999"},
                                           {"numKilleds", "3"}})));
    // Only blanks are trimmed: "  150" becomes "150", while "012" and "000000123456" keep their
    // leading zeros. The values remain text.
    auto attack = store().attackPlayerData();
    EXPECT_EQ(attack->respond(), "0");
    EXPECT_EQ(attack->spiritMode, "N");
    EXPECT_EQ(attack->hasLevel, "Y");
    EXPECT_EQ(attack->level, "012");
    EXPECT_EQ(attack->damgeInflicted, "150");
    EXPECT_EQ(attack->damageSustained, "20");
    EXPECT_EQ(attack->goldReward, "1000000");
    EXPECT_EQ(attack->goldCurrent, "000000123456");
    EXPECT_EQ(attack->xpCurrent, "9999");
    EXPECT_EQ(attack->numKilleds, "3");

    // A reply cut after the head: every field its layout names becomes empty, the event still comes.
    sendOne([&] { command->attackOtherPlayer(kOpponent); }).reply(ReplyValue::reply("151W553F10000005"));
    // Two, because the list was not cleared between the replies: one event for the full reply and
    // one for the cut one.
    EXPECT_EQ(count(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE), 2);
    // The cut reply still holds command id 151, time stamp W553F100, four zeros and the code 5, so
    // the code is read although nothing follows it.
    EXPECT_EQ(attack->respond(), "5");
    EXPECT_EQ(attack->goldCurrent, "");
    EXPECT_EQ(attack->hasLevel, "");
    EXPECT_EQ(attack->numKilleds, "");
}

// Unlike the record's own fields, row fields are not trimmed, so whoever shows a row must deal
// with the trailing blanks.
TEST_F(BattleCommandTest, BattlePageRowsComeFromTheHexCountAndKeepTheirBlanks) {
    record(BattlePageData::GET_BATTLE_DATA_COMPLETE);
    auto page = store().battlePageData();
    EXPECT_FALSE(page->numOfPlayer.has_value()) << "no list before the first reply";

    struct Case {
        const char* what;
        std::string reply;
        size_t rows;
    };
    // Ten is the first count whose hex and decimal forms differ: it travels as 0A, and a decimal
    // reading would not give ten rows.
    std::vector<std::map<std::string, std::string>> ten(10, {{"realmPlayerID", "SG20000000009"}});
    // The order matters: the checks after the loop read the rows of the last case. Two rows after
    // ten also show that a reply replaces the list, since appending would leave twelve.
    const std::vector<Case> cases = {
        {"count 0: an empty list", replyFor("battlePageData", "0", {{"numOfPlayer", "00"}}), 0},
        {"count 0A is ten rows", replyFor("battlePageData", "0", {}, {{"numOfPlayer", ten}}), 10},
        {"two rows",
         replyFor("battlePageData", "0", {},
                  {{"numOfPlayer",
                    {{{"realmPlayerID", "SG20000000009"},
                      {"pCharName", "Brannoc"},
                      {"level", "007"},
                      {"classType", "W"},
                      {"proPackInd", "Y"},
                      {"helmTempID", "AB123"}},
                     {{"realmPlayerID", "SG20000000010"}, {"pCharName", "Elowen"}, {"classType", "D"}}}}}),
         2},
    };
    for (const Case& c : cases) {
        sendOne([&] { command->getBattlePageData(); }).reply(ReplyValue::reply(c.reply));
        ASSERT_TRUE(page->numOfPlayer.has_value()) << c.what;
        EXPECT_EQ(page->numOfPlayer->size(), c.rows) << c.what;
    }
    // A reference into the list of the last reply, to be used only until another reply refills the
    // page. "Brannoc" has 7 characters, and 23 blanks bring it to the field's 30.
    const FieldMap& first = page->numOfPlayer->at(0);
    EXPECT_EQ(first.textOr("realmPlayerID"), "SG20000000009");
    EXPECT_EQ(first.textOr("pCharName"), "Brannoc" + std::string(23, ' ')) << "rows stay as received";
    EXPECT_EQ(first.textOr("level"), "007");
    EXPECT_EQ(first.textOr("proPackInd"), "Y");
    EXPECT_EQ(first.textOr("helmTempID"), "AB123");
    EXPECT_EQ(page->numOfPlayer->at(1).textOr("classType"), "D");
    EXPECT_EQ(count(BattlePageData::GET_BATTLE_DATA_COMPLETE), 3);
}

// The same reply goes to both lookups, so only the event name tells the helm answer from the body
// armour one; the parsed map travels with the event.
TEST_F(BattleCommandTest, PictureLookupsAnnounceTheirParsedReplyAndStoreNothing) {
    recordAll();
    auto page = store().battlePageData();
    const std::string lookup = replyFor(
        "getDownloadItemId", "0", {{"itemTempId", "FF201"}, {"itemType", "B"}, {"itemDownloadId", "D123  "}});
    sendOne([&] { command->getDownloadHelmId("FF201"); }).reply(ReplyValue::reply(lookup));
    sendOne([&] { command->getDownloadBodyArmourId("FF201"); }).reply(ReplyValue::reply(lookup));
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].name, BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE);
    // The name is written out here, while recordAll subscribes through the constant, so a changed
    // value of the constant fails this line.
    EXPECT_EQ(raised[1].name, "getBattlePlayerBodyAmourComplete");
    for (const Raised& r : raised) {
        ASSERT_TRUE(r.data) << r.name;
        EXPECT_EQ(r.data->textOr("respond"), "0");
        EXPECT_EQ(r.data->textOr("itemTempId"), "FF201");
        EXPECT_EQ(r.data->textOr("itemDownloadId").substr(0, 6), "D123  ") << "the map is as received";
    }
    // A record that never had a reply gives no value at all, which differs from the empty text
    // left by a failed request.
    EXPECT_FALSE(page->numOfPlayer.has_value());
    EXPECT_FALSE(page->respond().has_value()) << "a lookup reply is not copied into any record";
}

// The exact size of two shows that the logout event comes once per reply and does not suppress the
// notification. Listeners of the notification must therefore expect to run after a logout has
// begun.
TEST_F(BattleCommandTest, LAndHForceTheLogoutWhileCopyingAndTheNotificationStillComes) {
    record(BaseQORData::STOP_TIMER_GET_RECOVERY);
    for (const RecordRequest& r : recordRequests()) record(r.notification);
    for (const char* code : {"L", "H"}) {
        for (const RecordRequest& r : recordRequests()) {
            SCOPED_TRACE(std::string(r.name) + " " + code);
            raised.clear();
            sendOne([&] { r.call(*command); }).reply(ReplyValue::reply(replyFor(r.entry, code)));
            ASSERT_EQ(raised.size(), 2u);
            EXPECT_EQ(raised[0].name, BaseQORData::STOP_TIMER_GET_RECOVERY) << "the logout runs first";
            EXPECT_EQ(raised[1].name, r.notification);
        }
    }
    // A lookup's map forces nothing.
    raised.clear();
    sendOne([&] {
        command->getDownloadHelmId("FF201");
    }).reply(ReplyValue::reply(replyFor("getDownloadItemId", "L")));
    EXPECT_EQ(count(BaseQORData::STOP_TIMER_GET_RECOVERY), 0);
}

TEST_F(BattleCommandTest, TransportFailureIsAReplyWithNoCodeForEveryListener) {
    recordAll();
    // Puts one row in the page beforehand; without it the later check for an empty list would pass
    // even if a failure left old rows in place.
    store().battlePageData()->copyFrom(GameServerSender::parse(
        "battlePageData",
        ReplyValue::reply(replyFor("battlePageData", "0", {}, {{"numOfPlayer", {{{"pCharName", "Old"}}}}})),
        true));
    for (const RecordRequest& r : recordRequests()) {
        SCOPED_TRACE(r.name);
        raised.clear();
        sendOne([&] { r.call(*command); }).reply(ReplyValue::ioError());
        EXPECT_EQ(count(r.notification), 1);
        // Empty text, not a missing value: the failure passes through the same copy as a normal
        // reply and overwrites the earlier code.
        EXPECT_EQ(r.record().respond(), "");
    }
    EXPECT_TRUE(store().battlePageData()->numOfPlayer->empty()) << "no rows of an earlier reply survive";
    raised.clear();
    sendOne([&] { command->getDownloadHelmId("FF201"); }).reply(ReplyValue::ioError());
    ASSERT_EQ(raised.size(), 1u);
    ASSERT_TRUE(raised[0].data);
    // The fallback "absent" tells a code that is present but empty from one missing in the map.
    EXPECT_EQ(raised[0].data->textOr("respond", "absent"), "");
}

// Replies are not matched to the order of sending. The second request is answered first with 200
// and the first one later with 100, and the record ends with code 6 and 100.
TEST_F(BattleCommandTest, OverlappingRepliesLeaveTheLastToArrive) {
    record(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE);
    command->attackOtherPlayer(kOpponent);
    command->attackOtherPlayer(kOpponent);
    ASSERT_EQ(sent.size(), 2u);
    sent[1].reply(ReplyValue::reply(replyFor("attackPlayerData", "0", {{"goldCurrent", "200"}})));
    sent[0].reply(ReplyValue::reply(replyFor("attackPlayerData", "6", {{"goldCurrent", "100"}})));
    EXPECT_EQ(count(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE), 2);
    EXPECT_EQ(store().attackPlayerData()->respond(), "6");
    EXPECT_EQ(store().attackPlayerData()->goldCurrent, "100");
}

TEST_F(BattleCommandTest, RepliesOfAGoneCommandReachNothing) {
    recordAll();
    for (const RecordRequest& r : recordRequests()) r.call(*command);
    command->getDownloadHelmId("FF201");
    // Copied before the command goes, so the callbacks of all eight requests can still be called
    // afterwards.
    std::vector<Sent> pending = sent;
    command.reset();
    // The store and its listeners are still alive here, so silence can come only from the
    // callbacks, which must notice that their command is gone before touching it.
    for (Sent& s : pending) s.reply(ReplyValue::reply("777W553F10000000"));
    EXPECT_TRUE(raised.empty());
}
