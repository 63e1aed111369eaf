// The battle page: its list follows each reply in order and empties when the page leaves; the rows
// show plain names, numeric levels and class names, act at once for attack, cast and steal, ask
// for the special by the player's own class and the profile by the thumbnail; the search window
// refuses an empty name, trims the name and only the last window opened is heard.
#include <gtest/gtest.h>

#include "unit/src/view/board/BattleFixture.h"

#include "model/battle/BattleSelectionData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/TextFocusInput.h"
#include "view/board/BattlePageBoard.h"
#include "view/board/BattlePageRenderer.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/BattleSearchPlayerWindow.h"
#include "view/window/LoadingWindow.h"

using battle::FOE;
using battle::pageRow;
using battle::tap;

namespace {

// The tests drive a real page on the stage. showBoard makes the page send its request, pageReply
// plays the answer, and row and rowPart reach into the list that the answer built. Because a reply
// replaces all rows, a row has to be fetched again after each pageReply.
class BattlePageBoardTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        setHome(tenItems());
    }
    void TearDown() override {
        // Some tests have already taken the page down or reset the pointer inside a handler, so
        // both are checked. The page leaves before the base class tears down.
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        BattleFixture::TearDown();
    }
    void showBoard() {
        board = std::make_shared<BattlePageBoard>();
        // Index 0 puts the page beneath whatever else the stage holds. Adding it to the stage is
        // also what makes it ask for its data.
        stage->addChildAt(board, 0);
    }
    void pageReply(std::vector<FieldMap> rows) {
        // The rows must be in the record before the event is raised, since the event itself
        // carries none and the page reads the record. The record is fetched afresh on each call
        // because a leaving page replaces it.
        store().battlePageData()->numOfPlayer = std::move(rows);
        store().raise(BattlePageData::GET_BATTLE_DATA_COMPLETE);
    }
    std::shared_ptr<BattlePageRenderer> row(size_t i) {
        // The call to at() throws for a row that does not exist, so a wrong index ends the test
        // instead of reading past the list.
        return std::dynamic_pointer_cast<BattlePageRenderer>(board->list()->rowArray().at(i));
    }
    std::shared_ptr<qor::DisplayObject> rowPart(size_t i, const char* part) {
        // A row's parts live in the art that is its first child, and dotted paths such as
        // "mcCharThumb.mcHelm" go deeper. A row without art yields null.
        return row(i)->getChildAt(0) ? std::static_pointer_cast<qor::DisplayObjectContainer>(row(i)->getChildAt(0))
                                           ->findByPath(part)
                                     : nullptr;
    }
    void typeInSearch(const std::string& text) {
        // The text goes to the window that the page holds at the moment, so after a second press
        // of the search button it lands in the new window. A failing ASSERT leaves this helper
        // only, and the calling test runs on.
        auto win = board->searchWindow();
        ASSERT_TRUE(win);
        auto field = win->input()->inputTxt();
        ASSERT_TRUE(field);
        stage->setFocus(field.get());
        field->setText(text);
    }

    std::shared_ptr<BattlePageBoard> board;
};

TEST_F(BattlePageBoardTest, ListFollowsEachReplyInOrderAndLeavingEmptiesTheRecord) {
    showBoard();
    EXPECT_EQ(battleRequests->calls, (std::vector<std::string>{"page"}));
    EXPECT_TRUE(window<LoadingWindow>()) << "the page waits under the loading window";

    pageReply({pageRow(FOE, "Vesna", "007", "D", "Y"), pageRow("SG2000000010", "Orrin", "12", "W")});
    // The size is asserted before rows are read by index, and the order of the rows has to be that
    // of the reply.
    ASSERT_EQ(board->list()->rowArray().size(), 2u);
    EXPECT_TRUE(board->screenDataLoaded());
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_EQ(row(0)->charNameTxt()->text(), "Vesna");
    EXPECT_EQ(row(1)->charNameTxt()->text(), "Orrin");

    // Refresh: a new request under the loading window; the reply replaces every row.
    tap(board->content->findByPath("refreshBtn"));
    EXPECT_EQ(battleRequests->calls.back(), "page");
    EXPECT_TRUE(window<LoadingWindow>());
    // One row after two shows that the reply replaces the list; appending would give three.
    pageReply({pageRow("SG2000000011", "Tavish", "3", "R")});
    ASSERT_EQ(board->list()->rowArray().size(), 1u);
    EXPECT_EQ(row(0)->charNameTxt()->text(), "Tavish");
    pageReply({});
    EXPECT_TRUE(board->list()->rowArray().empty()) << "a reply without rows leaves the list empty";

    pageReply({pageRow(FOE, "Vesna", "7", "D")});
    // Holding the old record keeps it alive, so the new one cannot be given the same address and
    // the comparison of pointers is reliable.
    auto before = store().battlePageData();
    board->removeFromParent();
    EXPECT_NE(store().battlePageData(), before) << "the next read starts from an empty record";
    // No value at all means that no reply has come yet, which differs from the empty list that
    // pageReply({}) stores.
    EXPECT_FALSE(store().battlePageData()->numOfPlayer.has_value());
    // Two rows are sent although the list still holds one, so a page that went on listening would
    // show 2 instead of 1.
    pageReply({pageRow(FOE, "Vesna", "7", "D"), pageRow(FOE, "Vesna", "7", "D")});
    EXPECT_EQ(board->list()->rowArray().size(), 1u) << "a reply after leaving reaches nothing";
}

TEST_F(BattlePageBoardTest, RowShowsPlainNameNumericLevelAndClassName) {
    // The first group of strings is what the reply says, the second what the row must show; what
    // names the case when a check fails.
    struct Case {
        const char* what;
        std::string name, level, classType, pro;
        std::string shownName, shownLevel, shownClass;
        bool badge;
    };
    // Levels are read as numbers: "007" gives 7, "12 " gives 12 despite the trailing blank, and
    // "x1" gives 0 because it does not begin with a digit. An unknown class letter leaves the
    // class text empty but does not disturb the rest of the row.
    const std::vector<Case> cases = {
        {"leading zeros drop", "Vesna", "007", "D", "Y", "Vesna", "Level 7", "Druid", true},
        {"a rogue without the package", "Orrin", "12 ", "R", "N", "Orrin", "Level 12", "Rogue", false},
        {"an unknown class shows nothing", "Pell", "1", "X", "N", "Pell", "Level 1", "", false},
        {"markup stays text", "<b>Ada</b>", "5", "W", "N", "<b>Ada</b>", "Level 5", "Warrior", false},
        {"an unreadable level counts as 0", "Q", "x1", "A", "N", "Q", "Level 0", "All", false},
    };
    showBoard();
    // One page takes all the replies in turn, so each case also shows that nothing of the previous
    // row is left, such as the badge of the first case.
    for (const Case& c : cases) {
        pageReply({pageRow(FOE, c.name, c.level, c.classType, c.pro)});
        auto r = row(0);
        EXPECT_EQ(r->charNameTxt()->text(), c.shownName) << c.what;
        EXPECT_EQ(r->levelTxt()->text(), c.shownLevel) << c.what;
        EXPECT_EQ(r->classTxt()->text(), c.shownClass) << c.what;
        EXPECT_EQ(r->charPro()->visible(), c.badge) << c.what;
    }
    // The thumbnail shows a 120 by 128 window at its origin.
    auto clip = row(0)->charThumb()->scrollRect();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->width, 120);
    EXPECT_EQ(clip->height, 128);
}

TEST_F(BattlePageBoardTest, AttackCastAndStealGoAtOnceOnTheRowsOpponent) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"btnAttack", "attack:"}, {"btnCast", "cast:"}, {"btnSteal", "steal:"}};
    showBoard();
    // The opponent under test sits in the second row. A button that used the first row, whoever
    // was tapped, would send the other player's number.
    pageReply({pageRow("SG2000000010", "Orrin", "12", "W"), pageRow(FOE, "Vesna", "7", "D")});
    for (const auto& [part, call] : cases) {
        battleRequests->calls.clear();
        // Closing the windows first makes sure that the loading window found below was opened by
        // this tap and not by an earlier action.
        WindowLayer::getInstance()->closeAllWindow();
        // A wrong value is planted so that the check proves the tap overwrites it.
        store().opponentRealmPlayerID = "someone else";
        tap(rowPart(1, part), qor::MouseEvent::MOUSE_UP);
        EXPECT_EQ(battleRequests->calls, (std::vector<std::string>{call + FOE})) << part;
        EXPECT_EQ(store().opponentRealmPlayerID, FOE) << part;
        EXPECT_TRUE(window<LoadingWindow>()) << part;
        EXPECT_FALSE(window<ConfirmWindow>()) << part << ": no confirmation";
    }
    // A click without the release does nothing.
    battleRequests->calls.clear();
    // The row acts on the release of the mouse, so a CLICK by itself must send nothing.
    tap(rowPart(0, "btnAttack"), qor::MouseEvent::CLICK);
    EXPECT_TRUE(battleRequests->calls.empty());
}

TEST_F(BattlePageBoardTest, SpecialFollowsTheOwnClassAndAsksForTheConfirmationOnly) {
    struct Case {
        const char* ownClass;
        const char* letter;
        const char* description;
    };
    const std::vector<Case> cases = {{"W", "B", "Berserk"}, {"R", "S", "BackStab"}, {"D", "", "Self Heal"}};
    showBoard();
    pageReply({pageRow(FOE, "Vesna", "7", "D")});
    auto selection = store().battleSelectionData();
    int asked = 0;
    // The subscription spans the whole loop, so the count must reach 3 at the end, one request for
    // confirmation per class.
    auto sub = selection->subscribe(BattleSelectionData::SHOW_SELECTION_WINDOW, [&](qor::Event&) { ++asked; });
    for (const Case& c : cases) {
        // The row was built before the class is set here, and the same row serves all three cases.
        // The class must therefore be read at the tap and not when the row is made.
        store().homeData()->className = c.ownClass;
        // The target is emptied in both places on each turn, because the opponent is the same in
        // all cases and an old value would pass unnoticed.
        selection->realmID.clear();
        store().opponentRealmPlayerID.clear();
        battleRequests->calls.clear();
        tap(rowPart(0, "btnSpecial"), qor::MouseEvent::MOUSE_UP);
        EXPECT_EQ(selection->currentSelection, c.letter) << c.ownClass;
        EXPECT_EQ(selection->specialAttackTypeDes, c.description) << c.ownClass;
        EXPECT_EQ(selection->realmID, FOE) << c.ownClass;
        EXPECT_EQ(store().opponentRealmPlayerID, FOE) << c.ownClass;
        EXPECT_TRUE(battleRequests->calls.empty()) << c.ownClass << ": nothing is sent before the confirmation";
    }
    EXPECT_EQ(asked, 3);
}

TEST_F(BattlePageBoardTest, ThumbnailAsksTheHomeScreenForThatPlayersProfile) {
    showBoard();
    pageReply({pageRow(FOE, "Vesna", "7", "D")});
    std::vector<std::string> asked;
    auto sub = store().subscribe(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const FieldMap* player = data ? data->dataAs<FieldMap>() : nullptr;
        // A raise without a player is noted as "(none)", so it shows up as a wrong entry in the
        // list instead of being lost.
        asked.push_back(player ? player->textOr("realmPlayerID") : "(none)");
    });
    tap(rowPart(0, "bgButton"), qor::MouseEvent::MOUSE_UP);
    EXPECT_EQ(asked, (std::vector<std::string>{FOE}));
    board->removeFromParent();
    // The event goes straight to the selection data, the way a thumbnail would send it, but after
    // the page has left. The list of profiles asked for must not grow.
    ObjectDataEvent late(BattleSelectionData::SHOW_PROFILE_BOARD, false, false, pageRow(FOE, "Vesna", "7", "D"));
    store().battleSelectionData()->raise(late);
    EXPECT_EQ(asked.size(), 1u) << "a page that left hears no thumbnail";
}

TEST_F(BattlePageBoardTest, SearchRefusesAnEmptyNameAndOnlyTheLastWindowIsHeard) {
    showBoard();
    pageReply({});
    tap(board->content->findByPath("searchBtn"));
    auto first = board->searchWindow();
    ASSERT_TRUE(first);
    // The window shows the player's own name next to the field for the name sought. The lookup
    // yields an empty string when the part is missing, which fails the comparison without a null
    // access.
    EXPECT_EQ(first->content->findByPath("myNameTxt") ? std::dynamic_pointer_cast<qor::TextField>(
                                                            first->content->findByPath("myNameTxt"))
                                                            ->text()
                                                      : "",
              "Brannoc");

    // Blanks only: a notice, the window stays, nothing is sent.
    typeInSearch("   ");
    // The search is called directly. A name of blanks counts as empty after trimming, so the
    // window stays open for another try.
    first->onSearch();
    EXPECT_FALSE(first->isClosed());
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(battleRequests->calls.size() == 1) << "only the page request so far";

    // A second search button press replaces the first window.
    tap(board->content->findByPath("searchBtn"));
    auto second = board->searchWindow();
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->isClosed());
    // The first window is already closed, and calling its search must send nothing and leave the
    // second window alone.
    first->onSearch();
    typeInSearch("  Vesna ");
    second->onSearch();
    EXPECT_TRUE(second->isClosed());
    // The brackets in the recorded call make blanks visible: "  Vesna " must arrive as [Vesna].
    // The count on the next line shows that the name went out once.
    EXPECT_EQ(battleRequests->calls.back(), "search:[Vesna]");
    EXPECT_EQ(std::count(battleRequests->calls.begin(), battleRequests->calls.end(), "search:[Vesna]"), 1);
    EXPECT_TRUE(window<LoadingWindow>());
}

TEST_F(BattlePageBoardTest, RowsSurviveThePageLeavingInsideTheirOwnAction) {
    showBoard();
    pageReply({pageRow(FOE, "Vesna", "7", "D"), pageRow("SG2000000010", "Orrin", "12", "W")});
    // Whoever hears the special takes the page down, rows and all, inside the raise.
    auto selection = store().battleSelectionData();
    // The handler runs while the row is still inside its own button action. Dropping the rows and
    // then the page can release the last other owners of that row, so the action must not depend
    // on them once the event is raised.
    auto sub = selection->subscribe(BattleSelectionData::SHOW_SELECTION_WINDOW, [&](qor::Event&) {
        board->list()->removeAll();
        board->removeFromParent();
        board.reset();
    });
    // The button is held here before the tap, because afterwards there is no list left to find it
    // in.
    auto button = rowPart(0, "btnSpecial");
    tap(button, qor::MouseEvent::MOUSE_UP);
    EXPECT_FALSE(board);
    // The target was written in spite of the page's end, so the selection is complete for whoever
    // handles it next.
    EXPECT_EQ(selection->realmID, FOE);
    EXPECT_FALSE(store().battlePageData()->numOfPlayer.has_value()) << "the page that left emptied its record";
    // The detached row's buttons no longer act.
    battleRequests->calls.clear();
    // The pointer still keeps the button alive, so it can be tapped, but its row is detached and
    // must send no request.
    tap(button, qor::MouseEvent::MOUSE_UP);
    EXPECT_TRUE(battleRequests->calls.empty());
}

TEST_F(BattlePageBoardTest, PictureLookupsReachOnlyTheRowsWhoseTemplateTheyName) {
    showBoard();
    pageReply({pageRow(FOE, "Vesna", "7", "D")});
    auto helm = std::static_pointer_cast<qor::DisplayObjectContainer>(rowPart(0, "mcCharThumb.mcHelm"));
    auto body = std::static_pointer_cast<qor::DisplayObjectContainer>(rowPart(0, "mcCharThumb.mcBodyAmour"));
    ASSERT_TRUE(helm && body);
    // The art already has children of its own, so the test compares with these starting counts and
    // not with fixed numbers.
    const size_t helmBefore = helm->numChildren(), bodyBefore = body->numChildren();
    // Builds a successful lookup answer for one item template and raises it under the given event.
    // The template number is the one thing by which a row can tell that the answer is meant for
    // it.
    auto lookup = [](const char* event, const std::string& tempId) {
        auto fields = std::make_shared<FieldMap>();
        fields->set("respond", std::string("0"));
        fields->set("itemTempId", tempId);
        fields->set("itemDownloadId", std::string("  77  "));
        ObjectDataEvent e(event, false, false, FieldMapPtr(fields));
        MainData::getInstance().raise(e);
    };
    // Two answers that must miss: a template that no slot has, and the helm's template AB123 under
    // the body armour's event. The second shows that the event and the template have to fit
    // together.
    lookup(BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE, "ZZ999");
    lookup(BattlePageData::GET_BATTLE_PLAYER_BODYARMOUR_COMPLETE, "AB123");
    EXPECT_EQ(helm->numChildren(), helmBefore) << "another template";
    EXPECT_EQ(body->numChildren(), bodyBefore) << "the helm's template on the armour's lookup";
    lookup(BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE, "AB123");
    lookup(BattlePageData::GET_BATTLE_PLAYER_BODYARMOUR_COMPLETE, "CD456");
    // Each matching answer adds one child to its own slot: AB123 to the helm and CD456 to the
    // armour.
    EXPECT_EQ(helm->numChildren(), helmBefore + 1);
    EXPECT_EQ(body->numChildren(), bodyBefore + 1);
    // An event without data leaves the handler no FieldMap to read; it must pass without adding a
    // child.
    ObjectDataEvent empty(BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE);
    store().raise(empty);
    EXPECT_EQ(helm->numChildren(), helmBefore + 1) << "a lookup without data changes nothing";
}

}  // namespace
