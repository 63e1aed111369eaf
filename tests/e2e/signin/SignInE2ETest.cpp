// Sign-in end to end: the headless client with its shipped content, against the stand-in login
// servers on loopback: the form, a refused password, a sign-in to the home screen, a logout and
// a second sign-in from the saved cookie without splash or module reload; a picture of each screen.
#include <gtest/gtest.h>

#include "Main.h"
#include "control/MainCommand.h"
#include "control/init/InitCommand.h"
#include "e2e/driver/E2EDriver.h"
#include "e2e/driver/LoginWorld.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/effect/EffectLayer.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LoadingScreen.h"
#include "view/window/WindowLayer.h"

TEST(SignInE2E, SignInLogOutAndSignInAgainWithoutReload) {
    TempDataDir dataDir;
    MainData::getInstance().resetForTests();
    WindowLayer::resetForTests();
    EffectLayer::resetForTests();
    LoginWorld world;
    E2EDriver ui("e2e-screens/signin");
    MainData& store = MainData::getInstance();
    store.stage = ui.app().stagePtr();

    int splashes = 0;
    auto splashSub =
        store.subscribe(LoadingScreen::SHOW_SPLASHING_COMPLETE, [&](qor::Event&) { ++splashes; });
    auto shell = std::make_shared<Main>(LaunchParameters{{"gamepath", world.gamepath()}});
    ui.stage().addChild(shell);

    ASSERT_TRUE(ui.waitShown("*.signinBtn", 30000))
        << Main::stateName(shell->state()) << " " << shell->failure();
    ui.settle(300);
    ui.screenshot("01-sign-in-form.png");
    EXPECT_EQ(splashes, 1);
    const int modules = MainCommand::getInstance().initCommand->countLoadSwfFinish();
    EXPECT_GT(modules, 0);

    // A wrong password: the stand-in's code and its notice; the form stays.
    ASSERT_TRUE(ui.tapAndType("*.userEmailInput.inputContent", "warrior@qorvandel.test"));
    ASSERT_TRUE(ui.tapAndType("*.passwordInput.inputContent", "not-it"));
    ASSERT_TRUE(ui.tap("*.signinBtn"));
    ASSERT_TRUE(ui.waitShown("*.alertWindow"));
    ui.settle(200);
    ui.screenshot("02-wrong-password.png");
    EXPECT_EQ(store.loginData()->respond(), std::nullopt);
    ASSERT_TRUE(ui.tap("*.alertWindow.*.closeButton"));
    EXPECT_TRUE(ui.waitFor([&] { return WindowLayer::getInstance()->windows().empty(); }, 2000));

    // The right one: the home screen.
    ASSERT_TRUE(ui.tap("*.passwordInput.inputContent"));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(ui.key("backspace"));
    ui.app().stage().textInput(LoginWorld::PASSWORD);
    ui.screenshot("03-typed.png");
    ASSERT_TRUE(ui.tap("*.signinBtn"));
    ASSERT_TRUE(ui.waitShown("*.homeScreen")) << Main::stateName(shell->state());
    ui.settle(300);
    ui.screenshot("04-home.png");
    EXPECT_EQ(shell->state(), Main::State::Home);
    EXPECT_EQ(store.loginData()->pCharName, "Brannoc");
    EXPECT_EQ(store.loginData()->gameServerAddress, "http://127.0.0.1:" + std::to_string(world.port()));
    auto firstHome = shell->homeScreen;

    // Log out the way the hub does (the window minimised, then shown again): the form again at
    // once, filled from the cookie.
    ui.stage().setActive(false);
    ui.stage().setActive(true);
    ASSERT_TRUE(ui.waitShown("*.signinBtn", 5000));
    ui.settle(300);
    ui.screenshot("05-sign-in-again.png");
    ASSERT_TRUE(shell->loadingScreen);
    EXPECT_EQ(shell->loadingScreen->emailInput()->inputTxt()->text(), "warrior@qorvandel.test");
    EXPECT_TRUE(shell->loadingScreen->passwordInput()->inputTxt()->displayAsPassword());

    ASSERT_TRUE(ui.tap("*.signinBtn"));
    ASSERT_TRUE(
        ui.waitFor([&] { return shell->homeScreen != firstHome && shell->state() == Main::State::Home; }));
    ui.settle(300);
    ui.screenshot("06-home-again.png");
    EXPECT_EQ(splashes, 1) << "no splash after the logout";
    EXPECT_EQ(MainCommand::getInstance().initCommand->countLoadSwfFinish(), modules)
        << "no module loaded again";
    std::printf("sign-in screenshots in %s\n", std::filesystem::absolute(ui.folder()).c_str());

    ui.stage().removeChildren();
    WindowLayer::resetForTests();
    EffectLayer::resetForTests();
    MainData::getInstance().resetForTests();
}
