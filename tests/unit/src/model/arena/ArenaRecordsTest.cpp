/*
 * Holds arena reply records and reply layouts to the start-up document, which both tests reach
 * through layoutcheck. Records with a type of their own are filled from a reply built out of their
 * entry and read back. The plain replies are checked on entry names alone, without any record.
 */
#include <gtest/gtest.h>

#include "model/arena/GetArenaListData.h"
#include "model/arena/GetLobbyArenaInfoData.h"
#include "unit/src/model/battle/RecordLayoutCheck.h"

TEST(ArenaRecords, LobbyAndListRecordsMatchTheirShippedLayouts) {
    GetLobbyArenaInfoData lobby;
    GetArenaListData list;
    // The starting state has to be read before the layout check, which copies a parsed reply into
    // the same record.
    EXPECT_FALSE(lobby.numPlayer.has_value());
    EXPECT_FALSE(list.numOfSessions.has_value());
    layoutcheck::expectRecordMatchesLayout(
        "getLobbyArenaInfoData", lobby,
        {{"numPlayer",
          {"realmId", "pCharName", "classAllowed", "level", "hpDerived", "hpCurrent", "energyDerived",
           "energyCurrent", "readyIndicator"}}});
    layoutcheck::expectRecordMatchesLayout("getArenaListData", list,
                                           {{"numOfSessions",
                                             {"combatId", "leaderId", "leaderName", "partyClass", "wagerDB",
                                              "wagerCrystal", "wagerGold", "peopleNum"}}});
}

TEST(ArenaRecords, PlainReplyLayoutsCarryWhatTheScreensRead) {
    struct Case {
        const char* entry;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {"createArenaData", {"respond", "combatId"}},
        {"startArenaData", {"respond"}},
        {"abadonArenaData", {"respond"}},
        {"joinArenaData", {"respond"}},
        {"readyUncheckArenaData", {"respond"}},
        {"searchPlayerData", {"respond", "opponentID"}},
        {"reviveOpponentData", {"respond"}},
    };
    for (const Case& c : cases) {
        const DataConfigEntry entry = layoutcheck::shippedEntry(c.entry);
        // A missing entry ends the test at once, so the cases after it are not tried.
        ASSERT_TRUE(entry.found()) << c.entry;
        EXPECT_EQ(entry.lengthArray().size(), entry.varNameArray().size()) << c.entry;
        for (const std::string& field : c.fields) {
            const auto& names = entry.varNameArray();
            // The listed fields are a minimum: an entry with further names still passes.
            EXPECT_NE(std::find(names.begin(), names.end(), field), names.end())
                << c.entry << " lacks " << field;
        }
    }
}
