// The lobby poll's reply as the shipped layout cuts it: the player count is hexadecimal, so "0A"
// gives ten rows and "00" none, and each row keeps its values as received.
#include <string>

#include "model/combat/GetLobbyInfoData.h"
#include "unit/src/control/fightMonster/FightMonsterFixture.h"

namespace {

// Adds a full width of blanks and then cuts, so a short text is filled up and a longer one
// shortened; the result is always exactly width characters.
std::string pad(const std::string& s, size_t width) { return (s + std::string(width, ' ')).substr(0, width); }

// One player row of the shipped layout (13.1.1.5.5.30.3.6.6.6.6).
std::string row(int i) {
    // The remainder keeps the number to one digit, so the id stays 13 characters and the whole row
    // 82.
    const std::string id = "SG1" + std::string(9, '0') + std::to_string(i % 10);
    return id + "W" + "M" + pad("HL001", 5) + pad("BA001", 5) + pad("Player " + std::to_string(i), 30) + pad("12", 3) +
           pad("500", 6) + pad("250", 6) + pad("400", 6) + pad("100", 6);
}

std::string lobbyReply(const std::string& count, int rows) {
    std::string text = "140W553F1000000" + std::string("0") + "SG10000000007" + "C000000099" + "W" + std::string(100, ' ') +
                       "M0042" + pad("Cave Troll", 30) + pad("65", 4) + pad("12", 3) + pad("combat.test:9000", 60) +
                       count;
    for (int i = 0; i < rows; ++i) text += row(i);
    return text;
}

class LobbyReplyRowsTest : public FightMonsterFixture {};

TEST_F(LobbyReplyRowsTest, HexadecimalPlayerCountGivesTheRows) {
    struct Case {
        const char* count;
        int rows;
    };
    // Only "0A" tells the two readings apart: a decimal reader would not get ten from it, while
    // "00" and "03" are the same in both.
    for (const Case& c : {Case{"0A", 10}, Case{"00", 0}, Case{"03", 3}}) {
        SCOPED_TRACE(c.count);
        command->getLobbyInfo();
        ASSERT_FALSE(sent.empty());
        sent.back().reply(ReplyValue::reply(lobbyReply(c.count, c.rows)));
        const auto info = store().getLobbyInfoData();
        ASSERT_TRUE(info->numPlayers.has_value());
        ASSERT_EQ(info->numPlayers->size(), size_t(c.rows));
        EXPECT_EQ(info->status.value_or(""), "W");
        // Sent as 65 with two blanks behind it and expected without them, unlike the row values
        // below.
        EXPECT_EQ(info->secondsToCountDown.value_or(""), "65");
        // back() needs at least one row. The last one is checked because a wrong width in any
        // earlier field would shift it.
        if (c.rows > 0) {
            const FieldMap& last = info->numPlayers->back();
            EXPECT_EQ(last.textOr("pCharName"), pad("Player " + std::to_string(c.rows - 1), 30)) << "untrimmed";
            EXPECT_EQ(last.textOr("energyCurrent"), pad("100", 6));
        }
    }
}

}  // namespace
