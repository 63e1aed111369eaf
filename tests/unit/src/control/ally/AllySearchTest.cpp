/*
 * Tests the player search of AllyCommand: how a name becomes a field of at least thirty
 * characters, which frame carries it, and what a reply leaves in the store. The command posts
 * through a recorder, so a request lands in sent and the test decides when and with what it is
 * answered. A reply is cut by the searchPlayerData layout, stored as a map and announced by
 * UPDATE_SEARCH_PLAYER_DATA. The name field itself needs no command and is tested through the
 * static nameField.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "control/ally/AllyCommand.h"
#include "model/BaseQORData.h"
#include "unit/src/control/battle/GameServerFixture.h"

namespace {
const std::string kEmoji = "\xF0\x9F\x90\x89";  // one character, two units on the wire
const std::string kAccent = "\xC3\xA9";         // one character, one unit, two bytes
std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
}  // namespace

class AllySearchTest : public GameServerFixture {
  protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        command = std::make_unique<AllyCommand>();
        command->setPost(recorder());
    }
    void TearDown() override {
        // The command still holds the recorder it got from the fixture, so it has to go before the
        // base class tears down.
        command.reset();
        GameServerFixture::TearDown();
    }
    std::unique_ptr<AllyCommand> command;
};

// Width is counted in wire units, not in bytes: an emoji is four bytes but two units, so fourteen
// of them and one letter make 29 and get a single blank. Thirty is a minimum and not a limit, so
// longer names come back uncut.
TEST(AllyCommandName, ShortNamesGetBlanksInFrontLongOnesGoWhole) {
    struct Case {
        const char* what;
        std::string name;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"a short name", "Bob", std::string(27, ' ') + "Bob"},
        {"no name", "", std::string(30, ' ')},
        {"blanks the caller kept stay", " Bo b ", std::string(24, ' ') + " Bo b "},
        {"exactly thirty", std::string(30, 'x'), std::string(30, 'x')},
        {"right-padded to thirty already (the top menu)", "Elowen" + std::string(24, ' '),
         "Elowen" + std::string(24, ' ')},
        {"thirty-two: not cut", std::string(30, 'x') + "yz", std::string(30, 'x') + "yz"},
        {"a very long name goes whole", std::string(5000, 'q'), std::string(5000, 'q')},
        {"two-byte characters count once", times(kAccent, 29), " " + times(kAccent, 29)},
        {"thirty-one two-byte characters go whole", times(kAccent, 31), times(kAccent, 31)},
        {"a short name with two-byte characters", "Ren" + kAccent, std::string(26, ' ') + "Ren" + kAccent},
        {"characters of two units: fifteen fill the field", times(kEmoji, 15), times(kEmoji, 15)},
        {"fourteen of two units and one more", "a" + times(kEmoji, 14), std::string(1, ' ') + "a" + times(kEmoji, 14)},
        {"a stray byte is one character", "\xFF" + std::string(28, 'z'), " \xFF" + std::string(28, 'z')},
        {"a sequence cut at the end is bytes of their own", "ab\xE2\x82",
         std::string(26, ' ') + "ab\xE2\x82"},
    };
    for (const Case& c : cases) {
        const std::string field = AllyCommand::nameField(c.name);
        EXPECT_EQ(field, c.field) << c.what;
        // The field is as long as the larger of thirty and the name: 30 for Bob, 5000 for the very
        // long name.
        EXPECT_EQ(QORLogic::textLength(field), std::max(AllyCommand::NAME_WIDTH, QORLogic::textLength(c.name)))
            << c.what;
    }
}

// The length in the head is hexadecimal and covers identity plus name: 13 + 30 = 43 = 002B, and
// for the 32-character name 13 + 32 = 45 = 002D.
TEST_F(AllySearchTest, SearchFrameCarriesTheThirtyCharacterNameField) {
    const Sent s = sendOne([&] { command->searchAllyByName("Brannoc"); });
    EXPECT_EQ(s.address, std::string(kGame) + "/qor/player_search.php");
    EXPECT_EQ(s.frame, head("170", "002B") + kSelf + std::string(23, ' ') + "Brannoc");
    // A 3-character name after 27 blanks; 30 and 32 characters as they are, the length counting them.
    EXPECT_EQ(sendOne([&] { command->searchAllyByName("Bob"); }).frame,
              head("170", "002B") + kSelf + std::string(27, ' ') + "Bob");
    EXPECT_EQ(sendOne([&] { command->searchAllyByName(std::string(30, 'n')); }).frame,
              head("170", "002B") + kSelf + std::string(30, 'n'));
    EXPECT_EQ(sendOne([&] { command->searchAllyByName(std::string(32, 'n')); }).frame,
              head("170", "002D") + kSelf + std::string(32, 'n'));
    EXPECT_EQ(sendOne([&] { command->searchAllyByName(""); }).frame, head("170", "002B") + kSelf + std::string(30, ' '));
}

TEST_F(AllySearchTest, SearchReplyIsANewPlainMapAsReceivedAndItsCodesForceNothing) {
    record(MainData::UPDATE_SEARCH_PLAYER_DATA);
    record(BaseQORData::STOP_TIMER_GET_RECOVERY);
    // Holding the old map keeps its address from being reused, so a different pointer after the
    // reply surely means a new map.
    FieldMapPtr before = store().searchPlayerData();
    sendOne([&] {
        command->searchAllyByName("Elowen");
    }).reply(ReplyValue::reply(replyFor("searchPlayerData", "0", {{"opponentID", "SG1 00001"}})));
    EXPECT_EQ(count(MainData::UPDATE_SEARCH_PLAYER_DATA), 1);
    EXPECT_NE(store().searchPlayerData(), before);
    EXPECT_EQ(store().searchPlayerData()->textOr("respond"), "0");
    EXPECT_EQ(store().searchPlayerData()->textOr("opponentID"), "SG1 00001    ") << "blanks stay";

    for (const char* code : {"9", "L", "H"}) {
        sendOne([&] {
            command->searchAllyByName("Nobody");
        }).reply(ReplyValue::reply(replyFor("searchPlayerData", code)));
        EXPECT_EQ(store().searchPlayerData()->textOr("respond"), code);
    }
    EXPECT_EQ(count(BaseQORData::STOP_TIMER_GET_RECOVERY), 0);

    sendOne([&] { command->searchAllyByName("Nobody"); }).reply(ReplyValue::ioError());
    // One event for Elowen, three for the codes 9, L and H, and one for the lost reply. The lost
    // one leaves a respond that is present but empty, so the fallback "absent" is not returned.
    EXPECT_EQ(count(MainData::UPDATE_SEARCH_PLAYER_DATA), 5);
    EXPECT_EQ(store().searchPlayerData()->textOr("respond", "absent"), "");
}

TEST_F(AllySearchTest, SearchReplyCountsAreDecimal) {
    // A layout with a group: "10" read as decimal is ten rows, though the reply holds sixteen.
    auto doc = store().init();
    // Widths and names pair up by position. The last pair, 2.1 with realmId.flag, makes a row of
    // three characters, so the 48 characters below could fill sixteen rows while a decimal 10 uses
    // the first 30 of them.
    pugi::xml_node entry = doc->document_element().child("dataConfig").child("searchPlayerData");
    entry.child("lengthArray").text().set("3,8,4,1,2,2.1");
    entry.child("varNameArray").text().set("commandId,timeStamp,messLength,respond,numFound,realmId.flag");
    sendOne([&] { command->searchAllyByName("x"); })
        .reply(ReplyValue::reply("170W553F1000000"
                                 "0"
                                 "10" +
                                 std::string(48, 'r')));
    const FieldList* rows = store().searchPlayerData()->list("numFound");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->size(), 10u);
}

TEST_F(AllySearchTest, ReplyOfAGoneCommandReachesNothing) {
    record(MainData::UPDATE_SEARCH_PLAYER_DATA);
    command->searchAllyByName("x");
    // The copied request keeps its reply callback usable after the command is destroyed.
    Sent pending = sent.back();
    command.reset();
    pending.reply(ReplyValue::reply("1700000000000"));
    EXPECT_TRUE(raised.empty());
}
