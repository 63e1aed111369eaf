/*
 * Drives GuildCommand's requests and checks both directions: the exact frame sent, and what a
 * made-up or lost reply turns into. A request lands in sent; the test then answers it with
 * answer(), fail() or the captured reply function, and the event that follows lands in heard.
 * Tests that loop over operations() subscribe with listen() before the call and clear heard on
 * each pass, so a count of one belongs to the current operation. Count-down replies go to a
 * receiver callback instead of an event, so they are tested apart. Some records live in the
 * MainData store and are refilled there, which is why several tests look at the store as well as
 * at the event.
 */
#include <gtest/gtest.h>

#include "GuildFixture.h"
#include "model/BaseQORData.h"
#include "model/guild/AcceptRejectApplicantData.h"
#include "model/guild/AcceptRejectWarData.h"
#include "model/guild/AnnouncementData.h"
#include "model/guild/ApplyGuildData.h"
#include "model/guild/AssignAdminData.h"
#include "model/guild/CreateNewGuildData.h"
#include "model/guild/DeclareWarData.h"
#include "model/guild/DisbandGuildData.h"
#include "model/guild/ForfeitWarData.h"
#include "model/guild/GetWarHistoryDetails.h"
#include "model/guild/GetWarPlayerData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/ListMemberData.h"
#include "model/guild/WarHistoryData.h"
#include "model/guild/KickMemberData.h"
#include "model/guild/LeaveGuildData.h"
#include "model/guild/ListingGuildData.h"
#include "model/guild/SearchGuildRespondData.h"
#include "model/guild/UpdateGuildInfoRespondData.h"
#include "model/guild/WarCountDownData.h"
#include "model/guild/WarSummaryData.h"
#include "platform/core/EventLoop.h"
#include "unit/platform/net/LoopbackServer.h"

namespace {

// The widths of these ids enter the expected hexadecimal lengths: a guild id has 8 characters, a
// player id 13 and a war id 10. A page request is 13 for the sender plus 8 for the guild, 21 in
// all, hence 0015; a war summary is 13 + 10 = 23, hence 0017. An id of another width means
// recomputing the lengths it takes part in.
constexpr const char* kGuild = "SG100120";
constexpr const char* kOther = "SG100007";
constexpr const char* kPlayer = "SG10000000031";
constexpr const char* kWar = "W000000077";

// Command id, time stamp, hash (or "001"), length, then the player's identity.
std::string head(const std::string& commandId, const std::string& length, const std::string& hash = "6fd") {
    // The length covers the identity and the payload, not the 18 characters in front of them: the
    // listing request has 13 + 1 = 14, written 000E. It is passed in as text, so the expected
    // frame does not depend on the counting under test. Stamp and default hash are fixed, so a
    // test that moves the clock cannot use this helper.
    return commandId + "W553F100" + hash + length + "SG10000000005";
}

// How a reply reaches its listener. Record: an event carries a typed record, and a lost reply
// still raises it. Held: the record in the store is refilled in place, and a lost reply raises
// nothing. Fields: the event carries a plain FieldMap, which has no typed record to check and does
// not trigger the log-out codes.
enum class Delivery { Record, Held, Fields };

// One operation with a reply: how to call it, where it goes, what its reply becomes.
struct Operation {
    // Name of the operation's layout in the start-up document; reply() builds the answer from it,
    // and the maps and messages of the tests use it as their key.
    const char* entry;
    // Returns the number the command gave the request, which is later compared with the number in
    // the record.
    std::function<GuildCommand::RequestNumber(GuildCommand&)> call;
    // Name to subscribe under before the call is made; a wrong name here shows up as an empty
    // heard.
    const char* event;
    // Decides which checks apply: the loops skip or change their record checks for Held and
    // Fields.
    Delivery delivery;
    // The record the event carried (null for a field map or another type).
    std::function<std::shared_ptr<Record>(const std::any&)> record;
};

// Builds the unpacker for one record type, so operations of different types fit in one table and
// are checked through the common Record base.
template <typename R>
std::function<std::shared_ptr<Record>(const std::any&)> as() {
    return [](const std::any& data) -> std::shared_ptr<Record> {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. It
        // matches the stored type exactly, so the event must hold a shared_ptr to R itself; a
        // shared_ptr to a base class would count as a mismatch.
        const auto* p = std::any_cast<std::shared_ptr<R>>(&data);
        return p ? *p : nullptr;
    };
}

// The shared table of event-raising operations. The count-down and the revive request are not in
// it, so tests that must cover them add their own steps after the loop. An operation added here is
// picked up by every loop, and it also needs a row in the hexCounts map of the group-count test,
// which asserts that the entry is present.
std::vector<Operation> operations() {
    using C = GuildCommand;
    using D = Delivery;
    // The arguments are small valid samples; their exact frames are checked separately. Entries
    // marked Fields pass nullptr as their unpacker, so a loop must test delivery before it calls
    // record, since calling an empty std::function throws.
    return {
        {"listingGuildData", [](C& c) { return c.listingGuild("C"); }, "getListingGuildDataComplete", D::Record,
         as<ListingGuildData>()},
        {"searchGuildRespondData", [](C& c) { return c.searchGuildByName("Oaks"); },
         "searchGuildRespondDataComplete", D::Record, as<SearchGuildRespondData>()},
        {"createNewGuildData", [](C& c) { return c.createNewGuild("Oaks"); }, "createNewGuildRespond", D::Record,
         as<CreateNewGuildData>()},
        {"guildPageInfoData", [](C& c) { return c.getGuildPageInfo(kGuild); }, "getGuildPageInfoComplete", D::Held,
         as<GuildPageInfoData>()},
        {"updateGuildInfoRespondData", [](C& c) { return c.updateGuildInfo(kGuild); }, "updateNewInfoComplete",
         D::Record, as<UpdateGuildInfoRespondData>()},
        {"announcementData", [](C& c) { return c.getAnnouncement(kGuild, "L"); }, "getAnnouncementDataComplete",
         D::Record, as<AnnouncementData>()},
        {"postAnnouncementData", [](C& c) { return c.insertGuildAnnouncement(kGuild, "Hi"); },
         "getUpdateAnnouncementDataComplete", D::Fields, nullptr},
        {"listMemberData", [](C& c) { return c.getListGuildMember(kGuild); }, "getListMemberDataComplete", D::Held,
         as<ListMemberData>()},
        {"applyGuildData", [](C& c) { return c.applyGuild(kGuild); }, "applyGuildDataRespond", D::Record,
         as<ApplyGuildData>()},
        {"leaveGuildData", [](C& c) { return c.leaveGuild(kGuild); }, "leaveGuildDataRespond", D::Record,
         as<LeaveGuildData>()},
        {"disbandGuildData", [](C& c) { return c.disbandGuild(kGuild); }, "get_disband_data_complete", D::Record,
         as<DisbandGuildData>()},
        {"kickMemberData", [](C& c) { return c.kickMember(kGuild, kPlayer); }, "kickMemberRespond", D::Record,
         as<KickMemberData>()},
        {"assignAdminData", [](C& c) { return c.AsignGuildAdmin(kGuild, kPlayer, "A"); }, "assignAdminRespond",
         D::Record, as<AssignAdminData>()},
        {"acceptRejectApplicantData", [](C& c) { return c.acceptRejectApplicant(kGuild, kPlayer, "R"); },
         "acceptRejectApplicantRespond", D::Record, as<AcceptRejectApplicantData>()},
        {"declareWarData", [](C& c) { return c.declareWar(kGuild, kOther); }, "declareWarRespond", D::Record,
         as<DeclareWarData>()},
        {"acceptRejectWarData", [](C& c) { return c.acceptRejectWar(kGuild, "A"); }, "", D::Record,
         as<AcceptRejectWarData>()},
        {"warSummaryData", [](C& c) { return c.getWarSummaryData(kWar); }, "warSummaryDataComplete", D::Record,
         as<WarSummaryData>()},
        {"getWarPlayerData", [](C& c) { return c.getWarPlayerData(kWar); }, "getWarPlayerDataRespond", D::Record,
         as<GetWarPlayerData>()},
        {"forfeitWarData", [](C& c) { return c.forfeitWar(kGuild); }, "forfeitWarDataComplete", D::Record,
         as<ForfeitWarData>()},
        {"warHistoryData", [](C& c) { return c.getWarHistory(kGuild); }, "getWarHistoryComplete", D::Held,
         as<WarHistoryData>()},
        {"getWarHistoryDetails", [](C& c) { return c.getWarHistoryDetails(kWar, "D"); },
         "getWarHistoryDetailsRespond", D::Record, as<GetWarHistoryDetails>()},
    };
}

}  // namespace

// Adds the one-request helper to the guild fixture, which supplies the command, the captured
// requests and the reply builders.
class GuildCommandTest : public GuildFixture {
  protected:
    // Makes one call and returns the request it produced. It empties sent first, so it is
    // unsuitable while an earlier request still has to be answered by index; those tests call the
    // command directly. A count other than one is recorded as a failure without stopping, because
    // the fatal ASSERT form needs a void function, and the empty Sent avoids calling back() on an
    // empty vector.
    Sent sendOne(const std::function<void(GuildCommand&)>& call) {
        sent.clear();
        call(*command);
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Sent{} : sent.back();
    }
};

// Compares whole frames and addresses, so a change in field order, padding or default argument
// shows up at once. Announcement requests must go to the chat server and the others in the table
// to the game server.
TEST_F(GuildCommandTest, EveryFrameIsByteExactAndGoesToItsServer) {
    const std::string game = kGame;
    const std::string chat = kChat;
    const std::string name5 = "Oaks!";
    // Exactly 30 characters: 4 of text and 26 blanks. With the identity that is 43, written 002B.
    // The 31-character name beside it gives 44, written 002C, which proves that the command passes
    // a name on at whatever length it gets.
    const std::string name30 = QORLogic::addString("Oaks", 30);
    const std::string name31(31, 'n');
    // With the guild id and identity the length is 13 + 8 + 300 = 321, written 0141. The padding
    // is done by the caller here; the command adds none.
    const std::string description = QORLogic::addString("We fight.", 300);  // 9 + 291 blanks
    struct Case {
        const char* what;
        std::function<void(GuildCommand&)> call;
        std::string address;
        std::string frame;
    };
    // Each row holds a call and the frame it must give, with the lengths worked out by hand.
    // Defaults are covered by leaving the argument out: the next-page request ends in N1 and is 13
    // + 8 + 2 = 23 long, while the latest-page request ends in L alone and is 22 long.
    const std::vector<Case> cases = {
        {"list: the one kind letter", [](auto& c) { c.listingGuild("C"); }, game + "/qor/guild_list.php",
         head("401", "000E") + "C"},
        {"search: a short name goes as given", [&](auto& c) { c.searchGuildByName(name5); },
         game + "/qor/guild_search.php", head("402", "0012") + name5},
        {"search: 30 characters get no blanks", [&](auto& c) { c.searchGuildByName(name30); },
         game + "/qor/guild_search.php", head("402", "002B") + name30},
        {"create: 31 characters are neither cut nor padded", [&](auto& c) { c.createNewGuild(name31); },
         game + "/qor/guild_create.php", head("403", "002C") + name31},
        {"page", [](auto& c) { c.getGuildPageInfo(kGuild); }, game + "/qor/guild_page.php",
         head("404", "0015") + kGuild},
        {"description: the caller's whole payload", [&](auto& c) { c.updateGuildInfo(kGuild + description); },
         game + "/qor/guild_update_info.php", head("405", "0141") + kGuild + description},
        {"description of ten characters and 290 blanks",
         [&](auto& c) { c.updateGuildInfo(kGuild + std::string("Hold fast.") + std::string(290, ' ')); },
         game + "/qor/guild_update_info.php",
         head("405", "0141") + kGuild + "Hold fast." + std::string(290, ' ')},
        {"announcement, latest: no page follows", [](auto& c) { c.getAnnouncement(kGuild, "L"); },
         chat + "/chat/guild_announcement.php", head("451", "0016") + kGuild + "L"},
        {"announcement, next: the default page", [](auto& c) { c.getAnnouncement(kGuild, "N"); },
         chat + "/chat/guild_announcement.php", head("451", "0017") + kGuild + "N1"},
        {"announcement, previous page 12", [](auto& c) { c.getAnnouncement(kGuild, "P", "12"); },
         chat + "/chat/guild_announcement.php", head("451", "0018") + kGuild + "P12"},
        {"announcement post: unpadded", [](auto& c) { c.insertGuildAnnouncement(kGuild, "Rally at dusk"); },
         chat + "/chat/guild_announcement_post.php", head("452", "0022") + kGuild + "Rally at dusk"},
        {"members", [](auto& c) { c.getListGuildMember(kGuild); }, game + "/qor/guild_members.php",
         head("406", "0015") + kGuild},
        {"apply: 001 in place of the hash", [](auto& c) { c.applyGuild(kGuild); },
         game + "/qor/guild_apply.php", head("407", "0015", "001") + kGuild},
        {"leave", [](auto& c) { c.leaveGuild(kGuild); }, game + "/qor/guild_leave.php",
         head("408", "0015") + kGuild},
        {"disband", [](auto& c) { c.disbandGuild(kGuild); }, game + "/qor/guild_disband.php",
         head("409", "0015") + kGuild},
        {"kick", [](auto& c) { c.kickMember(kGuild, kPlayer); }, game + "/qor/guild_kick.php",
         head("410", "0022") + kGuild + kPlayer},
        {"demote", [](auto& c) { c.AsignGuildAdmin(kGuild, kPlayer, "U"); },
         game + "/qor/guild_assign_admin.php", head("411", "0023") + kGuild + kPlayer + "U"},
        {"accept an applicant", [](auto& c) { c.acceptRejectApplicant(kGuild, kPlayer, "A"); },
         game + "/qor/guild_applicant.php", head("412", "0023") + kGuild + kPlayer + "A"},
        {"declare: own guild, then the target", [](auto& c) { c.declareWar(kGuild, kOther); },
         game + "/qor/war_declare.php", head("413", "001D") + kGuild + kOther},
        {"answer a war", [](auto& c) { c.acceptRejectWar(kOther, "R"); }, game + "/qor/war_answer.php",
         head("414", "0016") + kOther + "R"},
        {"count-down", [](auto& c) { c.startGetWarCountDown({}, kWar); }, game + "/qor/war_countdown.php",
         head("415", "0017") + kWar},
        {"summary", [](auto& c) { c.getWarSummaryData(kWar); }, game + "/qor/war_summary.php",
         head("416", "0017") + kWar},
        {"fighters: attacker by default", [](auto& c) { c.getWarPlayerData(kWar); },
         game + "/qor/war_players.php", head("417", "0018") + kWar + "A"},
        {"fighters: defender", [](auto& c) { c.getWarPlayerData(kWar, "D"); }, game + "/qor/war_players.php",
         head("417", "0018") + kWar + "D"},
        {"forfeit", [](auto& c) { c.forfeitWar(kGuild); }, game + "/qor/war_forfeit.php",
         head("419", "0015") + kGuild},
        {"history", [](auto& c) { c.getWarHistory(kGuild); }, game + "/qor/war_history.php",
         head("420", "0015") + kGuild},
        {"history details: attacker by default", [](auto& c) { c.getWarHistoryDetails(kWar); },
         game + "/qor/war_history_details.php", head("421", "0018") + kWar + "A"},
    };
    // The checks are non-fatal and carry the row's text, so one wrong frame does not hide the
    // results of the rows after it.
    for (const Case& c : cases) {
        const Sent s = sendOne(c.call);
        EXPECT_EQ(s.address, c.address) << c.what;
        EXPECT_EQ(s.frame, c.frame) << c.what;
    }
}

// Covers the two ends of the length field: an identity one character shorter than usual, and a
// total that no longer fits four hexadecimal digits.
TEST_F(GuildCommandTest, LengthCountsCharactersAndGrowsPastFourDigits) {
    // 3 + 9 + 8 characters: twenty, 0014.
    store().loginData()->pCharId = std::string("000000005");
    // The total is 12 for the shorter identity plus 8 for the guild id. The length follows the
    // actual identity and does not assume a fixed 13.
    EXPECT_EQ(sendOne([](auto& c) { c.getGuildPageInfo(kGuild); }).frame,
              std::string("404W553F1006fd0014SG1000000005") + kGuild);
    // A payload that brings the total to 65536 takes five digits; characters, not bytes, are counted.
    const std::string big(65536 - 12 - 1, 'x');  // the 12-character identity above
    // The guild argument is one accented letter that takes two bytes in UTF-8. Counted in
    // characters the total is 12 + 1 + 65523 = 65536, hexadecimal 10000; counted in bytes it would
    // be 10001. Position 11 is where the 3-character hash starts, so the 8 characters taken are
    // the hash and all five length digits.
    const std::string frame = sendOne([&](auto& c) { c.insertGuildAnnouncement("\xC3\xA9", big); }).frame;
    EXPECT_EQ(frame.substr(11, 8), "6fd10000");
}

// Moves the clock so that stamp and hash differ from the fixed ones in head(), which shows that
// both are computed for each request.
TEST_F(GuildCommandTest, OnlyTheApplicationCarries001AndEveryOtherHashFollowsItsOwnTimeStamp) {
    loop.clock->setUnixSeconds(1700000123);
    const std::string stamp = QORLogic::getTimeStampByHex();
    const std::string hash = QORLogic::createHash(stamp, "KEY9");
    // If the computed hash happened to be 001, the check below could not tell the application from
    // the other operations, so the test stops here.
    ASSERT_NE(hash, "001");
    for (const Operation& op : operations()) {
        const std::string frame = sendOne(op.call).frame;
        // A frame starts with a 3-character command id, then the 8-character stamp at position 3
        // and the 3-character hash at position 11.
        EXPECT_EQ(frame.substr(3, 8), stamp) << op.entry;
        EXPECT_EQ(frame.substr(11, 3), std::string(op.entry) == "applyGuildData" ? "001" : hash) << op.entry;
    }
}

// Takes the field names and widths from the start-up document itself, so a field added to a layout
// but not declared in its record makes this test fail.
TEST_F(GuildCommandTest, EveryReplyFieldOfTheLayoutLandsInItsRecordUnderItsEvent) {
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.entry);
        const DataConfigEntry entry = CommandSender::entry(op.entry);
        ASSERT_TRUE(entry.found());
        // Each field filled to its width with a letter of its own, so nothing is trimmed away.
        std::map<std::string, std::string> values;
        const auto& widths = entry.lengthArray();
        const auto& names = entry.varNameArray();
        // Starts at 4 to pass over the fields at the head of the layout, the reply code among
        // them; the code is given to reply() separately.
        for (size_t i = 4; i < names.size(); ++i) {
            // A dotted name belongs to a repeated group, and the field just before the group holds
            // its row count. The bounds test keeps the look-ahead inside the array when the last
            // field is reached.
            const bool isCount = i + 1 < names.size() && names[i + 1].find('.') != std::string::npos;
            // Counts are left out because letters are no valid number of rows, and group fields
            // because they live in rows and not in the record itself. Fields of width 1000 are
            // left out as well, so this test says nothing about them.
            if (isCount || names[i].find('.') != std::string::npos || widths[i] == "1000") continue;
            // The letter depends on the position, so a value that lands in a neighbouring field is
            // noticed. Field 4 with width 3 becomes eee and field 5 with width 2 becomes ff; the
            // letters repeat after 26 fields.
            values[names[i]] = std::string(std::stoi(widths[i]), static_cast<char>('a' + i % 26));
        }
        heard.clear();
        events.clear();
        listen(op.event);
        sendOne(op.call);
        answer(reply(op.entry, "0", values));
        ASSERT_EQ(heard.size(), 1u);
        // A field map has no declared fields to compare, so only its reply code is checked before
        // going on to the next operation.
        if (op.delivery == Delivery::Fields) {
            const auto map = lastAs<FieldMap>();
            ASSERT_TRUE(map);
            EXPECT_EQ(map->textOr("respond"), "0");
            continue;
        }
        const std::shared_ptr<Record> record = op.record(heard.back().data);
        ASSERT_TRUE(record) << "the event carries the record";
        EXPECT_EQ(*static_cast<BaseQORData&>(*record).respond(), "0");
        // Two failures are told apart: a name the record does not declare gives a null field and
        // ends the test, while a declared field with the wrong content is reported and the loop
        // goes on.
        for (const auto& [name, value] : values) {
            const Text* field = record->textField(name);
            ASSERT_TRUE(field) << "the record declares " << name;
            EXPECT_EQ(field->value_or("(none)"), value) << name;
        }
    }
}

// Each case sends a count whose decimal and hexadecimal readings differ, or a count that is
// invalid, and looks at how many rows the record ends up with.
TEST_F(GuildCommandTest, GroupCountsAreDecimalAndRowsStayUntrimmed) {
    // One member row of 47 characters: 13 for the player, 30 for the name padded with blanks, 3
    // for the level and 1 for the last letter.
    const std::string row13 = std::string(kPlayer) + QORLogic::addString("Elowen", 30) + "045" + "D";
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(GuildCommand&)> call;
        const char* event;
        // Counts and rows are given separately, both keyed by the count field, so a reply can
        // carry more rows than its count announces.
        std::map<std::string, std::string> counts;
        std::map<std::string, std::string> rows;
        // Runs after the reply was delivered and reads the sizes from the record in the last
        // event.
        std::function<std::vector<size_t>(GuildFixture&)> sizes;
        std::vector<size_t> expected;
    };
    // Supplies as many rows as the hexadecimal reading would need: "010" comes with 16 rows, "012"
    // with 18 and "011" with 17. A wrong base would then find complete rows and give a wrong size,
    // not run out of text.
    auto repeat = [](const std::string& row, int n) {
        std::string all;
        for (int i = 0; i < n; ++i) all += row;
        return all;
    };
    const std::vector<Case> cases = {
        {"ten guilds, read in decimal, not sixteen",
         "listingGuildData",
         [](auto& c) { c.listingGuild("C"); },
         "getListingGuildDataComplete",
         {{"numGuild", "010"}},
         {{"numGuild", repeat(QORLogic::addString("Oaks", 30) + kGuild, 16)}},
         [](GuildFixture& f) { return std::vector<size_t>{f.lastAs<ListingGuildData>()->numGuild.size()}; },
         {10}},
        {"two admins, one member, no applicant",
         "listMemberData",
         [](auto& c) { c.getListGuildMember(kGuild); },
         "getListMemberDataComplete",
         {{"num_Admin", "02"}, {"num_Non_AdminMember", "001"}, {"num_Applicant", "000"}},
         {{"num_Admin", repeat(row13, 2)}, {"num_Non_AdminMember", row13}},
         [](GuildFixture& f) {
             auto r = f.lastAs<ListMemberData>();
             return std::vector<size_t>{r->num_Admin.size(), r->num_Non_AdminMember.size(),
                                        r->num_Applicant.size()};
         },
         {2, 1, 0}},
        {"twelve fighters",
         "getWarPlayerData",
         [](auto& c) { c.getWarPlayerData(kWar); },
         "getWarPlayerDataRespond",
         {{"numParticipant", "012"}},
         {{"numParticipant", repeat(std::string(kPlayer) + QORLogic::addString("Brann", 30) + "W102Y", 18)}},
         [](GuildFixture& f) {
             return std::vector<size_t>{f.lastAs<GetWarPlayerData>()->numParticipant.size()};
         },
         {12}},
        {"eleven wars",
         "warHistoryData",
         [](auto& c) { c.getWarHistory(kGuild); },
         "getWarHistoryComplete",
         {{"numberofWar", "011"}},
         {{"numberofWar",
           repeat(std::string(kGuild) + std::string(60, ' ') + "A" + std::string(30, '0') + kWar, 17)}},
         [](GuildFixture& f) { return std::vector<size_t>{f.lastAs<WarHistoryData>()->numberofWar.size()}; },
         {11}},
        {"a count that is no number gives no rows",
         "getWarHistoryDetails",
         [](auto& c) { c.getWarHistoryDetails(kWar); },
         "getWarHistoryDetailsRespond",
         {{"numParticipant", "0x1"}},
         {{"numParticipant", std::string(53, 'z')}},
         [](GuildFixture& f) {
             return std::vector<size_t>{f.lastAs<GetWarHistoryDetails>()->numParticipant.size()};
         },
         {0}},
    };
    // The subscription must be in place before the answer, as the event is raised while the reply
    // is handled. One event per reply is asserted first, because sizes reads the last event.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        events.clear();
        listen(c.event);
        sendOne(c.call);
        answer(reply(c.entry, "0", c.counts, c.rows));
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(c.sizes(*this), c.expected);
    }
    // Row fields arrive as cut, blanks and all.
    const auto members = store().listMemberData();
    // Uses the member list left in the store by the second case; the later cases fill other
    // records. The size is asserted before row 1 is read.
    ASSERT_EQ(members->num_Admin.size(), 2u);
    // The name keeps its 26 trailing blanks, so a caller that shows or compares row values has to
    // trim them itself.
    EXPECT_EQ(members->num_Admin[1].textOr("pChar_Name"), QORLogic::addString("Elowen", 30));
    EXPECT_EQ(members->num_Admin[1].textOr("realmPlayerID"), kPlayer);
    EXPECT_EQ(members->num_Admin[1].textOr("level"), "045");
}

TEST_F(GuildCommandTest, TheAnnouncementPostIsAFieldMapWithDecimalCounts) {
    // A layout with a group shows how the post's counts are read.
    useDocument([](pugi::xml_document& doc) {
        auto entry = doc.document_element().child("dataConfig").child("postAnnouncementData");
        // The six widths match the six names: the two-character lines field is the count, and the
        // 1.1 group makes rows of two characters.
        entry.child("lengthArray").text().set("3,8,4,1,2,1.1");
        entry.child("varNameArray").text().set("commandId,timeStamp,messLength,respond,lines,a.b");
    });
    listen(AnnouncementData::GET_UPDATE_ANNOUNCEMENT_DATA_COMPLETE);
    sendOne([](auto& c) { c.insertGuildAnnouncement(kGuild, "Hi"); });
    // The first 16 characters fill the fields up to the reply code, then "10" is the count. Ten
    // rows use 20 of the 40 letters; sixteen would use 32 and fit too, so the size of 10 can only
    // come from a decimal reading.
    answer(
        "452W553F10000000"
        "10" +
        std::string(40, 'q'));
    const auto map = lastAs<FieldMap>();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->list("lines"));
    EXPECT_EQ(map->list("lines")->size(), 10u);
}

// An open screen may keep its pointer to a held record across requests, so a reply has to change
// that object and never put a new one in its place.
TEST_F(GuildCommandTest, TheThreeHeldRecordsAreRefilledInPlace) {
    struct Case {
        const char* entry;
        std::function<void(GuildCommand&)> call;
        const char* event;
        const char* field;
        std::function<std::shared_ptr<Record>()> held;
    };
    const std::vector<Case> cases = {
        {"guildPageInfoData", [](auto& c) { c.getGuildPageInfo(kGuild); }, "getGuildPageInfoComplete",
         "guildName", [] { return std::shared_ptr<Record>(MainData::getInstance().guilPageInfo()); }},
        {"listMemberData", [](auto& c) { c.getListGuildMember(kGuild); }, "getListMemberDataComplete",
         "guildName", [] { return std::shared_ptr<Record>(MainData::getInstance().listMemberData()); }},
        {"warHistoryData", [](auto& c) { c.getWarHistory(kGuild); }, "getWarHistoryComplete", "realmGuildID",
         [] { return std::shared_ptr<Record>(MainData::getInstance().warHistoryData()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        heard.clear();
        events.clear();
        listen(c.event);
        // Taken before the first request, so the later comparison covers both refills.
        const std::shared_ptr<Record> shown = c.held();  // what an open screen holds
        sendOne(c.call);
        answer(reply(c.entry, "0", {{c.field, "First"}}));
        sendOne(c.call);
        answer(reply(c.entry, "0", {{c.field, "Second"}}));
        ASSERT_EQ(heard.size(), 2u);
        // Pointer equality is the rule being tested; the check after it reads through the old
        // pointer, as a screen would. White space is removed because only the text matters here,
        // not the width of the field.
        EXPECT_EQ(c.held(), shown) << "the store still holds the same record";
        EXPECT_EQ(QORLogic::removeWhiteSpace(*shown->textField(c.field)), "Second");
        // A lost reply keeps the page and announces nothing.
        sendOne(c.call);
        fail();
        EXPECT_EQ(heard.size(), 2u);
        EXPECT_EQ(QORLogic::removeWhiteSpace(*shown->textField(c.field)), "Second");
        // The reply code also stays at its last good value, so a held record cannot show by its
        // code that a later request was lost.
        EXPECT_EQ(*static_cast<BaseQORData&>(*shown).respond(), "0");
    }
}

// The codes L and H in a typed record must raise the stop event once per reply, whichever
// operation was asked. The two operations lists are run in full, once for each code.
TEST_F(GuildCommandTest, AccountInUseElsewhereLogsOutFromRecordsButNotFromFieldMaps) {
    int stops = 0;
    // The subscription is kept in events, so this loop must not clear events as the other loops
    // do, or the counting would end.
    events += store().subscribe(BaseQORData::STOP_TIMER_GET_RECOVERY, [&](qor::Event&) { ++stops; });
    for (const char* code : {"L", "H"}) {
        for (const Operation& op : operations()) {
            SCOPED_TRACE(std::string(op.entry) + " " + code);
            // Stops add up over the whole test, so each pass compares with the count from just
            // before its own request.
            const int before = stops;
            sendOne(op.call);
            answer(reply(op.entry, code));
            EXPECT_EQ(stops - before, op.delivery == Delivery::Fields ? 0 : 1);
        }
        // The count-down's record too.
        const int before = stops;
        // The receiver does nothing: the stop event has to come from the record itself, not from
        // whoever receives it.
        sendOne([](auto& c) { c.startGetWarCountDown([](auto) {}, kWar); });
        answer(reply("warCountDownData", code));
        EXPECT_EQ(stops - before, 1);
    }
}

// The answer's code must reach the listener unchanged, inside an AcceptRejectWarData. The type is
// asserted first, since the next check reads through the pointer.
TEST_F(GuildCommandTest, TheWarAnswerIsHeardUnderTheEmptyName) {
    listen("");
    sendOne([](auto& c) { c.acceptRejectWar(kOther, AcceptRejectWarData::ACCEPT_PARAM); });
    answer(reply("acceptRejectWarData", "3"));
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(lastAs<AcceptRejectWarData>());
    EXPECT_EQ(*lastAs<AcceptRejectWarData>()->respond(), "3");
}

// A listener waiting for a reply is told even when none comes, so it can stop waiting. The
// fallback text "(none)" separates a code that is present but empty from one that was never set.
TEST_F(GuildCommandTest, LostRepliesArriveWithAnEmptyCode) {
    for (const Operation& op : operations()) {
        if (op.delivery == Delivery::Held) continue;  // covered with the held records
        SCOPED_TRACE(op.entry);
        heard.clear();
        events.clear();
        listen(op.event);
        sendOne(op.call);
        fail();
        ASSERT_EQ(heard.size(), 1u);
        if (op.delivery == Delivery::Fields) {
            EXPECT_EQ(lastAs<FieldMap>()->textOr("respond", "(none)"), "");
        } else {
            const auto record = op.record(heard.back().data);
            ASSERT_TRUE(record);
            EXPECT_EQ(static_cast<BaseQORData&>(*record).respond().value_or("(none)"), "");
        }
    }
    std::shared_ptr<WarCountDownData> got;
    // The receiver is called for a lost count-down too, with a record whose remaining time is 0,
    // so a screen must look at the code before it treats 0 as a finished count-down.
    sendOne([&](auto& c) { c.startGetWarCountDown([&](auto r) { got = r; }, kWar); });
    fail();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->respond().value_or("(none)"), "");
    EXPECT_EQ(got->secondsLeft(), 0);
}

// Uses a command with its own transport against a port that refuses connections, to show that a
// network failure ends in the same kind of record as the simulated one.
TEST_F(GuildCommandTest, ARefusedConnectionThroughTheRealTransportIsALostReply) {
    ClosedPort closed;
    qor::EventLoop::main().setClock(nullptr);  // real time for the real transport
    store().loginData()->gameServerAddress = "http://127.0.0.1:" + std::to_string(closed.port);
    GuildCommand real;
    listen(LeaveGuildData::LEAVE_GUILD_DATA_RESPOND);
    real.leaveGuild(kGuild);
    // Waits up to 5 seconds of real time for the event; the event loop has to run for the failure
    // to be delivered.
    const bool answered = qor::EventLoop::main().runUntil([&] { return !heard.empty(); }, 5000, 5);
    // The test clock goes back before the assertion, because a failed ASSERT leaves the test at
    // once and would skip this line.
    qor::EventLoop::main().setClock(loop.clock);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(lastAs<LeaveGuildData>());
    EXPECT_EQ(lastAs<LeaveGuildData>()->respond().value_or("(none)"), "");
}

// The captured requests belong to the fixture and outlive the command, just as a network reply can
// arrive after its owner is gone. Neither the event path nor the count-down receiver may be
// reached then.
TEST_F(GuildCommandTest, RepliesAfterTheCommandIsGoneReachNothing) {
    listen(ListMemberData::LIST_MEMBER_DATA_COMPLETE);
    int counted = 0;
    command->startGetWarCountDown([&](auto) { ++counted; }, kWar);
    command->getListGuildMember(kGuild);
    command.reset();
    // Both requests get the same member-list text. Its content does not matter, since no reply
    // should be taken in once the command is destroyed.
    for (Sent& s : sent) s.reply(ReplyValue::reply(reply("listMemberData", "0")));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(counted, 0);
}

// The command keeps one receiver and one war id, and each start replaces both. A receiver
// therefore has to compare the record's war id with its own, because it can be handed the reply to
// an earlier start.
TEST_F(GuildCommandTest, TheCountDownSlotHoldsOneReceiverAndTheLastOneWins) {
    std::vector<std::string> first, second;
    command->startGetWarCountDown([&](auto r) { first.push_back(*r->warID); }, "W000000001");
    command->startGetWarCountDown([&](auto r) { second.push_back(*r->warID); }, "W000000002");
    EXPECT_EQ(command->warID, "W000000002");
    ASSERT_EQ(sent.size(), 2u);
    // Both replies, the earlier screen's too, go to the receiver that started last.
    sent[0].reply(ReplyValue::reply(reply("warCountDownData", "0", {{"warID", "W000000001"}})));
    sent[1].reply(ReplyValue::reply(reply("warCountDownData", "0", {{"warID", "W000000002"}})));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"W000000001", "W000000002"}));
    // Asking again sends the stored war.
    sent.clear();
    // Takes no arguments: the war id comes from the last start, so the frame ends in W000000002.
    command->getWarCounDown();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].frame, head("415", "0017") + "W000000002");
}

TEST_F(GuildCommandTest, CountDownSecondsAreHexadecimal) {
    std::shared_ptr<WarCountDownData> got;
    command->startGetWarCountDown([&](auto r) { got = r; }, kWar);
    // Hexadecimal E10 is 14 * 256 + 16 = 3600, one hour. A decimal reading would stop at the
    // letter, so the value shows which base is used.
    answer(reply("warCountDownData", "0", {{"countDownSeconds", "00000E10"}, {"warStatus", "P"}}));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->secondsLeft(), 3600);
    EXPECT_EQ(got->warStatus.value_or(""), "P");
}

// Covers two lifetimes: an owner that is gone before the reply arrives, and a receiver that
// replaces the slot while it is running.
TEST_F(GuildCommandTest, ACountDownReceiverThatDiedGetsNothingAndOneMayRestartFromInsideItsCall) {
    auto screen = std::make_shared<int>(0);
    std::weak_ptr<int> weakScreen = screen;
    // The third argument ties the receiver to the screen's lifetime. The lambda holds only a weak
    // pointer, so it does not keep the screen alive by itself.
    command->startGetWarCountDown(
        [weakScreen](auto) {
            if (auto s = weakScreen.lock()) ++*s;
        },
        kWar, screen);
    screen.reset();
    answer(reply("warCountDownData", "0"));  // nothing to reach, no crash

    // A receiver that starts the next count-down while it is being called.
    int calls = 0;
    // Captures itself by reference, so the variable has to live until the last reply of the test.
    // The check on calls makes it restart once only; without it each reply would begin another
    // count-down.
    std::function<void(std::shared_ptr<WarCountDownData>)> again = [&](auto) {
        ++calls;
        if (calls == 1) command->startGetWarCountDown(again, "W000000009");
    };
    auto holder = std::make_shared<int>(0);
    command->startGetWarCountDown(again, kWar, holder);
    answer(reply("warCountDownData", "0"));
    // The restart must not call the receiver again by itself: one reply gives one call, and the
    // new war id is already stored.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(command->warID, "W000000009");
    answer(reply("warCountDownData", "0"));
    EXPECT_EQ(calls, 2) << "the slot refilled without a receiver still answers";
}

// The number lets a listener match a record to the request it made, even when several are under
// way.
TEST_F(GuildCommandTest, EveryRecordCarriesTheNumberOfTheRequestItAnswers) {
    GuildCommand::RequestNumber previous = 0;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.entry);
        heard.clear();
        events.clear();
        listen(op.event);
        sent.clear();
        // Calls the command directly because sendOne() drops the returned number; sent is cleared
        // by hand for the same reason. Starting from 0 also shows that the first number is above
        // 0.
        const GuildCommand::RequestNumber number = op.call(*command);
        EXPECT_GT(number, previous) << "each request takes a new number";
        previous = number;
        answer(reply(op.entry, "0"));
        ASSERT_EQ(heard.size(), 1u);
        if (op.delivery == Delivery::Fields) continue;
        const std::shared_ptr<Record> record = op.record(heard.back().data);
        ASSERT_TRUE(record);
        EXPECT_EQ(static_cast<BaseQORData&>(*record).requestNumber, number);
    }
}

// Both kicks raise the same event, so the request number is the only thing here that tells their
// records apart.
TEST_F(GuildCommandTest, TwoKicksAnsweredOutOfOrderKeepTheirOwnNumbers) {
    listen(KickMemberData::KICK_MEMBER_RESPOND);
    const auto first = command->kickMember(kGuild, kPlayer);
    const auto second = command->kickMember(kGuild, "SG10000000032");
    ASSERT_NE(first, second);
    ASSERT_EQ(sent.size(), 2u);
    // The second is answered first: "0", then the first: "1".
    sent[1].reply(ReplyValue::reply(reply("kickMemberData", "0")));
    sent[0].reply(ReplyValue::reply(reply("kickMemberData", "1")));
    ASSERT_EQ(heard.size(), 2u);
    // The events are in order of arrival: heard[0] answers the second kick with code 0, and
    // heard[1] answers the first with code 1. Each kick gets its own record, so the later reply
    // does not overwrite the earlier one.
    const auto a = std::any_cast<std::shared_ptr<KickMemberData>>(heard[0].data);
    const auto b = std::any_cast<std::shared_ptr<KickMemberData>>(heard[1].data);
    EXPECT_EQ(a->requestNumber, second);
    EXPECT_EQ(*a->respond(), "0");
    EXPECT_EQ(b->requestNumber, first);
    EXPECT_EQ(*b->respond(), "1");
}

TEST_F(GuildCommandTest, HeldAndAnnouncementRecordsKeepTheGuildTheirRequestAsked) {
    struct Case {
        const char* entry;
        const char* event;
        std::function<GuildCommand::RequestNumber(GuildCommand&, const std::string&)> call;
        // Reads the guild from where a screen would: the store for the two held records, the last
        // event for the announcement.
        std::function<std::string()> asked;
    };
    const std::vector<Case> cases = {
        {"guildPageInfoData", "getGuildPageInfoComplete",
         [](GuildCommand& c, const std::string& g) { return c.getGuildPageInfo(g); },
         [this] { return store().guilPageInfo()->askedGuildId; }},
        {"warHistoryData", "getWarHistoryComplete",
         [](GuildCommand& c, const std::string& g) { return c.getWarHistory(g); },
         [this] { return store().warHistoryData()->askedGuildId; }},
        {"announcementData", "getAnnouncementDataComplete",
         [](GuildCommand& c, const std::string& g) { return c.getAnnouncement(g, "L"); },
         [this] { return lastAs<AnnouncementData>() ? lastAs<AnnouncementData>()->askedGuildId : std::string("(none)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        heard.clear();
        events.clear();
        sent.clear();
        listen(c.event);
        // Two guilds asked for; the replies arrive the other way round and name neither.
        c.call(*command, kGuild);
        c.call(*command, kOther);
        ASSERT_EQ(sent.size(), 2u);
        sent[1].reply(ReplyValue::reply(reply(c.entry, "0")));
        // For the held records the reply that arrives last decides what the store shows, not the
        // request made last. Once the late answer for kGuild comes in, askedGuildId returns to
        // kGuild, so a screen can compare it with the guild it is showing.
        EXPECT_EQ(c.asked(), kOther);
        sent[0].reply(ReplyValue::reply(reply(c.entry, "0")));
        EXPECT_EQ(c.asked(), kGuild);
    }
}

// After a lost reply, the rights shown for the old guild must still be labelled with the old
// guild, or they could be taken for those of the new one.
TEST_F(GuildCommandTest, ALostPageOrMemberListRefillsNothingAndRaisesNothing) {
    listen(GuildPageInfoData::GET_GUILD_PAGE_INFO_COMPLETE);
    listen(ListMemberData::LIST_MEMBER_DATA_COMPLETE);
    const auto asked = command->getGuildPageInfo(kGuild);
    answer(reply("guildPageInfoData", "0", {{"guildName", "Oaks"}, {"playerAllowToAdmin", "Y"}}));
    command->getGuildPageInfo(kOther);
    fail();
    const auto page = store().guilPageInfo();
    // Number, guild and rights all still come from the first request; a partial update would mix
    // two guilds in one record.
    EXPECT_EQ(page->requestNumber, asked);
    EXPECT_EQ(page->askedGuildId, kGuild);
    EXPECT_EQ(page->playerAllowToAdmin.value_or(""), "Y");

    // The role cache follows the member lists its board hears; a lost list brings none.
    const auto cache = store().guildData();
    cache->viewingMemberGuildRealmID = kGuild;
    cache->setIsGuildOwner(true);
    cache->adminRealmIDs = {kPlayer};
    command->getListGuildMember(kGuild);
    fail();
    EXPECT_EQ(heard.size(), 1u) << "only the first page was announced";
    // The cache must be the same object with the same contents. The list's reply code has no value
    // because no member list arrived during this test.
    EXPECT_EQ(store().guildData(), cache);
    EXPECT_TRUE(cache->isGuildOwner());
    EXPECT_EQ(cache->adminRealmIDs, (std::vector<std::string>{kPlayer}));
    EXPECT_FALSE(store().listMemberData()->respond().has_value());
    EXPECT_EQ(logLines.size(), 2u) << "one line per lost reply";
}

TEST_F(GuildCommandTest, EachOperationReadsItsGroupCountsInItsOwnBase) {
    // Every layout given a group before the code: a count of "10" is sixteen rows of two characters
    // in hex and ten in decimal, so the code lands on the "0" after thirty-two characters only when
    // the count is read in hex.
    const std::map<std::string, bool> hexCounts = {
        {"listingGuildData", false},        {"searchGuildRespondData", true},     {"createNewGuildData", true},
        {"guildPageInfoData", true},        {"updateGuildInfoRespondData", true}, {"announcementData", false},
        {"postAnnouncementData", false},    {"listMemberData", false},            {"applyGuildData", true},
        {"leaveGuildData", true},           {"disbandGuildData", true},           {"kickMemberData", true},
        {"assignAdminData", true},          {"acceptRejectApplicantData", true},  {"declareWarData", false},
        {"acceptRejectWarData", false},     {"warSummaryData", false},            {"getWarPlayerData", false},
        {"forfeitWarData", false},          {"warHistoryData", false},            {"getWarHistoryDetails", false},
        {"reviveOpponentData", true},       {"warCountDownData", false},
    };
    // Rewrites every layout, so the operations differ only in how they read the count. The reply
    // code sits after the group, where its position depends on the number of rows.
    useDocument([](pugi::xml_document& doc) {
        for (pugi::xml_node entry : doc.document_element().child("dataConfig").children()) {
            entry.child("lengthArray").text().set("3,8,4,2,1.1,1");
            entry.child("varNameArray").text().set("commandId,timeStamp,messLength,lines,a.b,respond");
        }
    });
    // The first 15 characters fill the three leading fields. In decimal, ten rows take 20 of the
    // 32 letters and the code is read as the next q; in hexadecimal, sixteen rows take all 32 and
    // the code is the final 0.
    const std::string text = "000W553F1000000" + std::string("10") + std::string(32, 'q') + "0";
    const auto expected = [&](const char* entry) { return hexCounts.at(entry) ? "0" : "q"; };
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.entry);
        // Asserted first, because at() throws for an entry that is not in the map.
        ASSERT_TRUE(hexCounts.count(op.entry));
        heard.clear();
        events.clear();
        listen(op.event);
        sendOne(op.call);
        answer(text);
        ASSERT_EQ(heard.size(), 1u);
        if (op.delivery == Delivery::Fields) {
            EXPECT_EQ(lastAs<FieldMap>()->textOr("respond"), expected(op.entry));
        } else {
            EXPECT_EQ(static_cast<BaseQORData&>(*op.record(heard.back().data)).respond().value_or(""), expected(op.entry));
        }
    }
    heard.clear();
    // The revive request answers with a FieldMap, although its event name is declared in
    // GetWarPlayerData.
    listen(GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND);
    sendOne([](auto& c) { c.reviveOpponentInWar(kPlayer); });
    answer(text);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(lastAs<FieldMap>()->textOr("respond"), expected("reviveOpponentData"));
    std::shared_ptr<WarCountDownData> got;
    // The count-down is checked through its receiver; with a decimal count the expected code is q.
    sendOne([&](auto& c) { c.startGetWarCountDown([&](auto r) { got = r; }, kWar); });
    answer(text);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->respond().value_or(""), expected("warCountDownData"));
}
