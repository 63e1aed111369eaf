/*
 * Builds fixed-width lobby replies as text, cuts them with the layouts shipped in init.xml and
 * copies the fields into the party and lobby records. The path is lobbyReply, then
 * DataConfigEntry::parse, then QORLogic::convertDynamicToStaticObject, after which the record
 * members are compared. Because the real layout is used, a changed column width there has to be
 * matched in row and lobbyReply. The last test also checks the combat host that records derive
 * from their server field.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "model/combat/EngageMonsterData.h"
#include "model/combat/GetLobbyInfoData.h"
#include "model/combat/GetPartyInformationData.h"
#include "model/combat/PartyLobbyRecord.h"
#include "platform/core/Log.h"

namespace {

// Fills text with blanks up to a column width. The text must not be longer than width: the
// difference is unsigned and would wrap round to a huge count.
std::string pad(const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// One player row as the shipped layout cuts it (82 characters).
std::string row(int i) {
    const std::string n = std::to_string(i);
    // Zero-filled to ten digits after the prefix, so the id is 13 characters for each index used
    // here: row(9) gives "SG10000000009".
    const std::string id = "SG1" + std::string(10 - n.size(), '0') + n;
    return id + "W" + "M" + pad("H" + n, 5) + pad("B" + n, 5) + pad("Fighter " + n, 30) + pad(n, 3) +
           pad("900", 6) + pad("850", 6) + pad("300", 6) + pad("120", 6);
}

// A lobby reply in the shipped layout: the head, the lobby fields, then the count and its rows.
std::string lobbyReply(const std::string& count, int rows, const std::string& serverIp = "10.0.0.7:9000") {
    // Each field must fill its column exactly, since the layout cuts by position and one missing
    // blank would shift all that follows. The single "0" is the reply code that respond returns.
    // The count comes last, directly before the rows it announces.
    std::string text = "140W553F1000000" + std::string("0") + pad("SG10000000007", 13) +
                       pad("C000000099", 10) + "W" + pad("Welcome", 100) + "M0042" + pad("Cave Troll", 30) +
                       pad("0120", 4) + pad("012", 3) + pad(serverIp, 60) + count;
    // Rows are numbered from 0, so the digits in a row equal its index in the parsed list.
    for (int i = 0; i < rows; ++i) text += row(i);
    return text;
}

DataConfigEntry shippedEntry(const char* name) {
    pugi::xml_document doc;
    // The path is joined to the source directory at compile time, so the test does not depend on
    // the working directory.
    EXPECT_TRUE(doc.load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    return DataConfigEntry::read(doc, name);
}

}  // namespace

TEST(PartyLobbyRecord, PlayerRowsFollowTheirHexadecimalCount) {
    struct Case {
        const char* count;
        int rows;
    };
    // Both replies share the field layout and the base record, so the same text is run through
    // each entry.
    for (const char* entryName : {"getLobbyInfoData", "getPartyInformationData"}) {
        const DataConfigEntry entry = shippedEntry(entryName);
        // "10" with 16 rows and "0A" with 10 tell hexadecimal from decimal: a decimal reading
        // would stop after 10 rows in the first case.
        for (const Case& c : {Case{"0A", 10}, Case{"00", 0}, Case{"01", 1}, Case{"10", 16}}) {
            SCOPED_TRACE(std::string(entryName) + " count " + c.count);
            GetLobbyInfoData lobby;
            GetPartyInformationData party;
            // Binding to the common base lets one set of checks serve both record types; the casts
            // give the two branches of the conditional one type.
            PartyLobbyRecord& record = std::string(entryName) == "getLobbyInfoData"
                                           ? static_cast<PartyLobbyRecord&>(lobby)
                                           : static_cast<PartyLobbyRecord&>(party);
            QORLogic::convertDynamicToStaticObject(entry.parse(lobbyReply(c.count, c.rows)), record);
            // An engaged but empty list is expected for count "00": the group was in the reply and
            // had no rows.
            ASSERT_TRUE(record.numPlayers.has_value());
            ASSERT_EQ(record.numPlayers->size(), static_cast<size_t>(c.rows));
            EXPECT_EQ(record.respond(), "0");
            EXPECT_EQ(record.partyLeaderId, "SG10000000007");
            EXPECT_EQ(record.combatId, "C000000099");
            EXPECT_EQ(record.status, "W");
            EXPECT_EQ(record.monsterTemplateId, "M0042");
            EXPECT_EQ(record.monsterName, "Cave Troll") << "record texts are trimmed";
            EXPECT_EQ(record.secondsToCountDown, "0120");
            EXPECT_EQ(record.monsterLevel, "012");
            EXPECT_EQ(record.serverIp, "10.0.0.7:9000");
            if (c.rows > 9) {
                // Holds for the counts 10 and 16. The tenth row is the first whose position needs
                // nine full rows of exact width before it, so a wrong row length shows up here.
                const FieldMap& tenth = (*record.numPlayers)[9];
                // Row values stay exactly as received.
                EXPECT_EQ(tenth.textOr("realmPlayerId"), "SG10000000009");
                EXPECT_EQ(tenth.textOr("helmTempId"), "H9   ");
                EXPECT_EQ(tenth.textOr("pCharName"), pad("Fighter 9", 30));
                EXPECT_EQ(tenth.textOr("class"), "W");
                EXPECT_EQ(tenth.textOr("energyCurrent"), "120   ");
            }
        }
    }
}

TEST(PartyLobbyRecord, RowsOfAnEarlierReplyAreNotKeptByAShorterOne) {
    const DataConfigEntry entry = shippedEntry("getLobbyInfoData");
    GetLobbyInfoData record;
    EXPECT_FALSE(record.numPlayers.has_value()) << "no group before a reply carries one";
    // The same record object takes both replies on purpose, as leftovers could not show in a fresh
    // one.
    QORLogic::convertDynamicToStaticObject(entry.parse(lobbyReply("03", 3)), record);
    ASSERT_EQ(record.numPlayers->size(), 3u);
    // The next poll with nobody left replaces the list: no row of the earlier poll survives.
    QORLogic::convertDynamicToStaticObject(entry.parse(lobbyReply("00", 0)), record);
    EXPECT_TRUE(record.numPlayers->empty());
}

TEST(PartyLobbyRecord, CombatHostOfEachReplyIsChecked) {
    const DataConfigEntry entry = shippedEntry("getPartyInformationData");
    struct Case {
        std::string serverIp;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {"10.0.0.7:9000", "10.0.0.7:9000"},
        {"combat.test", "combat.test"},
        {"http://10.0.0.7", std::nullopt},
        {"10.0.0.7/x", std::nullopt},
        {"", std::nullopt},
    };
    // Refused hosts would write to the log; the sink drops those lines because the results are
    // what is checked here.
    auto previous = qor::Log::setSink([](qor::LogLevel, std::string_view) {});
    for (const Case& c : cases) {
        GetPartyInformationData party;
        // The address travels in a 60-character column, so the empty case arrives as blanks and
        // must still give no host.
        QORLogic::convertDynamicToStaticObject(entry.parse(lobbyReply("00", 0, c.serverIp)), party);
        EXPECT_EQ(party.combatHost(), c.host) << c.serverIp;
        EngageMonsterData engage;
        // Set directly and without padding, so both records are held to the same rule whichever
        // way the text came in.
        engage.serverIP = c.serverIp;
        EXPECT_EQ(engage.combatHost(), c.host) << c.serverIp;
    }
    qor::Log::setSink(previous);
}
