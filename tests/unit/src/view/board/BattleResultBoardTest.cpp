// The battle result board: the frame and the notice follow the reply code through the table of its
// kind (attack, cast and special share one, a steal has its own), the amounts show without leading
// zeros and with "," separators, a steal shows no damage, and a win that reached a level opens the
// level-up window.
#include <gtest/gtest.h>

#include "unit/src/view/board/BattleFixture.h"

#include "view/board/BattleResultBoard.h"
#include "view/window/LevelUpWindow.h"

namespace {

using Kind = BattleResultBoard::Kind;

// Every test goes through show, which fills the record of the kind and lets a new board read it.
// The rewards are the same for all kinds, so differences between boards come from the kind, the
// code and the level fields.
class BattleResultBoardTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The player's own class is R, which the level-up test finds again as the window's class
        // letter.
        setHome(tenItems(), "R");
    }
    std::shared_ptr<BattleResultBoard> show(Kind kind, const std::string& respond, const std::string& hasLevel = "N",
                                            const std::string& level = "") {
        // The record is shared and found through the kind, so it must be filled before the board's
        // show reads it. Each call sets the code, the rewards and the level fields anew, leaving
        // none of these from an earlier case.
        auto record = BattleResultBoard::recordOf(kind);
        record->setRespond(respond);
        record->goldReward = "000001234567";
        record->xpReward = "0000000042";
        record->hasLevel = hasLevel;
        record->level = level;
        // A steal has another record type without damage fields. The cast below does not check the
        // type, so it may run only for the three other kinds.
        if (kind != Kind::Steal) {
            auto attack = std::static_pointer_cast<PlayerAttackData>(record);
            attack->damgeInflicted = "001500";
            attack->damageSustained = "    20";
        }
        auto board = std::make_shared<BattleResultBoard>();
        stage->addChildAt(board, 0);
        board->show(kind);
        return board;
    }
};

TEST_F(BattleResultBoardTest, FrameAndNoticeFollowTheCodeByKind) {
    struct Case {
        Kind kind;
        const char* respond;
        int frame;
        std::string notice;
    };
    // Frame 1 is the win and belongs to codes 0 and 1; the other codes here lead to frame 2. Code
    // "A" has a notice for a cast but none for a steal, and code "1" one for an attack but none
    // for a steal, which shows the two tables apart.
    const std::vector<Case> cases = {
        {Kind::Attack, "0", 1, ""},
        {Kind::Attack, "1", 1, "Player attack successful & Opponent Dead"},
        {Kind::Cast, "2", 2, "Player not logged in. "},
        {Kind::Special, "6", 2, "Player attack failed. Opponent too strong. "},
        {Kind::Attack, "8", 2, ""},
        {Kind::Cast, "A", 2, "Failed. Opponent not found "},
        {Kind::Special, "D", 2, "Player not allowed this type of attack. "},
        {Kind::Attack, "F", 2, "Failed. Error Encountered. "},
        {Kind::Cast, "E", 2, ""},
        {Kind::Steal, "0", 1, ""},
        {Kind::Steal, "1", 1, ""},
        {Kind::Steal, "5", 2, "Player steal failed. Insufficient energy. "},
        {Kind::Steal, "C", 2, "Failed. Opponent in combat session "},
        {Kind::Steal, "A", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code ") + c.respond);
        auto board = show(c.kind, c.respond);
        EXPECT_EQ(board->shownFrame(), c.frame);
        // The whole list is compared, so a code without a notice must open no alert and the others
        // exactly one.
        EXPECT_EQ(alerts(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
        EXPECT_FALSE(window<LevelUpWindow>());
        board->removeFromParent();
        // An alert left open would be counted again in the next case.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(BattleResultBoardTest, AmountsDropLeadingZerosAndAStealShowsNoDamage) {
    auto attack = show(Kind::Attack, "0");
    // "000001234567" becomes 1,234,567 behind a leading blank. Damage gets a minus sign and
    // experience a plus sign, and blank padding drops like zeros, so "    20" reads -20.
    EXPECT_EQ(attack->partText("goldRewardTxt"), " 1,234,567");
    EXPECT_EQ(attack->partText("damgeInflictTxt"), "-1,500");
    EXPECT_EQ(attack->partText("damageSustainTxt"), "-20");
    EXPECT_EQ(attack->partText("xpRewardTxt"), "+42");
    attack->removeFromParent();
    // The damage fields of the attack record do not leak into a steal.
    auto steal = show(Kind::Steal, "0");
    EXPECT_EQ(steal->partText("damgeInflictTxt"), "-0");
    EXPECT_EQ(steal->partText("damageSustainTxt"), "-0");
    EXPECT_EQ(steal->partText("goldRewardTxt"), " 1,234,567");
    // The lose frame is filled as well.
    steal->removeFromParent();
    auto lost = show(Kind::Cast, "8");
    EXPECT_EQ(lost->shownFrame(), 2);
    EXPECT_EQ(lost->partText("xpRewardTxt"), "+42");
}

TEST_F(BattleResultBoardTest, OnlyAWinThatReachedALevelOpensTheLevelUpWindow) {
    // Code 0 is a win without a notice, so the level-up window is the one thing expected to open.
    // The level "012" must be read as 12.
    auto board = show(Kind::Attack, "0", "Y", "012");
    auto levelUp = window<LevelUpWindow>();
    ASSERT_TRUE(levelUp);
    EXPECT_EQ(levelUp->levelReached(), 12);
    EXPECT_EQ(levelUp->classLetter(), "R");
    EXPECT_TRUE(alerts().empty());
    board->removeFromParent();
    // The first level-up window has to go, or the lost battle below would seem to have opened one.
    WindowLayer::getInstance()->closeAllWindow();

    board = show(Kind::Attack, "8", "Y", "012");
    EXPECT_FALSE(window<LevelUpWindow>()) << "a lost battle brings no level";
    board->removeFromParent();
    // For a steal, code 1 is a win as well, so a level reached there opens the window too.
    board = show(Kind::Steal, "1", "Y", "3");
    ASSERT_TRUE(window<LevelUpWindow>());
    EXPECT_EQ(window<LevelUpWindow>()->levelReached(), 3);
}

}  // namespace
