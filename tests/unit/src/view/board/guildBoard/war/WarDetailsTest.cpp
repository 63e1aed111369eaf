// The war-details board: the side's fighters of its own request in the order received, numbered
// and in alternate looks, a tap asking for the fighter's profile, and the ways the board closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "model/guild/SearchGuildRespondData.h"
#include "platform/display/MovieClip.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/guildBoard/war/WarFixture.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/WarDetails.h"
#include "view/board/guildBoard/war/WarDetailsRenderer.h"

namespace {

// The counts are text, not numbers, so a test can send padded, empty or non-numeric ones. The
// tests fill the fields by position, and detailsReply writes them in this same order.
struct Fighter {
    std::string name, kill, death, id;
};

class WarDetailsTest : public WarFixture {
  protected:
    // The three-digit count and the rows travel as one string under numParticipant, because
    // reply() skips the count field when rows are given for it. A row is 30 + 5 + 5 + 13 = 53
    // characters, so two fighters give "002" and 106 characters.
    static std::string detailsReply(const std::vector<Fighter>& fighters) {
        std::string rows = rowCount(fighters.size());
        for (const Fighter& f : fighters)
            rows += fit(f.name, 30) + fit(f.kill, 5) + fit(f.death, 5) + fit(f.id, 13);
        return reply("getWarHistoryDetails", "0", {{"warID", "W000000042"}}, {{"numParticipant", rows}});
    }
    std::shared_ptr<WarDetails> open(const std::string& side = "D") {
        auto board = std::make_shared<WarDetails>("W000000042", side);
        stage->addChild(board);
        return board;
    }
    // A row of another type becomes a null entry and is not dropped, so the size still matches the
    // list and callers must check each pointer before use.
    static std::vector<std::shared_ptr<WarDetailsRenderer>> rowsOf(const WarDetails& board) {
        std::vector<std::shared_ptr<WarDetailsRenderer>> out;
        for (const auto& r : board.list()->rowArray())
            out.push_back(std::dynamic_pointer_cast<WarDetailsRenderer>(r));
        return out;
    }
};

TEST_F(WarDetailsTest, TheFightersOfItsOwnRequestAreNumberedInTheOrderReceived) {
    auto board = open("D");
    EXPECT_EQ(payloads("getWarHistoryDetails"), std::vector<std::string>{"W000000042D"});
    EXPECT_EQ(WindowLayer::getInstance()->windows().size(), 1u) << "the loading window";

    // An earlier board's request answered late: not this board's.
    MainCommand::getInstance().guildCommand->getWarHistoryDetails("W000000041", "A");
    // answer() picks the newest frame of the entry, which is the side A request just sent and not
    // the board's own.
    answer("getWarHistoryDetails", detailsReply({{"Somebody", "1", "1", "SG10000000099"}}));
    EXPECT_TRUE(board->list()->rowArray().empty());

    // The board's request is the last but one frame, with the side A request after it. Any further
    // guild command sent in between would shift this index.
    CommandSender::Handler own = frames[frames.size() - 2].reply;
    // The odd inputs are deliberate: blanks around a name are trimmed, "0012" reads as 12, and an
    // empty or non-digit count reads as 0.
    own(ReplyValue::reply(detailsReply({{"  Aldric  ", "0012", "00003", "SG10000000041"},
                                        {"Maelis", "7", "0", "SG10000000042"},
                                        {"Tobin", "", "x", "SG10000000043"}})));
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    const auto rows = rowsOf(*board);
    ASSERT_EQ(rows.size(), 3u);
    struct Shown {
        std::string number, name, kill, death;
        int look;
        // The defaulted comparison lets one EXPECT_EQ compare whole rows, order included.
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    for (const auto& row : rows) {
        ASSERT_TRUE(row);
        shown.push_back({row->shown("numberTxt"), row->shown("nameTxt"), row->shown("killTxt"),
                         row->shown("deathTxt"),
                         std::dynamic_pointer_cast<qor::MovieClip>(row->art())->currentFrame()});
    }
    EXPECT_EQ(shown,
              (std::vector<Shown>{
                  {"1", "Aldric", "12", "3", 2}, {"2", "Maelis", "7", "0", 1}, {"3", "Tobin", "0", "0", 2}}));
}

TEST_F(WarDetailsTest, AFighterTapAsksForThatPlayersProfile) {
    auto board = open();
    answer("getWarHistoryDetails",
           detailsReply({{"Aldric", "1", "0", "SG10000000041"}, {"Maelis", "2", "1", "SG10000000042"}}));
    std::vector<std::string> asked;
    events += store().subscribe(GuildBoardEvents::OPEN_WAR_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        // A missing record is written down as "(no row)", so it shows as a mismatch below and not
        // as a null dereference.
        const FieldMap* row = ObjectDataEvent::fieldMapOf(e);
        asked.push_back(row ? row->textOr("realmPlayerID") : "(no row)");
    });
    auto rows = rowsOf(*board);
    ASSERT_EQ(rows.size(), 2u);
    // The second row is tapped so that an answer taken from the first row would show. The row
    // reacts to MOUSE_UP, not to tap()'s default CLICK.
    tap(rows[1], qor::MouseEvent::MOUSE_UP);
    EXPECT_EQ(asked, std::vector<std::string>{"SG10000000042"});
    tap(rows[1], qor::MouseEvent::ROLL_OVER);
    EXPECT_EQ(rows[1]->linkBtn()->currentFrame(), 2);
    tap(rows[1], qor::MouseEvent::ROLL_OUT);
    EXPECT_EQ(rows[1]->linkBtn()->currentFrame(), 1);
}

TEST_F(WarDetailsTest, TheBackButtonOrAFoundGuildTakesTheBoardOffAndLaterRepliesReachNothing) {
    auto board = open();
    // The board leaves with its request still unanswered. The recorded frame keeps the reply
    // handler, and the local pointer keeps the board alive so its list can be read afterwards.
    tap(board->content->findByPath("warHsBtn"));
    EXPECT_FALSE(board->parent());
    answer("getWarHistoryDetails", detailsReply({{"Aldric", "1", "0", "SG10000000041"}}));
    EXPECT_TRUE(board->list()->rowArray().empty());

    // A fresh board is needed because the first is already off the stage. The search result is
    // raised straight on the store, with no request behind it.
    board = open();
    auto found = std::make_shared<SearchGuildRespondData>();
    found->setRespond("0");
    ObjectDataEvent e(SearchGuildRespondData::SEARCH_GUILD_RESPOND_DATA_COMPLETE, false, false, found);
    store().raise(e);
    EXPECT_FALSE(board->parent());
}

}  // namespace
