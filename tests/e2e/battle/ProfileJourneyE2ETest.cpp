// Another player's profile end to end: the headless client against the stand-in servers on
// loopback (LoginWorld). The warrior opens Isolde's profile from his event log and closes it back
// onto the log; then he finds Elowen by name from the header search; her profile board
// opens over the hub with her name, guild and six worn items on her figure once its ten pictures
// have come; the stats panel shows her values with and without allies; her figure opens full size
// and closes back onto the board; the close button brings the hub back. Pictures of the board, the
// stats panel and the full view.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "platform/display/TextField.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/homeComp/TopMenu.h"
#include "view/homeComp/LogTab.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeScreen.h"
#include "view/window/WindowLayer.h"

class ProfileJourneyE2E : public HubJourneyFixture {
protected:
    ProfileJourneyE2E() : HubJourneyFixture("e2e-screens/battle") {}

    std::shared_ptr<BattleOtherPlayerProfile> board() { return shell->homeScreen->profileLink().board(); }
    std::string text(const std::string& part) {
        auto field = board() ? board()->textPart(part) : nullptr;
        return field ? field->text() : std::string();
    }
};

TEST_F(ProfileJourneyE2E, EventLogAndSearchOpenProfilesWithTheirStatsAndFullView) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    auto home = shell->homeScreen;

    // The event log names Isolde; its view button opens her profile over the hidden log.
    ASSERT_TRUE(ui->tap("*.characterTab.*.logsButton"));
    ASSERT_TRUE(ui->waitShown("*.logTab", 3000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 5000));
    ui->settle(300);
    ASSERT_TRUE(ui->tap("*.logTab.*.viewButton"));
    ASSERT_TRUE(ui->waitFor([&] { return board() && board()->isFigureReady() && windowsClosed(); }, 20000));
    EXPECT_EQ(board()->realmPlayerID(), "SG10000000006");
    EXPECT_EQ(text("nameTxt"), " Isolde");
    EXPECT_FALSE(home->navigation().logScreen()->visible()) << "the log stays open beneath, hidden";
    // Closing with the log as the only screen beneath keeps it and shows it again.
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.closeBtn"));
    ui->settle(300);
    ASSERT_TRUE(home->navigation().logScreen());
    EXPECT_TRUE(home->navigation().logScreen()->visible());

    // The header search finds Elowen; the hub opens her profile.
    auto menu = home->topMenu;
    ASSERT_TRUE(menu);
    ui->stage().addChild(menu);
    ASSERT_TRUE(ui->tap("*.searchInputHome.inputContent"));
    menu->searchInput()->inputTxt()->setText("Elowen");
    ASSERT_TRUE(ui->key("enter"));
    ASSERT_TRUE(ui->waitFor(
        [&] { return board() && board()->realmPlayerID() == "SG10000000001" && board()->loadDataComplete(); }, 10000));
    menu->removeFromParent();
    ASSERT_TRUE(ui->waitFor([&] { return board()->isFigureReady() && windowsClosed(); }, 20000))
        << board()->pictureCount() << " pictures";
    EXPECT_EQ(text("nameTxt"), " Elowen");
    EXPECT_EQ(text("guildTxt"), "Silver Oaks");
    EXPECT_EQ(text("levelTxt"), "14");
    ui->settle(600);
    ui->screenshot("profile.png");

    // The stats panel in place of the links.
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.profileBtn"));
    ui->settle(300);
    EXPECT_FALSE(text("physicalAttack_Txt").empty());
    EXPECT_NE(text("percenCriticallAttack_Txt").find(" %"), std::string::npos);
    ui->screenshot("profile-stats.png");
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.menuBtn"));

    // The figure full size, over a hidden board; a tap on it closes it.
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*._characterLayer"));
    auto full = home->screenIn(HomeScreen::fullCharacterInfo);
    ASSERT_TRUE(ui->waitFor([&] { return full && full->stage(); }, 3000));
    EXPECT_FALSE(board()->visible());
    ui->settle(600);
    ui->screenshot("profile-full-view.png");
    const auto b = full->getBounds(&ui->stage());
    ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    ASSERT_TRUE(ui->waitFor([&] { return !full->stage(); }, 3000));
    EXPECT_TRUE(board()->visible());

    // Closing brings the hub back.
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.closeBtn"));
    ui->settle(300);
    EXPECT_EQ(board()->parent(), nullptr);
    EXPECT_TRUE(home->characterLayer->visible());
    std::printf("profile journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}

