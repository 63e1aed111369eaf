// CombatJourneyFixture: the hub journeys of the combat feature: the headless client against the
// stand-in servers on loopback with their two combat servers, and the moves and looks those
// journeys share: the hunt tab, the monster list, the fight screen and its buttons, the lobby and
// the stand-in's characters and fights as they stand now. Pictures go to e2e-screens/combat.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "e2e/driver/CombatServers.h"
#include "e2e/home/HubJourneyFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "standin/World.h"
#include "view/fightMonster/FightButtons.h"
#include "view/fightMonster/FightMonsterPanel.h"
#include "view/screen/FightMonsterScreen.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LobbyToPartyScreen.h"

class CombatJourneyFixture : public HubJourneyFixture {
protected:
    explicit CombatJourneyFixture(standin::World::Options options = {})
        : HubJourneyFixture("e2e-screens/combat", options) {}

    // The ready accounts' player ids (realm + character id).
    static constexpr const char* HUNTER = "SG10000000031";   // potions.hunter@: level 8, fight items, no pick axe
    static constexpr const char* DRUID = "SG10000000002";    // druid2@: level 6, a pick axe in the bag
    static constexpr const char* FIGHTER = "SG10000000009";  // fighter@: in a running fight
    static constexpr const char* WAITING = "SG10000000032";  // lobby.waiting@: in a bot-led lobby

    std::optional<standin::Character> character(const std::string& playerId) {
        return world.world().character(playerId.substr(0, 3), playerId.substr(3));
    }
    std::optional<standin::Fight> fightOf(const std::string& playerId) { return world.world().fights().fightOf(playerId); }

    std::string textAt(const std::string& path) {
        auto field = std::dynamic_pointer_cast<qor::TextField>(ui->find(path));
        return field ? field->text() : std::string("<no text at " + path + ">");
    }

    template <class Screen>
    std::shared_ptr<Screen> shownScreen(const HomeScreen::ScreenDescriptor& descriptor) {
        auto screen = std::dynamic_pointer_cast<Screen>(shell->homeScreen->screenIn(descriptor));
        return screen && screen->stage() ? screen : nullptr;
    }
    std::shared_ptr<FightMonsterScreen> fightScreen() {
        return shownScreen<FightMonsterScreen>(HomeScreen::fightMonsterScreenInfo);
    }
    std::shared_ptr<LobbyToPartyScreen> lobby() { return shownScreen<LobbyToPartyScreen>(HomeScreen::lobbyToPartyScreenInfo); }

    // The hunt tab from home, showing its three choices.
    ::testing::AssertionResult openHunt() {
        if (auto tapped = ui->tap("*.characterTab.*.homeButton"); !tapped) return tapped;
        ui->settle(300);
        if (auto tapped = ui->tap("*.characterTab.*.huntButton"); !tapped) return tapped;
        return huntChoicesShown();
    }
    ::testing::AssertionResult huntChoicesShown() {
        if (!ui->waitFor([&] { return ui->shown("*.huntBoard.*.huntMonsterBtn") && windowsClosed(); }, 5000))
            return ::testing::AssertionFailure() << "the hunt board's choices are not shown";
        return ::testing::AssertionSuccess();
    }
    // The monster list from the hunt choices, every row named and its picture asked for.
    ::testing::AssertionResult openMonsterList() {
        if (auto tapped = ui->tap("*.huntBoard.*.huntMonsterBtn"); !tapped) return tapped;
        if (!ui->waitFor([&] { return ui->shown("*.monsterRow") && windowsClosed(); }, 10000))
            return ::testing::AssertionFailure() << "no monster rows";
        if (!ui->waitFor([&] { return textAt("*.monsterRow.*.monsterNameTxt") != ""; }, 10000))
            return ::testing::AssertionFailure() << "the first row got no details";
        ui->settle(1200);
        return ::testing::AssertionSuccess();
    }
    // Waits until the fight screen is shown with its monster set up and its buttons enabled.
    ::testing::AssertionResult fightReady(int64_t ms = 15000) {
        if (!ui->waitFor([&] {
                auto fight = fightScreen();
                return fight && fight->monsterPanel().isSetUp() && !fight->isWaiting() && windowsClosed();
            }, ms))
            return ::testing::AssertionFailure() << "the fight screen did not open ready";
        return ::testing::AssertionSuccess();
    }
    // Waits until the button's cool-down is over and presses it.
    ::testing::AssertionResult press(FightButtons::Button button, const char* path) {
        auto fight = fightScreen();
        if (!fight) return ::testing::AssertionFailure() << "no fight screen to press " << path << " on";
        if (!ui->waitFor([&] { return fight->buttons().clip(button)->currentFrame() == 1; }, 8000))
            return ::testing::AssertionFailure() << path << " did not come back to its ready frame";
        return ui->tap(path);
    }

    CombatServers combat{world};
};
