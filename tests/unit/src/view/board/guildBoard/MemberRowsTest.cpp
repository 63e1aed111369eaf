// The member board's rows (AdminListRenderer, MemberListRenderer, NewApplicantRenderer) on a board
// with the shipped art: texts and shading, the buttons each viewer role gets on each row kind, the
// confirmed actions with their requests and reply texts, replies matched to their own request, and
// the profile link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "model/guild/KickMemberData.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/view/board/guildBoard/MemberBoardFixture.h"
#include "view/board/guildBoard/AdminListRenderer.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/NewApplicantRenderer.h"

// Checks the rows by opening a board with a chosen member list, finding a row by the name it
// shows, and pressing its parts. An action runs from the press through a confirm window to a
// recorded frame, whose reply the row matches to its own request; success shows a notice and makes
// the board read its list again. The board, its rows and the open windows are shared state, so
// tests close the windows before they count new notices. A row has to be looked up again after a
// new list, because the list replaces the rows.
class MemberRowsTest : public MemberBoardFixture {
  protected:
    // The row of a player, failing the test when none shows the name.
    std::shared_ptr<MemberBoardRenderer> row(const std::string& name) {
        // The lookup also accepts a name followed by " (", so "Aldric" finds "Aldric (Guild
        // Owner)". A miss is reported with EXPECT, since ASSERT cannot be used in a function that
        // returns a value; the caller then gets null.
        auto found = rowOf(name);
        EXPECT_TRUE(found) << "no row shows " << name;
        return found;
    }
    // Presses a part of a row wherever the list has scrolled it (a click, or a release for the
    // profile link).
    void press(const std::string& name, const std::string& part, const char* type = qor::MouseEvent::CLICK) {
        auto r = row(name);
        ASSERT_TRUE(r);
        auto target = r->part(part);
        // The event below goes straight to the part and skips the stage's hit test. Without this
        // check a hidden button could be pressed as well.
        ASSERT_TRUE(target && target->visible()) << name << " " << part;
        qor::MouseEvent e(type, true, 0, 0, 0, 0);
        target->dispatchEvent(e);
    }
    // Presses an action button of a row and confirms.
    void act(const std::string& name, const std::string& button) {
        // A failed check inside press ends press alone. confirm still runs and then reports that
        // no confirm window is open.
        press(name, button);
        confirm();
    }
};

TEST_F(MemberRowsTest, RowsShowNumberTrimmedNameLevelAsANumberClassAndAlternatingShade) {
    openWith(wardens());
    struct Case {
        const char* name;
        const char* index;
        const char* level;
        const char* className;
        bool firstShade;
    };
    // The list carries levels as three digits and classes as letters: "007" with "R" must read
    // "Level 7" and "Rogue". Odd rows show background1 and even rows background2, counted across
    // the sections, so Tobin, the first member, is row 3 and has the first shade.
    const Case cases[] = {
        {"Aldric (Guild Owner)", "1", "Level 30", "Warrior", true},
        {"Maelis", "2", "Level 24", "Druid", false},
        {"Tobin", "3", "Level 7", "Rogue", true},
        {"Brann", "4", "Level 15", "Warrior", false},
        {"Lysa", "5", "Level 9", "Druid", true},
    };
    const auto rows = board->rows();
    // Stops the test on a wrong number of rows, because the loop uses the row's index on the table
    // too.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(rows[i]->shown("nameTxt"), cases[i].name);
        EXPECT_EQ(rows[i]->shown("indexTxt"), cases[i].index);
        // Row numbers start at 1 while the vector starts at 0.
        EXPECT_EQ(rows[i]->itemIndex(), int(i + 1));
        EXPECT_EQ(rows[i]->shown("levelTxt"), cases[i].level);
        EXPECT_EQ(rows[i]->shown("classTxt"), cases[i].className);
        EXPECT_EQ(rows[i]->part("background1")->visible(), cases[i].firstShade);
        EXPECT_EQ(rows[i]->part("background2")->visible(), !cases[i].firstShade);
    }
    // Both are admin rows of the same type. What sets the owner's apart is that its id equals the
    // owner id of the list.
    EXPECT_TRUE(std::dynamic_pointer_cast<AdminListRenderer>(rows[0])->isOwnerRow());
    EXPECT_FALSE(std::dynamic_pointer_cast<AdminListRenderer>(rows[1])->isOwnerRow());
}

TEST_F(MemberRowsTest, ANameWithMarkupIsShownAsPlainText) {
    Members m = wardens();
    // The name must come out character for character: the tags are neither applied nor removed,
    // and "&amp;" does not turn into "&".
    m.members[0].name = "<b>Tobin</b> &amp;";
    openWith(m);
    EXPECT_TRUE(row("<b>Tobin</b> &amp;"));
}

TEST_F(MemberRowsTest, EachViewerRoleGetsItsButtonsOnEachRowKind) {
    using Buttons = std::vector<std::string>;
    struct Case {
        const char* viewer;
        Members list;
        Buttons ownerRow, adminRow, memberRow, applicantRow;
    };
    Members unreadable = seatedAs(Seat::Outsider);
    unreadable.isOwner = "";  // neither "Y" nor "N": grants nothing
    // The owner's row offers no action to anyone, not even to the owner. An admin can kick members
    // and handle applicants but gets no button on another admin's row; promoting and demoting are
    // left to the owner.
    const Case cases[] = {
        {"owner",
         seatedAs(Seat::Owner),
         {},
         {"demoteBtn", "kickBtn"},
         {"promoteBtn", "kickBtn"},
         {"acceptBtn", "rejectBtn"}},
        {"admin", seatedAs(Seat::Admin), {}, {}, {"kickBtn"}, {"acceptBtn", "rejectBtn"}},
        {"member", seatedAs(Seat::Member), {}, {}, {}, {}},
        {"applicant", seatedAs(Seat::Applicant), {}, {}, {}, {}},
        {"outsider", seatedAs(Seat::Outsider), {}, {}, {}, {}},
        {"unreadable ownership", unreadable, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        openWith(c.list);
        const auto rows = board->rows();
        // The seeded guild has 2 admins, 2 members and 1 applicant, so 5 rows. The admin, member
        // and applicant seats add the viewer as a sixth; the owner seat replaces Aldric and the
        // outsider is not listed.
        ASSERT_GE(rows.size(), 5u);
        // Taken by position, since the owner's row shows "Viewer" in the owner seat and "Aldric"
        // in the others. The owner is the first admin in all of these lists.
        EXPECT_EQ(rows[0]->shownActions(), c.ownerRow);
        EXPECT_EQ(row("Maelis")->shownActions(), c.adminRow);
        EXPECT_EQ(row("Tobin")->shownActions(), c.memberRow);
        EXPECT_EQ(row("Lysa")->shownActions(), c.applicantRow);
        board->removeFromParent();
        closeWindows();
    }
}

TEST_F(MemberRowsTest, ActionsAskTheirQuestionAndSendTheirRequestToTheViewedGuild) {
    struct Case {
        const char* name;
        const char* button;
        const char* question;
        const char* entry;
        std::string payload;
    };
    // A payload is the guild id, the player id and, except for a kick, one letter. Demoting Maelis
    // gives 8 + 13 + 1 = 22 characters ending in U. The letter A means promote in one request and
    // accept in the other, so the entry has to be checked along with it.
    const Case cases[] = {
        {"Maelis", "demoteBtn", "Take the admin rights from this player?", "assignAdminData",
         std::string(GUILD) + "SG10000000042U"},
        {"Maelis", "kickBtn", "Remove this admin from the guild?", "kickMemberData",
         std::string(GUILD) + "SG10000000042"},
        {"Tobin", "promoteBtn", "Make this member an admin?", "assignAdminData",
         std::string(GUILD) + "SG10000000043A"},
        {"Tobin", "kickBtn", "Remove this member from the guild?", "kickMemberData",
         std::string(GUILD) + "SG10000000043"},
        {"Lysa", "acceptBtn", "Accept this player into the guild?", "acceptRejectApplicantData",
         std::string(GUILD) + "SG10000000044A"},
        {"Lysa", "rejectBtn", "Turn down this player's request?", "acceptRejectApplicantData",
         std::string(GUILD) + "SG10000000044R"},
    };
    // One board serves all cases and no request is answered. Maelis's row therefore sends its kick
    // while its demotion is still waiting for a reply.
    openWith(seatedAs(Seat::Owner));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.button);
        sent.clear();
        press(c.name, c.button);
        auto window = confirmWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->notice()->text(), c.question);
        // Turning the question down must send nothing. act then presses the button again and
        // confirms the new question.
        window->onClosePopUpHandler();
        EXPECT_TRUE(sent.empty());
        act(c.name, c.button);
        ASSERT_EQ(sentTo(c.entry), 1u);
        const std::string& frame = sent.back().frame;
        // Compares just the end of the frame, as the head in front of the payload is not of
        // interest here.
        EXPECT_EQ(frame.substr(frame.size() - c.payload.size()), c.payload);
        EXPECT_EQ(loadingWindows(), 0);
    }
    // Lysa was accepted first and rejected last, so the row holds the letter of the latest
    // request.
    EXPECT_EQ(std::dynamic_pointer_cast<NewApplicantRenderer>(row("Lysa"))->currentAcceptRejectParam(), "R");
}

TEST_F(MemberRowsTest, ReplyCodesShowTheirTextsAndOnlySuccessReloads) {
    struct Case {
        const char* name;
        const char* button;
        const char* entry;
        const char* code;
        std::vector<std::string> notices;
    };
    const std::string lost = "The connection timed out. Please check your network and try again.";
    // The success text depends on the button as well as the entry: assignAdminData with code "0"
    // reads differently for promoteBtn and demoteBtn, and so does acceptRejectApplicantData for
    // accept and reject. Kick code 4 and assign code 5 have no text and show no notice.
    const Case cases[] = {
        {"Tobin", "kickBtn", "kickMemberData", "0", {"The player has been removed from the guild."}},
        {"Maelis", "kickBtn", "kickMemberData", "0", {"The player has been removed from the guild."}},
        {"Tobin", "kickBtn", "kickMemberData", "1", {"Player not admin of Guild"}},
        {"Tobin", "kickBtn", "kickMemberData", "2", {"Applicant not in Guild Member List"}},
        {"Maelis", "kickBtn", "kickMemberData", "3", {"You are not allowed to kick yourself"}},
        {"Tobin", "kickBtn", "kickMemberData", "4", {}},
        {"Tobin", "kickBtn", "kickMemberData", "5", {"Cannot kick because in Guild War"}},
        {"Tobin", "kickBtn", "kickMemberData", "", {lost}},
        {"Tobin", "promoteBtn", "assignAdminData", "0", {"The member is now an admin."}},
        {"Maelis", "demoteBtn", "assignAdminData", "0", {"The player is no longer an admin."}},
        {"Tobin", "promoteBtn", "assignAdminData", "1", {"Player not owner of Guild"}},
        {"Tobin", "promoteBtn", "assignAdminData", "2", {"Target member not in Guild Member List"}},
        {"Tobin", "promoteBtn", "assignAdminData", "3", {"Assignment failed. Member already an Admin"}},
        {"Maelis", "demoteBtn", "assignAdminData", "4", {"Un-assignment failed. Member not admin."}},
        {"Maelis", "demoteBtn", "assignAdminData", "5", {}},
        {"Lysa", "acceptBtn", "acceptRejectApplicantData", "0", {"The player has joined the guild."}},
        {"Lysa", "rejectBtn", "acceptRejectApplicantData", "0", {"The request has been turned down."}},
        {"Lysa", "acceptBtn", "acceptRejectApplicantData", "1", {"Player not admin of Guild"}},
        {"Lysa", "acceptBtn", "acceptRejectApplicantData", "2", {"Applicant not in Guild Applicant List"}},
        {"Lysa", "acceptBtn", "acceptRejectApplicantData", "3", {"Limit exceeded. Cannot approve anymore."}},
        {"Lysa", "rejectBtn", "acceptRejectApplicantData", "4", {"Guild cannot be found"}},
        {"Lysa", "acceptBtn", "acceptRejectApplicantData", "5", {"Guild cannot accept because in Guild War"}},
        {"Lysa", "rejectBtn", "acceptRejectApplicantData", "", {lost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.button + " " + c.code);
        openWith(seatedAs(Seat::Owner));
        act(c.name, c.button);
        answer(actionReply(c.entry, c.code));
        EXPECT_EQ(notices(), c.notices);
        const bool success = std::string(c.code) == "0";
        // Success adds the reload's request to the one from the opening. A failure leaves the list
        // as it is and asks for nothing.
        EXPECT_EQ(sentTo("listMemberData"), success ? 2u : 1u);
        // The reload is left unanswered, so its loading window is still open at this point.
        EXPECT_EQ(loadingWindows(), success ? 1 : 0);
        // The old rows stay until the next list arrives, so the row can still be found. It must
        // have dropped the request once the reply came, whatever the code.
        EXPECT_EQ(row(c.name)->pendingCount(), 0u);
        board->removeFromParent();
        closeWindows();
        sent.clear();
    }
}

TEST_F(MemberRowsTest, EachRowAnswersOnlyTheReplyToItsOwnRequest) {
    openWith(seatedAs(Seat::Owner));
    act("Tobin", "kickBtn");
    // Both kicks go to the same entry, so the position has to be noted before the second one is
    // sent.
    const size_t tobin = lastSentTo("kickMemberData");
    act("Brann", "kickBtn");
    const size_t brann = lastSentTo("kickMemberData");
    // Answered in the other order: Brann's kick fails, Tobin's succeeds.
    answerAt(brann, actionReply("kickMemberData", "1"));
    EXPECT_EQ(notices(), std::vector<std::string>{"Player not admin of Guild"});
    EXPECT_EQ(row("Brann")->pendingCount(), 0u);
    // Brann's reply reaches Tobin's row as well, but that row must go on waiting for its own.
    EXPECT_EQ(row("Tobin")->pendingCount(), 1u);
    // Clears Brann's notice, so that the next check sees Tobin's alone.
    closeWindows();
    answerAt(tobin, actionReply("kickMemberData", "0"));
    EXPECT_EQ(notices(), std::vector<std::string>{"The player has been removed from the guild."});
    // One request from the opening and one from Tobin's success. Brann's failure added none.
    EXPECT_EQ(sentTo("listMemberData"), 2u);

    // A kick reply of a request no row sent passes by.
    closeWindows();
    // Carries a success code, so a row that took it for its own would show the removal notice.
    auto stranger = std::make_shared<KickMemberData>();
    stranger->setRespond("0");
    stranger->requestNumber = 999;
    ObjectDataEvent other(KickMemberData::KICK_MEMBER_RESPOND, false, false, stranger);
    store().raise(other);
    EXPECT_TRUE(notices().empty());
}

TEST_F(MemberRowsTest, AcceptingOneOfThreeApplicantsShowsOneNoticeAndOneReload) {
    Members m = seatedAs(Seat::Owner);
    // All three applicant rows are there to hear the reply. If each of them answered, there would
    // be three notices and three reloads in place of one.
    m.applicants = {{"SG10000000044", "Lysa", "009", "D"},
                    {"SG10000000048", "Ivo", "010", "W"},
                    {"SG10000000049", "Nessa", "011", "R"}};
    record(ListMemberData::RELOAD_MEMBER_DATA);
    openWith(m);
    act("Ivo", "acceptBtn");
    answer(actionReply("acceptRejectApplicantData", "0"));
    EXPECT_EQ(notices(), std::vector<std::string>{"The player has joined the guild."});
    EXPECT_EQ(count(ListMemberData::RELOAD_MEMBER_DATA), 1);
    EXPECT_EQ(sentTo("listMemberData"), 2u);
    // The list read again closes the board's loading window and leaves the notice up.
    m.applicants.erase(m.applicants.begin() + 1);
    answer(listReply(m));
    // The loading window and the notice lie in the same window layer. The arriving list may close
    // the first but must leave the second for the player to read.
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{"The player has joined the guild."});
    EXPECT_FALSE(rowOf("Ivo"));
}

TEST_F(MemberRowsTest, RowsDroppedOrOffTheStageAnswerNothing) {
    openWith(seatedAs(Seat::Owner));
    act("Tobin", "kickBtn");
    // Noted before the reload, which sends a later frame of its own.
    const size_t kick = lastSentTo("kickMemberData");
    // A new list drops the rows; the old row's reply reaches nothing.
    store().raise(ListMemberData::RELOAD_MEMBER_DATA);
    answer(listReply(seatedAs(Seat::Owner)));
    closeWindows();
    // A success code makes a wrong answer visible twice over: as a notice, and as a third list
    // request on top of those from the opening and the reload.
    answerAt(kick, actionReply("kickMemberData", "0"));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(sentTo("listMemberData"), 2u);

    // The second half takes a row of the new list that is still current but whose board leaves the
    // stage before the reply. Code "1" would otherwise show "Player not admin of Guild".
    act("Brann", "kickBtn");
    board->removeFromParent();
    closeWindows();
    answer(actionReply("kickMemberData", "1"));
    EXPECT_TRUE(notices().empty());
}

TEST_F(MemberRowsTest, EveryRowsLinkAsksTheGuildBoardForThatPlayersProfile) {
    std::vector<std::string> asked;
    events += store().subscribe(GuildBoardEvents::OPEN_WAR_OTHER_PLAYER_PROFILE, [&asked](qor::Event& e) {
        const FieldMap* map = ObjectDataEvent::fieldMapOf(e);
        // An event without a field map is recorded under a text of its own, so it fails the
        // comparison below with a clear cause.
        asked.push_back(map ? map->textOr("realmPlayerID") : "(no row)");
    });
    openWith(seatedAs(Seat::Member));
    tap(row("Maelis")->part("button"));  // a real tap on the first rows
    // The link answers the release of the pointer, not a click. These rows are further down the
    // list, so the event is sent to the part directly instead of through the stage.
    for (const char* name : {"Viewer", "Lysa"}) press(name, "button", qor::MouseEvent::MOUSE_UP);
    // One row of each section is covered. The viewer's own row raises the same event with the
    // viewer's id and gets no special treatment from the row.
    EXPECT_EQ(asked, (std::vector<std::string>{"SG10000000042", ME, "SG10000000044"}));
}
