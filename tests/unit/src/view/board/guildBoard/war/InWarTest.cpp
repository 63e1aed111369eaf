// The in-war board: the side it lists and the names it shows, the fighters' order, the clock and
// the re-sync on the manual clock, closing once, the buttons, the forfeit, leaving the stage, and
// the fighter rows' actions by the player's class.
#include "model/battle/BattleSelectionData.h"
#include "model/guild/ForfeitWarData.h"
#include "model/guild/WarSummaryData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/guildBoard/war/InWarFixture.h"
#include "view/board/guildBoard/war/InWar.h"
#include "view/board/guildBoard/war/InWarRenderer.h"
#include "view/board/guildBoard/war/OptionWindow.h"
#include "view/board/guildBoard/war/UseItemWindow.h"
#include "view/window/ConfirmWindow.h"

namespace {

using inwar::OTHER_GUILD;
using inwar::OWN_GUILD;
using inwar::tap;
using inwar::WAR;

struct Fighter {
    std::string id, name, classType, level, pro;
};

std::string pad(const std::string& text, size_t width) { return QORLogic::addString(text, int(width)); }

std::string fighterRows(const std::vector<Fighter>& fighters) {
    std::string out;
    for (const auto& f : fighters) out += pad(f.id, 13) + pad(f.name, 30) + f.classType + f.level + f.pro;
    return out;
}

class InWarTest : public InWarFixture {
  protected:
    void TearDown() override {
        board.reset();
        InWarFixture::TearDown();
    }

    void openBoard() {
        board = std::make_shared<InWar>(page);
        stage->addChildAt(board, 0);
    }
    std::string summaryReply(const std::string& attacker, const std::string& respond = "0") {
        return reply("warSummaryData", respond,
                     {{"warStatus", "W"},
                      {"attackerRealmGuildID", attacker},
                      {"warID", WAR},
                      {"attackerGuildName", "The Wardens of the Silver Gate"},
                      {"opponentRealmGuildID", attacker == OWN_GUILD ? OTHER_GUILD : OWN_GUILD},
                      {"opponentGuildName", "Ash Pact"},
                      {"attackerKill", "00012"},
                      {"defenderKill", "00000"}});
    }
    void answerSummary(const std::string& attacker = OWN_GUILD) {
        answerLast("warSummaryData", summaryReply(attacker));
    }
    std::string fightersReply(const std::vector<Fighter>& fighters) {
        char count[4];
        std::snprintf(count, sizeof count, "%03zu", fighters.size());
        return reply("getWarPlayerData", "0",
                     {{"warID", WAR}, {"realmGuildID", OTHER_GUILD}, {"numParticipant", count}},
                     {{"numParticipant", fighterRows(fighters)}});
    }
    void answerFighters(const std::vector<Fighter>& fighters) {
        answerLast("getWarPlayerData", fightersReply(fighters));
    }
    void answerCountDown(const std::string& hexSeconds) {
        answerLast("warCountDownData",
                   reply("warCountDownData", "0",
                         {{"warID", WAR}, {"warStatus", "W"}, {"countDownSeconds", hexSeconds}}));
    }
    std::vector<std::shared_ptr<InWarRenderer>> rows() const {
        std::vector<std::shared_ptr<InWarRenderer>> out;
        for (const auto& row : board->list()->rowArray())
            out.push_back(std::dynamic_pointer_cast<InWarRenderer>(row));
        return out;
    }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        for (const auto& row : rows()) out.push_back(row->charNameTxt()->text());
        return out;
    }
    std::string shown(const char* part) const { return board->textPart(part)->text(); }
    // A board past its summary, listing three fighters, its clock at the seconds given.
    void runningBoard(const std::string& hexSeconds = "00000E10") {
        openBoard();
        answerSummary();
        answerFighters(
            {{"SG10000000071", "Grimbold", "W", "045", "N"}, {"SG10000000072", "Sela", "R", "102", "Y"}});
        answerCountDown(hexSeconds);
    }

    std::shared_ptr<InWar> board;
};

TEST_F(InWarTest, ListsTheOtherSideAndShowsTheAttackerOnTheLeft) {
    struct Case {
        const char* attacker;
        const char* listedSide;
    } cases[] = {
        {OWN_GUILD, "D"},    // the viewed guild attacks: the defenders are listed
        {OTHER_GUILD, "A"},  // it defends: the attackers are listed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacker);
        sent.clear();
        openBoard();
        EXPECT_EQ(lastPayload("warSummaryData"), WAR);
        EXPECT_TRUE(window<LoadingWindow>());
        EXPECT_EQ(board->listedSide(), "");
        answerSummary(c.attacker);
        EXPECT_EQ(board->listedSide(), c.listedSide);
        EXPECT_EQ(lastPayload("getWarPlayerData"), std::string(WAR) + c.listedSide);
        EXPECT_EQ(lastPayload("warCountDownData"), WAR);
        EXPECT_TRUE(board->resyncRunning());
        EXPECT_EQ(shown("guildNameLeft"), "The Wardens of the Silver Gate");
        EXPECT_EQ(shown("totalKillLeft"), "12");
        EXPECT_EQ(shown("guildNameRight"), "Ash Pact");
        EXPECT_EQ(shown("totalKillRight"), "0");
        // The loading window stays until the fighters arrive.
        EXPECT_TRUE(window<LoadingWindow>());
        answerFighters({});
        EXPECT_EQ(windowsOpen(), 0);
        board->destroy();
    }
}

TEST_F(InWarTest, KeepsItsOwnCopyOfThePageAndAnswersOnlyItsOwnReplies) {
    openBoard();
    // The store's page record is refilled by every page read; the board's copy is not.
    page->realmGuildID = std::string("SG100999");
    page->warID = std::string("W999999999");
    // Another screen's summary of another war, as the store announces it.
    auto other = std::make_shared<WarSummaryData>();
    other->setRespond("0");
    other->attackerRealmGuildID = std::string(OTHER_GUILD);
    ObjectDataEvent foreign(WarSummaryData::WAR_SUMMARY_DATA_COMPLETE, false, false, other);
    store().raise(foreign);
    EXPECT_FALSE(board->summary());
    // A summary that never came back leaves the board waiting: no side, refresh sends nothing.
    failLast("warSummaryData");
    EXPECT_FALSE(board->summary());
    board->onRefresh();
    EXPECT_EQ(countSent("getWarPlayerData"), 0);
    EXPECT_EQ(countSent("warCountDownData"), 0);
}

TEST_F(InWarTest, SortsFightersByLevelTextHighestFirst) {
    openBoard();
    answerSummary();
    answerFighters({{"SG10000000071", "Grimbold", "W", "045", "N"},
                    {"SG10000000072", "Sela", "R", "102", "Y"},
                    {"SG10000000073", "Orrin", "D", "099", "N"},
                    {"SG10000000074", "Vey", "D", "099", "N"}});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Sela", "Orrin", "Vey", "Grimbold"}));
    // A refresh asks for the same side again; its reply replaces the rows, and an empty one empties them.
    board->onRefresh();
    EXPECT_TRUE(window<LoadingWindow>());
    EXPECT_EQ(countSent("getWarPlayerData"), 2);
    EXPECT_EQ(lastPayload("getWarPlayerData"), std::string(WAR) + "D");
    answerFighters({{"SG10000000075", "Brisk", "W", "010", "N"}});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Brisk"}));
    // A list that never came back keeps the rows and says so.
    board->onRefresh();
    failLast("getWarPlayerData");
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Brisk"}));
    EXPECT_EQ(alerts(), (std::vector<std::string>{text("window.alertWindow.connectionTimeout")}));
    board->onRefresh();
    answerFighters({});
    EXPECT_TRUE(rowNames().empty());
}

TEST_F(InWarTest, ClockTicksFromTheLatestCountDownAndResyncsEveryThreeMinutes) {
    runningBoard("0000000A");
    EXPECT_EQ(board->totalSecond(), 10);
    loop.advance(3000);
    EXPECT_EQ(board->totalSecond(), 7);
    EXPECT_EQ(shown("warTimeTxt"), "00:07");
    // A second reply restarts the one clock from its value.
    answerCountDown("00000E10");
    EXPECT_EQ(board->totalSecond(), 3600);
    loop.advance(1000);
    EXPECT_EQ(board->totalSecond(), 3599);
    EXPECT_EQ(shown("warTimeTxt"), "59:59");
    // The re-sync asks again, taking the count-down slot back.
    EXPECT_EQ(countSent("warCountDownData"), 1);
    MainCommand::getInstance().guildCommand->currentGetWarCallBack = nullptr;
    loop.advance(InWar::checkCountDownTime);
    EXPECT_EQ(countSent("warCountDownData"), 2);
    EXPECT_TRUE(MainCommand::getInstance().guildCommand->currentGetWarCallBack);
    // A count-down that never came back does not stop a running war.
    failLast("warCountDownData");
    const int before = board->totalSecond();
    loop.advance(1000);
    EXPECT_EQ(board->totalSecond(), before - 1);
    EXPECT_FALSE(board->closed());
}

TEST_F(InWarTest, ClosesOnceWhenTheClockReachesZero) {
    runningBoard("00000002");
    EXPECT_TRUE(board->parent());
    loop.advance(1000);
    EXPECT_FALSE(board->closed());
    loop.advance(1000);
    EXPECT_TRUE(board->closed());
    EXPECT_FALSE(board->parent());
    EXPECT_FALSE(board->clockRunning());
    EXPECT_FALSE(board->resyncRunning());
    EXPECT_EQ(countSent("guildPageInfoData"), 1);
    EXPECT_EQ(lastPayload("guildPageInfoData"), OWN_GUILD);
    // Nothing of the board runs any more: the back road, a late count-down and the re-sync do nothing.
    board->destroy();
    answerCountDown("00000010");
    loop.advance(InWar::checkCountDownTime);
    EXPECT_EQ(countSent("guildPageInfoData"), 1);
    EXPECT_EQ(countSent("warCountDownData"), 1);
    EXPECT_FALSE(board->clockRunning());
}

TEST_F(InWarTest, ForfeitAnsweredZeroClosesTheBoardAndOtherCodesLeaveItOpen) {
    struct Case {
        const char* code;
        bool closes;
    } cases[] = {{"1", false}, {"2", false}, {"", false}, {"0", true}};
    runningBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        WindowLayer::getInstance()->openLoadingWindow();
        auto record = std::make_shared<ForfeitWarData>();
        record->setRespond(c.code);
        ObjectDataEvent event(ForfeitWarData::FORFEIT_WAR_DATA_COMPLETE, false, false, record);
        store().raise(event);
        EXPECT_EQ(windowsOpen(), 0);
        EXPECT_EQ(board->closed(), c.closes);
        EXPECT_EQ(countSent("guildPageInfoData"), c.closes ? 1 : 0);
    }
}

TEST_F(InWarTest, AForfeitFromItsOptionsReadsThePageOnceItsNoticeIsClosed) {
    struct Case {
        const char* code;
        bool closes;
    } cases[] = {{"1", false}, {"0", true}};
    runningBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        tap(board->content->findByPath("optionBtn"));
        auto options = window<OptionWindow>();
        ASSERT_TRUE(options);
        tap(options->content->findByPath("forFeitWarBtn"));
        window<ConfirmWindow>()->onConfirm();
        answerLast("forfeitWarData", reply("forfeitWarData", c.code));
        const std::string notice = text(std::string("guildConfig.war.forfeitWar.forfeitWar") + c.code);
        EXPECT_EQ(alerts(), (std::vector<std::string>{notice}));
        EXPECT_EQ(board->closed(), c.closes);
        // The page closes every window when its record arrives: it is read after the notice.
        EXPECT_EQ(countSent("guildPageInfoData"), 0);
        WindowLayer::getInstance()->closeAllWindow();
        EXPECT_EQ(countSent("guildPageInfoData"), c.closes ? 1 : 0);
    }
    EXPECT_FALSE(board->parent());
}

TEST_F(InWarTest, ButtonsOpenTheWindowsAndBackAsksTheHost) {
    openBoard();
    // The host (the guild page) takes the board off when it asks to go back.
    int backs = 0;
    auto sub = board->addEventListener(InWar::BACK_BUTTON_CLICK, [&](qor::Event&) {
        ++backs;
        board->removeFromParent();
    });
    // Before the summary no side is known: refresh sends nothing.
    tap(board->content->findByPath("refreshBtn"));
    EXPECT_EQ(countSent("getWarPlayerData"), 0);
    answerSummary(OTHER_GUILD);
    answerFighters({});
    tap(board->content->findByPath("optionBtn"));
    auto options = window<OptionWindow>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->ownSide(), "D");
    WindowLayer::getInstance()->closeAllWindow();
    tap(board->content->findByPath("useItemBtn"));
    EXPECT_TRUE(window<UseItemWindow>());
    WindowLayer::getInstance()->closeAllWindow();
    tap(board->content->findByPath("backButton"));
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(board->closed());
    EXPECT_FALSE(board->resyncRunning());
    EXPECT_EQ(countSent("guildPageInfoData"), 1);
    EXPECT_EQ(lastPayload("guildPageInfoData"), OWN_GUILD);
    // Closed once: another back or destroy reads nothing more.
    tap(board->content->findByPath("backButton"));
    board->destroy();
    EXPECT_EQ(countSent("guildPageInfoData"), 1);
}

TEST_F(InWarTest, AHostThatDestroysTheBoardClosesItOnce) {
    openBoard();
    auto sub = board->addEventListener(InWar::BACK_BUTTON_CLICK, [&](qor::Event&) { board->destroy(); });
    tap(board->content->findByPath("backButton"));
    EXPECT_FALSE(board->parent());
    EXPECT_EQ(countSent("guildPageInfoData"), 1);
}

TEST_F(InWarTest, LeavingTheStageReleasesTimersRowsAndReplies) {
    runningBoard();
    std::weak_ptr<InWarRenderer> row = rows().front();
    board->onRefresh();
    board->removeFromParent();
    EXPECT_FALSE(board->clockRunning());
    EXPECT_FALSE(board->resyncRunning());
    EXPECT_TRUE(board->list()->rowArray().empty());
    EXPECT_TRUE(row.expired());
    // The fighters asked for before leaving reach nothing; the page is not read for a board taken away.
    answerFighters({{"SG10000000075", "Brisk", "W", "010", "N"}});
    EXPECT_TRUE(board->list()->rowArray().empty());
    loop.advance(InWar::checkCountDownTime);
    EXPECT_EQ(countSent("warCountDownData"), 1);
    EXPECT_EQ(countSent("guildPageInfoData"), 0);
    // A board dropped with a count-down pending: its reply reaches nothing.
    board.reset();
    answerCountDown("00000001");
}

// ---- the fighter rows ----

TEST_F(InWarTest, RowShowsTheFighterAsPlainText) {
    openBoard();
    answerSummary();
    answerFighters(
        {{"SG10000000072", "<b>Sela</b>", "R", "007", "Y"}, {"SG10000000073", "Orrin", "X", "000", "N"}});
    auto shownRows = rows();
    ASSERT_EQ(shownRows.size(), 2u);
    EXPECT_EQ(shownRows[0]->charNameTxt()->text(), "<b>Sela</b>");
    EXPECT_EQ(shownRows[0]->levelTxt()->text(), "Level 7");
    EXPECT_EQ(shownRows[0]->classTxt()->text(), "Rogue");
    EXPECT_TRUE(shownRows[0]->charPro()->visible());
    EXPECT_EQ(shownRows[1]->classTxt()->text(), "");
    EXPECT_FALSE(shownRows[1]->charPro()->visible());
}

TEST_F(InWarTest, RowActsOnItsFighterAndOffersTheSpecialOfTheOwnClass) {
    struct Case {
        const char* ownClass;
        bool active;
        const char* letter;
        const char* description;
    } cases[] = {{"W", true, "B", "Berserk"}, {"R", true, "S", "BackStab"}, {"D", false, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownClass);
        store().homeData()->className = std::string(c.ownClass);
        store().setBattleSelectionData(std::make_shared<BattleSelectionData>());
        store().opponentRealmPlayerID = "";
        battle->calls.clear();
        openBoard();
        answerSummary();
        answerFighters({{"SG10000000072", "Sela", "R", "102", "N"}});
        auto row = rows().front();
        auto art = std::static_pointer_cast<qor::DisplayObjectContainer>(row->getChildAt(0));
        int selections = 0;
        auto sub = store().battleSelectionData()->subscribe(BattleSelectionData::SHOW_SELECTION_WINDOW,
                                                            [&](qor::Event&) { ++selections; });
        EXPECT_DOUBLE_EQ(row->btnSpecial()->alpha(), c.active ? 1.0 : InWarRenderer::DIMMED_ALPHA);
        EXPECT_EQ(row->btnSpecial()->mouseEnabled(), c.active);
        tap(art->findByPath("btnSpecial"), qor::MouseEvent::MOUSE_UP);
        EXPECT_EQ(selections, c.active ? 1 : 0);
        EXPECT_EQ(store().battleSelectionData()->currentSelection, c.active ? c.letter : "B");
        EXPECT_EQ(store().battleSelectionData()->specialAttackTypeDes, c.description);
        EXPECT_EQ(store().opponentRealmPlayerID, c.active ? "SG10000000072" : "");
        // Attack, cast and steal go at once for every class, under the loading window.
        for (const char* button : {"btnAttack", "btnCast", "btnSteal"}) {
            WindowLayer::getInstance()->closeAllWindow();
            tap(art->findByPath(button), qor::MouseEvent::MOUSE_UP);
            EXPECT_TRUE(window<LoadingWindow>()) << button;
        }
        EXPECT_EQ(battle->calls, (std::vector<std::string>{"attack:SG10000000072", "cast:SG10000000072",
                                                           "steal:SG10000000072"}));
        EXPECT_EQ(store().opponentRealmPlayerID, "SG10000000072");
        WindowLayer::getInstance()->closeAllWindow();
        board->destroy();
    }
}

}  // namespace
