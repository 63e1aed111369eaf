// The home screen's wall hand-offs: another player's wall opened from his profile and closed back
// onto it, and the flag that makes a wall close clear every feature screen, which lasts only as
// long as the wall the HUD opened (or another player's wall that replaced it).
#include <gtest/gtest.h>

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/login/LoginData.h"
#include "unit/src/view/board/OtherProfileFixture.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "unit/src/view/screen/WallFixture.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeWallLink.h"
#include "view/screen/WallScreen.h"

namespace {

// A feature screen that stands for any screen the HUD opened.
class OtherFeature : public BaseScreen {
public:
    const char* kindName() const override { return "OtherFeature"; }
};

class HomeWallLinkTest : public HomeScreenFixture {
protected:
    // A realm and a character number joined, in the same shape as the login set below, but with 7
    // at the end where the player has 1. The wall is therefore someone else's.
    static constexpr const char* OTHER = "SG10000000007";

    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "otherProfile.xml", "wall.xml"});
        auto login = store().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        login->pCharName = std::string("Elowen");
        wallRequests = std::make_shared<RecordingWallRequests>();
        // The recorder must be in place before the home screen is shown, so that whatever a wall
        // asks for is recorded.
        WallRequests::use(wallRequests);
        showHome();
        // After the home screen registered its own classes: the blacksmith slot holds a stand-in.
        ClassRegistry<BaseScreen>::instance().add<OtherFeature>(HomeScreen::blacksmithScreenInfo.className);
    }
    void TearDown() override {
        ClassRegistry<BaseScreen>::instance().remove(HomeScreen::blacksmithScreenInfo.className);
        HomeScreenFixture::TearDown();
        // Released last, so a wall that is closed while the home screen is taken down still finds
        // the recorder.
        WallRequests::use(nullptr);
    }

public:
    // Sends a HUD code from the panel of the character tab, the way its buttons do. This helper
    // and the next ones are public because the lambdas in the table below call them through a
    // reference to the fixture.
    void code(const std::string& c) {
        ObjectDataEvent e(CharacterTab::GAME_SCREEN_CHANGE, false, false, c);
        home->characterTab().panel()->dispatchEvent(e);
    }
    // Raises the event with which a profile asks for a wall. It skips the profile itself, so a
    // test can open another player's wall over any screen.
    void openWall(const std::string& id, const std::string& name) {
        FieldMap player;
        player.set("pID", id);
        player.set("pName", name);
        ObjectDataEvent e(BattleOtherPlayerProfile::ON_OPEN_WALL, false, false, player);
        store().raise(e);
    }
    std::shared_ptr<WallScreen> wallScreen() {
        return std::dynamic_pointer_cast<WallScreen>(home->screenIn(HomeScreen::wallScreenInfo));
    }
    // A failed ASSERT here returns from this helper and not from the calling test, which goes on
    // to its own checks.
    void back() {
        auto wall = wallScreen();
        ASSERT_TRUE(wall);
        wall->onBackButton();
    }
    // Presses and releases at the middle of the target in stage coordinates, so the tap takes the
    // same way as a real one and is not a direct call of the handler.
    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    std::shared_ptr<RecordingWallRequests> wallRequests;
};

TEST_F(HomeWallLinkTest, AProfilesWallOpensWithItsOwnerAndClosesBackOntoTheProfile) {
    FieldMap player;
    player.set("realmPlayerID", std::string(OTHER));
    ObjectDataEvent openProfile(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
    store().raise(openProfile);
    auto board = home->profileLink().board();
    ASSERT_TRUE(board);
    auto record = std::make_shared<OtherPlayerProfileData>();
    record->setRespond("0");
    record->opponentID = std::string(OTHER);
    record->opponentName = std::string("Brannoc");
    store().setOtherPlayerProfileData(record);
    store().raise(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
    // Closes whatever window waited for the profile, so that none lies over the wall button when
    // it is tapped.
    WindowLayer::getInstance()->closeAllWindow();
    loop.advance(600);

    tap(*ArtLibrary::part<qor::DisplayObject>(board->content, "wallBtn", BattleOtherPlayerProfile::ART_CLASS));
    ASSERT_TRUE(wallScreen());
    // The owner must be in the store for the wall to know whose entries to read. The two requests
    // below carry this id and not that of the signed-in player.
    EXPECT_EQ(store().wallSelectedId, OTHER);
    EXPECT_EQ(store().wallSelectedName, "Brannoc");
    EXPECT_EQ(wallRequests->calls, (std::vector<std::string>{std::string("read:") + OTHER, std::string("blacklist:") + OTHER}));
    // The profile is hidden and not removed, so closing the wall can show the same board again
    // without asking for its data a second time.
    EXPECT_FALSE(board->content->visible());
    EXPECT_TRUE(home->wallLink().awaitingClose());

    back();
    EXPECT_FALSE(home->screenIn(HomeScreen::wallScreenInfo));
    EXPECT_TRUE(board->content->visible());
    EXPECT_EQ(store().wallSelectedId, "");
    EXPECT_EQ(store().wallSelectedName, "");
    EXPECT_FALSE(home->wallLink().awaitingClose());
    // The close was once only: another back event leaves a newly opened feature screen alone.
    auto feature = home->addScreen(HomeScreen::blacksmithScreenInfo);
    store().raise(WallScreenEvents::BACK_BUTTON_CLICK);
    EXPECT_EQ(home->screenIn(HomeScreen::blacksmithScreenInfo), feature);
}

TEST_F(HomeWallLinkTest, TheCloseEveryScreenFlagLastsOnlyAsLongAsTheHudsWall) {
    struct Case {
        const char* what;
        std::function<void(HomeWallLinkTest&)> before;
        bool flagAfter;
    };
    // Each row opens the HUD's wall, which sets the flag, and then leaves it in its own way. Going
    // back, changing to another HUD screen and doing so from a wall that replaced the first must
    // all clear it. In the last row the wall stays open, so the flag stays too.
    const Case cases[] = {
        {"the HUD's wall left by its back button",
         [](HomeWallLinkTest& t) {
             t.code(CharacterTab::MYWALL);
             t.back();
         },
         false},
        {"the HUD's wall left for another HUD screen",
         [](HomeWallLinkTest& t) {
             t.code(CharacterTab::MYWALL);
             t.code(CharacterTab::HOME);
         },
         false},
        {"another player's wall that replaced the HUD's, left for a HUD screen",
         [](HomeWallLinkTest& t) {
             t.code(CharacterTab::MYWALL);
             t.openWall(OTHER, "Brannoc");
             t.code(CharacterTab::HOME);
         },
         false},
        {"the HUD's wall still open", [](HomeWallLinkTest& t) { t.code(CharacterTab::MYWALL); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the screens and the flag are put back, since all rows share one home screen and the
        // last state of a row would otherwise decide the next.
        home->removeAllScreen();
        store().isOpenByOtherPlayerProfile = false;
        c.before(*this);
        EXPECT_EQ(store().isOpenByOtherPlayerProfile, c.flagAfter);
        // A later wall from a profile, over a feature screen: its close takes the wall alone,
        // unless the HUD's wall is still there to be closed with everything else.
        auto feature = home->addScreen(HomeScreen::blacksmithScreenInfo);
        ASSERT_TRUE(feature);
        openWall(OTHER, "Brannoc");
        back();
        EXPECT_FALSE(home->screenIn(HomeScreen::wallScreenInfo));
        // With the flag down the close takes the wall alone and the feature stays in its slot.
        // With the flag up the slot is empty, so the comparison is false, which matches the
        // negated flag.
        EXPECT_EQ(home->screenIn(HomeScreen::blacksmithScreenInfo) == feature, !c.flagAfter);
        EXPECT_FALSE(store().isOpenByOtherPlayerProfile);
    }
}

TEST_F(HomeWallLinkTest, AWallFromAProfileOverTheHudsWallClosesEveryScreen) {
    code(CharacterTab::MYWALL);
    auto own = wallScreen();
    ASSERT_TRUE(own);
    // The slot already holds the player's own wall. A wall for another owner needs a new instance,
    // so the old one is taken off the stage and not reused.
    openWall(OTHER, "Brannoc");
    auto other = wallScreen();
    ASSERT_TRUE(other);
    EXPECT_NE(own, other);
    EXPECT_FALSE(own->stage());
    // The flag must survive the exchange: the HUD's wall was where this began, so going back from
    // the second wall still has to clear all feature screens.
    EXPECT_TRUE(store().isOpenByOtherPlayerProfile) << "replaced, not left";
    back();
    EXPECT_FALSE(store().isOpenByOtherPlayerProfile);
    EXPECT_FALSE(home->screenIn(HomeScreen::wallScreenInfo));
    EXPECT_EQ(store().wallSelectedId, "");
}

TEST_F(HomeWallLinkTest, AfterTheHomeScreenLeftAnOpenWallEventOpensNothing) {
    leaveHome();
    // The store outlives the home screen, so the event can still be raised. It must find no
    // listener: no wall is built and no request goes out for a player who has left.
    openWall(OTHER, "Brannoc");
    EXPECT_FALSE(home->screenIn(HomeScreen::wallScreenInfo));
    EXPECT_TRUE(wallRequests->calls.empty());
}

}  // namespace
