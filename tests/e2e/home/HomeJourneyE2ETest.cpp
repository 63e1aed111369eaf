// The home hub end to end: the headless client with its shipped content against the stand-in
// login, game and download servers on loopback (LoginWorld). Signs in as each class, waits for the load gate
// and photographs the hub; the spirit-mode account's tombstone; the full view of the figure; a
// level-up window; the logout when the window is sent away; and the way back to the sign-in form
// when the game server does not answer the home request.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/login/LoginData.h"
#include "platform/display/TextField.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/TextFocusInput.h"
#include "view/character/Character.h"
#include "view/character/FullCharacter.h"
#include "view/effect/EffectLayer.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomePolling.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LoadingScreen.h"
#include "view/window/LevelUpWindow.h"
#include "view/window/WindowLayer.h"

class HomeJourneyE2E : public HubJourneyFixture {
protected:
    HomeJourneyE2E() : HubJourneyFixture("e2e-screens/home") {}

    // Sends the window away, as minimising does: back at the sign-in form.
    ::testing::AssertionResult minimise() {
        ui->stage().setActive(false);
        ui->stage().setActive(true);
        if (!ui->waitShown("*.signinBtn", 5000)) return ::testing::AssertionFailure() << "no sign-in form after minimising";
        return ::testing::AssertionSuccess();
    }
    int picturesOnFigure() {
        int n = 0;
        for (const char* slot : Character::LAYER_ORDER) n += shell->homeScreen->character->layerOf(slot)->numChildren();
        return n;
    }

    void eachClassReachesItsHub();
    void spiritModeShowsTheTombstone();
    void fullViewLevelUpWindowAndMinimise();
    void deadGameServerReturnsToTheSignInForm();

};

void HomeJourneyE2E::eachClassReachesItsHub() {
    struct Case {
        const char* email;
        const char* type;
        int worn;
        int unreadLog, unreadWall;
        const char* shot;
    };
    const Case cases[] = {
        {"warrior@qorvandel.test", Character::WARRIOR_MALE, 5, 2, 0, "01-warrior-hub.png"},
        {"rogue@qorvandel.test", Character::ROUGE_FEMALE, 6, 1, 2, "02-rogue-female-hub.png"},
        {"druid2@qorvandel.test", Character::DRUID_MALE, 4, 0, 0, "03-druid-hub.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        ASSERT_TRUE(signIn(c.email));
        auto home = shell->homeScreen;
        EXPECT_EQ(home->character->type(), c.type);
        EXPECT_TRUE(ui->waitFor([&] { return picturesOnFigure() == c.worn; }, 10000))
            << picturesOnFigure() << " pictures on the figure";
        EXPECT_TRUE(ui->waitFor([&] { return WindowLayer::getInstance()->windows().empty(); }, 5000))
            << "no window left over the hub";
        // The polling has started: the card follows the recovery replies.
        EXPECT_TRUE(ui->waitFor([&] { return !home->characterTab().userData().timeRecharge.empty(); }, 5000));
        EXPECT_EQ(home->characterTab().userData().name, store().homeData()->pCharName.value_or(""));
        // The unread counters reach the HUD's badges.
        EXPECT_TRUE(ui->waitFor([&] {
            return home->characterTab().totalLogNotify() == c.unreadLog &&
                   home->characterTab().totalWallNotify() == c.unreadWall;
        }, 5000)) << home->characterTab().totalLogNotify() << " / " << home->characterTab().totalWallNotify();
        ui->settle(400);
        ui->screenshot(c.shot);
        ASSERT_TRUE(minimise());
        EXPECT_EQ(shell->homeScreen->parent(), nullptr) << "the hub left on logout";
    }
}

// The content modules load once per run, so the journey is one shell from start to end.
TEST_F(HomeJourneyE2E, ClassesSpiritModeFullViewLevelUpAndMinimise) {
    eachClassReachesItsHub();
    if (HasFatalFailure()) return;
    spiritModeShowsTheTombstone();
    if (HasFatalFailure()) return;
    fullViewLevelUpWindowAndMinimise();
    if (HasFatalFailure()) return;
    deadGameServerReturnsToTheSignInForm();
}

void HomeJourneyE2E::deadGameServerReturnsToTheSignInForm() {
    world.server.makeDead("homeData");
    ASSERT_TRUE(ui->waitShown("*.signinBtn", 5000));
    shell->loadingScreen->emailInput()->inputTxt()->setText("warrior2@qorvandel.test");
    shell->loadingScreen->passwordInput()->inputTxt()->setText(LoginWorld::PASSWORD);
    ASSERT_TRUE(ui->tap("*.signinBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return shell->state() == Main::State::Home; }, 10000));
    auto home = shell->homeScreen;
    ASSERT_TRUE(ui->waitFor([&] { return shell->state() == Main::State::SignInForm; }, 15000))
        << "the hub gives up on a dead game server";
    EXPECT_EQ(home->parent(), nullptr);
    EXPECT_FALSE(home->polling().running());
    EXPECT_TRUE(ui->waitShown("*.alertWindow", 3000)) << "the notice is shown";
    ui->settle(400);
    ui->screenshot("09-dead-game-server.png");
}

void HomeJourneyE2E::spiritModeShowsTheTombstone() {
    ASSERT_TRUE(signIn("spirit@qorvandel.test"));
    auto home = shell->homeScreen;
    EXPECT_EQ(home->character->type(), Character::RIP);
    EXPECT_EQ(home->character->displayName(), "Mirelle");
    EXPECT_EQ(home->character->killedBy(), "Morgrath the Pale");
    EXPECT_EQ(picturesOnFigure(), 0) << "the tomb carries no items";
    EXPECT_TRUE(ui->waitFor([&] { return !home->characterTab().userData().timeRecharge.empty(); }, 5000));
    ui->settle(1500);
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty()) << "no loading window over the tomb";
    ui->screenshot("04-spirit-tombstone.png");
    ASSERT_TRUE(minimise());
}

void HomeJourneyE2E::fullViewLevelUpWindowAndMinimise() {
    ASSERT_TRUE(signIn("levelup@qorvandel.test"));
    auto home = shell->homeScreen;
    ASSERT_TRUE(ui->waitFor([&] { return WindowLayer::getInstance()->windows().empty(); }, 5000));

    // The full view: a tap on the figure, a tap on the view brings the hub back.
    ASSERT_TRUE(ui->tap("*.characterLayer"));
    ASSERT_TRUE(ui->waitShown("*.fullCharacter", 3000));
    auto view = std::dynamic_pointer_cast<FullCharacter>(home->screenIn(HomeScreen::fullCharacterInfo));
    ASSERT_TRUE(view && view->imgData());
    EXPECT_FALSE(home->characterLayer->visible());
    ui->settle(300);
    ui->screenshot("05-full-view.png");
    ASSERT_TRUE(ui->tap("*.fullCharacter"));
    EXPECT_TRUE(ui->waitFor([&] { return home->characterLayer->visible(); }, 2000));
    ui->settle(300);
    ui->screenshot("06-hub-after-full-view.png");

    // A level-up window over the hub, as the fight summary opens it.
    auto homeData = store().homeData();
    const int level = std::stoi(homeData->level.value_or("1"));
    auto window = std::make_shared<LevelUpWindow>(homeData->className.value_or("R"), level + 1);
    WindowLayer::getInstance()->openWindow(window);
    ui->settle(400);
    ui->screenshot("07-level-up-window.png");
    WindowLayer::getInstance()->closeAllWindow();

    // Minimised: the hub stops and the sign-in form returns.
    ASSERT_TRUE(minimise());
    EXPECT_EQ(shell->state(), Main::State::SignInForm);
    EXPECT_FALSE(home->polling().running());
    ui->settle(300);
    ui->screenshot("08-sign-in-after-minimise.png");
    std::printf("home journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}
