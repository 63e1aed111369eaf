// The fight summary and the rewards screen with their shipped art, driven by the model store's
// records as a fight leaves them: rows from the summary's entries and the fighters' cards, the
// level-up window and the full-inventory notice, the win and "fail" texts, the market and close
// events, and screens that have left reached by nothing.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/combat/CombatStatusPayload.h"
#include "engine/utils/ClassRegistry.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/view/characterInfo/CombatCardsFixture.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/characterInfo/SummaryCharacterInfo.h"
#include "view/screen/CombatStatusScreen.h"
#include "view/screen/FightEndRequests.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/SummaryScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/LevelUpWindow.h"

namespace {

// Notes the calls by name and in order instead of carrying them out, so a test can compare the
// exact sequence.
struct RecordingRequests : FightEndRequests {
    std::vector<std::string> calls;
    void getHomeInfo() override { calls.push_back("getHomeInfo"); }
    void openHuntSelectionBoard() override { calls.push_back("openHuntSelectionBoard"); }
};

// Builds one fighter's summary entry. An empty argument leaves its attribute out altogether rather
// than setting it to an empty string, which is how a test gets a missing value. The name is "n"
// plus the id, so it differs from the name on the card and shows which of the two a row displays.
FieldMap entry(const std::string& pID, const std::string& dI, const std::string& dS, const std::string& att,
               const std::string& cast, const std::string& special) {
    FieldMap m;
    m.set("pID", pID);
    m.set("name", "n" + pID);
    if (!dI.empty()) m.set("dI", dI);
    if (!dS.empty()) m.set("dS", dS);
    if (!att.empty()) m.set("att", att);
    if (!cast.empty()) m.set("cast", cast);
    if (!special.empty()) m.set(CombatStatusPayload::SPECIALS_ATTRIBUTE, special);
    return m;
}

FieldMap line(const std::string& text) {
    FieldMap m;
    m.set("line", text);
    return m;
}

class FightEndScreensTest : public CombatCardsFixture {
protected:
    void TearDown() override {
        // Takes the screens off the stage while the fixture's store and window layer are still in
        // place.
        stage->removeChildren();
        CombatCardsFixture::TearDown();
    }

    // A fighter's card as the fight leaves it in otherPlayerInfoArrayInLobby.
    std::shared_ptr<CharacterInfo> card(const std::string& pId, const std::string& name, const std::string& type,
                                        bool pictures = true) {
        auto c = std::make_shared<CharacterInfo>();
        c->pId = pId;
        c->setCharacterName(name);
        c->setType(type);
        // Without pictures both loaders stay unset, which the row must cope with.
        if (pictures) {
            c->setHelmLoader(loadedPicture());
            c->setBodyAmourLoader(loadedPicture(0xFF41558Fu));
        }
        // The list is made with the first card. It may be null at this point because the summary
        // screen drops it once its rows are built.
        if (!store().otherPlayerInfoArrayInLobby) {
            store().otherPlayerInfoArrayInLobby = std::make_shared<std::vector<DisplayObjectPtr>>();
        }
        store().otherPlayerInfoArrayInLobby->push_back(c);
        return c;
    }
    // The fight's end: the summary record filled and handed over.
    void fightEnded(FieldList entries, const std::string& levelUp = "0", const std::string& pending = "0") {
        // Fills the store's existing record in place without handing it over again, so this has to
        // be called before the summary screen is shown.
        auto summary = store().fightMonsterSummaryData();
        summary->set("summary", std::move(entries));
        summary->set("levelUp", levelUp);
        summary->set("pending", pending);
    }
    // The returned pointer keeps the screen alive after it leaves the stage, so its rows and
    // parent can still be read.
    std::shared_ptr<SummaryScreen> showSummary() {
        auto s = std::make_shared<SummaryScreen>();
        stage->addChild(s);
        return s;
    }
    std::shared_ptr<CombatStatusScreen> showStatus() {
        auto s = std::make_shared<CombatStatusScreen>(requests);
        stage->addChild(s);
        return s;
    }
    // Lists the windows in the layer's own order, so comparisons check the order of opening as
    // well as the kinds.
    std::vector<std::string> windowKinds() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) out.push_back(w->kindName());
        return out;
    }

    // Shared by the status screens of a test. Showing one already records getHomeInfo, so tests
    // clear the calls before the step they want to check.
    std::shared_ptr<RecordingRequests> requests = std::make_shared<RecordingRequests>();
};

TEST_F(FightEndScreensTest, BothScreensAreRegisteredByTheirDottedNames) {
    // The registry is looked up by string, so registration has to run before the names can be
    // found.
    HomeScreen::registerScreenClasses();
    auto& registry = ClassRegistry<BaseScreen>::instance();
    EXPECT_TRUE(registry.contains("view.screen.SummaryScreen"));
    EXPECT_TRUE(registry.contains("view.screen.CombatStatusScreen"));
}

TEST_F(FightEndScreensTest, SummaryRowsFromEntriesWithACard) {
    card("10000001", "Aldra", "D-F");
    card("10000002", "Brom", "W-M", false);
    store().isWinCombat = true;
    store().monsterKillerId = std::string("10000002");
    // Three entries meet two cards: 10000009 has none, so the total is 3 while two rows appear.
    // The last entry has no figures at all, to test the defaults.
    fightEnded({entry("10000001", "1500", "2000000", "0", "3", "12"), entry("10000009", "1", "1", "1", "1", "1"),
                entry("10000002", "", "", "", "", "")});
    auto screen = showSummary();
    EXPECT_TRUE(logLines.empty()) << "every class and part the screen reaches is in the shipped art: "
                                  << (logLines.empty() ? "" : logLines.front());
    EXPECT_EQ(screen->totalPlayerText(), "3") << "a fighter without a card is counted, not shown";
    // Stops here on a wrong count, since the rows are indexed next.
    ASSERT_EQ(screen->rows().size(), 2u);
    const auto& first = *screen->rows()[0];
    // The name comes from the card; the entry says "n10000001".
    EXPECT_EQ(first.shown("characterName"), "Aldra");
    // Damage is grouped in thousands, while the counts below get an "x" in front and no grouping.
    EXPECT_EQ(first.shown("damageInflict"), "1,500");
    EXPECT_EQ(first.shown("damageSustained"), "2,000,000");
    EXPECT_EQ(first.shown("attackNumber"), "x0");
    EXPECT_EQ(first.shown("castNumber"), "x3");
    EXPECT_EQ(first.shown("specialNumber"), "x12");
    EXPECT_EQ(first.type(), "D-F");
    // One picture for the helm loader and one for the body loader.
    EXPECT_EQ(first.pictureCount(), 2u);
    EXPECT_FALSE(first.winIcon->visible());
    const auto& second = *screen->rows()[1];
    EXPECT_EQ(second.shown("characterName"), "Brom");
    EXPECT_EQ(second.shown("attackNumber"), "x0") << "an absent attribute counts as 0";
    EXPECT_EQ(second.shown("damageInflict"), "0");
    EXPECT_EQ(second.pictureCount(), 0u) << "a card without pictures gives a row without them";
    // Brom's id equals monsterKillerId and the fight was won; both are needed for the icon.
    EXPECT_TRUE(second.winIcon->visible());
    EXPECT_DOUBLE_EQ(screen->rows()[1]->y() - screen->rows()[0]->y(), 130);
    EXPECT_FALSE(store().otherPlayerInfoArrayInLobby) << "the cards are released";
    EXPECT_TRUE(windowKinds().empty());
}

TEST_F(FightEndScreensTest, ALostFightMarksNoRowWhateverKillerAnEarlierFightLeft) {
    card("10000001", "Aldra", "D-F");
    store().isWinCombat = false;
    // The id matches the row on purpose, so the lost fight alone must keep the icon hidden.
    store().monsterKillerId = std::string("10000001");
    fightEnded({entry("10000001", "1", "1", "1", "1", "1")});
    auto screen = showSummary();
    ASSERT_EQ(screen->rows().size(), 1u);
    EXPECT_FALSE(screen->rows()[0]->winIcon->visible());
}

TEST_F(FightEndScreensTest, NoSummaryAndNoCards) {
    auto screen = showSummary();
    // With no entries and a null card list the screen still has to build, showing "0" and no rows.
    EXPECT_EQ(screen->totalPlayerText(), "0");
    EXPECT_TRUE(screen->rows().empty());
}

TEST_F(FightEndScreensTest, LevelUpWindowAndFullInventoryNotice) {
    struct Case {
        const char *levelUp, *pending;
        std::vector<std::string> windows;
    };
    // The last case checks how the flags are read: a levelUp of "2" opens nothing, while a pending
    // of "01" counts the same as "1". When both are set, the level-up window comes first in the
    // list.
    const Case cases[] = {
        {"0", "0", {}},
        {"1", "0", {"LevelUpWindow"}},
        {"0", "1", {"AlertWindow"}},
        {"1", "1", {"LevelUpWindow", "AlertWindow"}},
        {"2", "01", {"AlertWindow"}},
    };
    store().homeData()->className = std::string("R");
    // The store still holds the level before the fight: "011" is read as 11, and the window
    // announces 12.
    store().homeData()->level = std::string("011");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levelUp) + "/" + c.pending);
        // Empties the layer, so windows of the previous case are not counted in this one.
        WindowLayer::resetForTests();
        fightEnded({}, c.levelUp, c.pending);
        auto screen = showSummary();
        EXPECT_EQ(windowKinds(), c.windows);
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            // The cast picks the checks that fit the window's type; the comparison above has
            // already settled which kinds are present.
            if (auto up = std::dynamic_pointer_cast<LevelUpWindow>(w)) {
                EXPECT_EQ(up->classLetter(), "R");
                EXPECT_EQ(up->levelReached(), 12);
            }
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) {
                ASSERT_TRUE(alert->notice());
                EXPECT_NE(alert->notice()->text().find("inventory is full"), std::string::npos);
            }
        }
        stage->removeChildren();
    }
}

TEST_F(FightEndScreensTest, ClosingTheSummaryAsksOnceForTheStatusAndLeaves) {
    auto screen = showSummary();
    int asks = 0;
    auto sub = screen->addEventListener(SummaryScreen::OPEN_COMBAT_STATUS_SCREEN, [&](qor::Event&) { ++asks; });
    // Kept by the test so that the button can still be pressed after its screen has gone.
    auto button = screen->closeButton();
    ASSERT_TRUE(button);
    tap(*button);
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(screen->parent(), nullptr);
    // Pointer input needs the button on the stage, so it is put there without its screen. The
    // click is then also dispatched directly; if the screen still listened, the count would rise
    // above 1.
    stage->addChild(button);
    tap(*button);
    button->dispatchEvent(qor::MouseEvent::CLICK);
    EXPECT_EQ(asks, 1) << "a screen that has left is reached by nothing";
}

TEST_F(FightEndScreensTest, StatusTextsOfAWinAndAFail) {
    struct Case {
        bool win;
        const char *gold, *xp;
        std::vector<std::string> found;
        const char *goldText, *xpText, *count, *frame;
    };
    // Gold and experience arrive as text. An empty string and "abc" both end up as "0", and the "+
    // " appears for a positive experience value but not for zero.
    const Case cases[] = {
        {true, "2000000", "1500", {"1. Iron Helm", "2. Healing Potion"}, "2,000,000", "+ 1,500", "2", "win"},
        {false, "0", "0", {}, "0", "0", "0", "fail"},
        {true, "", "abc", {"1. Ruby"}, "0", "0", "1", "win"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goldText);
        store().isWinCombat = c.win;
        auto summary = store().fightMonsterSummaryData();
        summary->set("goldReward", std::string(c.gold));
        summary->set("xpReward", std::string(c.xp));
        // Despite its name, foundItemNumber carries a list with one map per found item; the number
        // shown is the length of that list, 2 in the first case.
        FieldList lines;
        for (const auto& l : c.found) lines.push_back(line(l));
        summary->set("foundItemNumber", lines);
        // Cleared before the screen is built, because the check below expects exactly one
        // getHomeInfo for each screen shown.
        requests->calls.clear();
        auto screen = showStatus();
        EXPECT_TRUE(logLines.empty()) << (logLines.empty() ? "" : logLines.front());
        EXPECT_EQ(screen->shown("goldReward"), c.goldText);
        EXPECT_EQ(screen->shown("xpReward"), c.xpText);
        EXPECT_EQ(screen->shown("foundItemNumber"), c.count);
        ASSERT_TRUE(screen->summaryStatus());
        EXPECT_EQ(screen->summaryStatus()->currentFrameLabel(), c.frame);
        // Must hold before the loop, which indexes itemLines by the expected count.
        ASSERT_EQ(screen->itemLines().size(), c.found.size());
        for (size_t i = 0; i < c.found.size(); ++i) EXPECT_EQ(screen->itemLines()[i]->text(), c.found[i]);
        EXPECT_EQ(screen->list()->rowArray().size(), c.found.size());
        EXPECT_EQ(requests->calls, (std::vector<std::string>{"getHomeInfo"}));
        stage->removeChildren();
    }
}

TEST_F(FightEndScreensTest, ExperienceText) {
    EXPECT_EQ(CombatStatusScreen::experienceText(0), "0");
    EXPECT_EQ(CombatStatusScreen::experienceText(1500), "+ 1,500");
    // A negative value keeps its own minus sign and gets no "+ ".
    EXPECT_EQ(CombatStatusScreen::experienceText(-20), "-20");
    // NaN is equal to nothing, itself included, so a plain comparison with 0 would not catch it.
    EXPECT_EQ(CombatStatusScreen::experienceText(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST_F(FightEndScreensTest, MarketStaysAndCloseLeavesThenReturnsToTheHuntChoices) {
    auto screen = showStatus();
    int markets = 0;
    auto sub = screen->addEventListener(CombatStatusScreen::MARKET_CLICK, [&](qor::Event&) { ++markets; });
    tap(*screen->marketButton());
    EXPECT_EQ(markets, 1);
    // Opening the market must not remove the screen, unlike Close below.
    EXPECT_EQ(screen->parent(), stage.get());
    // Drops the getHomeInfo recorded when the screen was shown, so the list below contains just
    // what Close caused.
    requests->calls.clear();
    tap(*screen->closeButton());
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"openHuntSelectionBoard"}));
    auto button = screen->marketButton();
    // The button goes back on the stage alone, to show that a press no longer reaches the screen's
    // market event.
    stage->addChild(button);
    tap(*button);
    EXPECT_EQ(markets, 1) << "a screen that has left is reached by nothing";
}

TEST_F(FightEndScreensTest, TheDefaultCloseRaisesTheHuntChoiceOnTheStore) {
    int raised = 0;
    auto sub = store().subscribe(FightEndRequests::OPEN_HUNT_SELECTION_BOARD, [&](qor::Event&) { ++raised; });
    // Uses the base class itself, not the recording one, so its own implementation runs and raises
    // the event on the store.
    FightEndRequests().openHuntSelectionBoard();
    EXPECT_EQ(raised, 1);
}

TEST_F(FightEndScreensTest, StoreUpdatesAfterTheScreensLeftReachNothing) {
    card("10000001", "Aldra", "D-F");
    fightEnded({entry("10000001", "1", "1", "1", "1", "1")});
    auto summary = showSummary();
    auto status = showStatus();
    // Both screens leave the stage but stay alive through the local pointers, so a listener left
    // behind would still have a live screen to act on.
    stage->removeChildren();
    requests->calls.clear();
    // A late summary hand-over, or a logout, after both screens have gone.
    store().setFightMonsterSummaryData(store().fightMonsterSummaryData());
    store().raise(HomeScreen::ON_LOGOUT);
    // Gives work put off to a later frame the chance to run before the checks.
    runFor(30);
    // The cards were released when the summary was first built, so a rebuild from the late
    // hand-over would find none and lose this row.
    EXPECT_EQ(summary->rows().size(), 1u);
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_TRUE(windowKinds().empty());
}

}  // namespace
