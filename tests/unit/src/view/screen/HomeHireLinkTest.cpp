// The home screen's hiring hand-offs: the allies screen's hire button opens a fresh hire screen in
// place of every feature screen, its home button goes home, its search button opens the search
// window; a cost search restarts the list, a found name opens that player's profile once (the own
// profile screen for the own id), a failed one shows one notice; searches from elsewhere stay the
// home screen's; the profile's hire button opens the hire offer, whose reply the hire screen beneath
// leaves alone; and leaving the hub with a search or a hire under way.
#include <gtest/gtest.h>

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/login/LoginData.h"
#include "platform/display/DisplayEvent.h"
#include "unit/src/view/board/OtherProfileFixture.h"
#include "unit/src/view/screen/HireFixture.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "view/ArtLibrary.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/HireAllyScreen.h"
#include "view/screen/HomeHireLink.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/MyAlliesScreenEvents.h"
#include "view/window/SearchHireAllyWindow.h"
#include "view/window/hireWindow/HireWindow.h"

namespace {

using hire::players;
using hire::RecordingHireRequests;

// Stands in for the own allies screen: raises its two events on request.
class AlliesProbe : public BaseScreen, public MyAlliesScreenEvents {
public:
    // The probe holds itself for the length of the dispatch, because the hire button's handler
    // takes this screen out of the hub and may drop the last other reference.
    void raise(const char* name) {
        auto self = shared_from_this();
        qor::DisplayEvent e(name);
        dispatchEvent(e);
    }
    const char* kindName() const override { return "AlliesProbe"; }
};

// Runs the hub with recorders in place of its hire and profile requests. Nothing is answered by
// itself: a test plays the server through listReply, searchReply and answerProfile, which write to
// the store.
class HomeHireLinkTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "lists.xml", "otherProfile.xml", "profile.xml", "allies.xml", "hire.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        store().setInit(doc);
        auto login = store().loginData();
        // Realm and character id join to the own player id: "SG1" and "0000000001" give
        // "SG10000000001", which the name search below must treat as the own profile.
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        hireRequests = std::make_shared<RecordingHireRequests>();
        boardRequests = std::make_shared<RecordingProfileRequests>();
        auto& registry = ClassRegistry<BaseScreen>::instance();
        HomeScreen::registerScreenClasses();
        registry.add<AlliesProbe>(HomeScreen::myAlliesScreenInfo.className);
        // The factory reads hireRequests through the fixture when a screen is made, so this entry
        // must not outlive the fixture; TearDown removes it.
        registry.add(HireAllyScreen::CLASS_NAME, [this] { return std::make_shared<HireAllyScreen>(hireRequests); });
        showHome();
        home->profileLink().setBoardRequests(boardRequests);
        home->hireLink().setRequests(hireRequests);
    }
    void TearDown() override {
        HomeScreenFixture::TearDown();
        auto& registry = ClassRegistry<BaseScreen>::instance();
        registry.remove(HomeScreen::myAlliesScreenInfo.className);
        registry.remove(HireAllyScreen::CLASS_NAME);
        HomeScreen::registerScreenClasses();
        // These three calls undo state held by the classes themselves: the factory that opens the
        // hire offer, a hire still awaiting its reply, and name searches still claimed.
        BattleOtherPlayerProfile::setHireWindowFactory({});
        HireWindow::stopAwaiting();
        SearchHireAllyWindow::clearClaims();
    }

    std::shared_ptr<HireAllyScreen> hireScreen() { return home->hireLink().hireAllyScreen(); }
    // The allies screen by the HUD's code, then its hire button: the hire screen, its first page answered.
    void openHireScreen() {
        home->navigation().onGameScreenChange(CharacterTab::ALLIES);
        auto allies = std::dynamic_pointer_cast<AlliesProbe>(home->screenIn(HomeScreen::myAlliesScreenInfo));
        ASSERT_TRUE(allies);
        allies->raise(AlliesProbe::HIRE_ALLY_BUTTON_CLICK);
        ASSERT_TRUE(hireScreen());
        listReply(players(3));
    }
    // Fills the store's current record with the given rows and sets it again, which is how the
    // hire screen hears of a page. The rows replace the former ones and are not added to them.
    void listReply(std::vector<FieldMap> rows) {
        auto record = store().getHireAlliesListData();
        record->setRespond("0");
        record->numPlayers = std::move(rows);
        store().setGetHireAlliesListData(record);
    }
    // Plays the reply to a name search. Code "0" means found, and the id then names the player;
    // the other codes used here are failures.
    void searchReply(const std::string& code, const std::string& opponent) {
        auto map = std::make_shared<FieldMap>();
        map->set("respond", code);
        map->set("opponentID", opponent);
        store().setSearchPlayerData(map);
    }
    // Raises the search event on the hire screen itself, then returns the window the link holds.
    // It uses EXPECT and a null return because ASSERT can't be used in a function that returns a
    // value.
    std::shared_ptr<SearchHireAllyWindow> openSearchWindow() {
        auto self = hireScreen();
        EXPECT_TRUE(self);
        if (!self) return nullptr;
        qor::DisplayEvent e(HireAllyScreen::SEARCH_BUTTON_CLICK);
        self->dispatchEvent(e);
        return home->hireLink().searchWindow();
    }
    // Finds a button by its part name in the window's art and taps it. A failed ASSERT leaves just
    // this helper, so the calling test goes on.
    void press(const std::shared_ptr<SearchHireAllyWindow>& window, const char* part) {
        auto button = ArtLibrary::part<qor::DisplayObject>(window->content, part, SearchHireAllyWindow::ART_CLASS);
        ASSERT_TRUE(button) << part;
        tap(*button);
    }
    // Presses and releases at the centre of the target in stage coordinates, so the hit goes
    // through the real pointer path: bounds at x 100 with width 40 are tapped at x 120.
    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::shared_ptr<BattleOtherPlayerProfile> board() { return home->profileLink().board(); }
    // Collects the texts of the alert windows alone, in the layer's order, so an open search or
    // hire window does not disturb a comparison with the expected notices.
    std::vector<std::string> notices() {
        std::vector<std::string> texts;
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) texts.push_back(alert->notice()->text());
        return texts;
    }
    // Returns the first open window of type T, or null when there is none.
    template <typename T>
    std::shared_ptr<T> openWindow() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto t = std::dynamic_pointer_cast<T>(w)) return t;
        return nullptr;
    }
    // The profile reply, so the board's links act.
    void answerProfile() {
        auto record = std::make_shared<OtherPlayerProfileData>();
        record->setRespond("0");
        record->opponentID = std::string("SG10000000002");
        record->opponentName = std::string("Ysolde");
        record->hirerName = std::string("Ysolde");
        // Both prices are padded with zeros here; the offer must show them as "12 Dragon Ball" and
        // "12,500 Gold".
        record->hireValue = std::string("0012");
        record->goldHireValue = std::string("000012500");
        store().setOtherPlayerProfileData(record);
        // The board waits for this event as well as for the record, so the record must be in the
        // store before it is raised.
        store().raise(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
        WindowLayer::getInstance()->closeAllWindow();
        loop.advance(600);
    }

    // Shared by the link and the hire screens the factory makes, so calls holds the requests of
    // both in the order they were made.
    std::shared_ptr<RecordingHireRequests> hireRequests;
    std::shared_ptr<RecordingProfileRequests> boardRequests;
};

TEST_F(HomeHireLinkTest, TheAlliesHireButtonOpensAFreshHireScreenAndHomeLeavesIt) {
    auto other = std::make_shared<BaseScreen>();
    home->smallScreenLayer->addChild(other);
    openHireScreen();
    EXPECT_EQ(home->screenIn(HomeScreen::myAlliesScreenInfo), nullptr) << "every feature screen made way";
    EXPECT_EQ(hireScreen()->parent(), home->smallScreenLayer.get());
    // The first part is the cost asked for, padded to four digits, and the second the page, padded
    // to two: cost 1, page 1.
    EXPECT_EQ(hireRequests->calls, std::vector<std::string>{"list:0001:01"});

    // Next is pressed before leaving, yet the screen of the second visit must start at page 1.
    hireScreen()->onNextClick();
    std::weak_ptr<HireAllyScreen> first = hireScreen();
    {
        // This strong reference keeps the screen alive through its own event and ends with the
        // block; held any longer, it would make the expired() check fail.
        auto self = hireScreen();
        qor::DisplayEvent e(HireAllyScreen::HOME_BUTTON_CLICK);
        self->dispatchEvent(e);
    }
    EXPECT_EQ(hireScreen(), nullptr);
    EXPECT_TRUE(first.expired()) << "a hire screen that left is dropped";
    EXPECT_TRUE(home->characterLayer->visible()) << "back home";

    hireRequests->calls.clear();
    openHireScreen();
    EXPECT_EQ(hireScreen()->currentPage(), 1);
    EXPECT_EQ(hireRequests->calls, std::vector<std::string>{"list:0001:01"});
}

TEST_F(HomeHireLinkTest, ACostSearchRestartsTheListAndClosesTheWindow) {
    openHireScreen();
    hireScreen()->onNextClick();
    listReply(players(15));
    hireRequests->calls.clear();
    auto window = openSearchWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->stage());
    // The tap gives the number field the focus, without which the typed text would not reach it.
    tap(*window->dragonBallNumber);
    stage->textInput("5");
    press(window, "searchByDragonBallButton");
    // The typed 5 is sent as "0005", and the page is back at 01 although the list had been moved
    // on.
    EXPECT_EQ(hireRequests->calls, std::vector<std::string>{"list:0005:01"});
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(home->hireLink().searchWindow(), nullptr);
    EXPECT_EQ(hireScreen()->currentPage(), 1);
}

TEST_F(HomeHireLinkTest, ANameFromTheWindowIsAnsweredOnce) {
    struct Case {
        const char* code;
        const char* opponent;
        int boards;
        int ownProfiles;
        std::vector<std::string> notices;
    };
    // The first id ends in a space, yet the profile is asked for without it. The second is the own
    // id, which opens the own profile instead. Code 9 has a notice of its own, while 4 falls back
    // to the general text with the code added.
    const std::vector<Case> cases = {
        {"0", "SG10000000002 ", 1, 0, {}},
        {"0", "SG10000000001", 0, 1, {}},
        {"9", "", 0, 0, {"No player by that name was found."}},
        {"4", "", 0, 0, {"search player fail 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.opponent);
        // The cases share one home screen, so the profile left by the case before is taken off its
        // layer and released first.
        home->otherProfileScreenLayer->removeChildren();
        home->otherPlayerProfileBoard.reset();
        openHireScreen();
        int boards = 0, ownProfiles = 0;
        // The handlers write to counters local to this round, so the subscriptions must end with
        // it.
        qor::SubscriptionBag subs;
        subs += store().subscribe(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event&) { ++boards; });
        subs += store().subscribe(HomeScreen::OPEN_PROFILE_SCREEN, [&](qor::Event&) { ++ownProfiles; });
        boardRequests->calls.clear();
        auto window = openSearchWindow();
        ASSERT_TRUE(window);
        press(window, "searchByNameButton");
        searchReply(c.code, c.opponent);
        EXPECT_EQ(boards, c.boards);
        EXPECT_EQ(ownProfiles, c.ownProfiles);
        EXPECT_EQ(notices(), c.notices);
        if (c.boards) {
            EXPECT_EQ(boardRequests->calls, std::vector<std::string>{"profile:SG10000000002"});
            EXPECT_TRUE(window->isClosed());
            EXPECT_TRUE(hireScreen()) << "the hire screen stays beneath the profile";
        }
        if (c.ownProfiles) {
            EXPECT_TRUE(home->screenIn(HomeScreen::profileScreenInfo));
            EXPECT_EQ(board(), nullptr);
        }
        // Failed replies use up the claim too. One left over would swallow the next reply, even
        // one to a search made elsewhere.
        EXPECT_EQ(SearchHireAllyWindow::claimedSearches(), 0);
        subs.clear();
        WindowLayer::getInstance()->closeAllWindow();
        home->removeAllScreen();
    }
}

TEST_F(HomeHireLinkTest, ASearchFromElsewhereStaysTheHomeScreensAndALateOneIsNobodys) {
    openHireScreen();
    auto window = openSearchWindow();
    // The window is open, but its search button was not pressed, so it has claimed no reply.
    searchReply("0", "SG10000000003");
    ASSERT_TRUE(board()) << "no claim: the home screen's own answer";
    EXPECT_EQ(boardRequests->calls, std::vector<std::string>{"profile:SG10000000003"});
    EXPECT_TRUE(window->isClosed()) << "that answer closes every window";

    // A window closed before its reply: the reply opens nothing.
    home->profileLink().onCloseProfileBtnClick();
    window = openSearchWindow();
    press(window, "searchByNameButton");
    press(window, "closeButton");
    boardRequests->calls.clear();
    // The closed window's claim is still there and takes this one reply without opening a profile;
    // the next reply is unclaimed and goes to the home screen again.
    searchReply("0", "SG10000000004");
    EXPECT_TRUE(boardRequests->calls.empty());
    searchReply("0", "SG10000000005");
    EXPECT_EQ(boardRequests->calls, std::vector<std::string>{"profile:SG10000000005"});
}

TEST_F(HomeHireLinkTest, TheProfilesHireOfferIsAnsweredByItAloneOverTheHireScreen) {
    openHireScreen();
    FieldMap player;
    player.set("realmPlayerID", std::string("SG10000000002"));
    // Opens the profile directly from a record with the player's id, without the search window.
    hireScreen()->searchByName(player);
    ASSERT_TRUE(board());
    answerProfile();
    auto hireBtn = ArtLibrary::part<qor::DisplayObject>(board()->content, "hireBtn", BattleOtherPlayerProfile::ART_CLASS);
    ASSERT_TRUE(hireBtn);
    tap(*hireBtn);
    auto offer = openWindow<HireWindow>();
    ASSERT_TRUE(offer) << "the installed factory makes the hire offer";
    EXPECT_EQ(offer->textPart("nameTxt")->text(), "Ysolde");
    EXPECT_EQ(offer->textPart("hireValueDragonBallTxt")->text(), "12 Dragon Ball");
    EXPECT_EQ(offer->textPart("hireValueGoldlTxt")->text(), "12,500 Gold");
    // The first offer must be gone, or two of them would be open for the reply below.
    WindowLayer::getInstance()->closeAllWindow();

    // Confirmed from an offer over the hire screen: one notice, the hire screen's rows untouched.
    auto window = std::make_shared<HireWindow>(board()->linkFields(), hireRequests);
    WindowLayer::getInstance()->openWindow(window);
    window->onConfirmHire();
    EXPECT_EQ(hireRequests->calls.back(), "hire:SG10000000002");
    // Both the offer and the hire screen beneath could take this reply. A second notice or a
    // changed row count would show that the hire screen had answered as well.
    auto record = store().hireAllyData();
    record->setRespond("0");
    record->gold = std::string("100");
    store().setHireAllyData(record);
    EXPECT_EQ(notices(), std::vector<std::string>{"Hire Ally Successfully"});
    EXPECT_EQ(hireScreen()->rows().size(), 3u);
}

TEST_F(HomeHireLinkTest, LeavingTheHubWithASearchAndAHireUnderWayLeavesNothingBehind) {
    openHireScreen();
    auto window = openSearchWindow();
    press(window, "searchByNameButton");
    auto screen = hireScreen();
    ASSERT_TRUE(screen->rows().size() == 3u);
    // From here a claimed search and a requested hire are both open, and neither is answered
    // before the hub is gone.
    tap(*screen->rows()[0]->hireButton);
    // The test gives up its own reference, so expired() shows whether anything else still holds
    // the screen after the hub has left.
    std::weak_ptr<HireAllyScreen> weakScreen = screen;
    screen.reset();
    leaveHome();
    home.reset();
    EXPECT_TRUE(weakScreen.expired());
    // The replies arrive after the home screen is destroyed. A subscription that was left behind
    // would now call into a freed object.
    searchReply("0", "SG10000000002");
    listReply(players(2));
    auto record = store().hireAllyData();
    record->setRespond("0");
    store().setHireAllyData(record);
    // The test's own pointer may be all that keeps the window. If it is still open, its buttons
    // must work without a hub or hire screen behind them.
    if (window && !window->isClosed()) {
        press(window, "searchByDragonBallButton");
        press(window, "closeButton");
    }
    // There is no value left to compare: reaching this point without a crash is the result.
    SUCCEED();
}

}  // namespace
