// The stand-in's guilds read back through the client's parser: who may do what in a guild with an
// owner, an admin, a member, an applicant and an outsider; the state each accepted request leaves
// (apply then accept, kick, leave, create, disband); the member list's and the page's rights; the
// announcement post seen by the read; and hostile bodies answered with a code.
#include <httplib.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "model/social/ChatPayload.h"
#include "standin/ChatRole.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"
#include "tests_support/ManualLoop.h"

using standin::GameRole;

namespace {

// The guild of the five guild accounts.
constexpr const char* kGate = "SG100201";
// The five accounts stand in five different relations to the guild of kGate, so one request sent
// by each in turn shows who may make it.
constexpr const char* kOwner = "SG10000000041";
constexpr const char* kAdmin = "SG10000000042";
constexpr const char* kMember = "SG10000000043";
constexpr const char* kApplicant = "SG10000000044";
constexpr const char* kOutsider = "SG10000000045";
// Owner of another guild (Silver Oaks), and players without a guild short of level or gold.
constexpr const char* kOaksOwner = "SG10000000009";
// Level 9, too low to found a guild. It also serves as a player without any guild where only that
// matters.
constexpr const char* kLowLevel = "SG10000000004";
constexpr const char* kPoor = "SG10000000010";
// Has no room left, so an application is answered with 1.
constexpr const char* kEmberFull = "SG100202";
// Takes applications, and so serves as the second guild for a player who applies to two at once.
constexpr const char* kAshPact = "SG100203";

// Fills with blanks on the right, as the fixed-width fields of the payloads need. A text already
// longer than the width is returned whole, never cut.
std::string padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Reads one field from every row of a group, in the order of the reply and without filling blanks.
// A missing group gives an empty vector, the same as a group without rows.
std::vector<std::string> column(const FieldMap& reply, const char* group, const char* field) {
    std::vector<std::string> out;
    if (const FieldList* rows = reply.list(group)) {
        for (const FieldMap& row : *rows) out.push_back(standin::WireText::trimmed(row.textOr(field)));
    }
    return out;
}

}  // namespace

// Keeps one world with both roles and the server that formats their replies. Most checks go
// through code() or call(), which run the handler directly and then the client's parser; only a
// test that starts the server uses HTTP. State carries over from call to call until reset().
class GuildRoleTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        reset();
    }
    // A fresh world and roles, so every case starts from the seed.
    void reset() {
        // The order counts. The roles refer to the world and have to be made after it, and the
        // server needs init.xml loaded before it can build replies for the entries the roles
        // install. An ASSERT failing here leaves this method only.
        makeWorld();
        game = std::make_unique<GameRole>(*world);
        chat = std::make_unique<standin::ChatRole>(*world);
        server = std::make_unique<standin::StandinServer>();
        server->setLogSink([](const std::string&) {});
        ASSERT_TRUE(server->loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        game->install(*server);
        chat->install(*server);
    }
    // Calls the handler for the entry without the server between, so neither key nor hash is
    // checked and the sender is simply believed. An entry missing from this chain fails the test
    // and gives empty fields; a new handler needs its line here.
    standin::ReplyFields answer(const std::string& entry, const std::string& player, const std::string& payload) {
        const auto r = request(entry, player, payload);
        if (entry == "listingGuildData") return game->listGuilds(r);
        if (entry == "searchGuildRespondData") return game->searchGuild(r);
        if (entry == "guildPageInfoData") return game->guildPage(r);
        if (entry == "listMemberData") return game->guildMembers(r);
        if (entry == "applyGuildData") return game->applyGuild(r);
        if (entry == "leaveGuildData") return game->leaveGuild(r);
        if (entry == "disbandGuildData") return game->disbandGuild(r);
        if (entry == "createNewGuildData") return game->createGuild(r);
        if (entry == "updateGuildInfoRespondData") return game->updateGuildInfo(r);
        if (entry == "kickMemberData") return game->kickMember(r);
        if (entry == "assignAdminData") return game->assignAdmin(r);
        if (entry == "acceptRejectApplicantData") return game->acceptRejectApplicant(r);
        if (entry == "postAnnouncementData") return chat->postAnnouncement(r);
        if (entry == "announcementData") return chat->guildAnnouncement(r);
        ADD_FAILURE() << "no handler for " << entry;
        return {};
    }
    FieldMap call(const std::string& entry, const std::string& player, const std::string& payload) {
        // The replies of the two list entries are parsed with this switch off and all others with
        // it on. An entry put on the wrong side would have its reply misread.
        const bool hex = entry != "listingGuildData" && entry != "listMemberData";
        return DataConfigEntry::read(init, entry).parse(server->buildReply(entry, answer(entry, player, payload), "100"), hex);
    }
    // For checks that need the code only. A reply without respond gives an empty string, which
    // equals no code.
    std::string code(const std::string& entry, const std::string& player, const std::string& payload) {
        return call(entry, player, payload).textOr("respond");
    }
    // Splits the id into its 3-character realm and the 10 digits after it. The result is
    // dereferenced unchecked, so pass only ids the world has a character for. It is a copy: call
    // again after a request to see what changed.
    standin::Character character(const std::string& player) { return *world->character(player.substr(0, 3), player.substr(3)); }
    // Asks as the outsider every time, so these lists are also shown to be readable by a player
    // who does not belong to the guild.
    std::vector<std::string> roleIds(const char* guild, const char* group) {
        return column(call("listMemberData", kOutsider, guild), group, "realmPlayerID");
    }

    // Members are destroyed in reverse order, so the server goes before the roles installed on it.
    // Keep it declared last.
    std::unique_ptr<GameRole> game;
    std::unique_ptr<standin::ChatRole> chat;
    std::unique_ptr<standin::StandinServer> server;
};

TEST_F(GuildRoleTest, EveryEntryChecksTheSendersRoleInTheGuild) {
    const std::string gate = kGate;
    struct Case {
        const char* entry;
        const char* sender;
        std::string payload;
        // Codes have a meaning only within their entry: 1 is a missing right for a kick, a full
        // guild for an application and a taken name for a new guild.
        const char* code;
    };
    // Payloads are joined without separators: 8 characters of guild id, then 13 of player id, then
    // one letter where the entry takes a choice. The letter is A or U for admin rights and A or R
    // for an applicant. Giving the right to someone who has it is 3, taking it from someone who is
    // no admin is 4, and the owner counts as the latter. Applying again to the same guild is no
    // error.
    const std::vector<Case> cases = {
        // The description: owner and admins only.
        {"updateGuildInfoRespondData", kOwner, gate + padded("Hold fast.", 300), "0"},
        {"updateGuildInfoRespondData", kAdmin, gate + padded("Hold fast.", 300), "0"},
        {"updateGuildInfoRespondData", kMember, gate + padded("Hold fast.", 300), "1"},
        {"updateGuildInfoRespondData", kApplicant, gate + padded("Hold fast.", 300), "1"},
        {"updateGuildInfoRespondData", kOaksOwner, gate + padded("Hold fast.", 300), "1"},
        // Kicks: admins kick members, only the owner kicks admins, no one the owner or oneself.
        {"kickMemberData", kOwner, gate + kMember, "0"},
        {"kickMemberData", kAdmin, gate + kMember, "0"},
        {"kickMemberData", kMember, gate + kMember, "1"},
        {"kickMemberData", kApplicant, gate + kMember, "1"},
        {"kickMemberData", kOutsider, gate + kMember, "1"},
        {"kickMemberData", kOwner, gate + kAdmin, "0"},
        {"kickMemberData", kAdmin, gate + kAdmin, "3"},
        {"kickMemberData", kAdmin, gate + kOwner, "1"},
        {"kickMemberData", kOwner, gate + kOutsider, "2"},
        {"kickMemberData", kOwner, gate + kApplicant, "2"},
        // Admin rights: the owner's alone.
        {"assignAdminData", kOwner, gate + kMember + "A", "0"},
        {"assignAdminData", kAdmin, gate + kMember + "A", "1"},
        {"assignAdminData", kMember, gate + kMember + "A", "1"},
        {"assignAdminData", kOwner, gate + kAdmin + "A", "3"},
        {"assignAdminData", kOwner, gate + kMember + "U", "4"},
        {"assignAdminData", kOwner, gate + kOwner + "U", "4"},
        {"assignAdminData", kOwner, gate + kAdmin + "U", "0"},
        {"assignAdminData", kOwner, gate + kOutsider + "A", "2"},
        // Applicants: owner and admins answer them.
        {"acceptRejectApplicantData", kOwner, gate + kApplicant + "A", "0"},
        {"acceptRejectApplicantData", kAdmin, gate + kApplicant + "R", "0"},
        {"acceptRejectApplicantData", kMember, gate + kApplicant + "A", "1"},
        {"acceptRejectApplicantData", kApplicant, gate + kApplicant + "A", "1"},
        {"acceptRejectApplicantData", kOwner, gate + kMember + "A", "2"},
        {"acceptRejectApplicantData", kOwner, std::string("SG199999") + kApplicant + "A", "4"},
        // Leaving: never the owner.
        {"leaveGuildData", kOwner, gate, "2"},
        {"leaveGuildData", kAdmin, gate, "0"},
        {"leaveGuildData", kMember, gate, "0"},
        {"leaveGuildData", kApplicant, gate, "1"},
        {"leaveGuildData", kOutsider, gate, "1"},
        // Disbanding: the owner of a guild with no one else in it.
        {"disbandGuildData", kOwner, gate, "3"},
        {"disbandGuildData", kAdmin, gate, "1"},
        {"disbandGuildData", kOutsider, gate, "1"},
        {"disbandGuildData", kOwner, "SG199999", "2"},
        // Applying: players without a guild, to a guild with room.
        {"applyGuildData", kOutsider, gate, "0"},
        {"applyGuildData", kApplicant, gate, "0"},
        {"applyGuildData", kMember, gate, "2"},
        {"applyGuildData", kOaksOwner, gate, "2"},
        {"applyGuildData", kOutsider, kEmberFull, "1"},
        {"applyGuildData", kOutsider, "SG199999", "3"},
        // Creating: no guild yet, a free name, the level and the gold.
        {"createNewGuildData", kOutsider, padded("Moonwatch", 30), "0"},
        {"createNewGuildData", kMember, padded("Moonwatch", 30), "5"},
        {"createNewGuildData", kOutsider, padded("silver OAKS", 30), "1"},
        {"createNewGuildData", kLowLevel, padded("Moonwatch", 30), "3"},
        {"createNewGuildData", kPoor, padded("Moonwatch", 30), "2"},
        // The announcement: owner and admins only.
        {"postAnnouncementData", kOwner, gate + "Rally at noon.", "0"},
        {"postAnnouncementData", kAdmin, gate + "Rally at noon.", "0"},
        {"postAnnouncementData", kMember, gate + "Rally at noon.", "2"},
        {"postAnnouncementData", kOaksOwner, gate + "Rally at noon.", "2"},
        // Unknown senders.
        {"kickMemberData", "SG10000000999", gate + kMember, "1"},
        {"createNewGuildData", "SG10000000999", padded("Moonwatch", 30), "1"},
    };
    for (const Case& c : cases) {
        // All cases fail at the same line below, so the trace has to tell which one it was.
        SCOPED_TRACE(std::string(c.entry) + " by " + c.sender + " on \"" + c.payload + "\"");
        // Needed for each case: the first kick already removes the member whom the second one is
        // meant to kick. With a fresh world the order of the table does not matter.
        reset();
        EXPECT_EQ(code(c.entry, c.sender, c.payload), c.code);
    }
}

TEST_F(GuildRoleTest, ApplyThenAcceptMakesAMemberAndWithdrawsTheOtherApplications) {
    ASSERT_EQ(code("applyGuildData", kOutsider, kGate), "0");
    ASSERT_EQ(code("applyGuildData", kOutsider, kAshPact), "0");
    // The repeated application is accepted but must not be stored twice; the list below shows the
    // player once.
    ASSERT_EQ(code("applyGuildData", kOutsider, kGate), "0");
    // Applicants stand in the order they applied, the seeded one first.
    EXPECT_EQ(roleIds(kGate, "num_Applicant"), (std::vector<std::string>{kApplicant, kOutsider}));

    ASSERT_EQ(code("acceptRejectApplicantData", kAdmin, std::string(kGate) + kOutsider + "A"), "0");
    // The accepted player moves to the end of the members and, as the next check shows, out of the
    // applicants.
    EXPECT_EQ(roleIds(kGate, "num_Non_AdminMember"), (std::vector<std::string>{kMember, kOutsider}));
    EXPECT_EQ(roleIds(kGate, "num_Applicant"), (std::vector<std::string>{kApplicant}));
    EXPECT_TRUE(roleIds(kAshPact, "num_Applicant").empty());
    // Membership is held in two places, the guild's lists and the character. Both have to change
    // with the accept, since replies such as the player's profile show the guild's id and name.
    EXPECT_EQ(character(kOutsider).realmGuildId, kGate);
    EXPECT_EQ(character(kOutsider).guildName, "The Wardens of the Silver Gate");
    // Now a member, the player may neither apply nor found a guild.
    EXPECT_EQ(code("applyGuildData", kOutsider, kAshPact), "2");
    // The name is free and this sender can found a guild in the table above, so only the new
    // membership can cause the 5.
    EXPECT_EQ(code("createNewGuildData", kOutsider, padded("Moonwatch", 30)), "5");
}

TEST_F(GuildRoleTest, AnApplicantWhoJoinedElsewhereCannotBeAcceptedAndAFullGuildTakesNoOne) {
    ASSERT_EQ(code("applyGuildData", kOutsider, kGate), "0");
    ASSERT_EQ(code("applyGuildData", kOutsider, kAshPact), "0");
    ASSERT_EQ(code("acceptRejectApplicantData", kOwner, std::string(kGate) + kOutsider + "A"), "0");
    // The Ash Pact's application was withdrawn with the accept.
    EXPECT_TRUE(roleIds(kAshPact, "num_Applicant").empty());

    // Lowers the limit to the present size, which makes the guild full without inventing more
    // players. The change goes straight into the table.
    ASSERT_TRUE(world->guilds().change(kGate, [](standin::GuildTable::Guild& g) { g.maxPlayers = g.size(); }));
    // The applicant belongs to no guild and the sender may accept, so the lack of room is what is
    // left to refuse it.
    EXPECT_EQ(code("acceptRejectApplicantData", kOwner, std::string(kGate) + kApplicant + "A"), "3");
    // A refused accept must not use up the application; the player is still waiting and can be
    // answered later.
    EXPECT_EQ(roleIds(kGate, "num_Applicant"), (std::vector<std::string>{kApplicant}));
    // Rejecting needs no room, so it works in a full guild and clears the entry.
    EXPECT_EQ(code("acceptRejectApplicantData", kOwner, std::string(kGate) + kApplicant + "R"), "0");
    EXPECT_TRUE(roleIds(kGate, "num_Applicant").empty());
}

TEST_F(GuildRoleTest, KickAndLeaveTakeThePlayerOutOfTheGuildAndItsCharacter) {
    ASSERT_EQ(code("kickMemberData", kAdmin, std::string(kGate) + kMember), "0");
    EXPECT_TRUE(roleIds(kGate, "num_Non_AdminMember").empty());
    // SG100000 is the id of having no guild: the realm's prefix with the number 00000. The field
    // is not left empty.
    EXPECT_EQ(character(kMember).realmGuildId, "SG100000");
    EXPECT_EQ(character(kMember).guildName, "");
    // The sender still has the right to kick, so the answer is now about the target, who is no
    // longer in the guild.
    EXPECT_EQ(code("kickMemberData", kAdmin, std::string(kGate) + kMember), "2");

    ASSERT_EQ(code("leaveGuildData", kAdmin, kGate), "0");
    // The group num_Admin holds the owner too, so one row remains after the only other admin has
    // left.
    EXPECT_EQ(roleIds(kGate, "num_Admin"), (std::vector<std::string>{kOwner}));
    EXPECT_EQ(character(kAdmin).realmGuildId, "SG100000");
    // With no one else left, the owner may disband.
    ASSERT_EQ(code("disbandGuildData", kOwner, kGate), "0");
    EXPECT_EQ(character(kOwner).realmGuildId, "SG100000");
    EXPECT_EQ(code("guildPageInfoData", kOwner, kGate), "1");
    // The guild is gone, so this is the code for an unknown guild and not the one for a sender
    // without the right. The page request above has its own code for the same state.
    EXPECT_EQ(code("disbandGuildData", kOwner, kGate), "2");
}

TEST_F(GuildRoleTest, CreatingTakesTheGoldAndMakesTheFounderOwnerOfAListedGuild) {
    // Taken before the request, because the price is checked as a difference and not against a
    // fixed amount.
    const int64_t before = character(kOutsider).gold;
    // Fills the name field to its last character, which shows that a name needs no blank behind it
    // to be read.
    const std::string name = "The Keepers of the Long Harbor";  // 30 characters, no blanks added
    ASSERT_EQ(name.size(), 30u);
    // The whole reply is kept, as it also carries the id of the new guild.
    const FieldMap created = call("createNewGuildData", kOutsider, name);
    ASSERT_EQ(created.textOr("respond"), "0");
    const std::string id = created.textOr("realmGuildID");
    // The next number after the highest seeded guild of this realm, SG100203.
    EXPECT_EQ(id, "SG100204");
    // The price is read from the table's rules, so a changed price does not break this test.
    EXPECT_EQ(character(kOutsider).gold, before - world->guilds().rules().createGold);
    EXPECT_EQ(character(kOutsider).realmGuildId, id);

    const FieldMap members = call("listMemberData", kOutsider, id);
    EXPECT_EQ(members.textOr("is_Owner"), "Y");
    // The founder appears among the admins, where the owner of a guild is listed.
    EXPECT_EQ(column(members, "num_Admin", "realmPlayerID"), (std::vector<std::string>{kOutsider}));
    const FieldMap list = call("listingGuildData", kOutsider, "C");
    EXPECT_EQ(column(list, "numGuild", "guildName").size(), 7u);
    // The last row belongs to another realm, so the new guild is not simply put at the end of the
    // list.
    EXPECT_EQ(column(list, "numGuild", "realmGuildID").back().substr(0, 3), "US1");
    EXPECT_EQ(call("searchGuildRespondData", kLowLevel, name).textOr("realmGuildID"), id);
    // The same name again is taken; a refused creation keeps the gold.
    EXPECT_EQ(code("createNewGuildData", kLowLevel, padded("the keepers of the long harbor", 30)), "1");
    const int64_t poorGold = character(kPoor).gold;
    EXPECT_EQ(code("createNewGuildData", kPoor, padded("Moonwatch", 30)), "2");
    // The gold is the same after the refusal: the price may be taken only once every check has
    // passed.
    EXPECT_EQ(character(kPoor).gold, poorGold);
}

TEST_F(GuildRoleTest, TheMemberListAndThePageShowTheViewersRights) {
    const FieldMap members = call("listMemberData", kAdmin, kGate);
    // The flag is about the viewer and not about the guild: the admin reads N and the owner Y from
    // the same list.
    EXPECT_EQ(members.textOr("is_Owner"), "N");
    EXPECT_EQ(call("listMemberData", kOwner, kGate).textOr("is_Owner"), "Y");
    EXPECT_EQ(standin::WireText::trimmed(members.textOr("ownerName")), "Aldric");
    // The owner stands before the admin, and the names in the next line follow the same order.
    EXPECT_EQ(column(members, "num_Admin", "realmPlayerID"), (std::vector<std::string>{kOwner, kAdmin}));
    EXPECT_EQ(column(members, "num_Admin", "pChar_Name"), (std::vector<std::string>{"Aldric", "Maelis"}));
    EXPECT_EQ(column(members, "num_Applicant", "nameClass"), (std::vector<std::string>{"D"}));
    // Players no account has are listed by the roster.
    EXPECT_EQ(column(call("listMemberData", kOutsider, kEmberFull), "num_Non_AdminMember", "pChar_Name"),
              (std::vector<std::string>{"Brielle", "Fenwick"}));

    struct Case {
        const char* viewer;
        const char* admin;
        const char* declare;
    };
    // The two rights exclude each other here. Owner and admin may administer their own guild;
    // declaring is open only to the owner of another guild. A member, an applicant and a player
    // without a guild have neither.
    for (const Case& c : {Case{kOwner, "Y", "N"}, Case{kAdmin, "Y", "N"}, Case{kMember, "N", "N"},
                          Case{kApplicant, "N", "N"}, Case{kOutsider, "N", "N"}, Case{kOaksOwner, "N", "Y"}}) {
        SCOPED_TRACE(c.viewer);
        const FieldMap page = call("guildPageInfoData", c.viewer, kGate);
        EXPECT_EQ(page.textOr("respond"), "0");
        EXPECT_EQ(page.textOr("playerAllowToAdmin"), c.admin);
        EXPECT_EQ(page.textOr("playerAllowToDeclare"), c.declare);
        EXPECT_EQ(page.textOr("warStatus"), "W") << "the Wardens' seeded war (GuildWarRoleTest)";
    }
    // The page is open to players outside the guild too; only the rights on it differ.
    EXPECT_EQ(standin::WireText::trimmed(call("guildPageInfoData", kOutsider, kGate).textOr("guildName")),
              "The Wardens of the Silver Gate");
}

TEST_F(GuildRoleTest, TheDescriptionAndTheAnnouncementPostedAreWhatTheReadsGive) {
    ASSERT_EQ(code("updateGuildInfoRespondData", kAdmin, std::string(kGate) + padded("Gate shut till dawn.", 300)), "0");
    EXPECT_EQ(standin::WireText::trimmed(call("guildPageInfoData", kMember, kGate).textOr("description")),
              "Gate shut till dawn.");
    // Another guild's id in the payload does not reach that guild.
    EXPECT_EQ(code("updateGuildInfoRespondData", kAdmin, std::string("SG100120") + padded("Ours now.", 300)), "1");

    // Gives the text of the last message as a member reads it. It uses EXPECT because ASSERT
    // cannot stand in a lambda that returns a value; for an unreadable or empty list it returns an
    // empty text, which then fails the caller's comparison.
    const auto latest = [&] {
        const auto messages = ChatPayload::read(call("announcementData", kMember, std::string(kGate) + "L").textOr("allMessageXML"));
        EXPECT_TRUE(messages);
        return messages && !messages->empty() ? messages->back().textOr("value") : std::string();
    };
    EXPECT_EQ(latest(), "Muster at the gate tonight, bring potions.");
    // These characters have a meaning in XML, and the messages travel as XML. They must come back
    // exactly as typed, so they have to be escaped on the way out and restored by the reader.
    ASSERT_EQ(code("postAnnouncementData", kOwner, std::string(kGate) + "Gate's open <again> & \"ready\"."), "0");
    EXPECT_EQ(latest(), "Gate's open <again> & \"ready\".");
    // A text of blanks only is no announcement. The code is the same as for a sender without the
    // right, so the client cannot tell the two apart.
    EXPECT_EQ(code("postAnnouncementData", kOwner, std::string(kGate) + "   "), "2");
    EXPECT_EQ(code("postAnnouncementData", kOwner, std::string(kGate) + std::string(81, 'x')), "2");
    // 80 characters are the longest text taken; the 81 of the line before are one too many.
    EXPECT_EQ(code("postAnnouncementData", kOwner, std::string(kGate) + std::string(80, 'x')), "0");
}

TEST_F(GuildRoleTest, SearchFindsANameWithBlanksWhateverItsCase) {
    EXPECT_EQ(call("searchGuildRespondData", kOutsider, padded("the wardens of the silver gate", 30)).textOr("realmGuildID"), kGate);
    // Only the whole name is a match. Wardens is part of the guild's name and still finds nothing.
    EXPECT_EQ(code("searchGuildRespondData", kOutsider, padded("Wardens", 30)), "1");
    // A name of blanks only is a faulty request with its own code, not a search without a result.
    EXPECT_EQ(code("searchGuildRespondData", kOutsider, padded("", 30)), "2");
}

TEST_F(GuildRoleTest, ShortOrMalformedBodiesGetACodeNeverASuccess) {
    const std::string gate = kGate;
    // Too short, one character too long, an unknown letter, bytes that are no text, and zero bytes
    // in place of a player id. The last has the right length of 8 + 13 = 21, so a check of the
    // length alone would let it through. A plain guild id is left out, since it is a valid body
    // for several of these entries.
    const std::vector<std::string> bodies = {"", "S", gate.substr(0, 5), gate + "x", gate + kMember + "AZ",
                                             gate + kMember + "Q", std::string(400, '\xff'), gate + std::string(13, '\0')};
    for (const char* entry : {"listingGuildData", "guildPageInfoData", "listMemberData", "applyGuildData",
                              "leaveGuildData", "disbandGuildData", "kickMemberData", "assignAdminData",
                              "acceptRejectApplicantData"}) {
        for (const std::string& body : bodies) {
            SCOPED_TRACE(std::string(entry) + " \"" + body + "\"");
            // Sent by the owner, who has the most rights in the guild, so that a refusal is less
            // likely to come from a missing right than from the body.
            const std::string c = code(entry, kOwner, body);
            // Checked apart from the next line, because an empty string is also different from 0:
            // a reply that lost its respond field would pass there.
            EXPECT_FALSE(c.empty());
            EXPECT_NE(c, "0");
        }
    }
    // The texts: no guild id, or a text the chat payload and the page cannot carry.
    for (const char* entry : {"updateGuildInfoRespondData", "postAnnouncementData"}) {
        // Any text after the guild id has the right shape for these two entries, so the faults lie
        // elsewhere: an id missing or cut short, zero bytes, a control character within the text,
        // and a guild that does not exist.
        for (const std::string& body : {std::string(), std::string("S"), gate.substr(0, 5), gate + std::string(13, '\0'),
                                        gate + "line\x01break", std::string("SG199999") + "Hello."}) {
            SCOPED_TRACE(std::string(entry) + " \"" + body + "\"");
            EXPECT_NE(code(entry, kOwner, body), "0");
        }
    }
    EXPECT_EQ(code("createNewGuildData", kOutsider, ""), "6");
    // Padded to the full 30 characters, so the tab is the only thing wrong with it.
    EXPECT_EQ(code("createNewGuildData", kOutsider, padded("Tab\tName", 30)), "6");
    // One character over the field. The name is refused and not cut to 30, which would found a
    // guild under another name than the one sent.
    EXPECT_EQ(code("createNewGuildData", kOutsider, std::string(31, 'n')), "6");
    // Nothing changed.
    EXPECT_EQ(roleIds(kGate, "num_Admin"), (std::vector<std::string>{kOwner, kAdmin}));
    EXPECT_EQ(roleIds(kGate, "num_Non_AdminMember"), (std::vector<std::string>{kMember}));
}

// Over the wire: the apply frame's "001" is taken on that entry alone, and the test switches reach
// every guild entry by its name.
TEST_F(GuildRoleTest, TheApplyFrameAloneMayCarryTheFixedHash) {
    ManualMainLoop loop;
    // The server needs each sender's key to check the hash of a frame. No login role is installed
    // here to help with that, so the lookup goes straight to the accounts, and it is set before
    // the server starts.
    server->setKeyLookup([this](const std::string& realm, const std::string& pChar) {
        return world->accounts().keyFor(realm, pChar);
    });
    const int port = server->start(0);
    ASSERT_GT(port, 0);
    // Sends a frame as the outsider, either with its proper hash or with the fixed one. A failed
    // connection, another status than 200 or an empty body all give the same text, which can never
    // equal a code.
    const auto post = [&](const char* entry, const std::string& payload, bool fixedHash) {
        RequestFrame f;
        f.commandId = DataConfigEntry::read(init, entry).commandId();
        f.realmId = "SG1";
        f.pCharId = std::string(kOutsider).substr(3);
        f.hashKey = world->accounts().keyFor("SG1", f.pCharId);
        f.payload = payload;
        if (fixedHash) f.hashArgument = std::string();
        httplib::Client client("127.0.0.1", port);
        // Limits the wait to 5 seconds, so a server that does not answer fails the check and does
        // not hang the test.
        client.set_read_timeout(5, 0);
        auto res = client.Post(DataConfigEntry::read(init, entry).requestLink().c_str(), f.build(), "text/plain");
        if (!res || res->status != 200 || res->body.empty()) return std::string("no reply");
        return DataConfigEntry::read(init, entry).parse(res->body).textOr("respond");
    };
    EXPECT_EQ(post("applyGuildData", kAshPact, true), "0");
    // The proper hash has to work on this entry as well; the fixed one is an addition, not a
    // replacement.
    EXPECT_EQ(post("applyGuildData", kGate, false), "0");
    // The outsider is in no guild, so the handler would answer 1, as the next line shows with a
    // proper hash. Any other result means that the handler was not reached.
    EXPECT_NE(post("leaveGuildData", kGate, true), "1");  // refused before any handler
    EXPECT_EQ(post("leaveGuildData", kGate, false), "1");

    for (const char* entry : {"listingGuildData", "searchGuildRespondData", "guildPageInfoData", "listMemberData",
                              "applyGuildData", "leaveGuildData", "disbandGuildData", "createNewGuildData",
                              "updateGuildInfoRespondData", "kickMemberData", "assignAdminData",
                              "acceptRejectApplicantData", "postAnnouncementData"}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(server->forceFromOption(std::string(entry) + "=7"));
        EXPECT_TRUE(server->delayFromOption(std::string(entry) + "=10"));
        // No request is sent within this loop, so the dead entry and the delay are only set and
        // then cleared. What is checked is that the server knows every name.
        server->makeDead(entry);
        server->clearOverride(entry);
    }
    EXPECT_TRUE(server->forceFromOption("kickMemberData=7"));
    // The outsider may not kick, so the handler itself would answer 1. Reading 7 proves that the
    // forced code took its place, and that the clearing in the loop does not keep a later switch
    // from working.
    EXPECT_EQ(post("kickMemberData", std::string(kGate) + kMember, false), "7");
    // Stopped while the world and the loop still exist, as the key lookup reads the accounts
    // through this fixture.
    server->stop();
}
