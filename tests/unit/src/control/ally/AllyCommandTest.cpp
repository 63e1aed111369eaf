/*
 * Takes the ally requests through their whole round trip: a command call builds a text frame,
 * posts it to a local test server, and the reply is cut into a record in the store, which then
 * announces an update. Tests prepare the reply and take a counter with count() before the call,
 * then run the loop with runUntil() until the counter moves. Frames and replies are fixed-width
 * text, so a field of the wrong width would shift all that follow it. The later tests cover logout
 * codes, lost replies, cleared records and a command destroyed while its request is under way.
 */
#include "control/ally/AllyCommand.h"
#include "model/BaseQORData.h"
#include "model/social/CollectVaultData.h"
#include "model/social/DropAllyData.h"
#include "model/social/GetAlliesInfoData.h"
#include "model/social/GetVaultInfoData.h"
#include "model/social/HireAlliesListData.h"
#include "model/social/HireAllyData.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/model/social/SocialFixture.h"
#include "view/screen/HomeScreenEvents.h"

namespace {
constexpr const char* kOther = "SG10000000007";
// The reply head of a command id and code.
std::string head(const std::string& commandId, const std::string& code) {
    // A test appends the fields of the record directly after the code; head("190", "0") gives
    // "190W553F10000000".
    return commandId + "W553F1000000" + code;
}
// The text must not be longer than the width: the subtraction is unsigned and would wrap to a huge
// count.
std::string pad(const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
}
// An ally row of getAlliesInfoData: realPlayerId, name, class, level, dragon balls, gold.
std::string allyRow(const std::string& id, const std::string& name) {
    // The id is not padded, so callers must pass exactly 13 characters. A row is then 13 + 30 + 1
    // + 3 + 6 + 12 = 65 characters.
    return id + pad(name, 30) + "W" + "012" + "000005" + "000000001500";
}
}  // namespace

class AllyCommandTest : public SocialFixture {};

TEST_F(AllyCommandTest, FramesAreByteExactOnAManualClock) {
    ManualMainLoop loop;  // time stamp W553F100
    // The hash depends on the time stamp, so the expected frames can be written out only because
    // the clock stands still.
    const std::string hash = QORLogic::createHash("W553F100", kKey);
    struct Case {
        const char* what;
        std::string frame, expected;
    };
    // The four digits after the hash give the length of what follows, in hexadecimal: one id of 13
    // characters is 000D, an id with six more digits is 19 or 0013, and two ids are 26 or 001A.
    // Passing true as the last argument sends the given id in place of the own id instead of after
    // it. The last id has four characters in five bytes, and its length must read 0004.
    const Case cases[] = {
        {"own allies: the own ids and nothing after them", AllyCommand::allyFrame("getAlliesInfoData", ""),
         "190W553F100" + hash + "000D" + kOwnId},
        {"another player's allies: his id alone, counted alone",
         AllyCommand::allyFrame("getAlliesInfoData", kOther, true), "190W553F100" + hash + "000D" + kOther},
        {"vault", AllyCommand::allyFrame("getVaultInfoData", ""), "191W553F100" + hash + "000D" + kOwnId},
        {"hire list defaults", AllyCommand::allyFrame("getHireAlliesListData", "000101"),
         "192W553F100" + hash + "0013" + kOwnId + "000101"},
        {"hire", AllyCommand::allyFrame("hireAllyData", kOther),
         "193W553F100" + hash + "001A" + kOwnId + kOther},
        {"short frame with a non-ASCII id counts characters",
         AllyCommand::allyFrame("getAlliesInfoData", "SG1\xC3\xA9", true),
         "190W553F100" + hash + "0004SG1\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.frame, c.expected) << c.what;
}

TEST_F(AllyCommandTest, EveryRequestPostsItsFrameToItsLink) {
    struct Case {
        const char* path;
        const char* commandId;
        std::function<void(AllyCommand&)> call;
        std::string body;  // after the length field
    };
    const Case cases[] = {
        {"/qor/allies_info.php", "190", [](auto& c) { c.getAlliesInfo(); }, kOwnId},
        {"/qor/allies_info.php", "190", [](auto& c) { c.getAlliesInfo(kOther); }, kOther},
        {"/qor/allies_vault.php", "191", [](auto& c) { c.getVaultInfo(); }, kOwnId},
        {"/qor/allies_hire_list.php", "192", [](auto& c) { c.getHireAlliesList(); },
         std::string(kOwnId) + "000101"},
        {"/qor/allies_hire_list.php", "192", [](auto& c) { c.getHireAlliesList("0032", "05"); },
         std::string(kOwnId) + "003205"},
        {"/qor/allies_hire.php", "193", [](auto& c) { c.hireAlly(kOther); }, std::string(kOwnId) + kOther},
        {"/qor/allies_drop.php", "194", [](auto& c) { c.dropAlly(kOther); }, std::string(kOwnId) + kOther},
        {"/qor/allies_collect.php", "195", [](auto& c) { c.collectVault(); }, kOwnId},
    };
    AllyCommand command;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The server keeps counting across the cases, so each one waits for one request more than
        // before.
        const size_t before = server.count();
        c.call(command);
        // This has to be an assertion that stops the test, since back() below needs a request to
        // have arrived.
        ASSERT_TRUE(runUntil([&] { return server.count() == before + 1; }));
        const auto seen = server.seen().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.path, c.path);
        // The time stamp is not known in advance here, so it is taken from the posted body, as the
        // eight characters after the three-digit command id. The expected frame is then built
        // around it and compared whole.
        EXPECT_EQ(seen.body, frame(c.commandId, seen.body.substr(3, 8), c.body));
    }
}

TEST_F(AllyCommandTest, RepliesFillTheirRecordsWithDecimalOrHexCounts) {
    AllyCommand command;
    // count() gives a reference, so the variable follows the counter as updates arrive.
    int& allies = count(MainData::UPDATE_GET_ALLIES_INFO_DATA);
    // Decimal "03" gives three rows; names keep their blanks inside rows, top fields are trimmed.
    server.reply("/qor/allies_info.php", head("190", "0") + "000042" + "       12345" + "03" +
                                             allyRow(kOther, "Brannoc") + allyRow("SG10000000002", "Ash") +
                                             allyRow("SG10000000003", "Wren"));
    command.getAlliesInfo();
    ASSERT_TRUE(runUntil([&] { return allies == 1; }));
    auto list = store().getAlliesInfoData();
    EXPECT_EQ(list->respond(), "0");
    // The padding blanks are gone here, but leading zeros are kept as text, as the gold of the
    // hire reply below shows.
    EXPECT_EQ(list->gold, "12345");
    ASSERT_TRUE(list->numAllies);
    ASSERT_EQ(list->numAllies->size(), 3u);
    EXPECT_EQ((*list->numAllies)[0].textOr("realPlayerId"), kOther);
    EXPECT_EQ((*list->numAllies)[0].textOr("pCharName"), pad("Brannoc", 30));
    EXPECT_EQ((*list->numAllies)[2].textOr("classAllowed"), "W");

    // Hexadecimal "0A" gives ten rows; the reply holds one, so nine come back empty.
    int& hired = count(MainData::UPDATE_HIRE_ALLY_DATA);
    server.reply("/qor/allies_hire.php",
                 head("193", "0") + "000000000750" + "0A" + "FF3000001" + "0003" + "00");
    command.hireAlly(kOther);
    ASSERT_TRUE(runUntil([&] { return hired == 1; }));
    auto hire = store().hireAllyData();
    EXPECT_EQ(hire->gold, "000000000750");
    ASSERT_TRUE(hire->numDragonBall);
    ASSERT_EQ(hire->numDragonBall->size(), 10u);
    EXPECT_EQ((*hire->numDragonBall)[0].textOr("itemId"), "FF3000001");
    // Rows beyond the end of the reply read as empty text and do not make the whole record fail.
    EXPECT_EQ((*hire->numDragonBall)[9].textOr("itemId"), "");

    // The vault counts are hexadecimal and it has no group: plain fields.
    int& vault = count(MainData::UPDATE_GET_VAULT_INFO_DATA);
    server.reply("/qor/allies_vault.php", head("191", "0") + "000007" + "000001" + "000002" + "000003" +
                                              "000000000010" + "000000000020");
    command.getVaultInfo();
    ASSERT_TRUE(runUntil([&] { return vault == 1; }));
    // The first four fields have different values, so a field read from the wrong place would
    // show. Crystal is the third of them.
    EXPECT_EQ(store().getVaultInfoData()->dragonBall, "000007");
    EXPECT_EQ(store().getVaultInfoData()->crystal, "000002");
}

TEST_F(AllyCommandTest, AHireListOfDecimalCountReadsDecimalNotHex) {
    AllyCommand command;
    int& lists = count(MainData::UPDATE_GET_HIRE_ALLIES_LIST_DATA);
    std::string rows;
    // The loop index must stay a single digit to keep the ids at 13 characters.
    for (int i = 0; i < 10; ++i) rows += allyRow("SG1000000001" + std::to_string(i), "P" + std::to_string(i));
    server.reply("/qor/allies_hire_list.php", head("192", "0") + "000000" + "000000000000" + "10" + rows);
    command.getHireAlliesList();
    ASSERT_TRUE(runUntil([&] { return lists == 1; }));
    const auto& players = store().getHireAlliesListData()->numPlayers;
    ASSERT_TRUE(players);
    EXPECT_EQ(players->size(), 10u);  // "10" read as hex would be sixteen
    // The tenth row comes out right only if each row before it was cut at its full 65 characters.
    EXPECT_EQ(players->back().textOr("realPlayerId"), "SG10000000019");
    EXPECT_EQ(players->back().textOr("dragonBallValue"), "000005");
}

TEST_F(AllyCommandTest, DropCountsAreDecimalAndCollectCountsHexadecimal) {
    AllyCommand command;
    int& drops = count(MainData::UPDATE_DROP_ALLY_DATA);
    int& collects = count(MainData::UPDATE_COLLECT_VAULT_DATA);
    // "10" is ten rows of a drop reply but sixteen of a collect reply; the rows are not in the reply.
    server.reply("/qor/allies_drop.php", head("194", "0") + "000000001500" + "10");
    command.dropAlly(kOther);
    ASSERT_TRUE(runUntil([&] { return drops == 1; }));
    ASSERT_TRUE(store().dropAllyData()->numAllies);
    EXPECT_EQ(store().dropAllyData()->numAllies->size(), 10u);
    EXPECT_EQ(store().dropAllyData()->numAllies->front().textOr("realPlayerId"), "");

    // The count is the last field, after twelve digits of gold and two fields of six. Read as
    // hexadecimal, "10" is 16.
    server.reply("/qor/allies_collect.php", head("195", "0") + "000000000250" + "000004" + "000001" + "10");
    command.collectVault();
    ASSERT_TRUE(runUntil([&] { return collects == 1; }));
    const auto collected = store().collectVaultData();
    EXPECT_EQ(collected->gold, "000000000250");
    EXPECT_EQ(collected->dragonBall, "000004");
    ASSERT_TRUE(collected->numDragonBall);
    EXPECT_EQ(collected->numDragonBall->size(), 16u);
}

TEST_F(AllyCommandTest, CodesLAndHInARecordLogThePlayerOut) {
    for (const char* code : {"L", "H"}) {
        SCOPED_TRACE(code);
        AllyCommand command;
        int& logouts = count(HomeScreenEvents::ON_LOGOUT);
        int& dropped = count(MainData::UPDATE_DROP_ALLY_DATA);
        // The counters are compared with their values at the start of the round, so the second
        // code is judged on its own.
        const int before = logouts;
        const int droppedBefore = dropped;
        // The reply stops after the code, with no fields, and must still give a record and an
        // update.
        server.reply("/qor/allies_drop.php", head("194", code));
        command.dropAlly(kOther);
        ASSERT_TRUE(runUntil([&] { return dropped == droppedBefore + 1; }));
        EXPECT_EQ(logouts, before + 1);
        EXPECT_EQ(store().dropAllyData()->respond(), std::string(code));
        // Removes this round's record so that the next one cannot pass by reading it. The next
        // round takes its starting counts after this, so an update raised by the clearing does no
        // harm.
        store().setDropAllyData(nullptr);
    }
}

TEST_F(AllyCommandTest, ALostReplyIsAFailureNeverAnEarlierSuccessNorALogout) {
    AllyCommand command;
    int& collected = count(MainData::UPDATE_COLLECT_VAULT_DATA);
    int& logouts = count(HomeScreenEvents::ON_LOGOUT);
    // A successful reply comes first, so that there is an old "0" and an old amount of gold which
    // the failure could wrongly show.
    server.reply("/qor/allies_collect.php",
                 head("195", "0") + "000000000500" + "000000" + "000000" + "00" + "00");
    command.collectVault();
    ASSERT_TRUE(runUntil([&] { return collected == 1; }));
    EXPECT_EQ(store().collectVaultData()->respond(), "0");
    EXPECT_EQ(store().collectVaultData()->gold, "000000000500");

    ClosedPort dead;
    // The same command object is used again, so the new address has to take effect on its next
    // request.
    pointAt(dead.base());
    command.collectVault();
    // A failed request is announced like an answered one, so whoever waits for the update is not
    // left waiting.
    ASSERT_TRUE(runUntil([&] { return collected == 2; }));
    EXPECT_EQ(store().collectVaultData()->respond(), "");  // not the "0" of the earlier reply
    EXPECT_EQ(logouts, 0);
    EXPECT_GE(logCount("AllyCommand: the game server did not answer collectVaultData"), 1);
}

TEST_F(AllyCommandTest, AClearedPropertyReadsAsAFreshRecord) {
    AllyCommand command;
    int& allies = count(MainData::UPDATE_GET_ALLIES_INFO_DATA);
    // The record is filled first, so the clearing has something to remove.
    server.reply("/qor/allies_info.php",
                 head("190", "0") + "000000" + "000000000000" + "01" + allyRow(kOther, "B"));
    command.getAlliesInfo(kOther);
    ASSERT_TRUE(runUntil([&] { return allies == 1; }));
    store().setGetAlliesInfoData(nullptr);
    // There is no wait before this check: the setter announces the change before it returns.
    EXPECT_EQ(allies, 2);  // the clearing is announced too
    const auto fresh = store().getAlliesInfoData();
    // A fresh record has no code at all, which differs from the empty code left by a request that
    // got no answer.
    EXPECT_FALSE(fresh->respond());
    EXPECT_EQ(fresh->gold, "");
    EXPECT_FALSE(fresh->numAllies);
}

TEST_F(AllyCommandTest, AReplyAfterTheCommandIsGoneReachesNothing) {
    int& allies = count(MainData::UPDATE_GET_ALLIES_INFO_DATA);
    {
        // The inner scope destroys the command right after the request is started, before the loop
        // has run to deliver a reply.
        AllyCommand command;
        command.getAlliesInfo();
    }
    // The request itself still reaches the server; only its reply has nowhere to go.
    ASSERT_TRUE(runUntil([&] { return server.count() == 1; }));
    // The loop keeps running after the request was seen, to give the reply time to come back.
    // Checking at once could pass merely because it had not arrived yet.
    runFor(100);
    EXPECT_EQ(allies, 0);
}
