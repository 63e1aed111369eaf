// The guild wars end to end: the headless client against the stand-in servers on loopback
// (LoginWorld) and their seeded wars, through the guild board and its pages. The owner of the
// Wardens opens his guild from the character tab: its war panel shows the war under way against
// Ember Circle (W000000101) with its clock; the war-history button lists the guild's five past
// wars, a row opens that war's result, and the winners' Fighters button has the guild board show
// the details board. Night Market's page shows its preparation; once every war has run out (the
// stand-in's phases shortened), he declares war on Night Market from its page. Signed in as Ash
// Pact's admin, the challenge Silver Oaks declared is accepted on the challenge screen. Pictures of
// each step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/home/HubJourneyFixture.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/MyButton.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/war/AcceptRejectWar.h"
#include "view/board/guildBoard/war/WarDetails.h"
#include "view/board/guildBoard/war/WarDetailsRenderer.h"
#include "view/board/guildBoard/war/WarHistory.h"
#include "view/board/guildBoard/war/WarHistoryListRenderer.h"
#include "view/board/guildBoard/war/WarResult.h"
#include "view/board/guildBoard/war/WarStatus.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"

namespace {

constexpr const char* kWardens = "SG100201";
constexpr const char* kNightMarket = "SG100045";
constexpr const char* kAshPact = "SG100203";

class GuildWarJourneyE2E : public HubJourneyFixture {
  protected:
    GuildWarJourneyE2E() : HubJourneyFixture("e2e-screens/guild") {}

    std::shared_ptr<GuildBoard> board() {
        return std::dynamic_pointer_cast<GuildBoard>(
            shell->homeScreen->screenIn(HomeScreen::guildScreenInfo));
    }
    // The board shows the guild's page; its war panel is the panel from now on.
    bool pageOf(const std::string& guildId) {
        return ui->waitFor(
            [&] {
                auto b = board();
                if (!b || !b->page() || b->pageGuildId() != guildId || !b->page()->warStatus()) return false;
                panel = b->page()->warStatus();
                return panel->visible();
            },
            10000);
    }
    bool openOwnGuild() {
        return ui->tap("*.characterTab.*.guildButton") &&
               ui->waitFor([&] { return board() != nullptr; }, 10000);
    }
    // The panel shows the phase's label and its clock has ticked at least once.
    bool panelShows(const std::string& label) {
        return ui->waitFor(
            [&] {
                return panel->visible() && panel->shown("inWarStatus") == label &&
                       panel->shown("timeTxt") != "--:--";
            },
            10000);
    }
    void tapObject(const qor::DisplayObject& target) {
        const auto b = target.getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        ui->settle(100);
    }
    template <typename W>
    std::shared_ptr<W> openWindow() {
        std::shared_ptr<W> found;
        ui->waitFor(
            [&] {
                for (const auto& w : WindowLayer::getInstance()->windows())
                    if ((found = std::dynamic_pointer_cast<W>(w))) return true;
                return false;
            },
            10000);
        return found;
    }
    std::string noticeText() {
        auto alert = openWindow<AlertWindow>();
        return alert && alert->notice() ? alert->notice()->text() : std::string();
    }
    void closeNotice() {
        if (auto alert = openWindow<AlertWindow>()) alert->close(BaseWindow::NO_EFFECT);
        ui->settle(100);
    }

    std::shared_ptr<WarStatus> panel;
};

TEST_F(GuildWarJourneyE2E, WarPanelHistoryResultFightersAndADeclaration) {
    ASSERT_TRUE(signIn("guild.owner@qorvandel.test"));
    ASSERT_TRUE(openOwnGuild());

    // The own guild at war: the other guild, the label and a running clock.
    ASSERT_TRUE(pageOf(kWardens));
    ASSERT_TRUE(panelShows("At war"));
    EXPECT_EQ(panel->currentFrame(), 3);
    EXPECT_EQ(panel->shown("challengeGuildName"), "Ember Circle");
    ui->settle(400);
    ui->screenshot("war-on.png");

    // The history, the latest war first.
    ASSERT_TRUE(ui->tap("*.guildHome.*.warHistoryBtn"));
    std::shared_ptr<WarHistory> history;
    ASSERT_TRUE(ui->waitFor(
        [&] {
            history = std::dynamic_pointer_cast<WarHistory>(board()->page()->findByPath("*.warHistory"));
            return history && history->list()->rowArray().size() == 5 && windowsClosed();
        },
        10000));
    std::shared_ptr<WarHistoryListRenderer> silverOaks;
    for (const auto& r : history->list()->rowArray()) {
        auto row = std::dynamic_pointer_cast<WarHistoryListRenderer>(r);
        if (row && row->shown("guildNameTxt") == "Silver Oaks") silverOaks = row;
    }
    ASSERT_TRUE(silverOaks);
    EXPECT_EQ(silverOaks->shown("warStatus"), "Won againts:");
    ui->settle(400);
    ui->screenshot("war-history.png");

    tapObject(*silverOaks);
    ASSERT_TRUE(ui->waitFor([&] { return history->resultScreen() != nullptr; }, 3000));
    auto result = history->resultScreen();
    EXPECT_EQ(result->shown("guildWinner"), "The Wardens of the Silver Gate");
    EXPECT_EQ(result->shown("goldEarnWinner"), "16,500");
    EXPECT_EQ(result->shown("guildLoser"), "Silver Oaks");
    ui->settle(200);
    ui->screenshot("war-result.png");

    // The winners' fighters, on the details board the guild board puts above everything.
    ASSERT_TRUE(ui->tap("*.warResult.*.guildStatusWinner"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto details = board()->warDetails();
            return details && details->parent() && details->list()->rowArray().size() == 3 && windowsClosed();
        },
        10000));
    auto details = board()->warDetails();
    auto first = std::dynamic_pointer_cast<WarDetailsRenderer>(details->list()->rowArray()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shown("nameTxt"), "Aldric");
    EXPECT_EQ(first->shown("killTxt"), "7");
    ui->settle(200);
    ui->screenshot("history-details.png");
    ASSERT_TRUE(ui->tap("*.warDetails.*.warHsBtn"));
    EXPECT_FALSE(details->parent());
    ASSERT_TRUE(ui->tap("*.warResult.*.backToGuild"));
    ASSERT_TRUE(ui->tap("*.warHistory.*.backToGuildBtn"));
    EXPECT_FALSE(history->parent());

    // Another guild's page, as a list row opens it: Night Market prepares for its war.
    board()->createGuildPageInfo(kNightMarket);
    ASSERT_TRUE(pageOf(kNightMarket));
    ASSERT_TRUE(panelShows("Preparation"));
    EXPECT_EQ(panel->shown("challengeGuildName"), "Harbour Watch");
    ui->settle(200);
    ui->screenshot("war-preparation.png");

    // Every war runs out within a second; then Night Market is at peace and can be challenged.
    auto& world = this->world.world();
    world.wars().setPhaseSeconds(1, world.nowSeconds());
    ui->settle(4500);
    board()->createGuildPageInfo(kNightMarket);
    ASSERT_TRUE(pageOf(kNightMarket));
    ASSERT_TRUE(ui->waitFor([&] { return panel->currentFrame() == 1 && windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.warStatus.*.declareBtn"));
    auto question = openWindow<ConfirmWindow>();
    ASSERT_TRUE(question);
    ui->settle(300);
    ui->screenshot("war-declare.png");
    tapObject(*question->confirmButton());
    EXPECT_EQ(noticeText(), "War has been declared. The other guild must now answer.");
    closeNotice();
    ASSERT_TRUE(ui->waitFor([&] { return panel->currentFrame() != 1; }, 10000)) << "the page read again";
    EXPECT_EQ(panel->shown("challengeGuildName"), "The Wardens of the Silver Gate");
}

TEST_F(GuildWarJourneyE2E, TheChallengedAdminAcceptsTheWar) {
    ASSERT_TRUE(signIn("guild.challenged@qorvandel.test"));
    ASSERT_TRUE(openOwnGuild());
    ASSERT_TRUE(pageOf(kAshPact));
    ASSERT_TRUE(panelShows("Waiting for an answer"));
    EXPECT_EQ(panel->currentFrame(), 2);
    ASSERT_TRUE(ui->tap("*.warStatus.*.acceptRejectLinkBtn"));
    auto challenge = panel->challengeScreen();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->shown("guildName1"), "Ash Pact");
    EXPECT_EQ(challenge->shown("guildName2"), "Silver Oaks");
    ui->settle(300);
    ui->screenshot("war-challenge.png");

    ASSERT_TRUE(ui->tap("*.acceptRejectWar.*.acceptBtn"));
    auto question = openWindow<ConfirmWindow>();
    ASSERT_TRUE(question);
    tapObject(*question->confirmButton());
    EXPECT_EQ(noticeText(), "You have accepted the war. Prepare your guild!");
    EXPECT_FALSE(challenge->parent());
    closeNotice();
    ASSERT_TRUE(panelShows("Preparation")) << "the page read again after the answer";
}

}  // namespace
