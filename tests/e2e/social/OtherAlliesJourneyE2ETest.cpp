// Another player's allies end to end: the headless client against the stand-in servers on
// loopback (LoginWorld). The warrior finds Orrin from the battle page's search; the Ally link of
// Orrin's profile opens his three allies, read-only, over the hidden board; Home brings the board
// back. Then the warrior's own allies screen lists his own three, untouched by Orrin's list. A
// picture of Orrin's allies.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "e2e/home/HubJourneyFixture.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/OtherAllyScreen.h"

class OtherAlliesJourneyE2E : public HubJourneyFixture {
protected:
    OtherAlliesJourneyE2E() : HubJourneyFixture("e2e-screens/social") {}

    std::shared_ptr<BattleOtherPlayerProfile> board() { return shell->homeScreen->profileLink().board(); }
    std::shared_ptr<OtherAllyScreen> allies() {
        return std::dynamic_pointer_cast<OtherAllyScreen>(shell->homeScreen->screenIn(HomeScreen::otherAllyScreenInfo));
    }
};

TEST_F(OtherAlliesJourneyE2E, AProfilesAllyLinkListsThatPlayersAlliesAndHomeGoesBack) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    auto home = shell->homeScreen;

    ASSERT_TRUE(ui->tap("*.characterTab.*.battlesButton"));
    ASSERT_TRUE(ui->waitShown("*.battleBoard.*.searchBtn", 5000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.battleBoard.*.searchBtn"));
    ASSERT_TRUE(ui->waitShown("*.battleSearchPlayerWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.battleSearchPlayerWindow.*.inputContent", "orrin"));
    ASSERT_TRUE(ui->tap("*.battleSearchPlayerWindow.*.searchBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return board() && board()->loadDataComplete() && windowsClosed(); }, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return board()->isFigureReady() && windowsClosed(); }, 20000));
    EXPECT_EQ(board()->realmPlayerID(), "SG20000000002");

    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.allyBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return allies() && allies()->rows().size() == 3 && windowsClosed(); }, 10000));
    EXPECT_EQ(allies()->alliesNumberText(), "3");
    EXPECT_EQ(allies()->rows()[0]->pId(), "SG20000000005");
    for (const auto& row : allies()->rows()) {
        EXPECT_FALSE(row->allyName().empty());
        EXPECT_FALSE(row->dropButton && row->dropButton->visible());
        EXPECT_FALSE(row->hireButton && row->hireButton->visible());
    }
    EXPECT_FALSE(board()->content->visible()) << "the profile waits beneath";
    EXPECT_TRUE(home->chatTabLayer->visible());
    ui->settle(600);
    ui->screenshot("other-allies.png");

    ASSERT_TRUE(ui->tap("*.otherAllyScreen.*.homeBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !allies(); }, 3000));
    EXPECT_TRUE(board()->content->visible()) << "the profile shows again";
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.closeBtn"));
    ui->settle(300);

    // The own allies afterwards: the own list, whatever Orrin's list left in the shared record.
    ASSERT_TRUE(ui->tap("*.characterTab.*.homeButton"));
    ui->settle(300);
    ASSERT_TRUE(ui->tap("*.characterTab.*.alliesButton"));
    ASSERT_TRUE(ui->waitShown("*.myAlliesScreen.*.collectButton", 5000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->find("*.allySG10000000003"));
    EXPECT_FALSE(ui->find("*.allySG20000000005"));
    std::printf("other allies journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}
