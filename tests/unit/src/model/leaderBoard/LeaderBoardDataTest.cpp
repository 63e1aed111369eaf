/*
 * Builds leader board replies as fixed-width text, parses them with the shipped layout and checks
 * the five lists that LeaderBoardData takes over. A reply is a header followed by five groups,
 * each a three-digit hex row count and that many rows, in the order W, D, R, G, guild. The row
 * helpers must produce the exact field widths, since a single character too many or too few shifts
 * everything behind it.
 */
#include <gtest/gtest.h>

#include "model/leaderBoard/LeaderBoardData.h"
#include "unit/src/model/battle/RecordLayoutCheck.h"

namespace {
// Field names of a player row; the four player lists share them, while the guild list has its own
// set below.
const std::vector<std::string> kPlayerRow = {"ranking", "realmPlayerID", "playerName", "playerLevel",
                                             "attackValue"};
const std::vector<std::string> kGuildRow = {"ranking", "realmGuildID", "guildName", "guildPoint",
                                            "attackPower"};

// A player row of the shipped layout (3, 13, 30, 3, 10) and a guild row (3, 8, 30, 8, 10).
std::string playerRow(const std::string& rank, const std::string& id, const std::string& name) {
    // The name is padded with blanks to 30 characters. A longer name must not be passed, because
    // the unsigned subtraction would wrap round to a huge count.
    return rank + id + name + std::string(30 - name.size(), ' ') + "045" + "1000000   ";
}
std::string guildRow(const std::string& rank) {
    // The points field is four zeros and four blanks, which makes its eight characters; the whole
    // row is 3 + 8 + 30 + 8 + 10 = 59 long.
    return rank + "00100042" + std::string(30, 'G') + "0000" + "    " + "0000000001";
}
}  // namespace

TEST(LeaderBoardData, RecordMatchesItsShippedLayout) {
    LeaderBoardData board;
    layoutcheck::expectRecordMatchesLayout("leaderBoardData", board,
                                           {{"numOfRecordW", kPlayerRow},
                                            {"numOfRecordD", kPlayerRow},
                                            {"numOfRecordR", kPlayerRow},
                                            {"numOfRecordG", kPlayerRow},
                                            {"numberOfRecordGuild", kGuildRow}});
}

TEST(LeaderBoardData, FiveListsFromHexCountsRowsAsReceived) {
    LeaderBoardData board;
    for (auto* list : {&board.numOfRecordW, &board.numOfRecordD, &board.numOfRecordR, &board.numOfRecordG,
                       &board.numberOfRecordGuild}) {
        // An unset list means that no reply has come yet, which differs from a list that is set
        // but empty.
        EXPECT_FALSE(list->has_value()) << "no list before a reply";
    }
    std::string reply =
        "130W553F1000000"
        "0";
    // 00B is hexadecimal for 11. Read as a decimal number it would not give the eleven rows that
    // follow.
    reply += "00B";  // eleven Warriors
    for (int i = 1; i <= 11; ++i) {
        // Ranks are padded to three digits, so 9 gives "009" and 11 gives "011". The last digit of
        // the id repeats after ten rows, which keeps the id at 13 characters.
        const std::string rank = (i < 10 ? "00" : "0") + std::to_string(i);
        reply += playerRow(rank, "SG1000000000" + std::to_string(i % 10), "Warrior " + std::to_string(i));
    }
    reply += "000";  // no Druids
    reply += "001" + playerRow("007", "SG10000000003", "Rogue");
    reply += "000";
    reply += "002" + guildRow("001") + guildRow("002");
    board.copyFrom(layoutcheck::shippedEntry("leaderBoardData").parse(reply, true));

    ASSERT_TRUE(board.numOfRecordW && board.numOfRecordD && board.numOfRecordR && board.numOfRecordG &&
                board.numberOfRecordGuild);
    EXPECT_EQ(board.numOfRecordW->size(), 11u);
    EXPECT_TRUE(board.numOfRecordD->empty());
    ASSERT_EQ(board.numOfRecordR->size(), 1u);
    EXPECT_TRUE(board.numOfRecordG->empty());
    ASSERT_EQ(board.numberOfRecordGuild->size(), 2u);
    // Index 10 is the eleventh row, so rank "011" shows that the hex count was read in full and
    // the order was kept.
    EXPECT_EQ(board.numOfRecordW->at(10).textOr("ranking"), "011");
    const FieldMap& rogue = board.numOfRecordR->at(0);
    EXPECT_EQ(rogue.textOr("ranking"), "007");
    EXPECT_EQ(rogue.textOr("realmPlayerID"), "SG10000000003");
    EXPECT_EQ(rogue.textOr("playerName"), "Rogue" + std::string(25, ' '));
    EXPECT_EQ(rogue.textOr("playerLevel"), "045");
    EXPECT_EQ(rogue.textOr("attackValue"), "1000000   ");
    const FieldMap& guild = board.numberOfRecordGuild->at(1);
    EXPECT_EQ(guild.textOr("ranking"), "002");
    EXPECT_EQ(guild.textOr("realmGuildID"), "00100042");
    EXPECT_EQ(guild.textOr("guildPoint"), "0000    ") << "a guild row's points are not empty";
    EXPECT_FALSE(guild.contains("realmPlayerID")) << "guild rows name no player";
}

TEST(LeaderBoardData, AFailureReplyWithoutListsLeavesFiveEmptyOnes) {
    LeaderBoardData board;
    // The text ends right after the respond digit "2", so no group count is present. All five
    // lists must still be set, each with no rows.
    board.copyFrom(layoutcheck::shippedEntry("leaderBoardData").parse("130W553F10000002", true));
    EXPECT_EQ(board.respond(), "2");
    for (auto* list : {&board.numOfRecordW, &board.numOfRecordD, &board.numOfRecordR, &board.numOfRecordG,
                       &board.numberOfRecordGuild}) {
        ASSERT_TRUE(list->has_value());
        EXPECT_TRUE((*list)->empty());
    }
}
