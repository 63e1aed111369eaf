// The leaderboards end to end: the headless client with its shipped content against the stand-in
// servers on loopback (LoginWorld). The warrior opens the leaderboards from the HUD and sees the
// Warrior ranking of 300 with himself among the first rows, switches to the guilds and back, drags
// the list down, and taps his own row, which takes him to his profile screen; pictures of the
// Warrior ranking, the guilds and the scrolled list.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/LeaderBoard.h"
#include "view/board/LeaderBoardRenderer.h"
#include "view/screen/HomeScreen.h"
#include "view/window/WindowLayer.h"

class LeaderBoardJourneyE2E : public HubJourneyFixture {
protected:
    LeaderBoardJourneyE2E() : HubJourneyFixture("e2e-screens/battle") {}

    std::shared_ptr<LeaderBoard> board() {
        return std::dynamic_pointer_cast<LeaderBoard>(shell->homeScreen->screenIn(HomeScreen::leaderBoardInfo));
    }
    std::vector<std::shared_ptr<LeaderBoardRenderer>> rows() {
        std::vector<std::shared_ptr<LeaderBoardRenderer>> out;
        if (auto b = board()) {
            for (const auto& r : b->list()->rowArray()) out.push_back(std::dynamic_pointer_cast<LeaderBoardRenderer>(r));
        }
        return out;
    }
    void tapOn(const std::shared_ptr<qor::DisplayObject>& target) {
        const auto b = target->getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Drags the list up by dy units, a step every 30 ms, as a finger does.
    void dragList(double dy) {
        const auto area = board()->part("list")->getBounds(&ui->stage());
        const double x = area.x + area.width / 2, y = area.y + area.height - 40;
        ui->stage().pointerDown(x, y);
        for (int i = 1; i <= 10; ++i) {
            ui->settle(30);
            ui->stage().pointerMove(x, y - dy * i / 10);
        }
        ui->stage().pointerUp(x, y - dy);
    }
    bool ready(size_t rowCount) {
        return board() && board()->visible() && rows().size() == rowCount && windowsClosed();
    }
};

TEST_F(LeaderBoardJourneyE2E, RankingsTabsScrollAndTheOwnRow) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    const auto login = store().loginData();
    const std::string ownId = login->realmId.value_or("") + login->pCharId.value_or("");

    ASSERT_TRUE(ui->tap("*.characterTab.*.leaderBoardButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ready(300); }, 10000)) << rows().size();
    EXPECT_EQ(board()->title(), "Most Powerful Warrior");
    EXPECT_EQ(rows()[0]->orderNumber()->text(), "1");
    size_t own = rows().size();
    for (size_t i = 0; i < 10; ++i) {
        if (QORLogic::removeWhiteSpace(rows()[i]->row()->textOr("realmPlayerID")) == ownId) own = i;
    }
    ASSERT_LT(own, 10u) << "the warrior stands among the first rows";
    ui->settle(300);
    ui->screenshot("leaderboard-warrior.png");

    ASSERT_TRUE(ui->tap("*.leaderBoard.*._guildBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return rows().size() == 100; }, 3000));
    EXPECT_EQ(board()->title(), "Most Powerful Guild");
    EXPECT_EQ(rows()[0]->levelTxt()->text().rfind("War Points : ", 0), 0u);
    ui->settle(300);
    ui->screenshot("leaderboard-guild.png");

    // A guild row: the guild board opens over the leaderboard on that guild's page, and the marker
    // names it while it is up; leaving it (the page's back button raises "homeButtonClick" on the
    // model store) shows the leaderboard again with the marker cleared.
    const std::string guildId = QORLogic::removeWhiteSpace(rows()[2]->row()->textOr("realmGuildID"));
    tapOn(rows()[2]);
    ASSERT_TRUE(ui->waitFor([&] { return shell->homeScreen->screenIn(HomeScreen::guildScreenInfo) != nullptr; }, 3000));
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, guildId);
    ASSERT_TRUE(board());
    ui->settle(200);
    store().raise(GuildBoardEvents::HOME_BUTTON_CLICK);
    ASSERT_TRUE(ui->waitFor([&] { return !shell->homeScreen->screenIn(HomeScreen::guildScreenInfo); }, 3000));
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "");
    ASSERT_TRUE(board());
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));

    ASSERT_TRUE(ui->tap("*.leaderBoard.*._warriorBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return rows().size() == 300; }, 3000));
    dragList(400);
    ui->settle(1500);
    EXPECT_LT(board()->list()->offset(), -200);
    ui->screenshot("leaderboard-scrolled.png");

    // Back to the top by another tab change, then the own row opens the own profile.
    ASSERT_TRUE(ui->tap("*.leaderBoard.*._warriorBtn"));
    ui->settle(200);
    EXPECT_EQ(board()->list()->offset(), 0);
    tapOn(rows()[own]);
    ASSERT_TRUE(ui->waitFor([&] { return shell->homeScreen->screenIn(HomeScreen::profileScreenInfo) &&
                                         shell->homeScreen->screenIn(HomeScreen::profileScreenInfo)->parent(); },
                            5000));
    EXPECT_TRUE(!board() || !board()->parent()) << "the leaderboard left with the feature screens";
    ui->settle(300);
}
