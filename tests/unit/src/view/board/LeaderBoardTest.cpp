// The leaderboards with the shipped art on the manual clock: the request and the hidden board until
// the reply, the Warrior tab after it and the loading window closed 500 ms later, the four tabs,
// replies that are short or garbled, the rows' taps as the board answers them (own, other, guild,
// while a guild page is up), and a board that leaves or is dropped while its request or its timer
// is outstanding.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/LeaderBoardFixture.h"
#include "view/board/LeaderBoard.h"
#include "view/board/LeaderBoardRenderer.h"
#include "view/window/LoadingWindow.h"

// The board gets the recording request seam, so no server is involved. A test hands in the reply
// with deliver() and moves the time with loop.advance(), which makes the steps around the 500 ms
// exact.
class LeaderBoardTest : public LeaderBoardFixture {
protected:
    void SetUp() override {
        LeaderBoardFixture::SetUp();
        record(HomeScreenEvents::OPEN_PROFILE_SCREEN);
        // Keeps the player id carried by the event, so a test can tell whose profile was asked for
        // and not only that one was.
        record(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [this](qor::Event& e) {
            const auto* data = dynamic_cast<ObjectDataEvent*>(&e);
            const FieldMap* row = data ? data->dataAs<FieldMap>() : nullptr;
            openedProfiles.push_back(row ? row->textOr("realmPlayerID") : "(no row)");
        });
        record(LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN);
    }
    void TearDown() override {
        // Leaving the stage closes the board's loading window and ends its timer, so this comes
        // before the base tear-down. Tests that removed the board themselves are passed over.
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        LeaderBoardFixture::TearDown();
    }

    // A further call replaces the board held here. The looped tests take the former one off the
    // stage first.
    std::shared_ptr<LeaderBoard> show() {
        board = std::make_shared<LeaderBoard>(requests);
        stage->addChildAt(board, 0);
        return board;
    }
    // The reply, then the 500 ms after which the loading window no longer covers the board.
    void settle(const std::string& text) {
        // Most tests that tap go through here: while the loading window is still up it lies over
        // the board and would take the taps.
        deliver(text);
        loop.advance(MainData::timeOpenSmoothDelay);
    }
    // A press and release at the middle of a display object, as the player taps it.
    void tapAt(const std::shared_ptr<qor::DisplayObject>& target) {
        // Catches a null from row() or part(), so a missing row is reported instead of read.
        ASSERT_TRUE(target);
        const auto b = target->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapTab(const std::string& part) { tapAt(board->part(part)); }
    // Null for an index past the end as well as for a row of another type. The list is read afresh
    // on each call, because a tab change replaces the rows.
    std::shared_ptr<LeaderBoardRenderer> row(size_t i) const {
        const auto& rows = board->list()->rowArray();
        return i < rows.size() ? std::dynamic_pointer_cast<LeaderBoardRenderer>(rows[i]) : nullptr;
    }
    // A blank row gives an empty text and a row of another type the marker, so the two can be told
    // apart in a comparison.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < board->list()->rowArray().size(); ++i) {
            auto r = row(i);
            out.push_back(r ? r->nameTxt()->text() : "(not a leaderboard row)");
        }
        return out;
    }
    uint32_t labelColour(const std::string& tab) const {
        auto label = std::dynamic_pointer_cast<qor::TextField>(board->part(tab + ".label"));
        // A missing label gives a fixed colour for the comparison instead of reading through a
        // null pointer.
        return label ? label->textColor() : 0x123456;
    }
    int loadingWindows() const {
        int n = 0;
        // The cast yields null for other windows, so each loading window adds one and a notice
        // adds nothing.
        for (const auto& w : WindowLayer::getInstance()->windows()) n += bool(std::dynamic_pointer_cast<LoadingWindow>(w));
        return n;
    }
    // One row per tab, each its own name, so a wrong list shows.
    std::string oneOfEach() const {
        return reply({{"1", "SG10000000101", "Brannoc", "30", "9000"}},
                     {{"1", "SG10000000201", "Ysolde", "28", "8000"}, {"2", "SG10000000202", "Tamsin", "27", "7000"}},
                     {{"1", "SG10000000301", "Korrin", "25", "6000"}},
                     {{"1", "00100042", "Silver Oaks", "0120", "123456"}});
    }

    std::shared_ptr<LeaderBoard> board;
    std::vector<std::string> openedProfiles;
};

TEST_F(LeaderBoardTest, AsksOnceAndStaysHiddenUnderTheLoadingWindowUntilTheReply) {
    show();
    EXPECT_EQ(requests->asked, 1);
    EXPECT_FALSE(board->visible());
    EXPECT_EQ(loadingWindows(), 1);
    EXPECT_EQ(board->currentMenu(), "");
    EXPECT_TRUE(board->list()->rowArray().empty());
    // The clock is manual, so five seconds pass at once. The board must not show itself merely
    // because time went by.
    loop.advance(5000);
    EXPECT_FALSE(board->visible()) << "no reply, no board";
}

TEST_F(LeaderBoardTest, TheReplySelectsTheWarriorTabAndTheLoadingWindowClosesAt500Ms) {
    show();
    deliver(reply(warriors(3), {}, {}, {}));
    EXPECT_TRUE(board->visible());
    EXPECT_EQ(board->currentMenu(), "_warriorBtn");
    EXPECT_EQ(labelColour("_warriorBtn"), LeaderBoard::SELECTED_LABEL_COLOR);
    for (const char* other : {"_druidBtn", "_rogueBtn", "_guildBtn"}) EXPECT_EQ(labelColour(other), LeaderBoard::LABEL_COLOR);
    EXPECT_EQ(board->title(), "Most Powerful Warrior");
    EXPECT_EQ(names(), (std::vector<std::string>{"Warrior 1", "Warrior 2", "Warrior 3"}));
    // The clock stops at 499 ms with the window still up, and the next single millisecond must
    // close it.
    loop.advance(MainData::timeOpenSmoothDelay - 1);
    EXPECT_EQ(loadingWindows(), 1) << "the loading window stays over the board at first";
    loop.advance(1);
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(requests->asked, 1);
}

TEST_F(LeaderBoardTest, TheCloseTimerLeavesANoticeOpenedMeanwhile) {
    show();
    deliver(reply(warriors(1), {}, {}, {}));
    // The notice opens between the reply and the end of the timer. The timer may close the loading
    // window only, and not whatever window is on top or all of them.
    WindowLayer::getInstance()->openAlertWindow("Connection lost");
    loop.advance(MainData::timeOpenSmoothDelay);
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{"Connection lost"});
}

TEST_F(LeaderBoardTest, EachTabShowsItsOwnListAndMovesTheHighlight) {
    using V = std::vector<std::string>;
    struct Step {
        const char* tab;
        const char* title;
        V rows;
    };
    const std::vector<Step> steps = {
        {"_druidBtn", "Most Powerful Druid", V{"Ysolde", "Tamsin"}},
        {"_rogueBtn", "Most Powerful Rogue", V{"Korrin"}},
        {"_guildBtn", "Most Powerful Guild", V{"Silver Oaks"}},
        {"_guildBtn", "Most Powerful Guild", V{"Silver Oaks"}},  // the same tab again renders it again
        {"_warriorBtn", "Most Powerful Warrior", V{"Brannoc"}},
    };
    show();
    settle(oneOfEach());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        tapTab(s.tab);
        EXPECT_EQ(board->currentMenu(), s.tab);
        EXPECT_EQ(board->title(), s.title);
        EXPECT_EQ(names(), s.rows);
        // All four labels are checked after each tap, so a former tab that kept its highlight
        // would be found.
        for (const auto& tab : LeaderBoard::TABS) {
            EXPECT_EQ(labelColour(tab.part),
                      tab.part == std::string(s.tab) ? LeaderBoard::SELECTED_LABEL_COLOR : LeaderBoard::LABEL_COLOR)
                << tab.part;
        }
    }
    // A tap on a tab's label is the tab's tap.
    tapAt(board->part("_rogueBtn.label"));
    EXPECT_EQ(board->currentMenu(), "_rogueBtn");
}

TEST_F(LeaderBoardTest, ATabChangeShowsTheNewListFromTheTop) {
    show();
    std::vector<Guild> guilds;
    // The ids are built to the eight characters of the guild layout: i = 1 gives "0010" + "1001".
    for (int i = 1; i <= 40; ++i) guilds.push_back({std::to_string(i), "0010" + std::to_string(1000 + i), "Guild " + std::to_string(i), "10", "100"});
    settle(reply(warriors(40), {}, {}, guilds));
    tapTab("_guildBtn");
    // Drag the list up by 200 units.
    const auto area = board->part("list")->getBounds(stage.get());
    const double x = area.x + area.width / 2;
    stage->pointerDown(x, area.y + 300);
    // Ten moves of 20 units, 30 ms apart, take the pointer from 300 to 100 units below the top of
    // the list.
    for (int step = 1; step <= 10; ++step) {
        loop.advance(30);
        stage->pointerMove(x, area.y + 300 - 20 * step);
    }
    stage->pointerUp(x, area.y + 100);
    // Gives a list that still moves after the release time to come to rest before its offset is
    // read.
    loop.advance(3000);
    // The test stops here if the list did not move, because the offset of 0 checked after the tab
    // change would then prove nothing.
    ASSERT_LT(board->list()->offset(), -50) << "the guild list was scrolled";
    EXPECT_TRUE(std::find(raised.begin(), raised.end(), LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN) == raised.end())
        << "the release that ended the drag is no tap";
    tapTab("_warriorBtn");
    EXPECT_EQ(board->list()->offset(), 0);
    ASSERT_EQ(names().size(), 40u);
    EXPECT_EQ(names().front(), "Warrior 1");
}

TEST_F(LeaderBoardTest, ShortOrGarbledRepliesShowWhatTheyCarryUnderEveryTab) {
    struct Case {
        const char* what;
        std::string text;
        // One count per tab in the order of LeaderBoard::TABS, which the loop below uses as the
        // index.
        std::vector<int> rowsPerTab;  // Warrior, Druid, Rogue, Guild; -1: not checked
    };
    // In the last case the count "003" promises three rows of 3 + 13 + 30 + 3 + 10 = 59
    // characters, but only one follows. The Warrior list still has three rows, while the lists
    // whose counts are missing have none.
    const std::vector<Case> cases = {
        {"a failure code without lists", replyHead("130", "2"), {0, 0, 0, 0}},
        {"nothing at all", "", {0, 0, 0, 0}},
        {"a head cut short", "130W55", {0, 0, 0, 0}},
        {"counts of zero", reply({}, {}, {}, {}), {0, 0, 0, 0}},
        {"a count that is not hexadecimal", replyHead("130", "1") + "zz!" + playerRow(warriors(1)[0]), {0, -1, -1, -1}},
        // The count holds: the rows the reply lacks come blank.
        {"a list that ends before its count", replyHead("130", "1") + hexCount(3) + playerRow(warriors(1)[0]),
         {3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show();
        settle(c.text);
        EXPECT_TRUE(board->visible()) << "the board shows whatever the reply carried";
        for (size_t t = 0; t < LeaderBoard::TABS.size(); ++t) {
            tapTab(LeaderBoard::TABS[t].part);
            if (c.rowsPerTab[t] >= 0) {
                EXPECT_EQ(board->list()->rowArray().size(), size_t(c.rowsPerTab[t])) << LeaderBoard::TABS[t].part;
            }
        }
        // Only the case that ends before its count has three Warrior rows, so this picks it out
        // for a closer look at the blank ones.
        if (c.rowsPerTab[0] == 3) {
            tapTab("_warriorBtn");
            EXPECT_EQ(names(), (std::vector<std::string>{"Warrior 1", "", ""}));
            // A blank row opens no profile.
            tapAt(row(2));
            EXPECT_TRUE(openedProfiles.empty());
        }
        // The board leaves and the clock runs on, so nothing timed by this case reaches into the
        // next.
        board->removeFromParent();
        loop.advance(MainData::timeOpenSmoothDelay);
    }
}

TEST_F(LeaderBoardTest, EmptyTextsInARowShowZeros) {
    show();
    // The empty texts are padded to the width of their columns, so the row meets fields of blanks.
    // They read as the number 0 and not as empty labels.
    settle(reply({{"", "SG10000000999", "", "", ""}}, {}, {}, {{"", "00100001", "", "    ", ""}}));
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->orderNumber()->text(), "0");
    EXPECT_EQ(row(0)->levelTxt()->text(), "Level 0");
    EXPECT_EQ(row(0)->attackTxt()->text(), "Attack Power: 0");
    tapTab("_guildBtn");
    ASSERT_TRUE(row(0));
    // Blank points are still a text of the guild layout: a guild row.
    EXPECT_EQ(row(0)->levelTxt()->text(), "War Points : 0");
}

TEST_F(LeaderBoardTest, RowTapsOpenTheOwnProfileAnotherProfileOrTheGuildPage) {
    struct Case {
        const char* what;
        const char* tab;
        int openProfile;
        std::vector<std::string> otherProfiles;
        int guildBoards;
        std::string marker;
    };
    // The signed-in player is SG1 + 0000000005, so "SG10000000005" is the own row and raises
    // OPEN_PROFILE_SCREEN. Another id raises the other event, with the row attached. A guild row
    // raises its own event and leaves its id in the store.
    const std::vector<Case> cases = {
        {"the player's own row", "_warriorBtn", 1, {}, 0, ""},
        {"another player's row", "_druidBtn", 0, {"SG10000000201"}, 0, ""},
        {"a guild row", "_guildBtn", 0, {}, 1, "00100042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The raised events and the guild field outlast a board. A guild id left in the store
        // would also make the next board ignore player rows.
        raised.clear();
        openedProfiles.clear();
        store().guildSelectedFromLeaderBoard.clear();
        show();
        settle(reply({{"1", "SG10000000005", "Me Myself", "30", "9000"}},
                      {{"1", "SG10000000201", "Ysolde", "28", "8000"}}, {}, {{"1", "00100042", "Silver Oaks", "0", "1"}}));
        tapTab(c.tab);
        tapAt(row(0));
        EXPECT_EQ(count(HomeScreenEvents::OPEN_PROFILE_SCREEN), c.openProfile);
        EXPECT_EQ(openedProfiles, c.otherProfiles);
        EXPECT_EQ(count(LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN), c.guildBoards);
        EXPECT_EQ(store().guildSelectedFromLeaderBoard, c.marker);
        board->removeFromParent();
    }
}

TEST_F(LeaderBoardTest, PlayerRowsAreIgnoredWhileAGuildPageIsUpAndAnsweredOnceItIsCleared) {
    show();
    settle(reply({{"1", "SG10000000101", "Brannoc", "30", "9000"}}, {}, {}, {{"1", "00100042", "Silver Oaks", "0", "1"}}));
    tapTab("_guildBtn");
    tapAt(row(0));
    // The tap on the guild row is what fills this field, and the board reads it as the sign that a
    // guild page is up.
    ASSERT_EQ(store().guildSelectedFromLeaderBoard, "00100042");
    tapTab("_warriorBtn");
    tapAt(row(0));
    EXPECT_TRUE(openedProfiles.empty()) << "the guild page's member board answers player rows now";
    // The guild board clears the field as its page goes.
    store().guildSelectedFromLeaderBoard.clear();
    tapTab("_warriorBtn");
    tapAt(row(0));
    // The list holds exactly one id, so the earlier tap was dropped for good and not answered late
    // once the field was cleared.
    EXPECT_EQ(openedProfiles, std::vector<std::string>{"SG10000000101"});
}

TEST_F(LeaderBoardTest, TheHomeButtonAnnouncesItselfOnTheBoard) {
    show();
    settle(reply({}, {}, {}, {}));
    int clicks = 0;
    // The home screen removes the board inside the raise.
    auto sub = board->addEventListener(LeaderBoard::HOME_BUTTON_CLICK, [&](qor::Event&) {
        ++clicks;
        board->removeFromParent();
    });
    tapAt(board->part("homeButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(board->parent());
    loop.advance(MainData::timeOpenSmoothDelay);
}

TEST_F(LeaderBoardTest, LeavingMidRequestOrMidTimerReachesNothingAndDropsTheRecord) {
    struct Case {
        const char* what;
        bool replyFirst;
        bool dropBoard;
    };
    // The four cases combine two questions: whether the reply was there before the board left, and
    // whether the last owner then let go of it.
    for (const Case& c : {Case{"left before the reply", false, false}, Case{"left and dropped before the reply", false, true},
                          Case{"left inside the 500 ms", true, false}, Case{"dropped inside the 500 ms", true, true}}) {
        SCOPED_TRACE(c.what);
        show();
        if (c.replyFirst) deliver(reply(warriors(2), {}, {}, {}));
        std::weak_ptr<LeaderBoard> weak = board;
        board->removeFromParent();
        EXPECT_EQ(loadingWindows(), 0) << "the board's loading window goes with it";
        // Leaving drops the reply's record from the store, so a later board cannot show old
        // rankings before its own reply.
        EXPECT_FALSE(store().leaderBoardData()->numOfRecordW.has_value()) << "the next board starts empty";
        if (c.dropBoard) {
            board.reset();
            // The fixture held the last reference, so expiry shows that neither the open request
            // nor the running timer owns the board.
            EXPECT_TRUE(weak.expired());
        }
        // The reply that comes late and the timer's end reach no board.
        deliver(reply(warriors(5), {}, {}, {}));
        loop.advance(MainData::timeOpenSmoothDelay * 2);
        // Only the cases that kept the board get here. It must be as it was when it left: two rows
        // and visible if the reply had come, otherwise empty and hidden.
        if (auto left = weak.lock()) {
            EXPECT_FALSE(left->closePending());
            EXPECT_EQ(left->list()->rowArray().size(), c.replyFirst ? 2u : 0u);
            EXPECT_EQ(left->visible(), c.replyFirst);
        }
        // The late reply has filled the store's record with no board to drop it, so it is cleared
        // before the next case.
        store().setLeaderBoardData(nullptr);
    }
}
