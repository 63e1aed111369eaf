// The party roads of the hub against the stand-in: a party created on a monster of the hunt list
// behind a two-character password (the in-game password window, as the desktop has no native
// prompt), its lobby, leaving it, and then a public party joined from the public list.
#include "view/homeComp/ChatTab.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/home/HubJourneyFixture.h"

#include "logic/QORLogic.h"
#include "model/combat/HuntMonsterData.h"
#include "view/screen/HomeScreen.h"
#include "view/window/CreatePartyWindow.h"

class PartyJourneyE2E : public HubJourneyFixture {
protected:
    PartyJourneyE2E() : HubJourneyFixture("e2e-screens/party") {}

    // The stand-in's parties open only on the fights its party table lists, and the hunt list's
    // offers are not among them: the shown offers are added to the table's fights.
    ::testing::AssertionResult openPartiesOnTheHuntOffers() {
        std::ifstream in(std::string(QOR_SOURCE_DIR) + "/standin/world/parties.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        std::string fights;
        const auto& rows = store().huntMonsterData()->monsterNumber;
        if (!rows || rows->empty()) return ::testing::AssertionFailure() << "no hunt offers";
        for (const auto& row : *rows) {
            fights += "{\"combatID\": \"" + QORLogic::removeWhiteSpace(row.textOr("combatId")) +
                      "\", \"monsterTmpID\": \"" + QORLogic::removeWhiteSpace(row.textOr("MonsterTemplateId")) +
                      "\", \"minLevel\": 1, \"maxLevel\": 100},";
        }
        const std::string anchor = "\"fights\": [";
        const auto at = json.find(anchor);
        if (at == std::string::npos) return ::testing::AssertionFailure() << "parties.json has no fights";
        json.insert(at + anchor.size(), fights);
        std::string reason;
        if (!world.world().parties().load(json, reason)) return ::testing::AssertionFailure() << reason;
        return ::testing::AssertionSuccess();
    }

    bool lobbyShown() {
        auto lobby = shell->homeScreen->screenIn(HomeScreen::lobbyToPartyScreenInfo);
        return lobby && lobby->stage();
    }
};

TEST_F(PartyJourneyE2E, CreateAPartyWithAPasswordLeaveItAndJoinAPublicOne) {
    ASSERT_TRUE(signIn("druid2@qorvandel.test"));
    auto home = shell->homeScreen;

    // A party on the first monster of the hunt list, behind "ab".
    ASSERT_TRUE(ui->tap("*.characterTab.*.huntButton"));
    ASSERT_TRUE(ui->waitShown("*.huntBoard", 5000));
    ASSERT_TRUE(ui->tap("*.huntBoard.*.huntMonsterBtn"));
    ASSERT_TRUE(ui->waitShown("*.monsterRow", 10000));
    ui->settle(1500);
    ASSERT_TRUE(openPartiesOnTheHuntOffers());
    ASSERT_TRUE(ui->tap("*.monsterRow.*.partyBtn"));
    ASSERT_TRUE(ui->waitShown("*.createPartyWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.createPartyWindow.*.password", "ab"));
    ui->settle(300);
    ui->screenshot("01-party-password.png");
    ASSERT_TRUE(ui->tap("*.createPartyWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lobbyShown(); }, 10000)) << "no lobby after the create reply: \"" << store().createPartyData()->textOr("respond") << "\" on "
        << (store().lobbyData() ? store().lobbyData()->textOr("combatID") : "none") << " windows " << WindowLayer::getInstance()->windows().size();
    EXPECT_TRUE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), ChatTab::PARTY);
    EXPECT_EQ(store().lobbyData()->textOr("partyLeaderID"), "SG10000000002");
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 5000));
    ui->settle(2500);
    ui->screenshot("02-own-lobby.png");

    // Leaving the lobby brings the hub back out of lobby mode.
    ASSERT_TRUE(ui->tap("*.lobbyToPartyScreen.*.abadonButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !lobbyShown() && windowsClosed(); }, 10000)) << "the lobby stayed";
    EXPECT_FALSE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), ChatTab::WORLD);

    // A public party joined from its list: no password asked.
    ASSERT_TRUE(ui->tap("*.characterTab.*.homeButton"));
    ui->settle(500);
    ASSERT_TRUE(ui->tap("*.characterTab.*.huntButton"));
    ASSERT_TRUE(ui->waitShown("*.huntBoard", 5000));
    ASSERT_TRUE(ui->tap("*.huntBoard.*.publicPartyBtn"));
    ASSERT_TRUE(ui->waitShown("*.partyListBoard.*.joinBtn", 10000));
    ui->settle(1500);
    ui->screenshot("03-public-parties.png");
    ASSERT_TRUE(ui->tap("*.partyListBoard.*.joinBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return lobbyShown(); }, 10000)) << "no lobby after the join reply";
    EXPECT_TRUE(home->isOnLobby());
    ui->settle(2500);
    ui->screenshot("04-joined-lobby.png");
    std::printf("party journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}
