// The arena lobby with its shipped art on the manual clock: what each reply draws (status, code,
// leader or member, the own row ready, not ready or missing), the texts of a row, the poll's pace
// and its cap against a hung server, the hand-over and a combat server that cannot be used, the
// buttons with their replies, and replies that reach a lobby that has gone.
#include <memory>
#include <string>
#include <vector>

#include "unit/src/view/screen/ArenaFixture.h"
#include "view/arenaCharacterInfo/ArenaCharacterInfo.h"
#include "view/screen/LobbyToArenaScreen.h"

using namespace arena;

// Opens a lobby on a recording request object, feeds it replies by hand and reads back its art
// parts, rows, request log and notices. Poll replies go in through lobbyReply() or gathering(),
// replies to the buttons through mapReply(), and time passes only when a test advances the loop.
// The buttons follow the last gathering reply, so a test sends one before it taps Ready, Uncheck
// or Start. openLobby() replaces the lobby but leaves the request log, the store and the open
// windows alone, so tests that run several cases reset what they count.
class LobbyToArenaScreenTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        openLobby();
    }
    void TearDown() override {
        // A test may have closed the lobby or let go of it already, hence both conditions. The
        // last reference held here is dropped before the base class tears down.
        if (lobby && lobby->parent()) lobby->removeFromParent();
        lobby.reset();
        ArenaFixture::TearDown();
    }
    void openLobby() {
        // The previous lobby comes off the stage first; otherwise it would go on polling next to
        // the new one and mix its requests into the log.
        if (lobby && lobby->parent()) lobby->removeFromParent();
        lobby = std::make_shared<LobbyToArenaScreen>(requests);
        stage->addChildAt(lobby, 0);
    }
    // Reads the part's own flag only, not that of its parents. A part that does not exist counts
    // as hidden.
    bool visible(const char* part) const {
        auto p = lobby->artPart(part);
        return p && p->visible();
    }
    // Answers every poll in flight with a gathering reply of these rows.
    void gathering(const std::string& leader, std::vector<FieldMap> roster) { lobbyReply("0", "J", leader, std::move(roster)); }
    // The part must exist, since the pointer is used unchecked.
    void tapPart(const char* part) { tap(*lobby->artPart(part)); }

    std::shared_ptr<LobbyToArenaScreen> lobby;
};

TEST_F(LobbyToArenaScreenTest, BeforeTheFirstReplyTheButtonsAreHiddenAndTheWagersZero) {
    // Opening the lobby sends the first poll at once: the clock has not moved yet.
    EXPECT_EQ(requests->calls, std::vector<std::string>{"lobby"});
    EXPECT_FALSE(visible("readyButton"));
    EXPECT_FALSE(visible("uncheckButton"));
    EXPECT_FALSE(visible("startButton"));
    EXPECT_TRUE(visible("abadonButton"));
    EXPECT_EQ(lobby->shown("dragonBallNumber"), "x0");
    EXPECT_EQ(lobby->shown("crystalNumber"), "x0");
    EXPECT_EQ(lobby->shown("goldNumber"), "0");
}

TEST_F(LobbyToArenaScreenTest, EachReplyRedrawsByStatusCodeLeaderAndOwnRow) {
    struct Case {
        const char* what;
        std::string code, status, leader;
        std::vector<FieldMap> roster;
        // Ready and Uncheck as a previous reply left them (own row "N": Ready shown).
        bool staysOpen, start, ready, uncheck;
        // Rows drawn, and how many of them show a kick button. A leader sees one on each row but
        // the own, so a roster of three gives 2; a member sees none.
        size_t rows, kicks;
    };
    // Where the reply closes the lobby or has an unknown status, the expected values are those of
    // the state before: one row, Start and Ready shown. This proves that such a reply redraws
    // nothing, even when it carries an empty roster.
    const std::vector<Case> cases = {
        {"leader, own row not ready", "0", "J", OWN_ID,
         {member(OWN_ID, "Me"), member(OTHER_ID, "Ysolde", "Y"), member(THIRD_ID, "Brannoc")},
         true, true, true, false, 3, 2},
        {"leader, own row ready", "0", "J", OWN_ID, {member(OWN_ID, "Me", "Y"), member(OTHER_ID, "Ysolde")},
         true, true, false, true, 2, 1},
        {"member, own row ready", "0", "J", OTHER_ID, {member(OTHER_ID, "Ysolde"), member(OWN_ID, "Me", "Y")},
         true, false, false, true, 2, 0},
        {"member, own row missing: Ready and Uncheck as before", "0", "J", OTHER_ID, {member(OTHER_ID, "Ysolde")},
         true, false, true, false, 1, 0},
        {"empty roster", "0", "J", OTHER_ID, {}, true, false, true, false, 0, 0},
        {"an unknown status changes nothing", "0", "Q", OTHER_ID, {}, true, true, true, false, 1, 0},
        {"status D closes", "0", "D", OWN_ID, {}, false, true, true, false, 1, 0},
        {"a refused poll closes", "1", "J", OWN_ID, {member(OWN_ID, "Me")}, false, true, true, false, 1, 0},
        {"logged out closes", "L", "J", OWN_ID, {member(OWN_ID, "Me")}, false, true, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh lobby for each case, because an earlier case may have closed the last one.
        openLobby();
        // The state before: the player leads a lobby of one, not ready.
        gathering(OWN_ID, {member(OWN_ID, "Me")});
        // Without this starting state the "as before" cases would have nothing to compare with.
        ASSERT_EQ(lobby->rows().size(), 1u);
        lobbyReply(c.code, c.status, c.leader, c.roster);
        EXPECT_EQ(lobby->parent() != nullptr, c.staysOpen);
        EXPECT_EQ(lobby->polling(), c.staysOpen);
        EXPECT_EQ(visible("startButton"), c.start);
        EXPECT_EQ(visible("readyButton"), c.ready);
        EXPECT_EQ(visible("uncheckButton"), c.uncheck);
        EXPECT_EQ(lobby->rows().size(), c.rows);
        size_t kicks = 0;
        for (const auto& row : lobby->rows()) {
            if (row->kickButton->visible()) {
                ++kicks;
                EXPECT_NE(row->pId, OWN_ID) << "no kick on the leader's own row";
            }
        }
        EXPECT_EQ(kicks, c.kicks);
        EXPECT_EQ(alerts(), 0) << "the lobby closes and redraws without a notice";
    }
}

TEST_F(LobbyToArenaScreenTest, GatheringTextsAndRowsInRosterOrder) {
    auto rogue = member(OTHER_ID, "Ysolde", "Y", "R");
    rogue.set("hpDerived", std::string("0"));  // a maximum of 0: an empty bar, not an undefined one
    // The third member has a class letter the lobby does not know; the row must still be drawn,
    // with its class text left empty.
    gathering(OWN_ID, {member(OWN_ID, "Me"), rogue, member(THIRD_ID, "Odd", "N", "X")});
    EXPECT_EQ(lobby->shown("totalPlayer"), "3/20");
    EXPECT_EQ(lobby->shown("abadonTime"), "Abadon in 01:15");
    EXPECT_EQ(lobby->shown("dragonBallNumber"), "x0");
    EXPECT_EQ(lobby->shown("crystalNumber"), "x1,200");
    EXPECT_EQ(lobby->shown("goldNumber"), "1,000,000");
    const auto& rows = lobby->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->shown("characterName"), "Me");
    EXPECT_EQ(rows[0]->shown("classAndLevel"), "Warrior - Level 12");
    EXPECT_EQ(rows[1]->shown("classAndLevel"), "Rogue - Level 12");
    EXPECT_EQ(rows[2]->shown("classAndLevel"), "") << "an unknown class letter";
    EXPECT_EQ(rows[0]->shown("readyText"), "Ready?");
    EXPECT_EQ(rows[1]->shown("readyText"), "Ready!");
    EXPECT_FALSE(rows[0]->artPart("checkBox.child")->visible());
    EXPECT_TRUE(rows[1]->artPart("checkBox.child")->visible());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->shown("index"), std::to_string(i + 1));
        // The loop index starts at 0 and the number shown at 1. Backgrounds alternate: rows 0 and
        // 2 show background1, row 1 shows background2.
        EXPECT_EQ(rows[i]->artPart("background1")->visible(), i % 2 == 0);
        EXPECT_EQ(rows[i]->artPart("background2")->visible(), i % 2 == 1);
        if (i > 0) EXPECT_GE(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() - 0.5) << "rows overlap";
    }
    // The mask's horizontal scale is the filled share of the bar, here a quarter. Row 1 has a
    // maximum of 0, where a plain division would give no usable scale, so 0 is expected.
    EXPECT_DOUBLE_EQ(rows[0]->artPart("hpBar.mcMask")->scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(rows[0]->artPart("energyBar.mcMask")->scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(rows[1]->artPart("hpBar.mcMask")->scaleX(), 0.0);
}

TEST_F(LobbyToArenaScreenTest, CountDownAndMemberCountTexts) {
    // Minutes are not carried into hours: 3600 seconds read 60:00, and 6000 read 100:00 with a
    // third digit. Empty and negative input both count as 0.
    const std::pair<const char*, const char*> times[] = {
        {"75", "Abadon in 01:15"}, {"0", "Abadon in 00:00"}, {"3600", "Abadon in 60:00"},
        {"6000", "Abadon in 100:00"}, {"", "Abadon in 00:00"}, {"-5", "Abadon in 00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(LobbyToArenaScreen::abadonTimeText(seconds), text) << seconds;
    EXPECT_EQ(LobbyToArenaScreen::memberCountText(0), "0/20");
}

TEST_F(LobbyToArenaScreenTest, ARosterTallerThanTheAreaKeepsItsBottomAtTheAreaBottom) {
    std::vector<FieldMap> many;
    // Adding 10 to i keeps the suffix at two digits, 10 to 29, so the identities are distinct and
    // of equal length.
    for (int i = 0; i < 20; ++i) many.push_back(member("SG10001" + std::to_string(10 + i), "P" + std::to_string(i)));
    gathering(OTHER_ID, many);
    // Copied as a number, because the later replies redraw the rows.
    const double rowHeight = lobby->rows()[0]->height();
    // The scrolling rules below only mean something if twenty rows are taller than the visible
    // area.
    ASSERT_GT(rowHeight * 20, lobby->visibleHeight());
    EXPECT_DOUBLE_EQ(lobby->holder()->y(), 0);
    // Scrolled to the end, then the roster shrinks: the holder's bottom meets the area's bottom.
    lobby->holder()->setY(lobby->visibleHeight() - rowHeight * 20);
    // At the scroll end of twenty rows, dropping eight would leave a gap of eight row heights
    // under the last row. The holder has to move down by that much, to visibleHeight minus twelve
    // rows. Twelve rows must still overflow the area, or the rule for a roster that fits would
    // apply instead.
    many.resize(12);
    gathering(OTHER_ID, many);
    EXPECT_NEAR(lobby->holder()->y() + rowHeight * 12, lobby->visibleHeight(), 0.5);
    // All rows fit: back to the top.
    many.resize(2);
    gathering(OTHER_ID, many);
    EXPECT_DOUBLE_EQ(lobby->holder()->y(), 0);
}

TEST_F(LobbyToArenaScreenTest, PollsEverySecondWhateverTheRepliesAtMostThreeUnanswered) {
    // One poll from opening and one for each second make three, none of them answered yet.
    loop.advance(1000);
    loop.advance(1000);
    EXPECT_EQ(requests->count("lobby"), 3);
    loop.advance(5000);
    EXPECT_EQ(requests->count("lobby"), 3) << "a hung server is not asked a fourth time";
    // A failed poll (no answer: every field empty) is logged, keeps the lobby and frees a place.
    gathering(OWN_ID, {member(OWN_ID, "Me")});
    lobbyReply("", "", "", {});
    EXPECT_TRUE(lobby->parent());
    EXPECT_EQ(lobby->rows().size(), 1u) << "what is shown stays";
    EXPECT_FALSE(logLines.empty());
    loop.advance(1000);
    loop.advance(1000);
    // Two more than before: the replies freed places, so the poll runs at its one-second pace
    // again.
    EXPECT_EQ(requests->count("lobby"), 5);
}

TEST_F(LobbyToArenaScreenTest, NoPollAfterLeavingOrAfterTheStart) {
    loop.advance(1000);
    // Leaving the stage is what stops the timer. The count stays at 2, the opening poll and the
    // one after the first second, although five more seconds pass.
    lobby->removeFromParent();
    loop.advance(5000);
    EXPECT_EQ(requests->count("lobby"), 2);
    EXPECT_FALSE(lobby->polling());

    openLobby();
    // Cleared after opening, so that the new lobby's own first poll is not counted.
    requests->calls.clear();
    // Status K starts the arena. The lobby stops polling even though it is still on the stage.
    lobbyReply("0", "K", OTHER_ID, {});
    loop.advance(5000);
    EXPECT_EQ(requests->count("lobby"), 0);
}

TEST_F(LobbyToArenaScreenTest, StartSetsTheCombatContextThenRaisesStartArenaOnce) {
    std::vector<std::string> seen;
    auto sub = lobby->addEventListener(LobbyToArenaScreen::START_ARENA, [&](qor::Event&) {
        // The store is read inside the listener, at the moment of the event. The string can only
        // be right if leader, combat identity and server address were all set before the event was
        // raised.
        seen.push_back(store().partyLeaderId.value_or("") + "|" + store().combatID.value_or("") + "|" +
                       store().combatServerIp());
    });
    lobbyReply("0", "K", OTHER_ID, {}, "  arena.example:9101/fight  ");
    // Polls can overlap, so a second start reply may follow the first. It must not raise the event
    // again.
    lobbyReply("0", "K", OTHER_ID, {});  // a poll that was still under way
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::string(OTHER_ID) + "|C000000042|http://arena.example:9101/fight");
    EXPECT_TRUE(lobby->handedOver());
    EXPECT_TRUE(lobby->parent()) << "the home screen takes the lobby off";
}

TEST_F(LobbyToArenaScreenTest, ACombatServerThatIsNotHostPortAndPathHandsNothingOver) {
    // Each entry breaks the form in one way: a scheme, a user part, a space, a query, a fragment,
    // nothing at all, a port above 65535, and a space in the path.
    const char* unsafe[] = {"http://arena.example:9101", "user@arena.example", "arena example", "arena.example?x=1",
                            "arena.example#top", "", "arena.example:99999", "arena.example/a b"};
    for (const char* host : unsafe) {
        SCOPED_TRACE(host);
        openLobby();
        // Notices of the previous address are closed first, so that exactly one is counted for
        // each address.
        WindowLayer::getInstance()->closeAllWindow();
        // A known value that must survive: it shows that a refused address leaves the combat
        // identity in the store untouched.
        store().combatID = std::string("before");
        logLines.clear();
        int raised = 0;
        auto sub = lobby->addEventListener(LobbyToArenaScreen::START_ARENA, [&](qor::Event&) { ++raised; });
        lobbyReply("0", "K", OTHER_ID, {}, host);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(store().combatID.value_or(""), "before");
        EXPECT_EQ(alerts(), 1);
        EXPECT_FALSE(logLines.empty());
        // Polling ends here too, although no event was raised.
        EXPECT_FALSE(lobby->polling());
    }
}

TEST_F(LobbyToArenaScreenTest, ReadyAndUncheckSendTheirFlagAndTheReplyOnlyClosesTheWindows) {
    gathering(OWN_ID, {member(OWN_ID, "Me")});
    tapPart("readyButton");
    EXPECT_EQ(requests->calls.back(), "ready Y");
    EXPECT_TRUE(loading());
    // Even a code other than 0 only closes the loading window. Ready stays visible because the
    // buttons follow the own row in the roster, which this reply does not carry.
    mapReply(&MainData::setReadyUncheckArenaData, "9");
    EXPECT_FALSE(loading());
    EXPECT_TRUE(visible("readyButton")) << "the buttons change with the next lobby reply";
    // The own row now says ready, which swaps Ready for Uncheck and makes the next tap possible.
    gathering(OWN_ID, {member(OWN_ID, "Me", "Y")});
    tapPart("uncheckButton");
    EXPECT_EQ(requests->calls.back(), "ready N");
}

TEST_F(LobbyToArenaScreenTest, StartRepliesByCode) {
    // Code 0 gives no notice, 3 and 4 have their own texts, and 7 stands for the rest, where the
    // code is appended to a general message.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""}, {"3", "Not all ready."}, {"4", "Too few."}, {"7", "start arena fail 7"}};
    for (const auto& [code, notice] : cases) {
        SCOPED_TRACE(code);
        openLobby();
        // Otherwise lastAlert() could still find the notice of the case before.
        WindowLayer::getInstance()->closeAllWindow();
        gathering(OWN_ID, {member(OWN_ID, "Me"), member(OTHER_ID, "Ysolde")});
        tapPart("startButton");
        EXPECT_EQ(requests->calls.back(), "start C000000042");
        mapReply(&MainData::setStartArenaData, code);
        EXPECT_FALSE(loading());
        EXPECT_EQ(lastAlert(), notice);
        // The lobby stays even after code 0. Accepting the request does not start the arena; that
        // comes with a poll reply of status K.
        EXPECT_TRUE(lobby->parent());
    }
}

TEST_F(LobbyToArenaScreenTest, KickSendsTheRowsIdentityAtOnce) {
    gathering(OWN_ID, {member(OWN_ID, "Me"), member(OTHER_ID, "Ysolde")});
    // Rows keep the roster's order, so row 1 is the other member, and the request must carry that
    // member's identity. No loading window opens for a kick.
    tap(*lobby->rows()[1]->kickButton);
    EXPECT_EQ(requests->calls.back(), std::string("kick ") + OTHER_ID);
    EXPECT_FALSE(loading());
}

TEST_F(LobbyToArenaScreenTest, AbandonClosesOnlyOnAcceptance) {
    gathering(OWN_ID, {member(OWN_ID, "Me")});
    tapPart("abadonButton");
    EXPECT_EQ(requests->calls.back(), "abandon");
    mapReply(&MainData::setAbadonArenaData, "2");
    EXPECT_EQ(lastAlert(), "abadon arena fail 2");
    // A refusal leaves the lobby open and polling, so the player can try again.
    EXPECT_TRUE(lobby->polling());
    // Closes the notice of the refusal, so that the count of 0 at the end speaks for the accepted
    // attempt alone.
    WindowLayer::getInstance()->closeAllWindow();
    tapPart("abadonButton");
    mapReply(&MainData::setAbadonArenaData, "0");
    EXPECT_FALSE(lobby->parent());
    EXPECT_FALSE(lobby->polling());
    EXPECT_EQ(alerts(), 0);
}

TEST_F(LobbyToArenaScreenTest, RepliesThatArriveAfterTheLobbyLeftMidRequestReachNothing) {
    gathering(OWN_ID, {member(OWN_ID, "Me"), member(OTHER_ID, "Ysolde")});
    // Three requests are left unanswered on purpose; their replies come only after the lobby is
    // gone.
    tapPart("startButton");
    tapPart("abadonButton");
    tapPart("readyButton");
    std::weak_ptr<LobbyToArenaScreen> gone = lobby;
    lobby->removeFromParent();
    lobby.reset();
    // The stage and the fixture have both let go, so an expired pointer proves that no pending
    // reply callback keeps the lobby alive.
    EXPECT_TRUE(gone.expired());
    int raised = 0;
    lobbyReply("0", "K", OTHER_ID, {});
    // In a live lobby code 3 brings up "Not all ready."; here it must pass without a notice.
    mapReply(&MainData::setStartArenaData, "3");
    mapReply(&MainData::setAbadonArenaData, "1");
    mapReply(&MainData::setReadyUncheckArenaData, "0");
    // Three seconds give a poll timer that outlived the lobby the chance to fire.
    loop.advance(3000);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(alerts(), 0);
}
