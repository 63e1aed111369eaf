// Player battles end to end: the headless client with its shipped content against the stand-in
// servers on loopback (LoginWorld). The warrior opens the battle page from the HUD, searches a
// player by name, confirms a Berserk that wins, attacks an opponent whose win brings a level, loses
// to another, is refused for want of energy, and revives a dead opponent for a crystal; a picture
// of each step.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/BattlePageBoard.h"
#include "view/board/BattlePageRenderer.h"
#include "view/board/BattleResultBoard.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LevelUpWindow.h"
#include "view/window/WindowLayer.h"

class BattleJourneyE2E : public HubJourneyFixture {
protected:
    BattleJourneyE2E() : HubJourneyFixture("e2e-screens/battle") {}

    std::shared_ptr<BattlePageBoard> page() {
        return std::dynamic_pointer_cast<BattlePageBoard>(shell->homeScreen->screenIn(HomeScreen::battleScreenInfo));
    }
    std::shared_ptr<BattlePageRenderer> row(size_t i) {
        auto p = page();
        if (!p || p->list()->rowArray().size() <= i) return nullptr;
        return std::dynamic_pointer_cast<BattlePageRenderer>(p->list()->rowArray()[i]);
    }
    std::shared_ptr<BattleResultBoard> result() {
        return std::dynamic_pointer_cast<BattleResultBoard>(shell->homeScreen->battleResultBoard);
    }
    // A press and release on the middle of a part of a row.
    void release(const std::shared_ptr<BattlePageRenderer>& r, const char* part) {
        auto target = std::static_pointer_cast<qor::DisplayObjectContainer>(r->getChildAt(0))->findByPath(part);
        ASSERT_TRUE(target) << part;
        const auto b = target->getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        }
        return "";
    }
    template <typename W>
    std::shared_ptr<W> window() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto found = std::dynamic_pointer_cast<W>(w)) return found;
        }
        return nullptr;
    }
    // Any notice or level-up window first, then the board's close button.
    void closeResult() {
        WindowLayer::getInstance()->closeAllWindow();
        ASSERT_TRUE(ui->tap("*.battleResultBoard.*.btnClose"));
        ASSERT_TRUE(ui->waitFor([&] { return !result(); }, 3000));
    }
};

TEST_F(BattleJourneyE2E, PageSearchSpecialWinLevelLossEnergyAndRevive) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    ASSERT_TRUE(ui->tap("*.characterTab.*.battlesButton"));
    ASSERT_TRUE(ui->waitFor([&] { return page() && page()->list()->rowArray().size() == 30 && windowsClosed(); }, 10000));
    EXPECT_EQ(row(0)->charNameTxt()->text(), "Vesna");
    ui->settle(400);
    ui->screenshot("battle-page.png");

    // The search by name: the found player's profile is asked for.
    std::vector<std::string> profiles;
    auto sub = store().subscribe(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const FieldMap* player = data ? data->dataAs<FieldMap>() : nullptr;
        profiles.push_back(player ? player->textOr("realmPlayerID") : "");
    });
    ASSERT_TRUE(ui->tap("*.battleBoard.*.searchBtn"));
    ASSERT_TRUE(ui->waitShown("*.battleSearchPlayerWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.battleSearchPlayerWindow.*.inputContent", "orrin"));
    ui->settle(300);
    ui->screenshot("battle-search.png");
    ASSERT_TRUE(ui->tap("*.battleSearchPlayerWindow.*.searchBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !profiles.empty() && windowsClosed(); }, 10000));
    EXPECT_EQ(profiles, (std::vector<std::string>{"SG20000000002"}));
    // The found player's profile board opens over the page; close it to go on with the page.
    ASSERT_TRUE(ui->waitShown("*.otherPlayerProfileBoard.*.closeBtn", 10000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.closeBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !ui->shown("*.otherPlayerProfileBoard"); }, 3000));

    // Berserk on Orrin: confirmed first, then a win.
    release(row(1), "btnSpecial");
    ASSERT_TRUE(ui->waitShown("*.specialAttackSelectionWindow", 3000));
    ui->settle(300);
    ui->screenshot("special-confirm.png");
    ASSERT_TRUE(ui->tap("*.specialAttackSelectionWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return result() != nullptr; }, 10000));
    EXPECT_EQ(result()->shownFrame(), BattleResultBoard::WIN_FRAME);
    ui->settle(300);
    ui->screenshot("result-win.png");
    closeResult();

    // Vesna: a win that brings a level.
    const int64_t gold = std::stoll(QORLogic::removeWhiteSpace(store().homeData()->gold.value_or("0")));
    release(row(0), "btnAttack");
    ASSERT_TRUE(ui->waitFor([&] { return result() && window<LevelUpWindow>(); }, 10000));
    EXPECT_GT(std::stoll(QORLogic::removeWhiteSpace(store().homeData()->gold.value_or("0"))), gold);
    ui->settle(400);
    ui->screenshot("level-up.png");
    closeResult();

    // Tavish wins.
    release(row(2), "btnCast");
    ASSERT_TRUE(ui->waitFor([&] { return result() != nullptr; }, 10000));
    EXPECT_EQ(result()->shownFrame(), BattleResultBoard::LOSE_FRAME);
    ui->settle(300);
    ui->screenshot("result-lose.png");
    closeResult();

    // Cassia answers for want of energy: a notice and no board (a row below the view, acted on directly).
    row(5)->onAttack();
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "Insufficient energy"; }, 10000)) << notice();
    EXPECT_FALSE(result());
    ui->settle(300);
    ui->screenshot("notice-energy.png");
    WindowLayer::getInstance()->closeAllWindow();

    // Fenwick lies dead: the revival is offered, confirmed and done.
    row(8)->onSteal();
    ASSERT_TRUE(ui->waitFor([&] { return window<ConfirmWindow>() != nullptr; }, 10000));
    EXPECT_EQ(window<ConfirmWindow>()->notice()->text(), "Opponent is Dead. Revive for 1 Crystal?");
    ui->settle(300);
    ui->screenshot("revive-confirm.png");
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "You have successfully revived your opponent"; }, 10000))
        << notice();
    EXPECT_EQ(store().opponentRealmPlayerID, "");
}
