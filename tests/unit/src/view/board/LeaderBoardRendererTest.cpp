// A leaderboard row with the shipped art: what player and guild rows show (numbers read as numbers,
// thousands separators, names as plain text, the background frame by rank), the hover frame, and
// what a release on a row raises and sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "unit/src/view/board/LeaderBoardFixture.h"
#include "view/board/LeaderBoardRenderer.h"

namespace {

// Stores each value as text, the form the fields of a reply have. A field left out stays absent,
// which the row treats differently from one that holds blanks.
std::shared_ptr<const FieldMap> rowOf(const std::vector<std::pair<const char*, const char*>>& fields) {
    auto row = std::make_shared<FieldMap>();
    for (const auto& [name, value] : fields) row->set(name, FieldValue(std::string(value)));
    return row;
}

}  // namespace

class LeaderBoardRendererTest : public LeaderBoardFixture {
protected:
    // Both row events are recorded for all tests: their names go to raised and what they carried
    // to carried. A row holds either a player's name or a guild's, so joining the two texts gives
    // whichever is there, and "(no row)" marks an event without a FieldMap.
    void SetUp() override {
        LeaderBoardFixture::SetUp();
        for (const char* e : {LeaderBoardRenderer::SHOW_OTHER_PROFILE_ON_LEADER_BOARD,
                              LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN}) {
            record(e, [this](qor::Event& ev) {
                const auto* data = dynamic_cast<ObjectDataEvent*>(&ev);
                const FieldMap* row = data ? data->dataAs<FieldMap>() : nullptr;
                carried.push_back(row ? row->textOr("playerName") + row->textOr("guildName") : "(no row)");
            });
        }
    }
    // The parameter is std::any because the renderer takes data of any type; one test hands it a
    // plain string. The data is set before the row joins the stage.
    std::shared_ptr<LeaderBoardRenderer> placed(std::any data) {
        auto r = std::make_shared<LeaderBoardRenderer>();
        r->setData(std::move(data));
        stage->addChildAt(r, 0);
        return r;
    }
    // Presses and releases at the middle of the row in stage coordinates, so the event takes the
    // same way through the stage as a player's tap.
    void release(const std::shared_ptr<LeaderBoardRenderer>& r) {
        const auto b = r->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::vector<std::string> carried;
};

TEST_F(LeaderBoardRendererTest, PlayerAndGuildRowsShowTheirNumbersAndNames) {
    struct Case {
        const char* what;
        std::shared_ptr<const FieldMap> row;
        const char* order;
        const char* level;
        const char* name;
        const char* attack;
        int frame;
    };
    // A guildPoint that is not empty makes a guild row, even "0000    "; an empty one makes a
    // player row. The frame follows the rank read as a number: "007" is odd and takes frame 2,
    // "012" is even and takes frame 1, and "x1" reads as 0, so frame 1. In C++ -3 % 2 is -1, so a
    // test for a remainder of 1 would miss the odd rank -3.
    const std::vector<Case> cases = {
        {"a player row", rowOf({{"ranking", "007"}, {"realmPlayerID", "SG10000000101"}, {"playerName", "Brannoc   "},
                                {"playerLevel", "045"}, {"attackValue", "1000000   "}}),
         "7", "Level 45", "Brannoc", "Attack Power: 1,000,000", 2},
        {"a guild row with points 0000", rowOf({{"ranking", "012"}, {"realmGuildID", "00100042"},
                                                {"guildName", "Silver Oaks"}, {"guildPoint", "0000    "},
                                                {"attackPower", "0000123456"}}),
         "12", "War Points : 0", "Silver Oaks", "Attack Power: 123,456", 1},
        {"an empty guildPoint is a player row", rowOf({{"ranking", "2"}, {"guildPoint", ""}, {"playerName", "Ysolde"},
                                                      {"playerLevel", "9"}, {"attackValue", "999"}}),
         "2", "Level 9", "Ysolde", "Attack Power: 999", 1},
        {"a name is plain text, never markup", rowOf({{"ranking", "1"}, {"realmPlayerID", "SG10000000102"},
                                                      {"playerName", "<b>Kor</b>&amp;<font size='90'>"},
                                                      {"playerLevel", "1"}, {"attackValue", "1"}}),
         "1", "Level 1", "<b>Kor</b>&amp;<font size='90'>", "Attack Power: 1", 2},
        {"texts that are no numbers read as 0", rowOf({{"ranking", "x1"}, {"realmPlayerID", "SG10000000103"},
                                                       {"playerLevel", "-"}, {"attackValue", "12a"}}),
         "0", "Level 0", "", "Attack Power: 0", 1},
        {"a negative odd rank still takes the odd background", rowOf({{"ranking", "-3"}, {"realmPlayerID", "SG10000000104"},
                                                                     {"playerLevel", "1"}, {"attackValue", "1"}}),
         "-3", "Level 1", "", "Attack Power: 1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = placed(c.row);
        EXPECT_EQ(r->orderNumber()->text(), c.order);
        EXPECT_EQ(r->levelTxt()->text(), c.level);
        EXPECT_EQ(r->nameTxt()->text(), c.name);
        EXPECT_EQ(r->attackTxt()->text(), c.attack);
        EXPECT_EQ(r->leaderBoardBG()->currentFrame(), c.frame);
        // Two shared pointers are equal only when they point at the same object, so a copy with
        // equal fields would fail here.
        EXPECT_EQ(r->row(), c.row) << "the row keeps the very object";
        r->removeFromParent();
    }
}

TEST_F(LeaderBoardRendererTest, ARefilledRowForgetsItsFormerTextsAndOtherDataLeavesItBlankAndInert) {
    auto r = placed(rowOf({{"ranking", "001"}, {"realmGuildID", "00100042"}, {"guildName", "Oaks"}, {"guildPoint", "5"}}));
    // The guild row becomes a player row in place. It has no playerLevel, so the level reads 0
    // instead of keeping the war points, and rank 4 moves the background from frame 2 to frame 1.
    r->setData(rowOf({{"ranking", "004"}, {"realmPlayerID", "SG10000000101"}, {"playerName", "Brannoc"}}));
    EXPECT_EQ(r->levelTxt()->text(), "Level 0");
    EXPECT_EQ(r->nameTxt()->text(), "Brannoc");
    EXPECT_EQ(r->leaderBoardBG()->currentFrame(), 1);
    r->setData(std::string("not a row"));
    EXPECT_EQ(r->nameTxt()->text(), "");
    EXPECT_EQ(r->orderNumber()->text(), "");
    // After data that is no row, a tap must not raise an event with the row shown before.
    release(r);
    EXPECT_TRUE(carried.empty());
}

TEST_F(LeaderBoardRendererTest, TheLinkFaceFollowsThePointer) {
    auto r = placed(rowOf({{"ranking", "1"}, {"realmPlayerID", "SG10000000101"}}));
    ASSERT_TRUE(r->linkBtn());
    EXPECT_EQ(r->linkBtn()->currentFrame(), 1);
    const auto b = r->getBounds(stage.get());
    // A point inside the row, 20 units from its left edge, brings the hover frame. The second move
    // goes beyond both the right and the lower edge, which must bring the first frame back.
    stage->pointerMove(b.x + 20, b.y + b.height / 2);
    EXPECT_EQ(r->linkBtn()->currentFrame(), 2);
    stage->pointerMove(b.x + b.width + 40, b.y + b.height + 400);
    EXPECT_EQ(r->linkBtn()->currentFrame(), 1);
}

TEST_F(LeaderBoardRendererTest, AReleaseRaisesThePlayerOrGuildEventWithTheRow) {
    struct Case {
        const char* what;
        std::shared_ptr<const FieldMap> row;
        std::vector<std::string> raisedEvents;
        std::string marker;
    };
    // The marker is the guild id that the tap leaves in the store. A player row leaves it empty,
    // and so does a guild id of eight blanks, which also raises no event.
    const std::vector<Case> cases = {
        {"a player row", rowOf({{"ranking", "1"}, {"realmPlayerID", "SG10000000101"}, {"playerName", "Brannoc"}}),
         {LeaderBoardRenderer::SHOW_OTHER_PROFILE_ON_LEADER_BOARD}, ""},
        {"a guild row", rowOf({{"ranking", "1"}, {"realmGuildID", "00100042"}, {"guildName", "Oaks"}, {"guildPoint", "0"}}),
         {LeaderBoardRenderer::OPEN_GUILD_BOARD_SCREEN}, "00100042"},
        {"a guild row naming no guild", rowOf({{"ranking", "1"}, {"realmGuildID", "        "}, {"guildPoint", "0"}}), {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records and the store field last through the whole test, so each case clears them to
        // see only its own tap.
        raised.clear();
        carried.clear();
        store().guildSelectedFromLeaderBoard.clear();
        auto r = placed(c.row);
        release(r);
        EXPECT_EQ(raised, c.raisedEvents);
        EXPECT_EQ(store().guildSelectedFromLeaderBoard, c.marker);
        if (!c.raisedEvents.empty()) {
            EXPECT_EQ(carried, std::vector<std::string>{c.row->textOr("playerName") + c.row->textOr("guildName")});
        }
        r->removeFromParent();
    }
}
