// The war panel: what each page record shows (phases by rights), the clock on the manual clock and
// its re-reads at zero, the page's guild only, the declaration's own reply, and the challenge
// screen's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/MainData.h"
#include "model/guild/GuildPageInfoData.h"
#include "platform/display/MovieClip.h"
#include "unit/src/view/board/guildBoard/war/WarFixture.h"
#include "view/board/guildBoard/GuildHomeEvents.h"
#include "view/board/guildBoard/war/AcceptRejectWar.h"
#include "view/board/guildBoard/war/WarStatus.h"

namespace {

// The cases below fill this by position, so the member order matters: {OWN_GUILD, "W"} leaves
// declare at "Y" and accept at "N", and a fifth value sets the opponent. A member added in the
// middle would silently shift the values of the existing cases.
struct PageFields {
    std::string guild;
    std::string status;
    std::string declare = "Y";
    std::string accept = "N";
    std::string opponent = "Ash Pact";
    std::string warId = "W000000001";
};

// The panel is driven from outside: page() and countDown() feed it replies, and the tests read
// back its frame, its texts and the requests it sent.
class WarStatusTest : public WarFixture {
  protected:
    // The base SetUp runs first because the panel is added to its stage. The event is recorded
    // from here on, so count() also sees one raised by the very first page record.
    void SetUp() override {
        WarFixture::SetUp();
        panel = std::make_shared<WarStatus>();
        stage->addChild(panel);
        record(GuildHomeEvents::OPEN_IN_WAR_BOARD);
    }

    // The page record of fields, asked for fields.guild and answered.
    void page(const PageFields& f) {
        // This sends a real request before answering it, so each call adds one to pageReads().
        // Tests that count the panel's own reads take their starting value after this call or
        // allow for one extra.
        MainCommand::getInstance().guildCommand->getGuildPageInfo(f.guild);
        // The opponent's name goes out with two leading spaces, while the tests expect "Ash Pact"
        // on screen. The panel has to trim it.
        answer("guildPageInfoData", reply("guildPageInfoData", "0",
                                          {{"realmGuildID", f.guild},
                                           {"guildName", "Viewed Guild"},
                                           {"playerAllowToDeclare", f.declare},
                                           {"playerAllowToAccept", f.accept},
                                           {"warStatus", f.status},
                                           {"warID", f.warId},
                                           {"opponentGuildname", "  " + f.opponent}}));
    }
    // The value is hexadecimal text: "3C" is 60 seconds and "14" is 20.
    void countDown(const std::string& hex) {
        answer("warCountDownData", reply("warCountDownData", "0", {{"countDownSeconds", hex}}));
    }
    // A part that does not exist in the current frame counts as not shown, the same as a hidden
    // one, so a false result does not tell the two apart.
    bool shownPart(const char* name) const {
        auto p = panel->part(name);
        return p && p->visible();
    }
    // Counts the reads of both sides, the panel's and those page() sends for the test.
    size_t pageReads() const { return payloads("guildPageInfoData").size(); }

    std::shared_ptr<WarStatus> panel;
};

TEST_F(WarStatusTest, EachPhaseAndRightChoosesFrameButtonsLabelAndClock) {
    struct Case {
        const char* name;
        PageFields fields;
        int frame;
        bool declare;
        std::string label;
        bool clock;
        int inWar;
    };
    // Frame 1 is no war, frame 2 a declaration this player may answer, frame 3 the other war
    // phases. The two rights treat a blank differently: a blank declare right grants, a blank
    // answer right does not. Declaring also needs the page to be another guild's, whatever the
    // right says.
    const Case cases[] = {
        {"own guild, no war: no declaring on oneself", {OWN_GUILD, "N", "Y"}, 1, false, "", false, 0},
        {"other guild, declare right N", {OTHER_GUILD, "N", "N"}, 1, false, "", false, 0},
        {"other guild, blank declare right counts as granted", {OTHER_GUILD, "N", ""}, 1, true, "", false, 0},
        {"other guild, declare right Y", {OTHER_GUILD, "N", "Y"}, 1, true, "", false, 0},
        {"declared, answer right Y: the link",
         {OWN_GUILD, "D", "Y", "Y"},
         2,
         false,
         "Waiting for an answer",
         true,
         0},
        {"declared, answer right N: no link",
         {OWN_GUILD, "D", "Y", "N"},
         3,
         false,
         "Waiting for an answer",
         true,
         0},
        {"declared, blank answer right: no link",
         {OTHER_GUILD, "D", "Y", ""},
         3,
         false,
         "Waiting for an answer",
         true,
         0},
        {"preparation", {OTHER_GUILD, "P", "Y", "Y"}, 3, false, "Preparation", true, 0},
        {"at war, own guild", {OWN_GUILD, "W"}, 3, false, "At war", true, 1},
    };
    // The panel from SetUp has to leave first. Still on the stage, it would take the same page
    // records and ask for a count-down of its own, and the exact request lists below would no
    // longer match.
    panel->removeFromParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel = std::make_shared<WarStatus>();
        stage->addChild(panel);
        // Requests and events of the case before would otherwise be counted again in the checks on
        // payloads() and count().
        frames.clear();
        raised.clear();
        // A fresh panel stays hidden until its first page record arrives.
        EXPECT_FALSE(panel->visible());
        page(c.fields);
        EXPECT_TRUE(panel->visible());
        EXPECT_EQ(panel->currentFrame(), c.frame);
        if (c.frame == 1) {
            EXPECT_EQ(shownPart("declareBtn"), c.declare);
        } else {
            EXPECT_EQ(panel->shown("challengeGuildName"), "Ash Pact");
            EXPECT_EQ(panel->shown("inWarStatus"), c.label);
        }
        EXPECT_EQ(shownPart("acceptRejectLinkBtn"), c.frame == 2);
        // Comparing the whole list proves two things at once: a phase with a clock asks exactly
        // once, with the war's ID, and a phase without one does not ask.
        EXPECT_EQ(payloads("warCountDownData"),
                  c.clock ? std::vector<std::string>{"W000000001"} : std::vector<std::string>{});
        EXPECT_EQ(count(GuildHomeEvents::OPEN_IN_WAR_BOARD), c.inWar);
        panel->removeFromParent();
    }
}

TEST_F(WarStatusTest, AnUnknownPhaseChangesNothingAndAnotherGuildsPageIsNotTaken) {
    page({OTHER_GUILD, "D", "Y", "Y"});
    // Starts the clock, so that finding it stopped further down is the work of the unknown phase's
    // record.
    countDown("3C");
    ASSERT_EQ(panel->currentFrame(), 2);
    page({OTHER_GUILD, "X"});
    EXPECT_EQ(panel->currentFrame(), 2);
    EXPECT_FALSE(panel->clockRunning()) << "every page record stops the clock";
    // The one request belongs to the "D" record. The unknown phase stops the clock but does not
    // ask for a new count-down.
    EXPECT_EQ(payloads("warCountDownData").size(), 1u);

    page({"SG100203", "W"});  // the chat or another page asked for another guild
    // Had the record been taken, "W" would have moved the panel to frame 3 and raised the event
    // checked next.
    EXPECT_EQ(panel->currentFrame(), 2);
    EXPECT_EQ(count(GuildHomeEvents::OPEN_IN_WAR_BOARD), 0);
}

TEST_F(WarStatusTest, TheClockCountsDownFromTheHexadecimalSecondsAndReadsThePageAtZero) {
    struct Case {
        const char* hex;
        std::string firstTick;
        int ticksToZero;
    };
    // The first text comes after one tick: 3C is 60, so 59 remain; E11 is 3601, so 3600 remain and
    // the hours appear. "ZZ" is no hexadecimal number and behaves like "0", reaching zero on the
    // first tick instead of leaving the clock running.
    const Case cases[] = {
        {"3C", "00:59", 60}, {"E11", "01:00:00", 3601}, {"0", "00:00", 1}, {"ZZ", "00:00", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        panel->removeFromParent();  // a fresh panel: no back-off from the case before
        panel = std::make_shared<WarStatus>();
        stage->addChild(panel);
        page({OTHER_GUILD, "P"});
        // Taken after page(), so the test's own read is already included and any increase comes
        // from the panel.
        const size_t reads = pageReads();
        const std::string before = panel->shown("timeTxt");
        countDown(c.hex);
        EXPECT_EQ(panel->shown("timeTxt"), before) << "kept until the first tick";
        loop.advance(WarStatus::warCountDownTime);
        EXPECT_EQ(panel->shown("timeTxt"), c.firstTick);
        // One tick has passed, and this stops one short of zero: for 60 it adds 58, making 59
        // ticks and leaving "00:01". The page must not have been read yet at that point.
        loop.advance(WarStatus::warCountDownTime * (c.ticksToZero - 2));
        if (c.ticksToZero > 1) {
            EXPECT_EQ(panel->shown("timeTxt"), "00:01");
            EXPECT_EQ(pageReads(), reads);
            // The last tick, the 60th for "3C", reaches zero and sends the read.
            loop.advance(WarStatus::warCountDownTime);
        }
        EXPECT_EQ(panel->shown("timeTxt"), "00:00");
        EXPECT_FALSE(panel->clockRunning());
        ASSERT_EQ(pageReads(), reads + 1);
        EXPECT_EQ(payloads("guildPageInfoData").back(), OTHER_GUILD);
        loop.advance(10 * WarStatus::warCountDownTime);
        EXPECT_EQ(pageReads(), reads + 1) << "no time below zero, no second read";
    }
}

TEST_F(WarStatusTest, ReReadsThatKeepBringingNoTimeLeftBackOffToAMinute) {
    page({OTHER_GUILD, "D"});
    countDown("2");
    loop.advance(2 * WarStatus::warCountDownTime);
    // One read is the test's own from page(), the other the panel's at zero.
    ASSERT_EQ(pageReads(), 2u);
    // The server still says no time left: the waits grow 5, 10, 20, 40, 60, 60 s.
    for (int wait : {5, 10, 20, 40, 60, 60}) {
        SCOPED_TRACE(wait);
        const size_t reads = pageReads();
        // Answers the read the panel itself has sent. Calling page() here would add a request of
        // the test's own and spoil the count.
        answer("guildPageInfoData",
               reply("guildPageInfoData", "0",
                     {{"realmGuildID", OTHER_GUILD}, {"warStatus", "D"}, {"warID", "W000000001"}}));
        countDown("0");
        // Stops one tick before the wait ends: for 5, four ticks bring no read and the fifth
        // brings exactly one. Without this check a wait that is too short would go unnoticed.
        loop.advance((wait - 1) * WarStatus::warCountDownTime);
        EXPECT_EQ(pageReads(), reads);
        loop.advance(WarStatus::warCountDownTime);
        EXPECT_EQ(pageReads(), reads + 1);
    }
    // Time left again: the next zero reads at once, and a following empty one waits 5 s again.
    page({OTHER_GUILD, "P"});
    // A value above zero is what resets the back-off, which by now stands at its 60 s limit.
    countDown("1");
    const size_t reads = pageReads();
    loop.advance(WarStatus::warCountDownTime);
    EXPECT_EQ(pageReads(), reads + 1);
    page({OTHER_GUILD, "P"});
    countDown("0");
    EXPECT_EQ(panel->zeroWait(), WarStatus::ZERO_WAIT_FIRST);
    // A phase without a clock ends the back-off.
    page({OTHER_GUILD, "N"});
    page({OTHER_GUILD, "P"});
    countDown("0");
    // After "N" the panel is back in the state of a fresh one, so a first "0" waits a single tick
    // and not the five of the back-off. This matches the "0" case of the clock test above.
    EXPECT_EQ(panel->zeroWait(), 1);
}

TEST_F(WarStatusTest, APageRecordStopsTheClockAndTheNextCountDownStartsOneFromItsValue) {
    page({OTHER_GUILD, "W"});
    countDown("3C");
    loop.advance(3 * WarStatus::warCountDownTime);
    // 60 less three ticks.
    EXPECT_EQ(panel->totalSecond(), 57);
    page({OTHER_GUILD, "W"});
    EXPECT_FALSE(panel->clockRunning());
    loop.advance(2 * WarStatus::warCountDownTime);
    // The stopped clock keeps its last value; it is neither lowered further nor set back to zero.
    EXPECT_EQ(panel->totalSecond(), 57);
    // "A" is 10 and "14" is 20, so one tick must leave 19. Two clocks running side by side would
    // take off two and leave 18, and keeping the first value would leave 9.
    countDown("A");
    countDown("14");  // a second record replaces the clock: still one
    loop.advance(WarStatus::warCountDownTime);
    EXPECT_EQ(panel->totalSecond(), 19);
    EXPECT_EQ(panel->shown("timeTxt"), "00:19");
}

TEST_F(WarStatusTest, AfterThePanelLeftNoReplyOrTickReachesIt) {
    page({OTHER_GUILD, "W"});
    countDown("3C");
    panel->removeFromParent();
    // Leaving the stage is enough to stop the clock, even though the test still holds the panel.
    EXPECT_FALSE(panel->clockRunning());
    const size_t reads = pageReads();
    countDown("5");  // the slot holds the panel weakly
    EXPECT_FALSE(panel->clockRunning());
    page({OTHER_GUILD, "N"});
    // Frame 3 is left over from "W". A panel that still took records would have gone to frame 1
    // for "N".
    EXPECT_EQ(panel->currentFrame(), 3);
    // 120 ticks is longer than both the 60 seconds of the clock and the longest wait of the
    // back-off, so a timer left behind would have fired by now.
    loop.advance(120 * WarStatus::warCountDownTime);
    EXPECT_EQ(pageReads(), reads + 1) << "only the test's own read";
    panel.reset();
    countDown("5");  // a reply after the panel is gone
}

TEST_F(WarStatusTest, ADeclarationIsConfirmedSentAndAnsweredByItsOwnReplyOnly) {
    // The blank declare right counts as granted, so the button is there to tap.
    page({OTHER_GUILD, "N", ""});
    tap(panel->part("declareBtn"));
    auto confirm = openConfirm();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(payloads("declareWarData").empty()) << "nothing is sent before the confirmation";
    confirm->onConfirm();
    // The payload is the declaring guild's ID followed directly by the target's, with nothing in
    // between.
    ASSERT_EQ(payloads("declareWarData"), std::vector<std::string>{std::string(OWN_GUILD) + OTHER_GUILD});

    // Another screen's declaration is answered first: not this panel's.
    MainCommand::getInstance().guildCommand->declareWar(OWN_GUILD, "SG100203");
    // This answers the latest declaration, the other screen's. Code "2" has a text of its own, so
    // a panel that took the reply would show a notice.
    answer("declareWarData", reply("declareWarData", "2"));
    EXPECT_TRUE(notices().empty());

    const size_t reads = pageReads();
    // The last frame is the other screen's declaration, so the panel's own request is the one
    // before it. Sending anything else in between would make this index pick the wrong handler.
    CommandSender::Handler own = frames[frames.size() - 2].reply;
    own(ReplyValue::reply(reply("declareWarData", "0")));
    EXPECT_EQ(notices(), std::vector<std::string>{"War has been declared. The other guild must now answer."});
    EXPECT_EQ(pageReads(), reads) << "the page is read once the notice has closed";
    closeNotices();
    // Closing the notice is what sends the read, and it asks for the viewed guild, not the
    // player's own.
    ASSERT_EQ(pageReads(), reads + 1);
    EXPECT_EQ(payloads("guildPageInfoData").back(), OTHER_GUILD);
}

TEST_F(WarStatusTest, ARefusedDeclarationShowsTheCodesTextAndKeepsThePanel) {
    page({OTHER_GUILD, "N"});
    tap(panel->part("declareBtn"));
    openConfirm()->onConfirm();
    const size_t reads = pageReads();
    answer("declareWarData", reply("declareWarData", "2"));
    EXPECT_EQ(notices(), std::vector<std::string>{"One of the guilds is already at war."});
    closeNotices();
    // Unlike after a success, closing the notice of a refusal does not read the page again, and
    // the panel stays in its no-war frame.
    EXPECT_EQ(pageReads(), reads);
    EXPECT_EQ(panel->currentFrame(), 1);
}

TEST_F(WarStatusTest, TheChallengeScreenAnswersAndReadsThePageWhateverTheCode) {
    struct Case {
        const char* button;
        std::string letter;
        std::string code;
        std::string notice;
    };
    // The third case accepts but gets a refusing code: the notice follows the code, while the
    // closing of the screen and the new read happen as they do on success.
    const Case cases[] = {
        {"acceptBtn", "A", "0", "You have accepted the war. Prepare your guild!"},
        {"rejectBtn", "R", "0", "You have refused the war."},
        {"acceptBtn", "A", "3", "One of the guilds is already at war."},
    };
    for (const Case& c : cases) {
        // The parentheses are needed: button and the space are both plain character pointers,
        // which cannot be added, so the std::string has to be formed first.
        SCOPED_TRACE(c.button + (" " + c.code));
        page({OWN_GUILD, "D", "Y", "Y", "Ember Circle"});
        tap(panel->part("acceptRejectLinkBtn"));
        auto screen = panel->challengeScreen();
        ASSERT_TRUE(screen);
        // The challenge screen is a child of the panel and not a window of the window layer. The
        // tests therefore look at its parent to see whether it is open.
        EXPECT_EQ(screen->parent(), panel.get());
        EXPECT_EQ(screen->shown("guildName1"), "Viewed Guild");
        EXPECT_EQ(screen->shown("guildName2"), "Ember Circle");
        tap(screen->content->findByPath(c.button));
        ASSERT_TRUE(openConfirm());
        openConfirm()->onConfirm();
        EXPECT_EQ(screen->selection(), c.letter);
        // The payload is the guild's ID with the answer's letter appended, "A" to accept or "R" to
        // refuse.
        ASSERT_EQ(payloads("acceptRejectWarData").back(), OWN_GUILD + c.letter);

        MainCommand::getInstance().guildCommand->acceptRejectWar("SG100203", "R");  // someone else's answer
        answer("acceptRejectWarData", reply("acceptRejectWarData", "1"));
        EXPECT_TRUE(screen->parent()) << "another request's reply";

        const size_t reads = pageReads();
        // As with the declaration, the foreign request is the last frame, so this screen's own is
        // the one before it.
        CommandSender::Handler own = frames[frames.size() - 2].reply;
        own(ReplyValue::reply(reply("acceptRejectWarData", c.code)));
        EXPECT_FALSE(screen->parent());
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        closeNotices();
        // The read waits for the notice to close, just as it does after a declaration.
        ASSERT_EQ(pageReads(), reads + 1);
        EXPECT_EQ(payloads("guildPageInfoData").back(), OWN_GUILD);
    }
}

TEST_F(WarStatusTest, TheChallengeScreensBackButtonSendsNothing) {
    page({OWN_GUILD, "D", "Y", "Y"});
    tap(panel->part("acceptRejectLinkBtn"));
    auto screen = panel->challengeScreen();
    ASSERT_TRUE(screen);
    tap(screen->content->findByPath("backButton"));
    EXPECT_FALSE(screen->parent());
    EXPECT_TRUE(payloads("acceptRejectWarData").empty());
    // No confirmation is opened on the way back either, so there is nothing left for the player to
    // close.
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
}

}  // namespace
