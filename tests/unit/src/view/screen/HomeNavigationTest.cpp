// The home screen's navigation: every HUD code in normal play, in a party lobby and in spirit mode;
// the feature screens' back, home and move events; the market from the mines; the middle-screen
// close; the top menu's choices; and the one event log.
#include <functional>
#include <map>

#include "unit/src/view/screen/HomeScreenFixture.h"

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/social/MessageStatusData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/driver/StageDriver.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/LogListBox.h"
#include "view/homeComp/LogTab.h"
#include "view/homeComp/TopMenu.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomeNavigation.h"
#include "model/character/InventoryItem.h"
#include "view/screen/CurrentEquipItemEvents.h"
#include "view/window/AlertWindow.h"
#include "view/window/InventoryItemWindow.h"
#include "view/screen/InventoryScreenEvents.h"
#include "view/screen/ProfileScreenEvents.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/board/qorStore/QORStoreScreenEvents.h"
#include "view/board/merchantBoard/MerchantBoardEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"

namespace {

// A feature screen of the test; remembers the wall selection it was created under.
class NavProbe : public BaseScreen {
public:
    // The selection is copied at construction, so a later change in the store does not alter it.
    // That lets a test tell a selection cleared before the screen was made from one cleared
    // afterwards.
    NavProbe() : wallAtCreation(MainData::getInstance().wallSelectedId) {}
    std::string wallAtCreation;
    // A leave or move event usually ends with this screen being removed, so the probe holds itself
    // until the dispatch returns.
    void raise(const std::string& name) {
        auto self = shared_from_this();
        qor::DisplayEvent e(name);
        dispatchEvent(e);
    }
    const char* kindName() const override { return "NavProbe"; }
};

using D = HomeScreen::ScreenDescriptor;
// The feature screens that a HUD code can open. The event log is not among them, because it is a
// real LogTab and is checked by itself. Entries are compared by address, so they must point at the
// HomeScreen descriptors themselves.
const D* const FEATURES[] = {&HomeScreen::huntBoardInfo,      &HomeScreen::inventoryScreenInfo,
                             &HomeScreen::profileScreenInfo,  &HomeScreen::marketScreenInfo,
                             &HomeScreen::battleScreenInfo,   &HomeScreen::mineScreenInfo,
                             &HomeScreen::wallScreenInfo,     &HomeScreen::guildScreenInfo,
                             &HomeScreen::myAlliesScreenInfo, &HomeScreen::blacksmithScreenInfo,
                             &HomeScreen::auctionBoardInfo,   &HomeScreen::qorStoreInfo,
                             &HomeScreen::leaderBoardInfo,    &HomeScreen::forumScreenInfo};

// Puts NavProbe under the class names of the feature screens for as long as the object lives. A
// test keeps it as a local, declared before the first code is sent, since a screen is created by
// looking its class name up.
struct Registered {
    std::vector<std::string> names;
    explicit Registered(std::initializer_list<const D*> descriptors) {
        for (const D* d : descriptors) add(*d);
    }
    Registered() {
        for (const D* d : FEATURES) add(*d);
    }
    void add(const D& d) {
        ClassRegistry<BaseScreen>::instance().add<NavProbe>(d.className);
        names.push_back(d.className);
    }
    // Runs when the test body ends, before TearDown. It removes the probes but does not put the
    // real classes back under these names.
    ~Registered() {
        for (const auto& n : names) ClassRegistry<BaseScreen>::instance().remove(n);
    }
};

}  // namespace

// Drives the hub by events, as the HUD panel, the feature screens and the store would raise them,
// and reads the outcome from the open screens, the windows, the recorded requests and the chat
// states.
class HomeNavigationTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        auto doc = std::make_shared<pugi::xml_document>();
        // The onParty text is what the lobby refusal must show, so the party lobby cases compare
        // the last alert with it word for word.
        doc->load_string(
            "<data><dbfile>home_test.db</dbfile><gameNumberInfo><weaponTotalNumber>10</weaponTotalNumber>"
            "</gameNumberInfo><gameDescription><window><alertWindow><onParty>Leave the party lobby first.</onParty>"
            "</alertWindow></window></gameDescription></data>");
        store().setInit(doc);
        chatStates.clear();
        // Records each chat change in the order raised. An event whose payload is not a bool is
        // recorded as false, the same as one that carries false.
        chatSub = store().subscribe(HomeScreen::CHANGE_CHAT_TAB_STATE, [this](qor::Event& e) {
            auto* d = dynamic_cast<ObjectDataEvent*>(&e);
            const bool* flag = d ? d->dataAs<bool>() : nullptr;
            chatStates.push_back(flag && *flag);
        });
    }
    void TearDown() override {
        // The handler writes to this fixture, so it is dropped before the home screen is torn down
        // and can't record what that raises.
        chatSub.reset();
        HomeScreenFixture::TearDown();
    }

    // Dispatches from the panel itself, the object the hub listens to. The temporary event lives
    // until the full expression ends, which covers the dispatch.
    void code(const std::string& c) { home->characterTab().panel()->dispatchEvent(*codeEvent(c)); }
    static std::unique_ptr<ObjectDataEvent> codeEvent(const std::string& c) {
        return std::make_unique<ObjectDataEvent>(CharacterTab::GAME_SCREEN_CHANGE, false, false, c);
    }
    // Null has two meanings here: the screen is not open, or what is open is not a NavProbe.
    std::shared_ptr<NavProbe> probe(const D& d) { return std::dynamic_pointer_cast<NavProbe>(home->screenIn(d)); }
    // Searches from the newest window back and passes over those that are not alerts, so a refusal
    // is found ahead of the earlier notice. With no alert open the text is empty.
    std::string lastAlert() {
        const auto& windows = WindowLayer::getInstance()->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice()->text();
        }
        return "";
    }
    // Changes the store's home data in place, and the data outlives the home screen. A test that
    // goes on with another mode must set both fields back.
    void spiritMode() {
        auto data = store().homeData();
        data->status = "S";
        data->tombIndicator = "Y";
    }

    std::vector<bool> chatStates;
    qor::Subscription chatSub;
};

// Sends 16 codes in 3 modes, 48 rounds in all, each with a home screen of its own so that no round
// sees the screens of another.
TEST_F(HomeNavigationTest, EveryHudCodeInNormalPlayInAPartyLobbyAndInSpiritMode) {
    Registered all;
    struct Case {
        const char* code;
        const D* opens;     // null: no feature screen
        bool guarded;       // refused in spirit mode
        bool hidesChat;     // raises changeChatTabState false
        const char* request;
    };
    // Hunt, battle and mine are the guarded codes. Home and logs open no feature screen: the first
    // just clears the hub, the second opens the event log.
    const Case cases[] = {
        {CharacterTab::HUNT, &HomeScreen::huntBoardInfo, true, false, ""},
        {CharacterTab::INVENTORY, &HomeScreen::inventoryScreenInfo, false, false, ""},
        {CharacterTab::PROFILE, &HomeScreen::profileScreenInfo, false, false, ""},
        {CharacterTab::MARKET, &HomeScreen::marketScreenInfo, false, false, ""},
        {CharacterTab::BATTLE, &HomeScreen::battleScreenInfo, true, false, ""},
        {CharacterTab::MINE, &HomeScreen::mineScreenInfo, true, false, ""},
        {CharacterTab::MYWALL, &HomeScreen::wallScreenInfo, false, true, ""},
        {CharacterTab::GULIO, &HomeScreen::guildScreenInfo, false, false, ""},
        {CharacterTab::ALLIES, &HomeScreen::myAlliesScreenInfo, false, false, ""},
        {CharacterTab::BLACK_SMITH, &HomeScreen::blacksmithScreenInfo, false, false, ""},
        {CharacterTab::AUCTION, &HomeScreen::auctionBoardInfo, false, false, ""},
        {CharacterTab::QOR_STORE, &HomeScreen::qorStoreInfo, false, false, ""},
        {CharacterTab::LEADER_BOARD, &HomeScreen::leaderBoardInfo, false, false, ""},
        {CharacterTab::HOME, nullptr, false, false, ""},
        {CharacterTab::FORUMS, &HomeScreen::forumScreenInfo, false, false, "getForumInfo"},
        {CharacterTab::LOGS, nullptr, false, true, "getMessageList"},
    };
    enum Mode { Normal, Lobby, Spirit };
    for (const Case& c : cases) {
        for (Mode mode : {Normal, Lobby, Spirit}) {
            const std::string what = std::string(c.code) + (mode == Normal ? " normal" : mode == Lobby ? " lobby" : " spirit");
            passGate();
            if (mode == Spirit) spiritMode();
            home->setIsOnLobby(mode == Lobby);
            // Before: a blacksmith open (or, for the blacksmith's own code, a market) and a notice.
            const D& before = c.opens == &HomeScreen::blacksmithScreenInfo ? HomeScreen::marketScreenInfo
                                                                           : HomeScreen::blacksmithScreenInfo;
            // Added directly and not by a code, so it is there in a lobby and in spirit mode too,
            // where a code might have been refused.
            auto earlier = home->addScreen(before);
            ASSERT_TRUE(earlier) << what;
            WindowLayer::getInstance()->openAlertWindow("earlier notice");
            // Cleared after the setup, so that what is counted below comes from the one code sent
            // next.
            requests->calls.clear();
            chatStates.clear();

            code(c.code);

            // A lobby refuses whatever the code is, spirit mode just the guarded ones. Inventory
            // in spirit mode opens as usual, while hunt does not.
            const bool refused = mode == Lobby || (mode == Spirit && c.guarded);
            if (mode == Lobby) {
                // The lobby check comes before anything is closed, so the earlier screen and its
                // notice survive. The two windows are that notice and the refusal.
                EXPECT_EQ(home->screenIn(before), earlier) << what << ": nothing closes in a lobby";
                EXPECT_EQ(earlier->parent(), home->smallScreenLayer.get()) << what;
                EXPECT_EQ(lastAlert(), "Leave the party lobby first.") << what;
                EXPECT_EQ(windowsOpen(), 2) << what;
                EXPECT_TRUE(chatStates.empty()) << what;
            } else {
                // This holds for a spirit mode refusal as well: the earlier screen is gone even
                // though no new one opens, and the player is back at the figure.
                EXPECT_EQ(home->screenIn(before), nullptr) << what << ": the earlier screen closes";
                EXPECT_EQ(earlier->parent(), nullptr) << what;
            }
            if (mode == Spirit && c.guarded) {
                EXPECT_EQ(lastAlert(), HomeNavigation::SPIRIT_MODE_NOTICE) << what;
                EXPECT_TRUE(home->characterLayer->visible()) << what;
            }
            // Looks at the whole list and not just the target, so a screen opened by mistake shows
            // up. For hunt, normal play expects the hunt board alone, a lobby the blacksmith
            // alone, and spirit mode none.
            for (const D* d : FEATURES) {
                const bool expected = (!refused && d == c.opens) || (mode == Lobby && d == &before);
                auto screen = home->screenIn(*d);
                EXPECT_EQ(screen != nullptr, expected) << what << " / " << d->varName;
                if (expected && screen) {
                    EXPECT_EQ(screen->parent(), home->smallScreenLayer.get()) << what;
                    EXPECT_EQ(screen->x(), d->xPosition) << what;
                    EXPECT_EQ(screen->y(), d->yPosition) << what;
                }
            }
            // The log is missing from FEATURES, so it needs this check of its own.
            const bool logOpen = !refused && std::string(c.code) == CharacterTab::LOGS;
            EXPECT_EQ(home->screenIn(HomeScreen::logScreenInfo) != nullptr, logOpen) << what;
            // The home code also closes the windows, so even the earlier notice is gone.
            if (!refused && std::string(c.code) == CharacterTab::HOME) EXPECT_EQ(windowsOpen(), 0) << what;
            if (!refused && c.hidesChat) {
                // The last state decides, because closing the earlier screen may raise states of
                // its own first.
                ASSERT_FALSE(chatStates.empty()) << what;
                EXPECT_FALSE(chatStates.back()) << what;
            }
            if (!refused && *c.request) EXPECT_EQ(requests->count(c.request), 1) << what;
            // A refused code must not reach the server either: forums in a lobby asks for nothing.
            if (refused || !*c.request) {
                EXPECT_EQ(requests->count("getForumInfo") + requests->count("getMessageList"), 0) << what;
            }
            // Profile and inventory bring the figure and the chat back beside them.
            if (!refused && (c.opens == &HomeScreen::profileScreenInfo || c.opens == &HomeScreen::inventoryScreenInfo)) {
                EXPECT_TRUE(home->characterLayer->visible()) << what;
                EXPECT_TRUE(home->chatTabLayer->visible()) << what;
            }
            // The hub must leave before it is released, and its windows are closed so that the
            // next round's count starts from none.
            leaveHome();
            home.reset();
            WindowLayer::getInstance()->closeAllWindow();
            // Undoes spiritMode for the next code; without this its normal round would be played
            // as a spirit, and hunt, battle and mine would be refused.
            store().homeData()->status = "A";
            store().homeData()->tombIndicator = "N";
        }
    }
}

TEST_F(HomeNavigationTest, AScreenThisBuildLacksLogsOneLineStaysHomeAndFreesTheButton) {
    passGate();
    // The hunt board stands for a screen this build lacks; the next home screen registers it again.
    ClassRegistry<BaseScreen>::instance().remove("view.board.HuntBoard");
    std::vector<std::string> heard;
    // setSink returns the sink it replaces, which is put back after the tap. The lambda writes to
    // a local vector, so it must not stay installed when this test ends.
    auto previous = qor::Log::setSink([&](qor::LogLevel, std::string_view line) { heard.emplace_back(line); });
    // The tap goes through the real button, since a dispatched code would skip the press that
    // marks the button as current, and that mark is what must be undone.
    qor::StageDriver driver(*stage);
    std::string error;
    ASSERT_TRUE(driver.tap("*.characterTab.*.huntButton", error)) << error;
    qor::Log::setSink(std::move(previous));
    // Exactly one line: the missing class is reported once and not again by each step that finds
    // no screen.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("view.board.HuntBoard"), std::string::npos) << heard[0];
    const auto& panel = home->characterTab().panel();
    // The press had moved the panel to the hunt button; with nothing opened, the selection must be
    // back at home and no button current.
    EXPECT_EQ(panel->selectedBottomButton(), "homeButton");
    EXPECT_EQ(panel->currentBtn(), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<qor::Sprite>(panel->artPart("huntButton"))->buttonMode())
        << "the hunt button can be pressed again";
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 0);
    EXPECT_TRUE(home->characterLayer->visible());
    // Another code whose screen this build lacks opens nothing either.
    ClassRegistry<BaseScreen>::instance().remove("view.screen.ForumScreen");
    code(CharacterTab::FORUMS);
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 0);
    EXPECT_TRUE(home->characterLayer->visible());
}

TEST_F(HomeNavigationTest, BackAndHomeEventsCloseTheVisitAndClearTheWallAndGuildSelections) {
    Registered all;
    passGate();
    struct Case {
        const char* code;
        const D* screen;
        const char* leave;
    };
    const Case cases[] = {
        {CharacterTab::MYWALL, &HomeScreen::wallScreenInfo, "backButtonClick"},
        {CharacterTab::GULIO, &HomeScreen::guildScreenInfo, "homeButtonClick"},
        {CharacterTab::ALLIES, &HomeScreen::myAlliesScreenInfo, "homeButtonClick"},
        {CharacterTab::AUCTION, &HomeScreen::auctionBoardInfo, "backToHomeScreen"},
        {CharacterTab::LEADER_BOARD, &HomeScreen::leaderBoardInfo, "homeButtonClick"},
        {CharacterTab::FORUMS, &HomeScreen::forumScreenInfo, "homeButtonClick"},
    };
    // One home screen serves the whole list. From the second case on, the market opened at the end
    // of the case before is what the new code has to close.
    for (const Case& c : cases) {
        // Set before the code, so that the own wall can be seen to open without the player who was
        // selected earlier.
        store().wallSelectedId = "SG10000000003";
        store().wallSelectedName = "Vessa";
        code(c.code);
        auto screen = probe(*c.screen);
        ASSERT_TRUE(screen) << c.code;
        if (c.screen == &HomeScreen::wallScreenInfo) {
            EXPECT_EQ(screen->wallAtCreation, "") << "the own wall: the selection is cleared before creation";
            EXPECT_TRUE(store().isOpenByOtherPlayerProfile);
        }
        // Set again because opening may have cleared them; the checks after the leave event then
        // show what leaving itself clears.
        store().wallSelectedId = "SG10000000003";
        store().guildSelectedFromLeaderBoard = "SG100045";
        // Taken while the screen is open, so a smaller count afterwards shows that the screen's
        // subscription went with it.
        const size_t held = home->navigation().visitCount();
        screen->raise(c.leave);
        EXPECT_EQ(home->screenIn(*c.screen), nullptr) << c.code;
        EXPECT_EQ(screen->parent(), nullptr) << c.code;
        EXPECT_EQ(store().wallSelectedId, "") << c.code;
        EXPECT_EQ(store().wallSelectedName, "") << c.code;
        EXPECT_EQ(store().guildSelectedFromLeaderBoard, "") << c.code;
        EXPECT_LT(home->navigation().visitCount(), held) << c.code << ": the visit's subscription ended";
        EXPECT_TRUE(home->characterLayer->visible()) << c.code;
        // The left screen reaches the hub no more: a market opened now stays.
        code(CharacterTab::MARKET);
        // The test still holds the closed screen and raises its event once more. A subscription
        // left on it would close the market.
        screen->raise(c.leave);
        EXPECT_TRUE(home->screenIn(HomeScreen::marketScreenInfo)) << c.code;
    }
    // "leaderBoard" twice: a new board each time.
    code(CharacterTab::LEADER_BOARD);
    // Holding the first board keeps its address in use, so a different pointer really means a new
    // object.
    auto first = home->screenIn(HomeScreen::leaderBoardInfo);
    code(CharacterTab::LEADER_BOARD);
    EXPECT_NE(home->screenIn(HomeScreen::leaderBoardInfo), first);
}

TEST_F(HomeNavigationTest, ProfileAndInventoryReplaceEachOtherAsNewScreensAlsoInALobby) {
    Registered all;
    passGate();
    code(CharacterTab::PROFILE);
    auto profile = probe(HomeScreen::profileScreenInfo);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->x(), 249);
    EXPECT_EQ(profile->y(), 180);
    // The HUD's codes would be refused from here on, but the moves between profile and inventory
    // do not pass that check.
    home->setIsOnLobby(true);
    profile->raise(ProfileScreenEvents::MOVE_TO_INVENTORY_SCREEN);
    auto inventory = probe(HomeScreen::inventoryScreenInfo);
    ASSERT_TRUE(inventory) << "moves are not refused in a lobby";
    EXPECT_EQ(home->screenIn(HomeScreen::profileScreenInfo), nullptr);
    EXPECT_TRUE(home->characterLayer->visible());
    EXPECT_TRUE(home->chatTabLayer->visible());
    inventory->raise(InventoryScreenEvents::MOVE_TO_PROFILE_SCREEN);
    auto again = probe(HomeScreen::profileScreenInfo);
    ASSERT_TRUE(again);
    // The old profile is still held, so the new one can't have been given its address.
    EXPECT_NE(again, profile) << "a new profile screen";
    EXPECT_EQ(home->screenIn(HomeScreen::inventoryScreenInfo), nullptr);
    // The old profile's button reaches nothing now.
    profile->raise(ProfileScreenEvents::MOVE_TO_INVENTORY_SCREEN);
    EXPECT_EQ(home->screenIn(HomeScreen::inventoryScreenInfo), nullptr);
    // "openProfileScreen" on the store opens the own profile the same way.
    home->setIsOnLobby(false);
    // Needs the lobby flag off, since this code would be refused otherwise. The market gives the
    // store event below a screen to replace.
    code(CharacterTab::MARKET);
    store().raise(HomeScreen::OPEN_PROFILE_SCREEN);
    auto own = probe(HomeScreen::profileScreenInfo);
    ASSERT_TRUE(own);
    EXPECT_EQ(home->screenIn(HomeScreen::marketScreenInfo), nullptr);
    // A profile opened through the store must have its move event connected too, not just one
    // opened by a code.
    own->raise(ProfileScreenEvents::MOVE_TO_INVENTORY_SCREEN);
    EXPECT_TRUE(probe(HomeScreen::inventoryScreenInfo));
}

TEST_F(HomeNavigationTest, MarketFromTheMinesStoreFromTheMarketAndTheMiddleScreenClose) {
    Registered all;
    passGate();
    code(CharacterTab::MINE);
    ASSERT_TRUE(probe(HomeScreen::mineScreenInfo));
    // Raised on the model store and not on the mines screen, so the hub must be listening there
    // while the mines are open.
    store().raise(MinesScreenEvents::GOTO_MARKET);
    auto market = probe(HomeScreen::marketScreenInfo);
    ASSERT_TRUE(market);
    EXPECT_EQ(home->screenIn(HomeScreen::mineScreenInfo), nullptr);
    // The first request ended the subscription. A second one that was still heard would replace
    // the market with a new object and fail the comparison.
    store().raise(MinesScreenEvents::GOTO_MARKET);
    EXPECT_EQ(probe(HomeScreen::marketScreenInfo), market) << "the market request was heard once";
    market->raise(MerchantBoardEvents::MOVE_TO_QOR_STORE);
    auto shop = probe(HomeScreen::qorStoreInfo);
    ASSERT_TRUE(shop);
    // Coming from the market, the store goes on the big layer; opened by the HUD code, it goes on
    // the small one.
    EXPECT_EQ(shop->parent(), home->bigScreenLayer.get());
    EXPECT_EQ(home->screenIn(HomeScreen::marketScreenInfo), nullptr);
    shop->raise(QORStoreScreenEvents::BACK_TO_MARKET_SCREEN);
    EXPECT_TRUE(probe(HomeScreen::marketScreenInfo));
    EXPECT_EQ(home->screenIn(HomeScreen::qorStoreInfo), nullptr);
    // A feature screen's own close: every screen goes and no HUD button stays current.
    store().raise(BaseScreen::ON_MIDDLE_SCREEN_CLOSE);
    // The close came from the store and not from the panel, so the panel has to be reset as well,
    // or it would show a button for a screen that is gone.
    EXPECT_EQ(home->screenIn(HomeScreen::marketScreenInfo), nullptr);
    EXPECT_EQ(home->characterTab().panel()->currentBtn(), nullptr);
    EXPECT_EQ(home->characterTab().panel()->selectedBottomButton(), "homeButton");
}

TEST_F(HomeNavigationTest, TheBackButtonOfAStoreOpenedFromTheHudOpensTheMarket) {
    Registered all;
    passGate();
    code(CharacterTab::QOR_STORE);
    auto shop = probe(HomeScreen::qorStoreInfo);
    ASSERT_TRUE(shop);
    // No market was open before this store, so going back opens a new one instead of returning to
    // an old one.
    shop->raise(QORStoreScreenEvents::BACK_TO_MARKET_SCREEN);
    EXPECT_TRUE(probe(HomeScreen::marketScreenInfo));
    EXPECT_EQ(home->screenIn(HomeScreen::qorStoreInfo), nullptr);
}

TEST_F(HomeNavigationTest, TopMenuChoicesRouteWithoutLobbyOrSpiritChecks) {
    Registered all;
    passGate();
    ASSERT_TRUE(home->topMenu);
    EXPECT_EQ(home->topMenu->parent(), nullptr) << "built, never shown";
    // Stays on for the whole test, so a choice that went through the lobby check would open
    // nothing and fail here.
    home->setIsOnLobby(true);
    // Sends the choice as the menu does, with its name in the "menuName" field of the event's
    // data, from the menu that is not on the display.
    auto choose = [&](const char* name) {
        FieldMap data;
        data.set("menuName", std::string(name));
        ObjectDataEvent e(TopMenu::MENU_SELECTED, false, false, data);
        home->topMenu->dispatchEvent(e);
    };
    choose(TopMenu::SELECT_FORUM);
    EXPECT_TRUE(probe(HomeScreen::forumScreenInfo));
    EXPECT_EQ(requests->count("getForumInfo"), 1);
    choose(TopMenu::SELECT_LEADER_BOARD);
    EXPECT_TRUE(probe(HomeScreen::leaderBoardInfo));
    // The choices also replace each other: the forum closes when the leader board opens.
    EXPECT_EQ(home->screenIn(HomeScreen::forumScreenInfo), nullptr);
    choose(TopMenu::GUILD);
    auto guild = probe(HomeScreen::guildScreenInfo);
    ASSERT_TRUE(guild);
    // A screen opened from the menu must have its leave event connected just like one opened by a
    // HUD code.
    guild->raise(GuildBoardEvents::HOME_BUTTON_CLICK);
    EXPECT_EQ(home->screenIn(HomeScreen::guildScreenInfo), nullptr);
    choose(TopMenu::GUILD);
    choose(TopMenu::HOME);
    EXPECT_EQ(home->screenIn(HomeScreen::guildScreenInfo), nullptr);
    // These two choices have no result to compare; they must simply pass without disturbing the
    // logout that follows.
    choose(TopMenu::SELECT_SOUND_OFF);
    choose(TopMenu::SELECT_LINK_TO_IPHONE);
    int logouts = 0;
    // Declared after the counter, so it is destroyed before it and can't write to a counter that
    // is gone.
    auto sub = store().subscribe(HomeScreen::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    choose(TopMenu::SELECT_LOGOUT);
    EXPECT_EQ(logouts, 1);
}

TEST_F(HomeNavigationTest, OneEventLogReusedByLogsRemovedByRemoveAllAndReachedByNoLaterReply) {
    passGate();
    requests->calls.clear();
    code(CharacterTab::LOGS);
    auto log = std::dynamic_pointer_cast<LogTab>(home->screenIn(HomeScreen::logScreenInfo));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->parent(), home->smallScreenLayer.get());
    EXPECT_EQ(log->y(), -LogTab::OPEN_LIFT);
    EXPECT_TRUE(home->characterLayer->visible()) << "the figure stays";
    EXPECT_EQ(chatStates, std::vector<bool>{false});
    EXPECT_EQ(requests->count("getMessageList"), 1);
    EXPECT_TRUE(log->timeRefreshRunning());

    // "logs" again: the same log, asked again, one on the layer.
    code(CharacterTab::LOGS);
    // The same object as before: a second code asks for the messages again but builds no second
    // log, so the layer still has one child.
    EXPECT_EQ(home->screenIn(HomeScreen::logScreenInfo), log);
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 1);
    EXPECT_EQ(requests->count("getMessageList"), 2);
    EXPECT_TRUE(log->timeRefreshRunning()) << "still on the display, still counting";

    // removeAllScreen takes it off and shows the chat again.
    chatStates.clear();
    // Clearing the hub must also undo what opening the log did to the chat, which is why one true
    // is expected.
    home->removeAllScreen();
    EXPECT_EQ(home->screenIn(HomeScreen::logScreenInfo), nullptr);
    EXPECT_EQ(log->parent(), nullptr);
    EXPECT_EQ(chatStates, std::vector<bool>{true});
    EXPECT_FALSE(log->timeRefreshRunning());
    // The test's own reference is dropped before the check, so expired() shows that neither the
    // hub nor a running timer still holds the log.
    std::weak_ptr<LogTab> gone = log;
    log.reset();
    EXPECT_TRUE(gone.expired()) << "nothing holds the closed log";

    // A new log; its back button removes it; a late reply reaches nothing.
    code(CharacterTab::LOGS);
    log = std::dynamic_pointer_cast<LogTab>(home->screenIn(HomeScreen::logScreenInfo));
    ASSERT_TRUE(log);
    // The count runs on from the start of the test: two requests for the first log and one for
    // this new one.
    EXPECT_EQ(requests->count("getMessageList"), 3);
    chatStates.clear();
    qor::DisplayEvent back(LogTab::BACK_BUTTON_CLICK);
    log->dispatchEvent(back);
    EXPECT_EQ(home->screenIn(HomeScreen::logScreenInfo), nullptr);
    EXPECT_EQ(chatStates, std::vector<bool>{true});
    // The log is still held by the test, so it could hear this reply if its subscription were
    // left; the rows must stay empty.
    auto reply = std::make_shared<MessageStatusData>();
    reply->payloadField = "<m><msg mID=\"1\" value=\"late\" date=\"1\" type=\"A\"/></m>";
    store().setMessageListData(reply);
    EXPECT_TRUE(log->logListBox()->rows().empty()) << "the closed log heard no later reply";
    // A delete request from the log would be sent with its id.
    code(CharacterTab::LOGS);
    auto third = home->screenIn(HomeScreen::logScreenInfo);
    // The id travels as a plain string in the event, and the hub turns it into the request
    // "deleteEventMessage:42".
    ObjectDataEvent del(LogTab::LOG_DELETED, false, false, std::string("42"));
    third->dispatchEvent(del);
    EXPECT_EQ(requests->count("deleteEventMessage:42"), 1);
    // Leaving the hub releases the log as well.
    leaveHome();
    // The test holds the log past the hub's end, so its time refresh must have been stopped by the
    // leaving and not by its destruction.
    EXPECT_FALSE(std::dynamic_pointer_cast<LogTab>(third)->timeRefreshRunning());
}

TEST_F(HomeNavigationTest, AnEquippedItemOpensAReadOnlyDetailWindow) {
    passGate();
    auto& windows = *WindowLayer::getInstance();
    auto sword = std::make_shared<InventoryItem>();
    sword->itemId = "100000041";
    sword->itemTempId = "H4004";
    sword->itemName = "Dawnbreaker";
    sword->itemType = "H";
    // The event carries the item record itself, and the window must show that very object, as the
    // pointer comparison below checks.
    ObjectDataEvent open(CurrentEquipItemEvents::OPEN_DETAIL_ITEM_WINDOW, false, false, sword);
    store().raise(open);
    ASSERT_EQ(windows.windows().size(), 1u);
    auto window = std::dynamic_pointer_cast<InventoryItemWindow>(windows.windows().front());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->item, sword);
    // The buttons stay in the window's art and are just hidden, so each is first found by name and
    // then checked. A missing part would otherwise pass for a hidden one.
    for (const char* button : {"equipButton", "useButton", "sellButton", "buyButton", "addButton", "lessButton",
                               "discardAllButton"}) {
        auto part = window->content->findByPath(button);
        ASSERT_TRUE(part) << button;
        EXPECT_FALSE(part->visible()) << button;
    }
    // An event without a record opens nothing.
    windows.closeAllWindow();
    // Without a payload there is no item to show, so the handler must stop before it makes a
    // window.
    ObjectDataEvent empty(CurrentEquipItemEvents::OPEN_DETAIL_ITEM_WINDOW);
    store().raise(empty);
    EXPECT_TRUE(windows.windows().empty());
}
