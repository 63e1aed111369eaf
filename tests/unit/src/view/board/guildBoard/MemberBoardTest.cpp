// MemberBoard with its shipped art on the manual clock, against the guild command with a recording
// transport: opening, the list and the role cache, the action button per viewer role, apply, leave
// and disband with their confirmations and reply texts, replies to other requests, lost replies,
// leaving mid-request, and the profile requests of leaderboard rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "model/guild/ApplyGuildData.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "unit/src/view/board/guildBoard/MemberBoardFixture.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/screen/HomeScreenEvents.h"

namespace {
// The board's three action buttons by their part names. The role tests walk this list, so a
// further button would go unnoticed until it is added here. The order counts too, as
// workingButtons reports in it.
const char* const ACTION_BUTTONS[] = {"applyBtn", "leaveBtn", "disbandBtn"};
}  // namespace

// Tests open a board with open or openWith, act on it by taps or store events, and answer the
// recorded frames. A test that opens several boards in a loop takes the board off the stage and
// closes the windows at the end of a pass, because the stage, the store and the window layer are
// shared by all passes.
class MemberBoardTest : public MemberBoardFixture {
  protected:
    // Asks the board whether a button works, not whether it is visible. The two differ before the
    // first list, when disbandBtn is drawn but does nothing.
    std::vector<std::string> workingButtons() const {
        std::vector<std::string> out;
        for (const char* name : ACTION_BUTTONS) {
            if (board->buttonWorks(name)) out.push_back(name);
        }
        return out;
    }
};

TEST_F(MemberBoardTest, OpeningAsksForTheGuildsListUnderTheLoadingWindowWithNoWorkingAction) {
    open();
    EXPECT_EQ(store().guildData()->viewingMemberGuildRealmID, GUILD);
    ASSERT_EQ(sentTo("listMemberData"), 1u);
    // The request ends with the guild id. "SG100201" has 8 characters, so the last 8 of the frame
    // must equal it.
    EXPECT_EQ(sent.back().frame.substr(sent.back().frame.size() - 8), GUILD);
    EXPECT_EQ(loadingWindows(), 1);
    EXPECT_TRUE(workingButtons().empty());
    EXPECT_FALSE(board->part("applyBtn")->visible());
    EXPECT_FALSE(board->part("leaveBtn")->visible());
    EXPECT_TRUE(board->part("disbandBtn")->visible());  // as drawn, inert until a list
    tap(board->part("disbandBtn"));
    EXPECT_FALSE(confirmWindow());
    EXPECT_TRUE(board->rows().empty());
}

TEST_F(MemberBoardTest, AListFillsTheThreeSectionsNumberedThroughAndTheRoleCache) {
    Members m = wardens();
    // With no applicants, the third section is a heading without rows. The reload further down
    // then fills it.
    m.applicants.clear();
    m.members.push_back({"SG10000000047", "Corin", "011", "R"});
    openWith(m);
    EXPECT_EQ(loadingWindows(), 0);
    // The numbering does not restart per section: two admins take 1 and 2, so the three members
    // are 3 to 5. Headings take no number, and an empty group keeps its heading.
    EXPECT_EQ(board->listedTexts(),
              (std::vector<std::string>{"[Admins]", "1 Aldric (Guild Owner)", "2 Maelis", "[Members]",
                                        "3 Tobin", "4 Brann", "5 Corin", "[New Applicants]"}));
    EXPECT_EQ(board->shown("guildNameTitleTxt"), "The Wardens of the Silver Gate's MEMBERS");
    EXPECT_EQ(board->shown("guildNameTxt"), "The Wardens of the Silver Gate");
    EXPECT_EQ(board->shown("guildOwnerNameTxt"), "Aldric");
    auto roles = store().guildData();
    // The owner's id arrives both in the list's own owner field and among the admins, so the admin
    // ids hold two entries here.
    EXPECT_EQ(roles->adminRealmIDs, (std::vector<std::string>{OWNER, "SG10000000042"}));
    EXPECT_EQ(roles->membersRealmIDs.size(), 3u);
    EXPECT_TRUE(roles->newApplicantRealmIDs.empty());

    // A reload: the next list replaces rows and ids; a dropped admin is no admin any more.
    store().raise(ListMemberData::RELOAD_MEMBER_DATA);
    // The reload event alone makes the board send a second request and show its loading window
    // again. The old rows are replaced when the reply comes.
    EXPECT_EQ(loadingWindows(), 1);
    ASSERT_EQ(sentTo("listMemberData"), 2u);
    // Drops Maelis, the second admin. One admin is left, so Tobin moves from 3 to 2 and Lysa, the
    // new applicant, gets 5.
    m.admins.pop_back();
    m.applicants = {{"SG10000000044", "Lysa", "009", "D"}};
    answer(listReply(m));
    EXPECT_EQ(board->listedTexts(),
              (std::vector<std::string>{"[Admins]", "1 Aldric (Guild Owner)", "[Members]", "2 Tobin",
                                        "3 Brann", "4 Corin", "[New Applicants]", "5 Lysa"}));
    // The roles were fetched before the reload, so these checks also need the second list to
    // update that same cache and not just add to it.
    EXPECT_FALSE(roles->checkIsAdmin("SG10000000042"));
    EXPECT_TRUE(roles->checkIsAdmin(OWNER));
    EXPECT_TRUE(roles->checkIsApplicant("SG10000000044"));
}

TEST_F(MemberBoardTest, TheViewersRoleChoosesTheOneWorkingActionAndTheOwnerMark) {
    struct Case {
        Seat seat;
        std::vector<std::string> working;
        bool owner;
    };
    // An admin gets the same button as a plain member, and an applicant gets none. The owner case
    // comes first, so the later passes also show that a new list takes the owner mark away again.
    const Case cases[] = {
        {Seat::Owner, {"disbandBtn"}, true},   {Seat::Admin, {"leaveBtn"}, false},
        {Seat::Member, {"leaveBtn"}, false},   {Seat::Applicant, {}, false},
        {Seat::Outsider, {"applyBtn"}, false},
    };
    for (const Case& c : cases) {
        // The trace prints the seat as a number in the order of the enum: 0 is Owner, 4 is
        // Outsider.
        SCOPED_TRACE(int(c.seat));
        openWith(seatedAs(c.seat));
        EXPECT_EQ(workingButtons(), c.working);
        for (const char* name : ACTION_BUTTONS) {
            // Once a list is in, visible and working must agree: a button without effect is
            // hidden, including the disbandBtn that was drawn before the list.
            const bool works = std::find(c.working.begin(), c.working.end(), name) != c.working.end();
            EXPECT_EQ(board->part(name)->visible(), works) << name;
        }
        EXPECT_EQ(store().guildData()->isGuildOwner(), c.owner);
        board->removeFromParent();
        closeWindows();
    }
}

TEST_F(MemberBoardTest, EachActionAsksFirstAndSendsOnlyOnConfirm) {
    struct Case {
        Seat seat;
        const char* button;
        const char* entry;
        const char* question;
    };
    const Case cases[] = {
        {Seat::Outsider, "applyBtn", "applyGuildData", "Send a request to join this guild?"},
        {Seat::Member, "leaveBtn", "leaveGuildData", "Leave this guild?"},
        {Seat::Owner, "disbandBtn", "disbandGuildData",
         "Disband this guild for good? Every member will leave it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openWith(seatedAs(c.seat));
        tap(board->part(c.button));
        auto window = confirmWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->notice()->text(), c.question);
        // Closes the question without confirming. Nothing may be sent, and the button must still
        // be able to ask again.
        window->onClosePopUpHandler();
        EXPECT_EQ(sentTo(c.entry), 0u);
        // confirmWindow returns the first confirm window it finds in the layer, so confirm reaches
        // the second question only if the closed one has left the layer.
        tap(board->part(c.button));
        confirm();
        ASSERT_EQ(sentTo(c.entry), 1u);
        EXPECT_EQ(sent.back().frame.substr(sent.back().frame.size() - 8), GUILD);
        EXPECT_EQ(loadingWindows(), 0);  // these actions open no loading window
        board->removeFromParent();
        closeWindows();
        // The counts of sentTo run over all recorded frames. Emptying the list lets the next pass
        // expect exactly one action request again.
        sent.clear();
    }
}

TEST_F(MemberBoardTest, ReplyCodesOfApplyLeaveAndDisbandShowTheirTexts) {
    struct Case {
        Seat seat;
        const char* button;
        const char* entry;
        const char* code;
        std::vector<std::string> notices;
    };
    const std::string lost = "The connection timed out. Please check your network and try again.";
    // A code without a text, such as 7 for apply or 4 for leave, shows no notice at all. Success
    // of leave and disband is not in this table: it changes the player's guild and has a test of
    // its own.
    const Case cases[] = {
        {Seat::Outsider, "applyBtn", "applyGuildData", "0", {"Your request to join has been sent."}},
        {Seat::Outsider, "applyBtn", "applyGuildData", "1", {"Too many people in guild"}},
        {Seat::Outsider, "applyBtn", "applyGuildData", "2", {"Player need to leave current guild"}},
        {Seat::Outsider, "applyBtn", "applyGuildData", "7", {}},
        {Seat::Outsider, "applyBtn", "applyGuildData", "", {lost}},
        {Seat::Member, "leaveBtn", "leaveGuildData", "1", {"Player is not a member of this Guild"}},
        {Seat::Member, "leaveBtn", "leaveGuildData", "2", {"Player is an owner and not allowed to leave."}},
        {Seat::Member, "leaveBtn", "leaveGuildData", "3", {"Player cannot leave because in Guild War"}},
        {Seat::Member, "leaveBtn", "leaveGuildData", "4", {}},
        {Seat::Owner, "disbandBtn", "disbandGuildData", "1", {"Player not owner of Guild"}},
        {Seat::Owner, "disbandBtn", "disbandGuildData", "2", {"Guild no longer exist"}},
        {Seat::Owner, "disbandBtn", "disbandGuildData", "3", {"Guild still has existing member"}},
        {Seat::Owner, "disbandBtn", "disbandGuildData", "4", {"Guild cannot disband because in Guild War"}},
        {Seat::Owner, "disbandBtn", "disbandGuildData", "", {lost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.code);
        // Gives the failure check below a known value on every pass. The buttons follow the list
        // and not this id: the outsider passes get applyBtn although the home data names this very
        // guild.
        store().homeData()->realmGuildId = std::string(GUILD);
        openWith(seatedAs(c.seat));
        tap(board->part(c.button));
        confirm();
        answer(actionReply(c.entry, c.code));
        EXPECT_EQ(notices(), c.notices);
        // A failure changes nothing: the guild stays, the button stays, no list is asked for.
        if (std::string(c.code) != "0") {
            EXPECT_EQ(store().homeData()->realmGuildId, std::string(GUILD));
        }
        EXPECT_TRUE(board->buttonWorks(c.button));
        // The one list request is that of the opening. A second would mean a reload, which not
        // even a successful apply asks for.
        EXPECT_EQ(sentTo("listMemberData"), 1u);
        board->removeFromParent();
        closeWindows();
        sent.clear();
    }
}

TEST_F(MemberBoardTest, ApplyingAgainSendsAnotherRequestAndEachReplyIsAnsweredOnce) {
    openWith(seatedAs(Seat::Outsider));
    tap(board->part("applyBtn"));
    confirm();
    answer(actionReply("applyGuildData", "0"));
    EXPECT_EQ(notices().size(), 1u);
    closeWindows();
    // Success leaves the button working. The viewer's role comes from the list, and no new list
    // has been read, so a second apply is possible.
    EXPECT_TRUE(board->buttonWorks("applyBtn"));
    tap(board->part("applyBtn"));
    confirm();
    ASSERT_EQ(sentTo("applyGuildData"), 2u);
    // The second reply carries a different code, so a notice repeated from the first request would
    // show up as a wrong or an extra text.
    answer(actionReply("applyGuildData", "1"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"Too many people in guild"}));
    // An apply reply to a request of someone else's (another screen, another board) passes by.
    closeWindows();
    // Built by hand with a success code and a request number that stands for someone else's
    // request. Matching on the event type alone would show the "has been sent" notice here.
    auto stranger = std::make_shared<ApplyGuildData>();
    stranger->setRespond("0");
    stranger->requestNumber = 999;
    ObjectDataEvent other(ApplyGuildData::APPLY_GUILD_DATA_RESPOND, false, false, stranger);
    store().raise(other);
    EXPECT_TRUE(notices().empty());
}

TEST_F(MemberBoardTest, LeaveAndDisbandClearThePlayersGuildAndOnlyLeaveAsksForAReload) {
    struct Case {
        Seat seat;
        const char* button;
        const char* entry;
        const char* notice;
        bool reload;
    };
    // Both actions clear the player's guild and raise the guild change once. They differ in the
    // last column: leaving also raises a reload of the member list, disbanding does not.
    const Case cases[] = {
        {Seat::Member, "leaveBtn", "leaveGuildData", "You have left the guild.", true},
        {Seat::Owner, "disbandBtn", "disbandGuildData", "The guild has been disbanded.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        raised.clear();
        record(MainData::PLAYER_GUILD_CHANGE);
        record(ListMemberData::RELOAD_MEMBER_DATA);
        // The player must be in the guild beforehand, or the clearing of id and name checked below
        // would prove nothing.
        store().homeData()->realmGuildId = std::string(GUILD);
        store().homeData()->guildName = std::string("The Wardens of the Silver Gate");
        openWith(seatedAs(c.seat));
        tap(board->part(c.button));
        confirm();
        answer(actionReply(c.entry, "0"));
        EXPECT_EQ(store().homeData()->realmGuildId, std::string());
        EXPECT_EQ(store().homeData()->guildName, std::string());
        EXPECT_EQ(count(MainData::PLAYER_GUILD_CHANGE), 1);
        EXPECT_EQ(count(ListMemberData::RELOAD_MEMBER_DATA), c.reload ? 1 : 0);
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        board->removeFromParent();
        closeWindows();
        // Every pass calls record anew. Subscriptions left from this pass would record the next
        // pass's events as well, and the counts of 1 would become 2.
        events.clear();
    }
}

TEST_F(MemberBoardTest, ALeaveThatTakesTheBoardDownSendsNoFurtherListRequest) {
    // The guild board answers the guild change by putting the list in place of the page, and this
    // board leaves with the page.
    record(MainData::PLAYER_GUILD_CHANGE, [this](qor::Event&) { board->removeFromParent(); });
    // The admin seat also covers leaving by an admin, while the other tests of this action take
    // the member seat.
    openWith(seatedAs(Seat::Admin));
    tap(board->part("leaveBtn"));
    confirm();
    answer(actionReply("leaveGuildData", "0"));
    // The handler took the board off the stage while the reply was still being handled. The
    // fixture's own pointer keeps the object alive, so it can still be asked for its parent.
    EXPECT_FALSE(board->parent());
    // A leave normally leads to a second list request. With the board gone before that step, the
    // count stays at the one from the opening, yet the notice is still shown.
    EXPECT_EQ(sentTo("listMemberData"), 1u);
    EXPECT_EQ(notices(), std::vector<std::string>{"You have left the guild."});
}

TEST_F(MemberBoardTest, ALostListKeepsTheRowsTheButtonsAndTheRoleCache) {
    openWith(seatedAs(Seat::Owner));
    const auto before = board->listedTexts();
    store().raise(ListMemberData::RELOAD_MEMBER_DATA);
    // The reload's request fails instead of bringing a list, so everything taken from the first
    // list has to stay as it was.
    answerIOError();
    EXPECT_EQ(board->listedTexts(), before);
    EXPECT_EQ(workingButtons(), std::vector<std::string>{"disbandBtn"});  // no apply button for the owner
    EXPECT_TRUE(store().guildData()->isGuildOwner());
    // In the owner seat the viewer replaces Aldric as first admin, so the viewer's id must still
    // be in the cached admin ids.
    EXPECT_TRUE(store().guildData()->checkIsAdmin(ME));
}

TEST_F(MemberBoardTest, AListWithAFailureCodeIsShownWithTheButtonsOfTheRoleItImplies) {
    Members m = seatedAs(Seat::Member);
    m.code = "1";
    openWith(m);
    // Two admins, three members with the viewer among them, and one applicant make 6 rows. The
    // code "1" does not stop the board from reading the list that came with it.
    EXPECT_EQ(board->rows().size(), 6u);
    EXPECT_EQ(workingButtons(), std::vector<std::string>{"leaveBtn"});
}

TEST_F(MemberBoardTest, ListsAskedForByAnotherBoardDoNotReachThisOne) {
    open();
    // An earlier board's list request, answered after this board opened.
    auto earlier = MainCommand::getInstance().guildCommand->getListGuildMember("SG100120");
    (void)earlier;
    Members other = wardens();
    // A name of its own makes it plain which guild's list the board took.
    other.guildName = "Silver Oaks";
    // Frame 0 is the board's own request and frame 1 the one made directly on the command.
    // Answering frame 1 first must leave the board without rows and its loading window open, as
    // its own reply is still due.
    answerAt(1, listReply(other));
    EXPECT_TRUE(board->rows().empty());
    EXPECT_EQ(loadingWindows(), 1);
    answerAt(0, listReply(wardens()));
    EXPECT_EQ(board->shown("guildNameTxt"), "The Wardens of the Silver Gate");
}

TEST_F(MemberBoardTest, RepliesAfterTheBoardLeftReachNothing) {
    openWith(seatedAs(Seat::Member));
    tap(board->part("leaveBtn"));
    confirm();
    // Raised while the leave is unanswered, so two requests are under way when the board goes.
    store().raise(ListMemberData::RELOAD_MEMBER_DATA);
    // The positions are noted now because the replies are given later and by index. lastSentTo
    // returns the size of the list when it finds nothing, which answerAt then rejects.
    const size_t listAsk = lastSentTo("listMemberData");
    const size_t leaveAsk = lastSentTo("leaveGuildData");
    closeWindows();  // the reload's loading window covers the board
    tap(board->part("backButton"));
    EXPECT_FALSE(board->parent());
    // Set so that a leave reply taken by mistake would be seen: it would clear this id.
    store().homeData()->realmGuildId = std::string(GUILD);
    answerAt(leaveAsk, actionReply("leaveGuildData", "0"));
    Members changed = seatedAs(Seat::Member);
    // If the late list were applied, the rows would drop from 6 to 3: two admins and one
    // applicant.
    changed.members.clear();
    answerAt(listAsk, listReply(changed));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(store().homeData()->realmGuildId, std::string(GUILD));
    EXPECT_EQ(board->rows().size(), 6u);
    // Reloads raised after it left ask for nothing.
    store().raise(ListMemberData::RELOAD_MEMBER_DATA);
    // The two requests are those of the opening and of the reload raised while the board was still
    // on the stage.
    EXPECT_EQ(sentTo("listMemberData"), 2u);
}

TEST_F(MemberBoardTest, ALeaderBoardRowOpensTheOwnProfileScreenOrAProfileBoardInsideTheBoard) {
    record(HomeScreenEvents::OPEN_PROFILE_SCREEN);
    openWith(seatedAs(Seat::Member));
    FieldMap own;
    // The id in the event decides the way: the signed-in player's own id raises the event for the
    // profile screen, another id opens a profile board inside this one.
    own.set("realmPlayerID", std::string(ME));
    ObjectDataEvent mine(LeaderBoardRendererEvents::SHOW_OTHER_PROFILE_ON_LEADER_BOARD, false, false, own);
    store().raise(mine);
    EXPECT_EQ(count(HomeScreenEvents::OPEN_PROFILE_SCREEN), 1);
    EXPECT_FALSE(board->profileBoard());

    FieldMap other;
    other.set("realmPlayerID", std::string("SG10000000042"));
    for (int i = 0; i < 2; ++i) {  // a second request replaces the first board
        ObjectDataEvent theirs(LeaderBoardRendererEvents::SHOW_OTHER_PROFILE_ON_LEADER_BOARD, false, false,
                               other);
        store().raise(theirs);
    }
    auto profile = board->profileBoard();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->parent(), board.get());
    EXPECT_EQ(profile->realmPlayerID(), "SG10000000042");
    // Counts the children themselves, because profileBoard would name the newest board even if the
    // replaced one were still attached.
    int profiles = 0;
    for (const auto& child : board->children())
        profiles += bool(std::dynamic_pointer_cast<BattleOtherPlayerProfile>(child));
    EXPECT_EQ(profiles, 1);
    // The board's own content is hidden while the profile is open and has to come back when it
    // closes.
    EXPECT_FALSE(board->content->visible());
    // The tap below goes through the stage, where an open window would lie over the close button.
    closeWindows();
    tap(ArtLibrary::part<qor::DisplayObject>(profile->content, "closeBtn",
                                             BattleOtherPlayerProfile::ART_CLASS));
    EXPECT_FALSE(profile->parent());
    EXPECT_FALSE(board->profileBoard());
    EXPECT_TRUE(board->content->visible());
}

TEST_F(MemberBoardTest, BackRemovesTheBoard) {
    openWith(seatedAs(Seat::Outsider));
    // openWith has already answered the list, so no loading window covers the button when the tap
    // goes through the stage.
    tap(board->part("backButton"));
    EXPECT_FALSE(board->parent());
}
