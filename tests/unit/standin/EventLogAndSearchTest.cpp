// The stand-in's event logs seeded from events.json, read through the client's own parser, and
// the player search by name.
#include <set>

#include "WorldFixture.h"
#include "control/ally/AllyCommand.h"
#include "logic/QORLogic.h"
#include "model/social/ChatPayload.h"
#include "standin/ChatRole.h"
#include "standin/GameRole.h"
#include "view/homeComp/TopMenu.h"

using EventLogAndSearchTest = WorldFixture;

// Goes through the seeded characters' logs as the client would receive them, and checks the
// number, age and content of the entries in each.
TEST_F(EventLogAndSearchTest, EverySeededCharacterHasAMixedLogThatReadsBackThroughTheClientParser) {
    standin::ChatRole role(*world);
    const int64_t now = world->nowSeconds();
    const std::vector<std::string> seeded = {"SG10000000001", "SG10000000002", "SG10000000003", "SG10000000004",
                                             "SG10000000005", "SG10000000006", "US10000000007", "SG10000000008",
                                             "SG10000000009", "SG10000000010"};
    // Gathers the message ids over all the characters; the set keeps them in numeric order, which
    // the last check uses.
    std::set<int64_t> allIds;
    for (const std::string& id : seeded) {
        const FieldMap reply = wire("getMessageList", role.messageList(request("getMessageList", id)));
        ASSERT_EQ(reply.textOr("respond"), "0") << id;
        const auto messages = ChatPayload::read(reply.textOr("payloadField"));
        ASSERT_TRUE(messages) << id;
        EXPECT_GE(messages->size(), 8u) << id;
        EXPECT_LE(messages->size(), 15u) << id;
        // The starting values are the opposite extremes, so the first entry replaces both. An
        // empty log would leave them there and fail the age checks.
        int64_t youngest = INT64_MAX, oldest = 0;
        int viewable = 0;
        for (const FieldMap& m : *messages) {
            allIds.insert(std::stoll(m.textOr("mID")));
            const int64_t age = now - std::stoll(m.textOr("date"));
            youngest = std::min(youngest, age);
            oldest = std::max(oldest, age);
            // Entries of other types count towards the ages and the total only; those of type "A"
            // must also name a player to view.
            if (m.textOr("type") != "A") continue;
            ++viewable;
            const std::string other = m.textOr("pID");
            EXPECT_NE(other, id) << "an entry to view names another player";
            // The named id is cut into realm and player, and must belong to a character that
            // exists in the world, or viewing the entry would lead nowhere.
            EXPECT_TRUE(world->character(other.substr(0, 3), other.substr(3))) << id << " names " << other;
            EXPECT_FALSE(m.textOr("name").empty());
        }
        EXPECT_GT(viewable, 0) << id;
        EXPECT_LT(youngest, 60) << id << ": some entry is seconds old";
        // Ages are in seconds, so the limit is 604800: the oldest entry must be more than one week
        // old.
        EXPECT_GT(oldest, 7 * 86400) << id << ": some entry is weeks old";
    }
    // The largest id is read last, after the two counts have shown that the set is not empty. Ids
    // on both sides of the step from one digit to two must occur.
    EXPECT_TRUE(allIds.count(9) && allIds.count(10) && *allIds.rbegin() > 10);
}

TEST_F(EventLogAndSearchTest, UnreadCountsKeepTheirSeedAndReadingClearsThem) {
    standin::ChatRole role(*world);
    // characters.json gives Elowen 3 unread events and Mirelle 5.
    EXPECT_EQ(world->unreadCounts("SG1", "0000000001").first, 3);
    EXPECT_EQ(world->unreadCounts("SG1", "0000000008").first, 5);
    // Reading the events returns them and also sets the character's unread count to zero, so the
    // seeded counts have to be checked before this call.
    const auto events = world->readEvents("SG1", "0000000001");
    ASSERT_GE(events.size(), 8u);
    for (size_t i = 1; i < events.size(); ++i) EXPECT_LE(events[i - 1].date, events[i].date) << "oldest first";
    EXPECT_EQ(world->unreadCounts("SG1", "0000000001").first, 0);
    std::string reason;
    // An entry with nothing but an id is refused, and the reason must say so.
    EXPECT_FALSE(world->loadEvents("{\"events\": {\"SG10000000001\": [{\"mID\": 1}]}}", reason));
    EXPECT_NE(reason.find("malformed"), std::string::npos) << reason;
}

TEST_F(EventLogAndSearchTest, PlayerSearchFindsANameInEitherPaddingAndAnswersNineOtherwise) {
    standin::GameRole role(*world);
    struct Case {
        const char* what;
        std::string requester;
        std::string payload;
        const char* code;
        const char* opponent;
    };
    // A match needs the whole name, ignores case and crosses realms: a searcher in SG1 finds a
    // player in US1. An unknown searcher gets "1" and not "9", although the name he asks for
    // exists.
    const Case cases[] = {
        {"blanks before, as the allies command fills", "SG10000000001", AllyCommand::nameField("Brannoc"), "0",
         "SG10000000005"},
        {"blanks after, as the top menu fills", "SG10000000001", TopMenu::searchField("Vessa"), "0", "SG10000000003"},
        {"any case", "SG10000000005", AllyCommand::nameField("hADRIK"), "0", "US10000000007"},
        {"the searcher himself", "SG10000000005", AllyCommand::nameField("Brannoc"), "0", "SG10000000005"},
        {"nobody of that name", "SG10000000001", AllyCommand::nameField("Nobody"), "9", ""},
        {"thirty blanks", "SG10000000001", std::string(30, ' '), "9", ""},
        {"a part of a name", "SG10000000001", AllyCommand::nameField("Bran"), "9", ""},
        {"an unknown searcher", "SG10000009999", AllyCommand::nameField("Brannoc"), "1", ""},
    };
    for (const Case& c : cases) {
        const FieldMap reply = wire("searchPlayerData", role.searchPlayer(request("searchPlayerData", c.requester, c.payload)));
        EXPECT_EQ(reply.textOr("respond"), c.code) << c.what;
        // The id is stripped of white space before the comparison, and it must be empty whenever
        // no player is found.
        EXPECT_EQ(QORLogic::removeWhiteSpace(reply.textOr("opponentID")), c.opponent) << c.what;
    }
}
