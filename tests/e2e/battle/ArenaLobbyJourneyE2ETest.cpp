// The arena roads of the hub against the stand-in: the seeded lobby resumed at sign-in by its
// leader (Start, a kick button on the member's row) and by its member (Ready or Not ready, no
// Start), the leader's start turning the lobby into the arena fight on the combat role, and, in
// process, the chooser's handlers: the chooser, the create form, the arena list, then a create and
// a join that each end in a lobby.
#include <memory>
#include <string>

#include "e2e/home/HubJourneyFixture.h"

#include "engine/utils/ClassRegistry.h"
#include "logic/QORLogic.h"
#include "model/arena/GetLobbyArenaInfoData.h"
#include "view/arenaCharacterInfo/ArenaCharacterInfo.h"
#include "e2e/driver/CombatServers.h"
#include "view/screen/ArenaListScreen.h"
#include "view/screen/HomeArenaLink.h"
#include "view/screen/LobbyToArenaScreen.h"
#include "view/screen/SelectBattleOrArenaScreen.h"
#include "view/window/CreateArenaWindow.h"

class ArenaLobbyJourneyE2E : public HubJourneyFixture {
protected:
    ArenaLobbyJourneyE2E() : HubJourneyFixture("e2e-screens/arena") {}

    // Signs in a player whose home data resumes an arena: the hub shows the lobby, not the figure.
    ::testing::AssertionResult signInToLobby(const std::string& email) {
        if (!ui->waitShown("*.signinBtn", 10000)) return ::testing::AssertionFailure() << "no sign-in form";
        shell->loadingScreen->emailInput()->inputTxt()->setText(email);
        shell->loadingScreen->passwordInput()->inputTxt()->setText(LoginWorld::PASSWORD);
        if (auto tapped = ui->tap("*.signinBtn"); !tapped) return tapped;
        if (!ui->waitFor([&] { return shell->state() == Main::State::Home && shell->homeScreen; }, 10000))
            return ::testing::AssertionFailure() << email << ": no home screen";
        if (!ui->waitFor([&] { return lobby() && !lobby()->rows().empty(); }, 10000))
            return ::testing::AssertionFailure() << email << ": no arena lobby with members";
        ui->settle(1500);
        return ::testing::AssertionSuccess();
    }
    // The stand-in's combat servers, which run the arena's fight once the leader starts it.
    CombatServers combat{world};

    std::shared_ptr<LobbyToArenaScreen> lobby() {
        auto l = std::dynamic_pointer_cast<LobbyToArenaScreen>(
            shell->homeScreen->screenIn(HomeScreen::lobbyToArenaScreenInfo));
        return l && l->stage() ? l : nullptr;
    }
    bool partShown(const char* part) {
        auto l = lobby();
        auto p = l ? l->artPart(part) : nullptr;
        return p && p->visible();
    }
};

TEST_F(ArenaLobbyJourneyE2E, MemberSeesReadyButNoStartAndNoKick) {
    ASSERT_TRUE(signInToLobby("arena.member@qorvandel.test"));
    EXPECT_FALSE(partShown("startButton"));
    EXPECT_TRUE(partShown("uncheckButton")) << "the seeded member is ready";
    EXPECT_EQ(lobby()->shown("totalPlayer"), "2/20");
    for (const auto& row : lobby()->rows()) EXPECT_FALSE(row->kickButton->visible());
    ui->screenshot("lobby-member.png");
    ASSERT_TRUE(ui->tap("*.lobbyToArenaScreen.*.uncheckButton"));
    ASSERT_TRUE(ui->waitFor([&] { return partShown("readyButton"); }, 5000)) << "the withdrawn mark comes back";
}

TEST_F(ArenaLobbyJourneyE2E, LeaderStartsTheArenaIntoItsFight) {
    ASSERT_TRUE(signInToLobby("arena.leader@qorvandel.test"));
    EXPECT_TRUE(partShown("startButton"));
    ASSERT_EQ(lobby()->rows().size(), 2u);
    EXPECT_FALSE(lobby()->rows()[0]->kickButton->visible()) << "no kick on the leader's own row";
    EXPECT_TRUE(lobby()->rows()[1]->kickButton->visible());
    EXPECT_EQ(lobby()->shown("goldNumber"), "25,000");
    ui->screenshot("lobby-leader.png");

    ASSERT_TRUE(ui->tap("*.lobbyToArenaScreen.*.startButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !lobby(); }, 10000)) << "the lobby stayed after the start";
    EXPECT_EQ(store().combatID.value_or(""), "A000000901");
    EXPECT_EQ(store().partyLeaderId.value_or(""), "SG10000000034");
    EXPECT_EQ(store().combatServerIp().rfind("http://127.0.0.1:", 0), 0u) << store().combatServerIp();
    EXPECT_TRUE(world.world().fights().fight("SG10000000034", "A000000901")) << "the combat role runs the fight";
    if (ClassRegistry<BaseScreen>::instance().contains(HomeScreen::combatArenaScreenInfo.className)) {
        ASSERT_TRUE(ui->waitFor([&] {
            auto fight = shell->homeScreen->screenIn(HomeScreen::combatArenaScreenInfo);
            return fight && fight->stage();
        }, 10000));
        ui->settle(2500);
        ui->screenshot("arena-fight.png");
    }
}

TEST_F(ArenaLobbyJourneyE2E, ChooserCreateFormListThenACreateAndAJoin) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    auto home = shell->homeScreen;
    auto& link = home->arenaLink();
    // Nothing in the hub opens the chooser: the journey opens it and hears its buttons as the hub would.
    auto chooser = home->addScreen(HomeScreen::selectBattleOrArenaScreenInfo);
    ASSERT_TRUE(chooser);
    link.watchChooser(*chooser);
    ui->settle(500);
    ui->screenshot("arena-chooser.png");

    ASSERT_TRUE(ui->tap("*.selectBattleOrArenaScreen.*.createArenaButton"));
    ASSERT_TRUE(ui->waitShown("*.createArenaWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.createArenaWindow.*.dragonBallNumber", "2x"));
    ui->settle(300);
    ui->screenshot("arena-create.png");
    EXPECT_EQ(link.createArenaWindow()->input("dragonBallNumber")->text(), "2") << "digits only";
    ASSERT_TRUE(ui->tap("*.createArenaWindow.*.createButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && !lobby()->rows().empty(); }, 10000))
        << "no lobby after the create reply \"" << store().createArenaData()->textOr("respond") << "\"";
    EXPECT_TRUE(partShown("startButton"));
    EXPECT_EQ(lobby()->shown("dragonBallNumber"), "x2");

    // Leaving it, then the list: the seeded lobby and a join into it.
    ASSERT_TRUE(ui->tap("*.lobbyToArenaScreen.*.abadonButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !lobby() && windowsClosed(); }, 10000));
    link.onJoinArenaLobby();
    ASSERT_TRUE(ui->waitShown("*.arenaListScreen.*.joinButton", 10000));
    ui->settle(500);
    ui->screenshot("arena-list.png");
    ASSERT_TRUE(ui->tap("*.arenaListScreen.*.joinButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && lobby()->rows().size() == 3; }, 10000))
        << "no lobby after the join reply \"" << store().joinArenaData()->textOr("respond") << "\"";
    EXPECT_FALSE(partShown("startButton"));
}
