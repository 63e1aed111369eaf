// The own allies screen end to end: the headless client with its shipped content against the
// stand-in servers on loopback (LoginWorld). The warrior opens his allies (three, and a vault that
// holds what they brought), drops one after confirming, and collects the vault into his gold; a
// picture of each state.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/GetAlliesInfoData.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/MyAlliesScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

namespace {

int64_t number(const Text& value) { return AllyInfo::readNumber(value.value_or("")); }

}  // namespace

class AlliesJourneyE2E : public HubJourneyFixture {
protected:
    AlliesJourneyE2E() : HubJourneyFixture("e2e-screens/allies") {}

    std::shared_ptr<MyAlliesScreen> allies() {
        return std::dynamic_pointer_cast<MyAlliesScreen>(shell->homeScreen->screenIn(HomeScreen::myAlliesScreenInfo));
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& row : allies()->rows()) out.push_back(QORLogic::removeWhiteSpace(row->allyName()));
        return out;
    }
    std::string topNotice() {
        const auto windows = WindowLayer::getInstance()->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice() ? alert->notice()->text() : "";
        }
        return "";
    }
};

TEST_F(AlliesJourneyE2E, ListDropOneAndCollectTheVault) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    ASSERT_TRUE(ui->tap("*.characterTab.*.alliesButton"));
    ASSERT_TRUE(ui->waitShown("*.myAlliesScreen", 5000));
    auto screen = allies();
    ASSERT_TRUE(screen);
    // The list, then the vault: three allies and what the vault holds.
    ASSERT_TRUE(ui->waitFor([&] { return screen->rows().size() == 3 && screen->shown("dragonBallNumber") != "0" && windowsClosed(); },
                            15000))
        << screen->shown("alliesNumber") << " / " << screen->shown("dragonBallNumber");
    EXPECT_EQ(names(), (std::vector<std::string>{"Vessa", "Tavish", "Aldous"}));
    EXPECT_EQ(screen->shown("alliesNumber"), "3");
    EXPECT_EQ(screen->rows()[0]->classAndLevel().rfind("Rogue - Level ", 0), 0u);
    ui->settle(800);
    ui->screenshot("allies.png");

    // Drop Tavish: confirm, the list keeps the other two, and closing the notice refreshes the vault.
    ASSERT_TRUE(ui->tap("*.allySG20000000003.*.dropButton"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return screen->rows().size() == 2 && !topNotice().empty(); }, 10000));
    EXPECT_EQ(names(), (std::vector<std::string>{"Vessa", "Aldous"}));
    EXPECT_EQ(screen->shown("alliesNumber"), "2");
    ui->settle(600);
    ui->screenshot("allies-drop.png");
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));

    // Collect: the vault's gold joins the character's, the counters go back to 0.
    const int64_t goldBefore = number(store().homeData()->gold);
    ASSERT_TRUE(ui->tap("*.myAlliesScreen.*.collectButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !topNotice().empty(); }, 10000));
    EXPECT_GE(number(store().homeData()->gold), goldBefore + 250);
    EXPECT_EQ(screen->shown("dragonBallNumber"), "0");
    EXPECT_EQ(screen->shown("crystalNumber"), "0");
    ui->settle(600);
    ui->screenshot("allies-collected.png");
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));

    // A second collection finds the vault empty.
    ASSERT_TRUE(ui->tap("*.myAlliesScreen.*.collectButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !topNotice().empty(); }, 10000));
    EXPECT_EQ(topNotice(), "The vault is empty.");

    // Another player's allies travel in the short frame; the open screen, which did not ask, keeps
    // its own list.
    int lists = 0;
    auto sub = store().subscribe(MainData::UPDATE_GET_ALLIES_INFO_DATA, [&](qor::Event&) { ++lists; });
    MainCommand::getInstance().allyCommand->getAlliesInfo("SG20000000002");
    ASSERT_TRUE(ui->waitFor([&] { return lists == 1; }, 10000));
    const auto other = store().getAlliesInfoData();
    EXPECT_EQ(QORLogic::removeWhiteSpace(other->respond()), "0");
    ASSERT_TRUE(other->numAllies);
    EXPECT_EQ(other->numAllies->size(), 3u);
    EXPECT_EQ(names(), (std::vector<std::string>{"Vessa", "Aldous"}));
}
