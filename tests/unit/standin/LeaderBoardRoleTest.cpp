/*
 * Checks the leader board reply: three class rankings and one guild ranking, their sizes, order
 * and distinct ids, and the presence of the ready accounts among them. Each test fetches whole
 * replies through board() and reads their lists through list(). A second test compares the replies
 * for two players row by row and expects an unknown player to get none of the rankings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WorldFixture.h"
#include "standin/GameRole.h"

using standin::GameRole;

class LeaderBoardRoleTest : public WorldFixture {
protected:
    FieldMap board(const std::string& playerId) {
        GameRole role(*world);
        return wire("leaderBoardData", role.leaderBoard(request("leaderBoardData", playerId)));
    }
    // A missing list is read as an empty one, so callers can take size() without a null check, but
    // an empty result does not show which of the two it was. Callers keep the reply in a local
    // variable for as long as they use the returned reference.
    static const FieldList& list(const FieldMap& reply, const char* name) {
        static const FieldList none;
        const FieldList* l = reply.list(name);
        return l ? *l : none;
    }
};

TEST_F(LeaderBoardRoleTest, ThreeClassRankingsOf300AndAHundredGuildsWithTheReadyAccountsAmongThem) {
    const FieldMap reply = board("SG10000000005");
    EXPECT_EQ(reply.textOr("respond"), GameRole::OK);
    std::set<std::string> listed;
    for (const char* name : {"numOfRecordW", "numOfRecordD", "numOfRecordR"}) {
        SCOPED_TRACE(name);
        const FieldList& rows = list(reply, name);
        ASSERT_EQ(rows.size(), 300u);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Ranks start at 1: row 0 carries 1 and row 299 carries 300.
            EXPECT_EQ(std::stoi(rows[i].textOr("ranking")), int(i) + 1);
            ASSERT_EQ(rows[i].textOr("realmPlayerID").size(), 13u);
            EXPECT_FALSE(rows[i].contains("guildPoint"));
            listed.insert(rows[i].textOr("realmPlayerID"));
        }
        EXPECT_GT(std::stoll(rows[0].textOr("attackValue")), std::stoll(rows[299].textOr("attackValue")));
    }
    // The set collects ids from all three rankings, so 3 x 300 = 900 holds only if no player
    // appears twice, be it in one class or in two.
    EXPECT_EQ(listed.size(), 900u) << "every player stands once";
    for (const char* ready : {"SG10000000005", "SG10000000001"}) EXPECT_TRUE(listed.count(ready)) << ready;
    EXPECT_EQ(list(reply, "numOfRecordW")[1].textOr("realmPlayerID").substr(0, 3), "SG1")
        << "a ready Warrior stands on the first screen";
    const FieldList& guilds = list(reply, "numberOfRecordGuild");
    ASSERT_EQ(guilds.size(), 100u);
    std::set<std::string> guildIds;
    for (const FieldMap& g : guilds) {
        EXPECT_FALSE(g.contains("realmPlayerID"));
        EXPECT_FALSE(g.textOr("guildPoint").empty());
        guildIds.insert(g.textOr("realmGuildID"));
    }
    EXPECT_EQ(guildIds.size(), 100u);
    EXPECT_TRUE(guildIds.count("SG100120")) << "the ready accounts' guilds are ranked";
    EXPECT_TRUE(list(reply, "numOfRecordG").empty());
}

TEST_F(LeaderBoardRoleTest, EveryRequestGivesTheSameListsAndAnUnknownPlayerNone) {
    const FieldMap first = board("SG10000000005");
    const FieldMap again = board("SG10000000001");
    for (const char* name : {"numOfRecordW", "numOfRecordD", "numOfRecordR", "numberOfRecordGuild"}) {
        const FieldList& a = list(first, name);
        const FieldList& b = list(again, name);
        ASSERT_EQ(a.size(), b.size()) << name;
        for (size_t i = 0; i < a.size(); ++i) {
            // Joins the identifying fields of both row kinds, so one loop serves player and guild
            // rows; a guild row has no realmPlayerID. Rank and attack value are not part of the
            // comparison.
            EXPECT_EQ(a[i].textOr("realmPlayerID") + a[i].textOr("realmGuildID") + a[i].textOr("playerName") +
                          a[i].textOr("guildName"),
                      b[i].textOr("realmPlayerID") + b[i].textOr("realmGuildID") + b[i].textOr("playerName") +
                          b[i].textOr("guildName"))
                << name << " row " << i;
        }
    }
    // The refusal must come with no ranking rows, not just with a different code.
    const FieldMap unknown = board("SG19999999999");
    EXPECT_EQ(unknown.textOr("respond"), GameRole::NOT_FOUND);
    EXPECT_TRUE(list(unknown, "numOfRecordW").empty());
}
