// The hire screen with the shipped art: what it shows and asks for on opening, the page buttons and
// labels through a page's replies, the cost search, the hire of a row with each reply code, the
// replies it leaves to others, and leaving the stage while a request is under way.
#include <gtest/gtest.h>

#include "event/ObjectDataEvent.h"
#include "platform/dialog/NativeDialogs.h"
#include "unit/src/view/WindowArtFixture.h"
#include "unit/src/view/screen/HireFixture.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/screen/HireAllyScreen.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/ConfirmWindow.h"
#include "view/MyButton.h"
#include "scrollControl/ScrollViewVosk.h"

namespace {

using namespace hire;
using Screen = HireAllyScreen;

// Tests the hire screen against recorded requests and replies fed in through the fixture. The
// screen is already open when a test body starts, so its first list request is on record and its
// loading window is up. Tests that count requests clear the record first or allow for that one.
class HireAllyScreenTest : public HireFixture {
protected:
    void SetUp() override {
        HireFixture::SetUp();
        screen = std::make_shared<Screen>(requests);
        stage->addChildAt(screen, 0);
    }
    void TearDown() override {
        // Some tests have already removed or dropped the screen. It has to leave while the
        // fixture's store and stage still exist, so the base teardown comes last.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        HireFixture::TearDown();
    }
    std::vector<std::string> artModules() const override {
        return {"foundation.xml", "windows.xml", "lists.xml", "allies.xml", "hire.xml"};
    }

    bool shown(const char* part) const {
        auto p = screen->artPart(part);
        // A missing part fails the test here and also reads as hidden. ASSERT cannot be used
        // because the function returns a value.
        EXPECT_TRUE(p) << part;
        return p && p->visible();
    }
    std::string label(const char* part) const {
        auto field = std::dynamic_pointer_cast<qor::TextField>(screen->artPart(part));
        // A part that is absent or is not a text field gives a text no label has, so the
        // comparison fails with a clear message.
        return field ? field->text() : "<missing>";
    }
    void press(const char* part) {
        auto button = screen->artPart(part);
        ASSERT_TRUE(button) << part;
        tap(*button);
    }
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (const auto& row : screen->rows()) ids.push_back(row->pId());
        return ids;
    }
    // Goes to a page by Next, each page answered full.
    void goTo(int page) {
        // The first reply fills page 1, since Next depends on a full page. For goTo(3) the
        // sequence is reply, Next to 2, reply, Next to 3, reply. The loop only goes forward, and
        // the page must not exceed 99, where Next stops and the loop would not end.
        listReply("0", players(15));
        while (screen->currentPage() < page) {
            screen->onNextClick();
            listReply("0", players(15));
        }
        // Drops the requests made on the way, so the caller sees only what it triggers itself.
        requests->calls.clear();
    }
    void hireRow(size_t index, bool confirmIt = true) {
        ASSERT_LT(index, screen->rows().size());
        ASSERT_TRUE(screen->rows()[index]->hireButton);
        tap(*screen->rows()[index]->hireButton);
        // The row's button only opens the question. The request goes out when the confirm button
        // is tapped, and with confirmIt false the close button is tapped instead.
        ASSERT_TRUE(screen->confirmWindow());
        auto button = confirmIt ? screen->confirmWindow()->confirmButton() : screen->confirmWindow()->closeButton();
        ASSERT_TRUE(button);
        tap(*button);
    }

    std::shared_ptr<Screen> screen;
};

// Requests read "list:cost:page", the cost in four digits and the page in two. Back starts in its
// disabled look, while Next is not disabled before a reply has shown how full the page is.
TEST_F(HireAllyScreenTest, OpensOnPageOneAtCostOne) {
    EXPECT_EQ(requests->calls, std::vector<std::string>{"list:0001:01"});
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(label("pageNumber"), "Page 1");
    EXPECT_EQ(label("hireCost"), "1 Dragon Ball");
    EXPECT_FALSE(shown("backButton"));
    EXPECT_TRUE(shown("backButtonDisable"));
    EXPECT_FALSE(shown("nextButtonDisable"));
}

TEST_F(HireAllyScreenTest, AListReplyFillsTheRowsAndDecidesNext) {
    struct Case {
        const char* what;
        std::vector<FieldMap> rows;
        size_t listed;
        bool next;
    };
    auto fifteenWithAGap = players(15);
    // The reply still counts 15 players but only 14 can be drawn. Next goes by the count, so it
    // stays enabled, unlike for a real page of 14.
    fifteenWithAGap[14] = FieldMap();  // a row the reply announced but does not hold
    const Case cases[] = {
        {"a full page", players(15), 15, true},
        {"a page short of full", players(14), 14, false},
        {"a full count with an empty row", fifteenWithAGap, 14, true},
        {"no players", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        listReply("0", c.rows);
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(screen->rows().size(), c.listed);
        // The screen's own rows and those in the scroll list are separate collections and must
        // stay equal in number.
        EXPECT_EQ(screen->list()->rowArray().size(), c.listed);
        EXPECT_EQ(shown("nextButton"), c.next);
        EXPECT_EQ(shown("nextButtonDisable"), !c.next);
    }
    listReply("0", players(2));
    const auto& row = *screen->rows()[1];
    EXPECT_EQ(row.pId(), "SG10000000002");
    EXPECT_EQ(row.shown("allyName"), "Player 2");
    EXPECT_EQ(row.shown("classAndLevel"), "Warrior - Level 12");
    EXPECT_EQ(row.shown("dragonNumber"), "1");
    EXPECT_EQ(row.shown("goldNumber"), "2,500");
    ASSERT_TRUE(row.hireButton && row.dropButton);
    EXPECT_TRUE(row.hireButton->visible());
    EXPECT_FALSE(row.dropButton->visible());
}

TEST_F(HireAllyScreenTest, NextAsksForThePageAsTwoDigitsAndStopsAtNinetyNine) {
    struct Case {
        int from;
        const char* request;
        const char* label;
    };
    const Case cases[] = {{1, "list:0001:02", "Page 2"}, {9, "list:0001:10", "Page 10"}, {98, "list:0001:99", "Page 99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // goTo cannot go backwards, so each case starts on a new screen at page 1.
        screen->removeFromParent();
        screen = std::make_shared<Screen>(requests);
        stage->addChildAt(screen, 0);
        goTo(c.from);
        press("nextButton");
        EXPECT_EQ(requests->calls, std::vector<std::string>{c.request});
        EXPECT_EQ(label("pageNumber"), c.label);
        EXPECT_TRUE(loadingShown());
        EXPECT_TRUE(shown("backButton"));
        EXPECT_FALSE(shown("backButtonDisable"));
    }
    // Page 99, full: the page number cannot grow, so Next shows its disabled look.
    listReply("0", players(15));
    EXPECT_FALSE(shown("nextButton"));
    EXPECT_TRUE(shown("nextButtonDisable"));
    requests->calls.clear();
    // Called directly because the button is hidden now. The handler must hold the limit itself,
    // since a third digit would not fit the two-digit page.
    screen->onNextClick();
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_EQ(screen->currentPage(), 99);
}

// From page 2 Back leads to page 1 and hides itself; from page 3 it leads to page 2 and stays.
TEST_F(HireAllyScreenTest, BackHidesItselfOnlyOnTheWayToPageOne) {
    struct Case {
        int from;
        const char* request;
        bool backShown;
    };
    for (const Case& c : {Case{2, "list:0001:01", false}, Case{3, "list:0001:02", true}}) {
        SCOPED_TRACE(c.from);
        screen->removeFromParent();
        screen = std::make_shared<Screen>(requests);
        stage->addChildAt(screen, 0);
        goTo(c.from);
        // A page of 3 disables Next, so the checks below show that going back enables it again
        // before the new reply is in.
        listReply("0", players(3));  // the last page: Next disabled
        requests->calls.clear();
        press("backButton");
        EXPECT_EQ(requests->calls, std::vector<std::string>{c.request});
        EXPECT_EQ(screen->currentPage(), c.from - 1);
        EXPECT_EQ(shown("backButton"), c.backShown);
        EXPECT_EQ(shown("backButtonDisable"), !c.backShown);
        EXPECT_TRUE(shown("nextButton"));
        EXPECT_FALSE(shown("nextButtonDisable"));
    }
}

TEST_F(HireAllyScreenTest, ACostSearchRestartsAtPageOneAndPagingKeepsTheCost) {
    struct Case {
        const char* typed;
        const char* request;
        const char* label;
    };
    // The typed text is reduced to a number and padded to four digits: "x7" becomes 0007 and an
    // empty field 0000. The label shows the number without padding, and 0 and 1 both take the
    // singular.
    const Case cases[] = {
        {"5", "list:0005:01", "5 Dragon Balls"},
        {"", "list:0000:01", "0 Dragon Ball"},
        {"0001", "list:0001:01", "1 Dragon Ball"},
        {"1200", "list:1200:01", "1200 Dragon Balls"},
        {"x7", "list:0007:01", "7 Dragon Balls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        // Starts from page 3 so that the return to page 1, with Back disabled again, can be seen.
        goTo(3);
        WindowLayer::getInstance()->closeAllWindow();
        screen->searchByDragonBall(c.typed);
        EXPECT_EQ(requests->calls, std::vector<std::string>{c.request});
        EXPECT_FALSE(loadingShown()) << "a cost search opens no loading window";
        EXPECT_EQ(label("pageNumber"), "Page 1");
        EXPECT_EQ(label("hireCost"), c.label);
        EXPECT_FALSE(shown("backButton"));
        EXPECT_TRUE(shown("backButtonDisable"));
    }
    // The last search was "x7", so paging on has to carry cost 0007 with page 02.
    listReply("0", players(15));
    requests->calls.clear();
    screen->onNextClick();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"list:0007:02"});
}

// The page number moves when Next is pressed, not when the reply comes. After the failure the
// label therefore says page 3 while the 15 rows of page 2 remain, and the two players in the
// failed reply are ignored.
TEST_F(HireAllyScreenTest, AFailedListKeepsTheRowsAndThePage) {
    goTo(2);
    listReply("0", players(15));
    screen->onNextClick();
    listReply("1", players(2));
    EXPECT_EQ(notices(), std::vector<std::string>{"Get Hire Allies data Failed"});
    EXPECT_EQ(screen->rows().size(), 15u);
    EXPECT_TRUE(shown("nextButton"));
    EXPECT_EQ(label("pageNumber"), "Page 3");
}

TEST_F(HireAllyScreenTest, AHireIsConfirmedAndEachCodeHasItsNotice) {
    struct Case {
        const char* code;
        const char* notice;
        size_t rowsLeft;
    };
    // Codes without a notice of their own, here 7 and an empty one, fall back to the general
    // failure text. Only code 0 takes the hired row away.
    const Case cases[] = {
        {"0", "Hire Ally Successfully", 2},
        {"1", "This player cannot be hired.", 3},
        {"2", "You do not have enough dragon balls.", 3},
        {"3", "You already have as many allies as you can hire.", 3},
        {"4", "You do not have enough gold.", 3},
        {"5", "This player is already your ally.", 3},
        {"7", "Hire Ally Failed", 3},
        {"", "Hire Ally Failed", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code [") + c.code + "]");
        WindowLayer::getInstance()->closeAllWindow();
        // The successful case changes the gold, so it is set anew each time; otherwise 6500 would
        // carry over into the failing cases.
        store().homeData()->gold = std::string("9000");
        listReply("0", players(3));
        requests->calls.clear();
        hireRow(1);
        EXPECT_EQ(screen->currentAllyId(), "SG10000000002");
        EXPECT_EQ(requests->calls, std::vector<std::string>{"hire:SG10000000002"});
        EXPECT_TRUE(loadingShown());
        hireReply(c.code, "6500");
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(screen->rows().size(), c.rowsLeft);
        EXPECT_EQ(screen->list()->rowArray().size(), c.rowsLeft);
        // Each reply carries 6500 gold, but only the successful hire, the one case that leaves 2
        // rows, may store it.
        EXPECT_EQ(store().homeData()->gold.value_or(""), c.rowsLeft == 2 ? "6500" : "9000");
    }
    // After the successful hire the other two stay in their order.
    listReply("0", players(3));
    WindowLayer::getInstance()->closeAllWindow();
    hireRow(1);
    hireReply("0");
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"SG10000000001", "SG10000000003"}));
}

TEST_F(HireAllyScreenTest, CancellingTheQuestionSendsNothing) {
    listReply("0", players(3));
    requests->calls.clear();
    hireRow(0, false);
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_EQ(screen->currentAllyId(), "");
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
}

// Hire replies arrive through the shared store, so the screen reacts only while it waits for one
// of its own. Even a success code is otherwise ignored and removes no row.
TEST_F(HireAllyScreenTest, AHireItDidNotSendIsNotItsToAnswer) {
    listReply("0", players(3));
    hireReply("0");
    hireReply("3");
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(screen->rows().size(), 3u);

    // Its own hire is answered once.
    hireRow(0);
    hireReply("3");
    // The reply with code 3 ended the wait, so this success belongs to nobody: there is still one
    // notice and no row goes.
    hireReply("0");
    EXPECT_EQ(notices().size(), 1u);
    EXPECT_EQ(screen->rows().size(), 3u);
}

TEST_F(HireAllyScreenTest, EmptiedRecordsAreNoReplies) {
    listReply("0", players(3));
    hireRow(0);
    // Setting a record to null empties it and must not be taken for an answer. The screen goes on
    // waiting, and the real reply further down is still handled.
    store().setHireAllyData(nullptr);
    store().setGetHireAlliesListData(nullptr);
    EXPECT_TRUE(screen->awaitingHireReply());
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(screen->rows().size(), 3u);
    hireReply("0");
    EXPECT_EQ(notices(), std::vector<std::string>{"Hire Ally Successfully"});
    EXPECT_EQ(screen->rows().size(), 2u);
}

TEST_F(HireAllyScreenTest, TheNoticesAreTitledHireAllies) {
    auto provider = std::make_shared<FakeDialogProvider>();
    // From here on the windows' dialogs are recorded by the provider, which makes their titles
    // readable. It is taken out again at the end so that later tests do not use it.
    qor::NativeDialogs::setProvider(provider);
    listReply("1", {});
    listReply("0", players(1));
    tap(*screen->rows()[0]->hireButton);
    ASSERT_EQ(provider->shown.size(), 2u);
    // Entry 1 is the hire question, between the list failure at 0 and the hire failure at 2.
    // Answering it with button 0 confirms the hire; without that the reply below would not be the
    // screen's to answer.
    provider->answerAlert(1, 0);
    hireReply("9");
    ASSERT_EQ(provider->shown.size(), 3u);
    for (size_t i : {size_t(0), size_t(2)}) EXPECT_EQ(provider->shown[i].alert.title, "HIRE ALLIES");
    EXPECT_EQ(provider->shown[0].alert.message, "Get Hire Allies data Failed");
    EXPECT_EQ(provider->shown[2].alert.message, "Hire Ally Failed");
    qor::NativeDialogs::setProvider(nullptr);
}

TEST_F(HireAllyScreenTest, ButtonsAndTheNameSearchReachTheirListeners) {
    std::vector<std::string> heard;
    qor::SubscriptionBag subs;
    for (const char* event : {Screen::SEARCH_BUTTON_CLICK, Screen::HOME_BUTTON_CLICK}) {
        // The event name is captured by value because the loop variable changes with each turn.
        subs += screen->addEventListener(event, [&heard, event](qor::Event&) { heard.push_back(event); });
    }
    // The profile event is sent through the store and not from the screen, so it needs a
    // subscription there. A missing or wrong payload is heard as "profile:?" and fails the
    // comparison.
    subs += store().subscribe(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [&heard](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const FieldMap* player = data ? data->dataAs<FieldMap>() : nullptr;
        heard.push_back(player ? "profile:" + player->textOr("realmPlayerID") : "profile:?");
    });
    // The loading window from opening is still up and would catch the presses.
    WindowLayer::getInstance()->closeAllWindow();
    press("searchButton");
    press("homeBtn");
    FieldMap player;
    player.set("realmPlayerID", std::string("SG10000000009"));
    screen->searchByName(player);
    EXPECT_EQ(heard, (std::vector<std::string>{"searchButtonClick", "homeButtonClick", "profile:SG10000000009"}));
    EXPECT_EQ(requests->calls.size(), 1u) << "none of them sends a request";
}

TEST_F(HireAllyScreenTest, LeavingMidRequestEmptiesItsRecordsAndHearsNoLateReply) {
    listReply("0", players(3));
    hireRow(0);
    // Now a hire and a list request are both outstanding when the screen leaves.
    screen->onNextClick();
    std::weak_ptr<Screen> gone = screen;
    screen->removeFromParent();
    EXPECT_EQ(store().hireAllyData()->respond(), std::nullopt) << "the records are emptied on leaving";
    EXPECT_EQ(store().getHireAlliesListData()->numPlayers, std::nullopt);
    screen.reset();
    // Expired means that no subscription or pending request holds a reference to the screen.
    EXPECT_TRUE(gone.expired());
    WindowLayer::getInstance()->closeAllWindow();
    listReply("0", players(15));
    hireReply("0");
    EXPECT_TRUE(notices().empty());

    // A screen still held but off the stage does nothing either.
    screen = std::make_shared<Screen>(requests);
    stage->addChildAt(screen, 0);
    listReply("0", players(3));
    // A second reference keeps the screen alive off the stage, so this part tests that removal
    // alone silences it.
    auto held = screen;
    held->removeFromParent();
    listReply("0", players(1));
    held->onNextClick();
    held->searchByDragonBall("5");
    EXPECT_EQ(held->rows().size(), 3u);
    // The latest request is still the one from opening. Next would have recorded "list:0001:02"
    // and the search "list:0005:01".
    EXPECT_EQ(requests->calls.back(), "list:0001:01");
}

}  // namespace
