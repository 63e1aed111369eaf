// The combat feature end to end: the headless client with its shipped content against the
// stand-in servers and their combat servers on loopback. A hunter picks a monster from the hunt
// list, runs from the fight, then wins the next one with one special attack and reads the summary
// and the rewards; joins a private party behind its password and opens a party of his own; finds
// the mines closed to him without a pick axe. A druid equips her pick axe from the mines' offer,
// digs up finds and meets a monster. A fighter signs in to the fight he left running, and a player
// waiting in a bot-led lobby signs in to it and follows its start. A picture of each screen, and
// after each step a look at the stand-in's world.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/combat/CombatJourneyFixture.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/home/HomeData.h"
#include "model/minesData/DiggingController.h"
#include "model/minesData/MinesController.h"
#include "scrollControl/ScrollViewVosk.h"
#include "standin/MineDig.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/characterInfo/SummaryCharacterInfo.h"
#include "view/minesScreen/MinesScreen.h"
#include "view/minesScreen/RecieveMinesPopup.h"
#include "view/screen/CombatStatusScreen.h"
#include "view/screen/SummaryScreen.h"
#include "view/window/WindowLayer.h"

namespace {

int64_t number(const Text& value) {
    const std::string digits = QORLogic::removeWhiteSpace(value.value_or(""));
    return digits.empty() ? 0 : std::stoll(digits);
}

int64_t bagCount(standin::World& world, const standin::Character& c, const std::string& templateId) {
    int64_t n = 0;
    for (const std::string& id : c.bag) {
        const auto item = world.item(id);
        if (item && item->templateId == templateId) n += item->quantity;
    }
    return n;
}

}  // namespace

class CombatJourneyE2E : public CombatJourneyFixture {};

TEST_F(CombatJourneyE2E, HuntAMonsterRunFromItThenWinTheNextAndReadTheRewards) {
    ASSERT_TRUE(signIn("potions.hunter@qorvandel.test"));
    const auto before = character(HUNTER);
    ASSERT_TRUE(before);

    // The hunt tab's three choices.
    ASSERT_TRUE(openHunt());
    EXPECT_TRUE(ui->shown("*.huntBoard.*.privatePartyBtn"));
    EXPECT_TRUE(ui->shown("*.huntBoard.*.publicPartyBtn"));
    ui->settle(600);
    ui->screenshot("hunt-choices.png");

    // The monster list: a level-8 character sees the monsters up to level 13, lowest first.
    ASSERT_TRUE(openMonsterList());
    const auto& offers = store().huntMonsterData()->monsterNumber;
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->size(), 7u);
    EXPECT_EQ(textAt("*.monsterRow.*.monsterNameTxt"), "BOG SLIME");
    EXPECT_EQ(textAt("*.monsterRow.*.levelTxt"), "Level 1");
    ui->screenshot("monster-list.png");

    // The first monster engaged alone: the fight runs on a combat server and costs its energy.
    ASSERT_TRUE(ui->tap("*.monsterRow.*.fightBtn"));
    ASSERT_TRUE(fightReady());
    auto fight = fightScreen();
    const auto running = fightOf(HUNTER);
    ASSERT_TRUE(running) << "the stand-in runs no fight of the hunter";
    EXPECT_EQ(running->monsterId, "MO001");
    EXPECT_EQ(running->leaderId, HUNTER);
    EXPECT_EQ(character(HUNTER)->energy, before->energy - 2);
    EXPECT_EQ(character(HUNTER)->combatStatus, "S");
    EXPECT_EQ(QORLogic::removeWhiteSpace(fight->myCharacterInfo()->characterName()), "Rowan");
    EXPECT_EQ(fight->potionsNumber(), 5);
    EXPECT_EQ(textAt("*.fightMonsterScreen.*.monsterLevel"), "Level 1");
    EXPECT_GT(combat.count("getCombatStatusData", HUNTER), 0);
    ui->settle(800);
    ui->screenshot("fight.png");

    // Run: the question first; a run the monster corners is tried again once the button is ready.
    ASSERT_TRUE(press(FightButtons::Button::Run, "*.fightMonsterScreen.*.runButton"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    EXPECT_EQ(textAt("*.confirmWindow.*.notice"), "Are you sure you want to quit the battle?");
    ui->settle(400);
    ui->screenshot("run-confirm.png");
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    for (int tries = 1; !ui->waitFor([&] { return !fightScreen(); }, 3000); ++tries) {
        ASSERT_LT(tries, 6) << "every run was cornered";
        ASSERT_TRUE(press(FightButtons::Button::Run, "*.fightMonsterScreen.*.runButton"));
        ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
        ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    }
    // The run left the fight: the notice, the hunt choices back, and the stand-in's fight over
    // without the hunter, who is out of combat and got no reward.
    ASSERT_TRUE(ui->waitShown("*.alertWindow", 3000));
    EXPECT_EQ(textAt("*.alertWindow.*.notice"), "You ran away from the fight.");
    EXPECT_FALSE(fightOf(HUNTER));
    const auto ran = world.world().fights().fight(HUNTER, running->combatId);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(ran->over);
    EXPECT_FALSE(ran->won);
    EXPECT_EQ(character(HUNTER)->combatStatus, "");
    EXPECT_EQ(character(HUNTER)->gold, before->gold);
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));
    ASSERT_TRUE(huntChoicesShown());
    EXPECT_FALSE(shownScreen<SummaryScreen>(HomeScreen::summaryScreenInfo)) << "a run has no summary";

    // The next fight, won with one special attack (it never misses and outweighs the slime).
    ASSERT_TRUE(openMonsterList());
    ASSERT_TRUE(ui->tap("*.monsterRow.*.fightBtn"));
    ASSERT_TRUE(fightReady());
    const auto second = fightOf(HUNTER);
    ASSERT_TRUE(second);
    EXPECT_NE(second->combatId, running->combatId);
    const auto beforeWin = character(HUNTER);
    ASSERT_TRUE(press(FightButtons::Button::Special, "*.fightMonsterScreen.*.specialButton"));
    ASSERT_TRUE(ui->waitFor([&] { return shownScreen<SummaryScreen>(HomeScreen::summaryScreenInfo) != nullptr; }, 15000))
        << "no summary after the fight";
    EXPECT_FALSE(fightScreen());
    const auto won = world.world().fights().fight(HUNTER, second->combatId);
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->over);
    EXPECT_TRUE(won->won);
    EXPECT_TRUE(store().isWinCombat);

    // The summary: the hunter's one row, with the kill and the special counted.
    auto summary = shownScreen<SummaryScreen>(HomeScreen::summaryScreenInfo);
    EXPECT_EQ(summary->totalPlayerText(), "1");
    ASSERT_EQ(summary->rows().size(), 1u);
    EXPECT_TRUE(summary->rows()[0]->winIcon->visible());
    EXPECT_EQ(summary->rows()[0]->specialNumber(), 1);
    ui->settle(800);
    ui->screenshot("summary.png");

    // The rewards are the stand-in's: gold and experience went to the character, and the next
    // home data shows them.
    const auto record = store().fightMonsterSummaryData();
    const auto gold = static_cast<int64_t>(CombatStatusPayload::number(record->textOr("goldReward")));
    const auto xp = static_cast<int64_t>(CombatStatusPayload::number(record->textOr("xpReward")));
    EXPECT_GE(gold, 5);
    EXPECT_GE(xp, 10);
    const auto after = character(HUNTER);
    EXPECT_EQ(after->gold, beforeWin->gold + gold);
    EXPECT_EQ(after->xp, beforeWin->xp + xp) << "no level is gained from this fight";
    ASSERT_TRUE(ui->tap("*.summaryScreen.*.closeButton"));
    ASSERT_TRUE(ui->waitFor([&] {
        return shownScreen<CombatStatusScreen>(HomeScreen::combatStatusScreenInfo) && windowsClosed() &&
               number(store().homeData()->gold) == after->gold;
    }, 10000)) << "the rewards did not reach the home data: gold " << number(store().homeData()->gold);
    EXPECT_EQ(number(store().homeData()->xp), after->xp);
    auto status = shownScreen<CombatStatusScreen>(HomeScreen::combatStatusScreenInfo);
    EXPECT_EQ(status->summaryStatus()->currentFrame(), 1) << "the win art";
    EXPECT_EQ(status->shown("goldReward"), std::to_string(gold));
    EXPECT_EQ(status->shown("xpReward"), "+ " + std::to_string(xp));
    EXPECT_EQ(status->shown("foundItemNumber"), std::to_string(status->itemLines().size()));
    ui->settle(800);
    ui->screenshot("combat-status.png");

    // Closing the rewards goes back to the hunt choices.
    ASSERT_TRUE(ui->tap("*.combatStatusScreen.*.closeButton"));
    ASSERT_TRUE(huntChoicesShown());
    std::printf("combat journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}

TEST_F(CombatJourneyE2E, JoinAPrivatePartyBehindItsPasswordThenLeadAPartyOfOnesOwn) {
    ASSERT_TRUE(signIn("potions.hunter@qorvandel.test"));

    // The private parties: Tamsin's (levels 8 to 12) first.
    ASSERT_TRUE(openHunt());
    ASSERT_TRUE(ui->tap("*.huntBoard.*.privatePartyBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->shown("*.partyListBoard.*.joinBtn") && windowsClosed(); }, 10000));
    ASSERT_EQ(world.world().parties().list(true).size(), 2u);
    ui->settle(1500);
    ui->screenshot("party-private.png");

    // Its password asked in the party window, and the lobby as a member.
    ASSERT_TRUE(ui->tap("*.partyListBoard.*.joinBtn"));
    ASSERT_TRUE(ui->waitShown("*.createPartyWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.createPartyWindow.*.password", "oak7"));
    ui->settle(300);
    ui->screenshot("party-password.png");
    ASSERT_TRUE(ui->tap("*.createPartyWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && windowsClosed(); }, 10000)) << "no lobby after the join";
    const auto joined = world.world().parties().partyOf(HUNTER);
    ASSERT_TRUE(joined) << "the stand-in did not take the hunter into a party";
    EXPECT_EQ(joined->leaderId, "SG10000000010");
    EXPECT_EQ(character(HUNTER)->combatStatus, "P");
    EXPECT_TRUE(shell->homeScreen->isOnLobby());
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && lobby()->leaderCard(); }, 5000));
    EXPECT_EQ(QORLogic::removeWhiteSpace(lobby()->leaderCard()->characterName()), "Tamsin");
    EXPECT_FALSE(lobby()->leaderIsMe());
    EXPECT_TRUE(ui->shown("*.lobbyToPartyScreen.*.startButtonDisable"));
    EXPECT_FALSE(ui->shown("*.lobbyToPartyScreen.*.startButton"));
    ui->settle(1500);
    ui->screenshot("lobby-member.png");

    // Leaving it: out of the party, the hunt choices back.
    ASSERT_TRUE(ui->tap("*.lobbyToPartyScreen.*.abadonButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !lobby() && windowsClosed(); }, 10000)) << "the lobby stayed";
    EXPECT_FALSE(world.world().parties().partyOf(HUNTER));
    EXPECT_FALSE(shell->homeScreen->isOnLobby());

    // A public party of his own on the first monster of the list: he leads its lobby.
    ASSERT_TRUE(openHunt());
    ASSERT_TRUE(openMonsterList());
    ASSERT_TRUE(ui->tap("*.monsterRow.*.partyBtn"));
    ASSERT_TRUE(ui->waitShown("*.createPartyWindow", 3000));
    ASSERT_TRUE(ui->tap("*.createPartyWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && windowsClosed(); }, 10000)) << "no lobby after the create";
    const auto own = world.world().parties().partyOf(HUNTER);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->leaderId, HUNTER);
    EXPECT_FALSE(own->isPrivate());
    EXPECT_EQ(own->monsterTmpId, "MO001");
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && lobby()->leaderIsMe(); }, 5000));
    EXPECT_TRUE(ui->shown("*.lobbyToPartyScreen.*.startButton"));
    ui->settle(1500);
    ui->screenshot("lobby-leader.png");

    // The leader leaving closes the party for good.
    ASSERT_TRUE(ui->tap("*.lobbyToPartyScreen.*.abadonButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !lobby() && windowsClosed(); }, 10000));
    EXPECT_TRUE(world.world().parties().disbanded(HUNTER, own->combatId));
}

TEST_F(CombatJourneyE2E, MinesWithoutAPickAxeOfferTheMarket) {
    ASSERT_TRUE(signIn("potions.hunter@qorvandel.test"));
    const int64_t energy = character(HUNTER)->energy;
    ASSERT_TRUE(ui->tap("*.characterTab.*.mineButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->shown("*.minesScreen.*.mineRow") && windowsClosed(); }, 10000));
    ASSERT_EQ(store().minesController()->minesDataArray()->size(), 4u);
    ui->settle(1500);
    ui->screenshot("mines.png");

    ASSERT_TRUE(ui->tap("*.mineRow.*._btnMining"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    EXPECT_EQ(textAt("*.confirmWindow.*.notice"), MinesScreen::MARKET_OFFER);
    ui->settle(400);
    ui->screenshot("market-offer.png");
    // Declined: the mines stay and nothing was dug.
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.closeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 3000));
    EXPECT_TRUE(ui->shown("*.minesScreen"));
    EXPECT_EQ(character(HUNTER)->energy, energy);
}

TEST_F(CombatJourneyE2E, MinesEquipThePickAxeDigUpFindsThenMeetAMonster) {
    ASSERT_TRUE(signIn("druid2@qorvandel.test"));
    const auto before = character(DRUID);
    ASSERT_TRUE(ui->tap("*.characterTab.*.mineButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->shown("*.minesScreen.*.mineRow") && windowsClosed(); }, 10000));
    ui->settle(1000);

    // The pick axe in the bag is offered for the right hand.
    ASSERT_TRUE(ui->tap("*.mineRow.*._btnMining"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    EXPECT_EQ(textAt("*.confirmWindow.*.notice"), MinesScreen::EQUIP_OFFER);
    ui->settle(400);
    ui->screenshot("equip-offer.png");

    // Equipped, the dig starts by itself: the pick swings while the dig runs.
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitShown("*.digScreen", 10000)) << "no dig after the equip";
    const auto equipped = character(DRUID);
    ASSERT_TRUE(equipped->worn.count(standin::MineDig::PICK_SLOT));
    EXPECT_EQ(world.world().item(equipped->worn.at(standin::MineDig::PICK_SLOT))->templateId, "K1001");
    EXPECT_TRUE(store().isUsingPickAxe);
    ui->settle(600);
    ui->screenshot("dig.png");

    // The finds: the popup lists what went into the stand-in's bag, and the experience gained.
    ASSERT_TRUE(ui->waitShown("*.recieveMinesPopup", 10000)) << "no finds after the dig";
    const auto dug = character(DRUID);
    EXPECT_EQ(dug->energy, before->energy - 2);
    auto digging = store().diggingController();
    ASSERT_FALSE(digging->itemsFoundArray().empty());
    int64_t found = 0;
    for (const char* templateId : {"OR501", "TR603"})
        found += bagCount(world.world(), *dug, templateId) - bagCount(world.world(), *before, templateId);
    EXPECT_EQ(found, static_cast<int64_t>(digging->itemsFoundArray().size()));
    EXPECT_EQ(textAt("*.recieveMinesPopup.*._txtItemFound"), std::to_string(digging->itemsFoundArray().size()));
    const int64_t xp = std::stoll(digging->xpReward());
    EXPECT_EQ(textAt("*.recieveMinesPopup.*._txtXPReward"), "+" + std::to_string(xp));
    EXPECT_EQ(dug->xp, before->xp + xp);
    ui->settle(1500);
    ui->screenshot("found-items.png");
    ASSERT_TRUE(ui->tap("*.recieveMinesPopup.*._btnClosePopup"));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 3000));

    // The shallows made to meet a monster on every dig; the mines opened again from the HUD.
    std::ifstream in(std::string(QOR_SOURCE_DIR) + "/standin/world/mines.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json mines = nlohmann::json::parse(text.str());
    mines["mines"][0]["monsterPercent"] = 100;
    std::string reason;
    ASSERT_TRUE(world.world().mines().load(mines.dump(), reason)) << reason;
    world.world().mines().setCombatHost("127.0.0.1:" + std::to_string(combat.role().ports()[0]));
    ASSERT_TRUE(ui->tap("*.characterTab.*.homeButton"));
    ui->settle(300);
    ASSERT_TRUE(ui->tap("*.characterTab.*.mineButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->shown("*.minesScreen.*.mineRow") && windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.mineRow.*._btnMining"));

    // The monster met opens a fight on the combat server instead of the finds.
    ASSERT_TRUE(fightReady()) << "no fight after the monster met";
    EXPECT_FALSE(ui->shown("*.minesScreen"));
    const auto met = fightOf(DRUID);
    ASSERT_TRUE(met) << "the stand-in opened no fight for the monster met";
    EXPECT_EQ(met->combatId, "0000000101");
    EXPECT_EQ(met->leaderId, DRUID);
    EXPECT_EQ(met->monsterId, "MO003") << "the monster nearest the shallows' level";
    EXPECT_EQ(textAt("*.fightMonsterScreen.*.monsterLevel"), "Level 5");
    EXPECT_EQ(character(DRUID)->combatStatus, "S");
    ui->settle(800);
    ui->screenshot("mine-fight.png");
}

TEST_F(CombatJourneyE2E, SigningInResumesTheFightLeftRunning) {
    ASSERT_TRUE(signIn("fighter@qorvandel.test", false));
    ASSERT_TRUE(fightReady(20000)) << "the running fight was not resumed";
    const auto running = world.world().fights().fight(FIGHTER, "C000000301");
    ASSERT_TRUE(running);
    EXPECT_FALSE(running->over);
    EXPECT_GE(running->startedAt, 0) << "the resumed screen's poll starts the seeded fight's clock";
    EXPECT_GT(combat.count("getCombatStatusData", FIGHTER), 0);
    auto fight = fightScreen();
    EXPECT_EQ(QORLogic::removeWhiteSpace(fight->myCharacterInfo()->characterName()), "Garrick");
    EXPECT_EQ(textAt("*.fightMonsterScreen.*.monsterLevel"), "Level 9");
    EXPECT_LE(fight->monsterPanel().monsterHp(), 1500) << "the wolf keeps the wounds of the first minute";
    EXPECT_EQ(fight->monsterPanel().maxMonsterHp(), 2600);
    // The fight items are counted from the bag, though the hub had not loaded it before the resume.
    EXPECT_TRUE(ui->waitFor([&] { return fight->potionsNumber() == 12; }, 5000)) << fight->potionsNumber();
    EXPECT_EQ(fight->crystalsNumber(), 300);
    EXPECT_EQ(fight->dragonBallsNumber(), 9);
    ui->settle(800);
    ui->screenshot("resume-fight.png");
}

// The lobby's bot leader starts after 30 world seconds: the world's clock runs ten times as fast.
class CombatJourneyFastClockE2E : public CombatJourneyFixture {
protected:
    CombatJourneyFastClockE2E() : CombatJourneyFixture(standin::World::Options{10.0, 1}) {}
};

TEST_F(CombatJourneyFastClockE2E, SigningInResumesTheWaitingLobbyUntilItsBotLeaderStarts) {
    ASSERT_TRUE(signIn("lobby.waiting@qorvandel.test", false));
    ASSERT_TRUE(ui->waitFor([&] { return lobby() && lobby()->leaderCard() && windowsClosed(); }, 10000))
        << "the waiting lobby was not resumed";
    EXPECT_TRUE(shell->homeScreen->isOnLobby());
    EXPECT_EQ(QORLogic::removeWhiteSpace(lobby()->leaderCard()->pId), "SG1B000000020") << "the bot leads";
    EXPECT_FALSE(lobby()->leaderIsMe());
    EXPECT_TRUE(ui->shown("*.lobbyToPartyScreen.*.startButtonDisable"));
    ui->settle(800);
    ui->screenshot("resume-lobby.png");

    // The bot leader starts: the lobby gives way to the party's fight.
    ASSERT_TRUE(fightReady(20000)) << "the bot leader's start opened no fight";
    EXPECT_FALSE(lobby());
    EXPECT_FALSE(shell->homeScreen->isOnLobby());
    const auto started = fightOf(WAITING);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->leaderId, "SG1B000000020");
    EXPECT_EQ(started->combatId, "C000000206");
    EXPECT_TRUE(started->party);
    EXPECT_EQ(character(WAITING)->combatStatus, "G");
}
