// The home screen's hand-offs of another player's profile: opening on the profile layer over hidden
// screens, one board at a time, closing with the layers and screens restored, the full view hiding
// the board, the player search reply, the guild link, the links whose screens this build lacks
// answered at once,
// and leaving the home screen while the profile is being asked for.
#include <gtest/gtest.h>

#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/login/LoginData.h"
#include "platform/display/BitmapData.h"
#include "unit/src/view/board/OtherProfileFixture.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/LogTab.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeProfileLink.h"
#include "view/window/AlertWindow.h"

namespace {

using Board = BattleOtherPlayerProfile;

// Every test starts with a home screen already shown and a signed-in player, then drives the
// profile link through store events or taps. Profile requests go to a recorder, so a board waits
// unanswered until the test calls answer() or raises the completion event itself.
class HomeProfileLinkTest : public HomeScreenFixture {
protected:
    // The base SetUp comes first because it creates the stage and the home requests that
    // showHome() uses. The art list is then set again, this time with the profile board's own art
    // added.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "otherProfile.xml"});
        auto login = store().loginData();
        // Realm and character id joined give the player's full id, "SG1" + "0000000001" =
        // "SG10000000001". The tests open "SG10000000002" and "SG10000000003" as other players,
        // and the search test uses the player's own id.
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        boardRequests = std::make_shared<RecordingProfileRequests>();
        showHome();
        // The link belongs to the home screen, so the recorder can be installed only after
        // showHome() and must be in place before the first open().
        home->profileLink().setBoardRequests(boardRequests);
    }

    // Asks for a profile through the store event, not by calling the link. The request is only
    // recorded, so the board exists from here on but has no data yet.
    void open(const std::string& id) {
        FieldMap player;
        player.set("realmPlayerID", id);
        ObjectDataEvent event(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
        store().raise(event);
    }
    // Closing a profile does not clear this: the closed board is still returned, with no parent.
    // Tests therefore check the parent, not null, to see that a board has left.
    std::shared_ptr<Board> board() { return home->profileLink().board(); }
    // An empty profile reply: every slot empty, so the picture gate opens at once.
    void answer() {
        // The record is stored before the completion event is raised, because the event carries no
        // data of its own. Open windows are then closed and the loop moved on, so pending work is
        // done before a test taps. Nothing here touches the home screen, so it can also be called
        // after that screen is gone.
        auto record = std::make_shared<OtherPlayerProfileData>();
        record->setRespond("0");
        record->opponentName = std::string("Ysolde");
        store().setOtherPlayerProfileData(record);
        store().raise(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
        WindowLayer::getInstance()->closeAllWindow();
        loop.advance(600);
    }
    // The press and release go to the stage at the centre of the target's stage bounds, not to the
    // target itself. Bounds starting at x 100 with width 40 are pressed at x 120.
    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Needs an open board. Callers dereference the result directly, so the name must exist in the
    // board's art.
    std::shared_ptr<qor::DisplayObject> boardPart(const std::string& name) {
        return ArtLibrary::part<qor::DisplayObject>(board()->content, name, Board::ART_CLASS);
    }
    // Gives the text of the first alert found. An alert without a notice gives an empty string,
    // while "<no alert>" means no alert window is open, so a failed check shows which of the two
    // happened.
    std::string alertText() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice() ? alert->notice()->text() : "";
        return "<no alert>";
    }

    // Shared with the link, so tests can read its calls, such as "profile:SG10000000002", after an
    // opening.
    std::shared_ptr<RecordingProfileRequests> boardRequests;
};

TEST_F(HomeProfileLinkTest, OpensOverHiddenScreensAndCloseRestoresThem) {
    auto screen = std::make_shared<BaseScreen>();
    // Put in place before the opening, so that the profile has a screen beneath it to hide and
    // later to restore.
    home->smallScreenLayer->addChild(screen);
    open("SG10000000002");
    ASSERT_TRUE(board());
    EXPECT_EQ(board()->parent(), home->otherProfileScreenLayer.get());
    EXPECT_EQ(boardRequests->calls, std::vector<std::string>{"profile:SG10000000002"});
    EXPECT_FALSE(screen->visible()) << "the screen beneath stays open, hidden";
    EXPECT_EQ(screen->parent(), home->smallScreenLayer.get());
    EXPECT_FALSE(home->logTabLayer->visible());
    EXPECT_FALSE(home->partyTabLayer->visible());

    answer();
    // Closes through the board's real button, which also proves the button is wired. Other tests
    // call the close handler directly.
    tap(*boardPart("closeBtn"));
    EXPECT_EQ(board()->parent(), nullptr) << "taken off, still referenced";
    EXPECT_TRUE(screen->visible());
    EXPECT_TRUE(home->logTabLayer->visible());
    EXPECT_TRUE(home->partyTabLayer->visible());
    EXPECT_TRUE(home->chatTabLayer->visible());
    EXPECT_TRUE(home->characterLayer->visible());
}

TEST_F(HomeProfileLinkTest, ASecondOpeningEmptiesTheProfileLayer) {
    open("SG10000000002");
    // Holding the first board keeps its address from being reused, so the comparison with the
    // second board below is reliable.
    auto first = board();
    auto resultBoard = std::make_shared<qor::Sprite>();
    // An extra child that is not a board. The count of 1 below shows that the whole layer is
    // emptied, not just the old board replaced.
    home->otherProfileScreenLayer->addChild(resultBoard);
    int backs = 0;
    // Subscribed after the first opening, so the count covers only what the second one raises.
    auto sub = store().subscribe(Board::ON_BACK, [&](qor::Event&) { ++backs; });
    open("SG10000000003");
    EXPECT_NE(board(), first);
    EXPECT_EQ(backs, 1) << "the first board announced its leaving";
    ASSERT_EQ(home->otherProfileScreenLayer->numChildren(), 1);
    EXPECT_EQ(home->otherProfileScreenLayer->children()[0], board());
    EXPECT_EQ(boardRequests->calls.back(), "profile:SG10000000003");
}

TEST_F(HomeProfileLinkTest, ClosingWithOnlyTheEventLogKeepsItAndHidesTheChat) {
    // Opens the event log through navigation, leaving it as the only screen beneath the profile.
    home->navigation().onGameScreenChange(CharacterTab::LOGS);
    ASSERT_TRUE(home->navigation().logScreen());
    open("SG10000000002");
    answer();
    home->profileLink().onCloseProfileBtnClick();
    EXPECT_TRUE(home->navigation().logScreen()) << "the only screen stays";
    EXPECT_FALSE(home->chatTabLayer->visible());

    // With one more screen beneath, closing the profile takes the event log off.
    home->smallScreenLayer->addChild(std::make_shared<BaseScreen>());
    // Carries on from the first half, where the chat was left hidden, so the last check shows this
    // close bringing it back.
    open("SG10000000002");
    answer();
    home->profileLink().onCloseProfileBtnClick();
    EXPECT_FALSE(home->navigation().logScreen());
    EXPECT_TRUE(home->chatTabLayer->visible());
}

TEST_F(HomeProfileLinkTest, FullViewHidesTheBoardUntilItLeaves) {
    open("SG10000000002");
    answer();
    // The figure must be ready before it is tapped to open the full view.
    ASSERT_TRUE(board()->isFigureReady());
    tap(*boardPart("_characterLayer"));
    auto view = home->screenIn(HomeScreen::fullCharacterInfo);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->stage());
    EXPECT_FALSE(board()->visible());
    // Taking the view off its parent is the only signal given. The board has to come back from
    // that alone, with no event raised by the test.
    view->removeFromParent();
    EXPECT_TRUE(board()->visible());
}

TEST_F(HomeProfileLinkTest, LinksWithoutTheirScreensShowTheBoardAgainAtOnce) {
    store().guildSelectedFromLeaderBoard = "";
    open("SG10000000002");
    // Built by hand because answer() sends no guild id, and this test needs a profile whose player
    // is in a guild.
    auto record = std::make_shared<OtherPlayerProfileData>();
    record->setRespond("0");
    record->realmGuildID = std::string("SG100120");
    store().setOtherPlayerProfileData(record);
    store().raise(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
    WindowLayer::getInstance()->closeAllWindow();
    loop.advance(600);
    // The wall and the allies have their screens (and their own hand-offs).
    tap(*boardPart("myAuctionBtn"));
    EXPECT_TRUE(board()->content->visible());
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "") << "no guild page is up";
}

TEST_F(HomeProfileLinkTest, TheGuildLinkOpensTheGuildBoardAndLeavingItShowsTheProfileAgain) {
    // Swallows guild requests without ever calling their handler, so the guild board opens but
    // gets no reply. The command object is a singleton, so the stub is taken out again at the end
    // of the test.
    MainCommand::getInstance().guildCommand->setPost([](const std::string&, const std::string&, CommandSender::Handler) {});
    store().guildSelectedFromLeaderBoard = "";
    open("SG10000000002");
    auto record = std::make_shared<OtherPlayerProfileData>();
    record->setRespond("0");
    record->realmGuildID = std::string("SG100120");
    store().setOtherPlayerProfileData(record);
    store().raise(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
    WindowLayer::getInstance()->closeAllWindow();
    loop.advance(600);
    tap(*boardPart("guildBtn"));
    // The guild link hides the board's content, whereas the full character view hides the board
    // itself. Checking the wrong one of the two would miss the change.
    EXPECT_FALSE(board()->content->visible()) << "the profile waits behind the guild page";
    EXPECT_TRUE(home->screenIn(HomeScreen::guildScreenInfo));
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "SG100120");
    // One event has three effects to check: the guild screen goes, the profile content returns and
    // the selected guild id is cleared.
    store().raise(GuildBoardEvents::HOME_BUTTON_CLICK);
    EXPECT_FALSE(home->screenIn(HomeScreen::guildScreenInfo));
    EXPECT_TRUE(board()->content->visible());
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "");
    MainCommand::getInstance().guildCommand->setPost({});
}

TEST_F(HomeProfileLinkTest, AClosedProfileLeavesALaterGuildBoardAlone) {
    MainCommand::getInstance().guildCommand->setPost([](const std::string&, const std::string&, CommandSender::Handler) {});
    open("SG10000000002");
    answer();
    home->profileLink().onCloseProfileBtnClick();
    // The character tab's board: a page's back button raises the leave on the model store first,
    // and a player in no guild goes back to the list rather than out of the board.
    auto guild = home->addScreen(HomeScreen::guildScreenInfo);
    ASSERT_TRUE(guild);
    // The same event closed the guild board in the previous test. Here the profile is already
    // closed, so the link must no longer react to it; otherwise it would take away a board it did
    // not open.
    store().raise(GuildBoardEvents::HOME_BUTTON_CLICK);
    EXPECT_EQ(home->screenIn(HomeScreen::guildScreenInfo), guild);
    EXPECT_TRUE(guild->parent());
    MainCommand::getInstance().guildCommand->setPost({});
}

TEST_F(HomeProfileLinkTest, PlayerSearchReplyByCode) {
    struct Case {
        const char* respond;
        const char* opponent;
        bool opensBoard;
        bool opensOwnProfile;
        // Null means that alerts are not checked for the row, not that none may appear.
        const char* alert;
    };
    // The first two rows differ only in the id: another player's opens the board, while
    // "SG10000000001" is the signed-in player and raises the own-profile event instead. For "L"
    // the code itself ends up in the alert text.
    const Case cases[] = {
        {"0", "SG10000000002", true, false, nullptr},
        {"0", "SG10000000001", false, true, nullptr},
        {"9", "", false, false, HomeProfileLink::PLAYER_NOT_FOUND},
        {"L", "", false, false, "search player fail L"},
        // A reply without a code is a lost one: the connection notice, not a failed search.
        {"", "", false, false, HomeBattleLink::NO_ANSWER},
    };
    for (const auto& c : cases) {
        // The board and alerts of the previous row would otherwise be taken for results of this
        // one.
        home->otherPlayerProfileBoard.reset();
        WindowLayer::getInstance()->closeAllWindow();
        loop.advance(600);
        int ownProfile = 0;
        auto sub = store().subscribe(HomeScreen::OPEN_PROFILE_SCREEN, [&](qor::Event&) { ++ownProfile; });
        auto reply = std::make_shared<FieldMap>();
        reply->set("respond", std::string(c.respond));
        // Three blanks are added to the id, as padding the link has to strip. Without that, the
        // own id would not match and the board would get "SG10000000002   " instead of the
        // expected id.
        reply->set("opponentID", std::string(c.opponent) + "   ");
        // Assigning the reply is itself the signal; no event is raised by the test, and the
        // results are checked straight away.
        store().setSearchPlayerData(reply);
        EXPECT_EQ(static_cast<bool>(board()), c.opensBoard) << c.respond << c.opponent;
        if (c.opensBoard) EXPECT_EQ(board()->realmPlayerID(), c.opponent);
        EXPECT_EQ(ownProfile, c.opensOwnProfile ? 1 : 0) << c.respond << c.opponent;
        if (c.alert) EXPECT_EQ(alertText(), c.alert) << c.respond;
    }
}

TEST_F(HomeProfileLinkTest, LeavingTheHomeScreenMidRequestLeavesNothingBehind) {
    open("SG10000000002");
    // A weak pointer watches the board without keeping it alive. After the screen is released and
    // the late reply arrives, it must have expired; a listener or pending request still holding
    // the board would make this fail.
    std::weak_ptr<Board> weak = board();
    leaveHome();
    home.reset();
    answer();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
