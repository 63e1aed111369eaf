// The guild wars end to end: the headless client against the stand-in servers on loopback
// (LoginWorld) and their seeded wars. The war panel is put on the home screen where a guild page
// holds it, for the Wardens' war under way (W000000101), Night Market's preparation and, signed in
// as Ash Pact's admin, the war Silver Oaks declared on it, which she accepts on the challenge
// screen. The Wardens' history lists its five past wars, a war's result opens, and its winners'
// fighters are shown on the details board, which the test puts up as the guild board does. Once
// every war has run out, the owner declares war on Night Market. Pictures of each step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "e2e/home/HubJourneyFixture.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/MyButton.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/AcceptRejectWar.h"
#include "view/board/guildBoard/war/WarDetails.h"
#include "view/board/guildBoard/war/WarDetailsRenderer.h"
#include "view/board/guildBoard/war/WarHistory.h"
#include "view/board/guildBoard/war/WarHistoryListRenderer.h"
#include "view/board/guildBoard/war/WarResult.h"
#include "view/board/guildBoard/war/WarStatus.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"

namespace {

constexpr const char* kWardens = "SG100201";
constexpr const char* kNightMarket = "SG100045";
constexpr const char* kAshPact = "SG100203";

class GuildWarJourneyE2E : public HubJourneyFixture {
  protected:
    GuildWarJourneyE2E() : HubJourneyFixture("e2e-screens/guild") {}

    // The war panel of a guild where a guild page holds it, with the page's record asked for.
    std::shared_ptr<WarStatus> showPanel(const std::string& guildId) {
        if (panel) panel->removeFromParent();
        panel = std::make_shared<WarStatus>();
        panel->setGuildId(guildId);
        panel->setX(40);
        panel->setY(430);
        shell->homeScreen->addChild(panel);
        MainCommand::getInstance().guildCommand->getGuildPageInfo(guildId);
        return panel;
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

    // The own guild at war: the other guild, the label and a running clock.
    showPanel(kWardens);
    ASSERT_TRUE(panelShows("At war"));
    EXPECT_EQ(panel->currentFrame(), 3);
    EXPECT_EQ(panel->shown("challengeGuildName"), "Ember Circle");
    ui->settle(400);
    ui->screenshot("war-on.png");

    showPanel(kNightMarket);
    ASSERT_TRUE(panelShows("Preparation"));
    EXPECT_EQ(panel->shown("challengeGuildName"), "Harbour Watch");
    ui->settle(200);
    ui->screenshot("war-preparation.png");
    panel->removeFromParent();

    // The history, the latest war first.
    auto history = std::make_shared<WarHistory>(kWardens);
    shell->homeScreen->addChild(history);
    ASSERT_TRUE(
        ui->waitFor([&] { return history->list()->rowArray().size() == 5 && windowsClosed(); }, 10000));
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

    // The guild board's part: a details board for every OPEN_WAR_DETAILS.
    std::shared_ptr<WarDetails> details;
    auto openDetails = store().subscribe(GuildBoardEvents::OPEN_WAR_DETAILS, [&](qor::Event& e) {
        const FieldMap* data = ObjectDataEvent::fieldMapOf(e);
        ASSERT_TRUE(data);
        details = std::make_shared<WarDetails>(data->textOr(GuildBoardEvents::WAR_ID),
                                               data->textOr(GuildBoardEvents::WAR_DETAILS_PARAM));
        shell->homeScreen->addChild(details);
    });
    ASSERT_TRUE(ui->tap("*.warResult.*.guildStatusWinner"));
    ASSERT_TRUE(ui->waitFor(
        [&] { return details && details->list()->rowArray().size() == 3 && windowsClosed(); }, 10000));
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

    // Every war runs out within a second; then Night Market is at peace and can be challenged.
    auto& world = this->world.world();
    world.wars().setPhaseSeconds(1, world.nowSeconds());
    ui->settle(4500);
    showPanel(kNightMarket);
    ASSERT_TRUE(ui->waitFor([&] { return panel->visible() && panel->currentFrame() == 1; }, 10000));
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
    showPanel(kAshPact);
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
