// The war history, its rows and the result screen: the result letters read the same way by the row
// and the result screen for either side, the list order and looks, the history of the screen's own
// guild only, the numbers shown, the details request, and the ways the screens close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/guild/SearchGuildRespondData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/guildBoard/war/WarFixture.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/WarHistory.h"
#include "view/board/guildBoard/war/WarHistoryListRenderer.h"
#include "view/board/guildBoard/war/WarResult.h"
#include "view/board/guildBoard/war/WarResultLetter.h"

namespace {

struct War {
    std::string attackerId, attacker, defender, letter, attackerKill, attackerGold, defenderKill,
        defenderGold, warId;
};

// Each field is cut or blank-padded to its fixed width, 109 characters in all, so "W1" goes out as
// W1 and eight blanks. The order and widths must stay those of the reply layout, or every later
// field of the row shifts.
std::string warRow(const War& w) {
    auto fit = [](const std::string& t, size_t n) {
        std::string out = t.substr(0, n);
        out.resize(n, ' ');
        return out;
    };
    return fit(w.attackerId, 8) + fit(w.attacker, 30) + fit(w.defender, 30) + fit(w.letter, 1) +
           fit(w.attackerKill, 5) + fit(w.attackerGold, 10) + fit(w.defenderKill, 5) +
           fit(w.defenderGold, 10) + fit(w.warId, 10);
}

class WarHistoryTest : public WarFixture {
  protected:
    // The guild written in the reply is a parameter of its own, so a test can send the history of
    // a guild the screen does not show. No wars give the count "000" and no rows.
    std::string historyReply(const std::string& guild, const std::vector<War>& wars) {
        std::string rows = rowCount(wars.size());
        for (const War& w : wars) rows += warRow(w);
        return reply("warHistoryData", "0", {{"realmGuildID", guild}}, {{"numberofWar", rows}});
    }
    std::shared_ptr<WarHistory> openHistory(const std::string& guild = OWN_GUILD) {
        auto screen = std::make_shared<WarHistory>(guild);
        stage->addChild(screen);
        return screen;
    }
    // The row of one war of the own guild's history, as the list shows it.
    std::shared_ptr<WarHistoryListRenderer> rowOf(const War& war) {
        // The screen is kept in the member so that the row's owner outlives this call and the test
        // can reach its list and result screen. Each call opens a new screen, and the stage still
        // holds an earlier one until it is taken off.
        history = openHistory();
        answer("warHistoryData", historyReply(OWN_GUILD, {war}));
        auto rows = history->list()->rowArray();
        // Null when the list is empty or the row is of another type, so callers check it before
        // reading.
        return rows.empty() ? nullptr : std::dynamic_pointer_cast<WarHistoryListRenderer>(rows[0]);
    }

    // Holds the screen after it has left the stage, which lets a test see that its list no longer
    // changes.
    std::shared_ptr<WarHistory> history;
};

TEST_F(WarHistoryTest, TheRowAndTheResultReadEachLetterTheSameWayForEitherSide) {
    struct Case {
        std::string letter;
        bool ownAttacked;
        std::string status;  // "" : the art's text stays
        uint32_t color;
        std::string winner, loser, winnerSide, loserSide;
    };
    const uint32_t won = WarHistoryListRenderer::WON_COLOR, lost = WarHistoryListRenderer::LOST_COLOR;
    // A and B mean the attacker won, M and N the defender. The status is told from the own guild's
    // view: B with the own guild defending is a loss, N with it defending is a win. Q and the
    // blank belong to no group, so no side is named.
    const Case cases[] = {
        {"A", true, "Won againts:", won, "Wardens", "Embers", "A", "D"},
        {"B", false, "Lost againts:", lost, "Embers", "Wardens", "A", "D"},
        {"M", true, "Lost againts:", lost, "Embers", "Wardens", "D", "A"},
        {"N", false, "Won againts:", won, "Wardens", "Embers", "D", "A"},
        {"Q", true, "", 0, "-", "-", "", ""},
        {" ", false, "", 0, "-", "-", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("letter [" + c.letter + "], own guild attacked: " + std::to_string(c.ownAttacked));
        // The own guild is Wardens on either side. The attacker always has 3 kills and 100 gold,
        // the defender 1 and 50, so a number on the result screen tells which side it was read
        // from.
        const War war = c.ownAttacked
                            ? War{OWN_GUILD, "Wardens", "Embers", c.letter, "3", "100", "1", "50", "W1"}
                            : War{OTHER_GUILD, "Embers", "Wardens", c.letter, "3", "100", "1", "50", "W1"};
        auto row = rowOf(war);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->shown("guildNameTxt"), "Embers") << "always the other guild";
        if (!c.status.empty()) {
            EXPECT_EQ(row->shown("warStatus"), c.status);
            auto field = std::dynamic_pointer_cast<qor::TextField>(row->art()->findByPath("warStatus"));
            EXPECT_EQ(field->textColor(), c.color);
        } else {
            EXPECT_EQ(row->shown("warStatus"), "");
        }
        // The result screen is built from the row's own record, without a tap or the stage, so
        // both judge the same letter.
        WarResult result(*row->row());
        // This is also false for a letter of no group, so it may only be used inside the check for
        // a winner's side below.
        const bool attackerWon = WarResultLetter::winnerOf(c.letter) == WarResultLetter::Winner::Attacker;
        EXPECT_EQ(result.shown("guildWinner"), c.winner);
        EXPECT_EQ(result.shown("guildLoser"), c.loser);
        EXPECT_EQ(result.winnerSide(), c.winnerSide);
        EXPECT_EQ(result.loserSide(), c.loserSide);
        if (!c.winnerSide.empty()) {
            // With M the defender won: the winner's kills are the defender's 1, and the loser's
            // gold is the attacker's 100.
            EXPECT_EQ(result.shown("totalKillWinner"), attackerWon ? "3" : "1");
            EXPECT_EQ(result.shown("goldEarnLoser"), attackerWon ? "50" : "100");
            // The row's verdict and the result screen name the same winner.
            const bool ownWon = c.status == "Won againts:";
            // Two yes-or-no answers are compared, so losses count too: with B the winner is Embers
            // and the row says lost, false on both sides.
            EXPECT_EQ(result.shown("guildWinner") == "Wardens", ownWon);
        }
        // Takes this case's screen off before rowOf replaces the member, since the stage would
        // otherwise go on holding it through the next cases.
        history->removeFromParent();
    }
}

TEST_F(WarHistoryTest, TheListShowsTheLastWarFirstInAlternateLooks) {
    history = openHistory();
    EXPECT_EQ(payloads("warHistoryData"), std::vector<std::string>{OWN_GUILD});
    EXPECT_EQ(WindowLayer::getInstance()->windows().size(), 1u) << "the loading window";
    // The own guild attacks in all three wars, so the name shown in each row is the defender's and
    // marks the war's place in the reply.
    answer("warHistoryData",
           historyReply(OWN_GUILD, {{OWN_GUILD, "Wardens", "w1", "A", "1", "1", "1", "1", "W1"},
                                    {OWN_GUILD, "Wardens", "w2", "A", "1", "1", "1", "1", "W2"},
                                    {OWN_GUILD, "Wardens", "w3", "A", "1", "1", "1", "1", "W3"}}));
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    std::vector<std::string> names;
    std::vector<int> looks;
    for (const auto& r : history->list()->rowArray()) {
        auto row = std::dynamic_pointer_cast<WarHistoryListRenderer>(r);
        ASSERT_TRUE(row);
        names.push_back(row->shown("guildNameTxt"));
        looks.push_back(std::dynamic_pointer_cast<qor::MovieClip>(row->art())->currentFrame());
    }
    // The reply's order is turned round: w1, w2, w3 are listed as w3, w2, w1.
    EXPECT_EQ(names, (std::vector<std::string>{"w3", "w2", "w1"}));
    EXPECT_EQ(looks, (std::vector<int>{2, 1, 2}));

    // Another guild's history (asked by another screen) leaves the list; an empty one of its own
    // guild empties it.
    MainCommand::getInstance().guildCommand->getWarHistory(OTHER_GUILD);
    // The list stays because the reply names another guild, not because another caller asked for
    // it.
    answer("warHistoryData",
           historyReply(OTHER_GUILD, {{OTHER_GUILD, "x", "y", "A", "1", "1", "1", "1", "W9"}}));
    EXPECT_EQ(history->list()->rowArray().size(), 3u);
    MainCommand::getInstance().guildCommand->getWarHistory(OWN_GUILD);
    // This request did not come from the screen either, yet its reply is taken: the history goes
    // by the guild in the reply, while the details board takes only the answer to its own request.
    answer("warHistoryData", historyReply(OWN_GUILD, {}));
    EXPECT_TRUE(history->list()->rowArray().empty());
}

TEST_F(WarHistoryTest, ARowTapOpensTheResultWhoseNumbersAndButtonsFollowTheWar) {
    // Names carry blanks and numbers carry leading zeros to show the clean-up: "0012" reads as 12,
    // "0000000999" as 999, and 1000000 gets its thousands separators.
    auto row = rowOf(
        {OWN_GUILD, "Wardens  ", "  Embers", "A", "0012", "1000000", "00003", "0000000999", "W000000042"});
    ASSERT_TRUE(row);
    tap(row, qor::MouseEvent::MOUSE_UP);
    auto result = history->resultScreen();
    ASSERT_TRUE(result);
    // The result screen is a child of the history, so it leaves the stage together with it.
    EXPECT_EQ(result->parent(), history.get());
    EXPECT_EQ(result->shown("guildWinner"), "Wardens");
    EXPECT_EQ(result->shown("totalKillWinner"), "12");
    EXPECT_EQ(result->shown("goldEarnWinner"), "1,000,000");
    EXPECT_EQ(result->shown("guildLoser"), "Embers");
    EXPECT_EQ(result->shown("totalKillLoser"), "3");
    EXPECT_EQ(result->shown("goldEarnLoser"), "999");

    std::vector<std::pair<std::string, std::string>> opened;
    events += store().subscribe(GuildBoardEvents::OPEN_WAR_DETAILS, [&](qor::Event& e) {
        const FieldMap* data = ObjectDataEvent::fieldMapOf(e);
        // A failed ASSERT here leaves only the lambda. The test goes on, and the comparison of
        // opened then fails for the missing entry.
        ASSERT_TRUE(data);
        opened.emplace_back(data->textOr(GuildBoardEvents::WAR_ID),
                            data->textOr(GuildBoardEvents::WAR_DETAILS_PARAM));
    });
    // Each button sends the side that holds its place, not a fixed letter. The attacker won this
    // war, so the winner's button gives A and the loser's gives D.
    tap(result->content->findByPath("guildStatusWinner"));
    tap(result->content->findByPath("guildStatusLoser"));
    EXPECT_EQ(opened,
              (std::vector<std::pair<std::string, std::string>>{{"W000000042", "A"}, {"W000000042", "D"}}));

    tap(result->content->findByPath("backToGuild"));
    // Going back removes the result alone; the history keeps its place on the stage.
    EXPECT_FALSE(result->parent());
    EXPECT_EQ(history->parent(), stage.get()) << "the list shows again";
}

TEST_F(WarHistoryTest, ALetterOfNoGroupLeavesTheResultAsDrawnAndItsButtonsInert) {
    auto row = rowOf({OWN_GUILD, "Wardens", "Embers", "Z", "1", "1", "1", "1", "W1"});
    ASSERT_TRUE(row);
    tap(row, qor::MouseEvent::MOUSE_UP);
    auto result = history->resultScreen();
    ASSERT_TRUE(result);
    // Recording starts before the taps so that an event from either button would be counted.
    record(GuildBoardEvents::OPEN_WAR_DETAILS);
    tap(result->content->findByPath("guildStatusWinner"));
    tap(result->content->findByPath("guildStatusLoser"));
    EXPECT_EQ(count(GuildBoardEvents::OPEN_WAR_DETAILS), 0);
    // The war does carry gold of 1, but with no winner known the dash of the art is left in place.
    EXPECT_EQ(result->shown("goldEarnWinner"), "-");
}

TEST_F(WarHistoryTest, AFoundGuildOrTheBackButtonClosesTheScreensAndLaterRepliesReachNothing) {
    auto row = rowOf({OWN_GUILD, "Wardens", "Embers", "A", "1", "1", "1", "1", "W1"});
    tap(row, qor::MouseEvent::MOUSE_UP);
    auto result = history->resultScreen();
    ASSERT_TRUE(result);

    // Raises a search answer straight on the store, with the code given, as the screens would hear
    // it.
    auto search = [this](const std::string& code) {
        auto found = std::make_shared<SearchGuildRespondData>();
        found->setRespond(code);
        ObjectDataEvent e(SearchGuildRespondData::SEARCH_GUILD_RESPOND_DATA_COMPLETE, false, false, found);
        store().raise(e);
    };
    search("1");  // not found: the guild board tells the player; the screens stay
    EXPECT_TRUE(result->parent());
    EXPECT_TRUE(history->parent());
    search("0");
    EXPECT_FALSE(history->parent());
    // The result may still be a child of the history, so its place on the stage is checked and not
    // its parent.
    EXPECT_FALSE(result->onStage()) << "it goes with the history";

    MainCommand::getInstance().guildCommand->getWarHistory(OWN_GUILD);
    // An empty history of the own guild would clear a list still on the stage, so the one row left
    // shows that the reply was not taken.
    answer("warHistoryData", historyReply(OWN_GUILD, {}));
    EXPECT_EQ(history->list()->rowArray().size(), 1u) << "a reply after leaving is not taken";

    // The first screen is already off, so the back button is tried on a new one.
    history = openHistory();
    tap(history->content->findByPath("backToGuildBtn"));
    EXPECT_FALSE(history->parent());
}

}  // namespace
