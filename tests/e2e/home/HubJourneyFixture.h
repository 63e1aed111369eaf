// HubJourneyFixture: what the journeys through the home hub share: the headless client with its
// shipped content against the stand-in servers on loopback (LoginWorld), a fresh data folder, the
// sign-in form shown at the start, and a sign-in that waits for the hub's load gate. Pictures go to
// a folder named by the derived fixture; the derived fixture may give the stand-in world's clock and
// seed.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "e2e/driver/E2EDriver.h"
#include "e2e/driver/LoginWorld.h"
#include "model/MainData.h"
#include "platform/display/TextField.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/TextFocusInput.h"
#include "view/effect/EffectLayer.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LoadingScreen.h"
#include "view/window/WindowLayer.h"

class HubJourneyFixture : public ::testing::Test {
protected:
    explicit HubJourneyFixture(std::string shotFolder, standin::World::Options worldOptions = {})
        : world(worldOptions), shotFolder_(std::move(shotFolder)) {}

    void SetUp() override {
        MainData::getInstance().resetForTests();
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        ui = std::make_unique<E2EDriver>(shotFolder_);
        store().stage = ui->app().stagePtr();
        shell = std::make_shared<Main>(LaunchParameters{{"gamepath", world.gamepath()}});
        ui->stage().addChild(shell);
        ASSERT_TRUE(ui->waitShown("*.signinBtn", 30000)) << Main::stateName(shell->state()) << " " << shell->failure();
    }
    void TearDown() override {
        ui->stage().removeChildren();
        shell.reset();
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        MainData::getInstance().resetForTests();
    }

    MainData& store() { return MainData::getInstance(); }
    bool windowsClosed() { return WindowLayer::getInstance()->windows().empty(); }

    // Signs in from the form and waits for the hub's load gate (or only for the hub, for an account
    // whose fight or lobby is resumed at sign-in: the figure is not loaded while it lasts).
    ::testing::AssertionResult signIn(const std::string& email, bool waitForLoadGate = true) {
        if (!ui->waitShown("*.signinBtn", 10000)) return ::testing::AssertionFailure() << "no sign-in form";
        shell->loadingScreen->emailInput()->inputTxt()->setText(email);
        shell->loadingScreen->passwordInput()->inputTxt()->setText(LoginWorld::PASSWORD);
        if (auto tapped = ui->tap("*.signinBtn"); !tapped) return tapped;
        if (!ui->waitFor([&] { return shell->state() == Main::State::Home && shell->homeScreen; }, 10000))
            return ::testing::AssertionFailure() << email << ": no home screen (" << Main::stateName(shell->state()) << ")";
        if (waitForLoadGate && !ui->waitFor([&] { return shell->homeScreen->isLoadCharacterComplete(); }, 20000))
            return ::testing::AssertionFailure() << email << ": the load gate did not pass";
        ui->settle(600);
        return ::testing::AssertionSuccess();
    }

    TempDataDir dataDir;
    LoginWorld world;
    std::unique_ptr<E2EDriver> ui;
    std::shared_ptr<Main> shell;

private:
    std::string shotFolder_;
};
