// The home screen's arena roads: the resume on home data "J" and "K" (a fresh lobby after one that
// closed itself, one start subscription however many resumes), the start that replaces every
// feature screen with the arena fight at 0,0 on the home screen and clears isContinueCombat when
// the fight leaves, the chooser's handlers, the create window's request and the create and join
// replies.
#include <memory>
#include <string>

#include "engine/utils/ClassRegistry.h"
#include "model/home/HomeData.h"
#include "platform/display/DisplayEvent.h"
#include "unit/src/view/screen/ArenaFixture.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "view/screen/ArenaListScreen.h"
#include "view/screen/HomeArenaLink.h"
#include "view/screen/HomePolling.h"
#include "view/screen/LobbyToArenaScreen.h"
#include "view/screen/SelectBattleOrArenaScreen.h"
#include "view/window/CreateArenaWindow.h"

using namespace arena;

namespace {

// Stands in for the arena fight screen; counts how often one is built.
class ArenaFightProbe : public BaseScreen {
public:
    // Shared by all tests of the process, so SetUp has to set it back to 0.
    static inline int built = 0;
    static inline std::string combatAtBuild;
    ArenaFightProbe() {
        ++built;
        // Copied in the constructor, so a test sees the combat ID that was stored at the moment of
        // building, whatever is stored later. A missing ID reads as "".
        combatAtBuild = mainData.combatID.value_or("");
    }
    const char* kindName() const override { return "ArenaFightProbe"; }
};

// Stands in for the battle page and the market.
class PageProbe : public BaseScreen {
public:
    void raise(const char* name) {
        // A listener may take this page off the home screen during the dispatch. The extra
        // reference keeps the object alive until dispatchEvent has returned.
        auto self = shared_from_this();
        qor::DisplayEvent e(name);
        dispatchEvent(e);
    }
    const char* kindName() const override { return "PageProbe"; }
};

}  // namespace

// Runs a real home screen with a few registered screen classes exchanged: lobby and list are real
// but send to the recorder, while fight, battle page and market are probes. The registry is shared
// by the process, so TearDown has to undo the exchange.
class HomeArenaLinkTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "arena.xml"});
        store().loginData()->realmId = std::string("SG1");
        store().loginData()->pCharId = std::string("000042");
        arenaRequests = std::make_shared<RecordingArenaRequests>();
        auto& registry = ClassRegistry<BaseScreen>::instance();
        // The home screen's own classes go in first, so that the registrations below are the last
        // ones made under their class names.
        HomeScreen::registerScreenClasses();
        // The arena views of this test send through the recording requests.
        registry.add(LobbyToArenaScreen::CLASS_NAME,
                     [this] { return std::make_shared<LobbyToArenaScreen>(arenaRequests); });
        registry.add(ArenaListScreen::CLASS_NAME, [this] { return std::make_shared<ArenaListScreen>(arenaRequests); });
        // The home screen builds its screens by class name, so a probe registered under the
        // fight's name is what it creates when a fight starts.
        registry.add<ArenaFightProbe>(HomeScreen::combatArenaScreenInfo.className);
        registry.add<PageProbe>(HomeScreen::battleScreenInfo.className);
        registry.add<PageProbe>(HomeScreen::marketScreenInfo.className);
        ArenaFightProbe::built = 0;
    }
    void TearDown() override {
        // The home screen is taken down before the registry changes. The lobby and list factories
        // capture this fixture, so they must be removed before it is destroyed; the normal classes
        // are then registered again for later tests.
        HomeScreenFixture::TearDown();
        auto& registry = ClassRegistry<BaseScreen>::instance();
        for (const auto* d : {&HomeScreen::lobbyToArenaScreenInfo, &HomeScreen::arenaListScreenInfo,
                              &HomeScreen::combatArenaScreenInfo, &HomeScreen::battleScreenInfo,
                              &HomeScreen::marketScreenInfo}) {
            registry.remove(d->className);
        }
        HomeScreen::registerScreenClasses();
    }
    // A signed-in hub whose home data reports this combat status.
    void resume(const std::string& status) {
        setHome(tenItems(), "D", "M", "A", "N", status);
    }
    std::shared_ptr<LobbyToArenaScreen> lobby() const {
        auto l = std::dynamic_pointer_cast<LobbyToArenaScreen>(home->screenIn(HomeScreen::lobbyToArenaScreenInfo));
        // A lobby that is still in the home screen's slot but no longer has a parent counts as
        // none, so a test that asks for lobby() also checks that it is on display.
        return l && l->parent() ? l : nullptr;
    }
    void lobbyReply(const std::string& code, const std::string& status, const std::string& host = "127.0.0.1:9001") {
        auto info = store().getLobbyArenaInfoData();
        info->leaderId = std::string(OTHER_ID);
        info->combatId = std::string("C000000042");
        // This status, not the respond code, decides what the lobby does in these tests: with code
        // "0", "K" starts the fight and "D" closes the lobby.
        info->FFAArenaStatus = status;
        info->serverIp = host;
        info->numPlayer = std::vector<FieldMap>{member(OWN_ID, "Me")};
        // The record is complete before the setter runs, since the fight may be built inside that
        // call.
        info->setRespond(code);
        store().setGetLobbyArenaInfoData(info);
    }
    // Taking the setter as a member pointer lets one helper file both the create and the join
    // reply, which differ only in where the store keeps them.
    void mapReply(void (MainData::*set)(FieldMapPtr), const std::string& code) {
        auto map = std::make_shared<FieldMap>();
        map->set("respond", code);
        (store().*set)(map);
    }
    std::string lastAlert() const {
        const auto windows = WindowLayer::getInstance()->windows();
        // Searched from the end of the window list, so the alert opened last is found first. With
        // no alert open the result is "", which the table of create replies uses for "no notice".
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice()->text();
        }
        return "";
    }

    std::shared_ptr<RecordingArenaRequests> arenaRequests;
};

TEST_F(HomeArenaLinkTest, ResumeJOrKOpensThePollingLobby) {
    for (const char* status : {"J", "K"}) {
        SCOPED_TRACE(status);
        leaveHome();
        // Each status gets a newly made home screen. Otherwise the pass for "K" could find the
        // lobby that "J" opened and succeed without opening one.
        home.reset();
        showHome();
        // Cleared between showing the home screen and the resume, so the count of 1 below belongs
        // to the resume alone.
        arenaRequests->calls.clear();
        resume(status);
        ASSERT_TRUE(lobby());
        EXPECT_TRUE(home->isContinueCombat());
        EXPECT_DOUBLE_EQ(lobby()->x(), 100);
        EXPECT_DOUBLE_EQ(lobby()->y(), 100);
        EXPECT_EQ(lobby()->parent(), home->smallScreenLayer.get());
        EXPECT_EQ(arenaRequests->count("lobby"), 1);
    }
}

TEST_F(HomeArenaLinkTest, StartReplacesTheScreensWithTheArenaFightOnTheHomeScreen) {
    passGate();
    resume("J");
    ASSERT_TRUE(lobby());
    // No loop step follows: the fight is built and the lobby gone by the time the store's setter
    // returns.
    lobbyReply("0", "K");
    EXPECT_EQ(ArenaFightProbe::built, 1);
    EXPECT_EQ(ArenaFightProbe::combatAtBuild, "C000000042") << "the context is set before the fight is built";
    EXPECT_FALSE(lobby());
    auto fight = home->screenIn(HomeScreen::combatArenaScreenInfo);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->parent(), home.get());
    // The last child is drawn on top, so being at numChildren - 1 means that the fight covers the
    // layers of the home screen.
    EXPECT_EQ(home->getChildIndex(fight.get()), int(home->numChildren()) - 1) << "above every layer";
    EXPECT_DOUBLE_EQ(fight->x(), 0);
    EXPECT_DOUBLE_EQ(fight->y(), 0);
    EXPECT_TRUE(home->polling().running()) << "the hub keeps polling during an arena fight";
    EXPECT_TRUE(home->isContinueCombat());
    // The fight is detached directly, without a call to the home screen, so the flag can only fall
    // because the home screen notices the removal.
    fight->removeFromParent();
    EXPECT_FALSE(home->isContinueCombat());
}

TEST_F(HomeArenaLinkTest, ALobbyThatClosedItselfIsNotHandedOutAgain) {
    showHome();
    resume("J");
    // Holding the first lobby keeps its memory in use, so the later EXPECT_NE cannot be misled by
    // a new lobby at the same address.
    auto first = lobby();
    ASSERT_TRUE(first);
    lobbyReply("0", "D");
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(home->screenIn(HomeScreen::lobbyToArenaScreenInfo)) << "the slot is free";
    // Lowered by hand because no fight was started here that could clear it by leaving. The second
    // resume then begins from the same state as the first.
    home->setIsContinueCombat(false);
    arenaRequests->calls.clear();
    resume("J");
    ASSERT_TRUE(lobby());
    EXPECT_NE(lobby(), first);
    EXPECT_TRUE(lobby()->polling());
    EXPECT_EQ(arenaRequests->count("lobby"), 1);
}

TEST_F(HomeArenaLinkTest, RepeatedResumesKeepOneStartSubscription) {
    showHome();
    for (int i = 0; i < 3; ++i) {
        // With the flag lowered, each pass counts as a new resume. If every pass left a
        // subscription behind, the single start below would build three fights instead of one.
        home->setIsContinueCombat(false);
        resume("J");
    }
    auto open = lobby();
    ASSERT_TRUE(open);
    lobbyReply("0", "K");
    EXPECT_EQ(ArenaFightProbe::built, 1);
}

TEST_F(HomeArenaLinkTest, CreateRepliesByCode) {
    // Pairs of reply code and expected notice key. An empty key means that no notice appears, as
    // for the code "8" and for a reply without a code.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "notEnoughDragonBall"}, {"2", "notEnoughCrystal"}, {"3", "notEnoughGold"}, {"4", "tooLitteResource"},
        {"5", "wrongPartyClass"},     {"6", "playerInGuildWar"}, {"7", "notEnoughLevel"}, {"8", ""}, {"", ""}};
    showHome();
    for (const auto& [code, key] : cases) {
        SCOPED_TRACE(code);
        WindowLayer::getInstance()->closeAllWindow();
        // Opened as if a request were waiting. The window count below includes it, so a refused
        // create must close it: 1 window is left with a notice, 0 without one.
        WindowLayer::getInstance()->openLoadingWindow();
        mapReply(&MainData::setCreateArenaData, code);
        EXPECT_EQ(lastAlert(), key) << "the notice key's text, here the key itself";
        EXPECT_FALSE(lobby());
        EXPECT_EQ(windowsOpen(), std::string(key).empty() ? 0 : 1);
    }
    // The accepted code comes after the loop because it opens a lobby, and the loop expects none.
    mapReply(&MainData::setCreateArenaData, "0");
    ASSERT_TRUE(lobby());
    lobbyReply("0", "K");
    EXPECT_EQ(ArenaFightProbe::built, 1);
}

TEST_F(HomeArenaLinkTest, ChooserCreateWindowSendsTheWagersAndTheClassLetter) {
    showHome();
    setHome(tenItems(), "D");
    // The create request is sent by the link itself and not by a screen from the registry, so the
    // recorder has to be handed to it separately.
    home->arenaLink().setRequests(arenaRequests);
    auto chooser = std::make_shared<SelectBattleOrArenaScreen>();
    home->smallScreenLayer->addChild(chooser);
    home->arenaLink().watchChooser(*chooser);
    auto raise = [&](const char* name) {
        qor::DisplayEvent e(name);
        chooser->dispatchEvent(e);
    };
    raise(SelectBattleOrArenaScreen::CLICK_CREATE_ARENA_BUTTON);
    auto window = home->arenaLink().createArenaWindow();
    ASSERT_TRUE(window);
    // Nothing was typed or ticked, so the request carries the window's starting values: 0, 0 and
    // 1000 as wagers and the letter A.
    window->onCreateClick();
    ASSERT_FALSE(arenaRequests->calls.empty());
    EXPECT_EQ(arenaRequests->calls.back(), "create 0 0 1000 A");
    raise(SelectBattleOrArenaScreen::CLICK_CREATE_ARENA_BUTTON);
    window = home->arenaLink().createArenaWindow();
    // The create button is raised again and the window fetched anew, so the changes go to the
    // second window. Only the first wager changes, from 0 to 5.
    window->input("dragonBallNumber")->setText("5");
    // Ticking the box replaces the letter A by the class set through setHome above, here D.
    window->onCheckBoxClick();
    window->onCreateClick();
    EXPECT_EQ(arenaRequests->calls.back(), "create 5 0 1000 D") << "the player's own class";
}

TEST_F(HomeArenaLinkTest, ChooserJoinOpensTheListAndAnAcceptedJoinTheLobby) {
    showHome();
    auto chooser = std::make_shared<SelectBattleOrArenaScreen>();
    home->arenaLink().watchChooser(*chooser);
    qor::DisplayEvent join(SelectBattleOrArenaScreen::CLICK_JOIN_ARENA_BUTTON);
    // This chooser is never added to a layer. watchChooser listens on the object itself, so
    // dispatching on it is enough.
    chooser->dispatchEvent(join);
    auto list = home->screenIn(HomeScreen::arenaListScreenInfo);
    ASSERT_TRUE(list && list->parent());
    EXPECT_EQ(arenaRequests->calls, std::vector<std::string>{"list"});
    // One accepted reply has two effects: the list leaves its slot and the lobby opens. It shows
    // no window of its own.
    mapReply(&MainData::setJoinArenaData, "0");
    EXPECT_FALSE(home->screenIn(HomeScreen::arenaListScreenInfo));
    ASSERT_TRUE(lobby());
    EXPECT_EQ(windowsOpen(), 0);
}

TEST_F(HomeArenaLinkTest, ChooserBattleOpensTheBattlePageWithItsWayBackAndToTheMarket) {
    showHome();
    home->arenaLink().onShowBattelScreen();
    auto page = std::dynamic_pointer_cast<PageProbe>(home->screenIn(HomeScreen::battleScreenInfo));
    ASSERT_TRUE(page && page->parent());
    page->raise("openMarketScreen");
    EXPECT_FALSE(home->screenIn(HomeScreen::battleScreenInfo));
    EXPECT_TRUE(home->screenIn(HomeScreen::marketScreenInfo));
    home->arenaLink().onShowBattelScreen();
    // The market road has closed the first page, so the variable must be filled again before the
    // next event is raised.
    page = std::dynamic_pointer_cast<PageProbe>(home->screenIn(HomeScreen::battleScreenInfo));
    page->raise("backToSelectBattleOrArenaScreen");
    EXPECT_FALSE(home->screenIn(HomeScreen::battleScreenInfo));
}

TEST_F(HomeArenaLinkTest, NothingReachesAHomeScreenThatHasLeft) {
    showHome();
    resume("J");
    // Keeps the lobby alive after the home screen has gone, so the "K" reply could still reach it.
    // The test shows that even then no fight is built.
    auto open = lobby();
    ASSERT_TRUE(open);
    leaveHome();
    lobbyReply("0", "K");
    mapReply(&MainData::setCreateArenaData, "0");
    EXPECT_EQ(ArenaFightProbe::built, 0);
}
