// AllyProfile: the board that hosts another player's profile and the results of the attacks made
// from it: nothing before a player is set, the profile and its close, one result board at a time
// with the gold and experience written into the home data, the special-attack window, and nothing
// heard once the board has left the stage.
#include <gtest/gtest.h>

#include "model/battle/AttackPlayerData.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/StealPlayerData.h"
#include "model/home/HomeData.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/view/board/OtherProfileFixture.h"
#include "view/board/BattleResultBoard.h"
#include "view/board/allyProfile/AllyProfile.h"
#include "view/window/SpecialAttackSelectionWindow.h"

namespace {

// Puts an AllyProfile on the stage and plays the store's part: a test fills a battle record,
// raises its notification and looks at the boards, windows and home data that follow. The order
// matters, since the board reacts to these notifications only once it has a player and while it is
// on the stage. Gold and experience start at 500 and 40, so a write, or the lack of one, is
// visible.
class AllyProfileTest : public OtherProfileFixture {
protected:
    void SetUp() override {
        OtherProfileFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "otherProfile.xml", "battle.xml"});
        ally = std::make_shared<AllyProfile>(requests);
        // Index 0 puts it beneath what the stage already holds.
        stage->addChildAt(ally, 0);
        auto home = store().homeData();
        home->gold = "500";
        home->xp = "40";
    }
    void TearDown() override {
        // A test may have taken the board off the stage already. It must be gone before the base
        // fixture tears down what it listens to.
        if (ally->parent()) ally->removeFromParent();
        ally.reset();
        OtherProfileFixture::TearDown();
    }
    void setPlayer(const std::string& id) {
        FieldMap player;
        player.set("realmPlayerID", id);
        ally->setPlayerData(player);
    }
    template <typename R>
    void result(std::shared_ptr<R> record, const char* notification, const std::string& code, const char* gold,
                const char* xp) {
        *record = R();
        // The record was overwritten in place, not swapped for another, so everyone holding the
        // store's pointer sees the new values and nothing is left from an earlier result.
        record->setRespond(code);
        record->goldCurrent = std::string(gold);
        record->xpCurrent = std::string(xp);
        // Raised last, because the listeners read the record as soon as they are called.
        store().raise(notification);
    }
    // The defaults are zero-padded as in a reply and end up in the home data as "900" and "55".
    void attack(const std::string& code, const char* gold = "000000000900", const char* xp = "000055") {
        result(store().attackPlayerData(), AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, code, gold, xp);
    }
    int resultBoards() {
        int n = 0;
        // Looks at direct children only; the cast gives null for other types, so each board adds 1
        // and the rest add 0.
        for (const auto& child : ally->children()) n += bool(std::dynamic_pointer_cast<BattleResultBoard>(child));
        return n;
    }

    std::shared_ptr<AllyProfile> ally;
};

TEST_F(AllyProfileTest, WithoutAPlayerNothingIsBuiltOrHeard) {
    ally->setPlayerData(std::nullopt);
    EXPECT_FALSE(ally->battleOtherPlayerProfile);
    EXPECT_EQ(ally->numChildren(), 0);
    attack("0");
    // This notification is raised on the selection record itself, not on the store as the results
    // are.
    store().battleSelectionData()->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
    EXPECT_EQ(resultBoards(), 0);
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_EQ(store().homeData()->gold, "500");
    EXPECT_TRUE(requests->calls.empty());
}

TEST_F(AllyProfileTest, APlayerBuildsTheProfileWhichItsCloseButtonTakesDown) {
    setPlayer(PLAYER);
    ASSERT_TRUE(ally->battleOtherPlayerProfile);
    EXPECT_EQ(ally->battleOtherPlayerProfile->parent(), ally.get());
    EXPECT_EQ(requests->calls, std::vector<std::string>{std::string("profile:") + PLAYER});
    // Held here, the profile outlives the pointer that ally drops on closing, so its parent can
    // still be checked at the end.
    board = ally->battleOtherPlayerProfile;
    announce(profile());
    tap("closeBtn");
    EXPECT_FALSE(ally->battleOtherPlayerProfile);
    EXPECT_EQ(board->parent(), nullptr);
}

TEST_F(AllyProfileTest, EachResultReplacesTheBoardAndWritesGoldAndExperience) {
    setPlayer(PLAYER);
    attack("0");
    ASSERT_EQ(resultBoards(), 1);
    // Keeps the first board alive after it is replaced, so the comparison and the parent check
    // below are valid.
    auto first = ally->resultBoard();
    EXPECT_EQ(store().homeData()->gold, "900");
    EXPECT_EQ(store().homeData()->xp, "55");

    // A refused steal still shows its board (the board judges the code); a field that holds no
    // number leaves the home data as it was.
    result(store().stealPlayerData(), StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE, "5", "", "000060");
    ASSERT_EQ(resultBoards(), 1) << "the second result replaces the first";
    EXPECT_NE(ally->resultBoard(), first);
    EXPECT_EQ(first->parent(), nullptr);
    // Each field is judged by itself: the empty gold leaves 900 standing, while "000060" in the
    // same result moves the experience from 55 to 60.
    EXPECT_EQ(store().homeData()->gold, "900");
    EXPECT_EQ(store().homeData()->xp, "60");

    auto close = ArtLibrary::part<qor::DisplayObject>(ally->resultBoard()->content, "btnClose",
                                                      BattleResultBoard::ART_CLASS);
    ASSERT_TRUE(close);
    qor::MouseEvent click(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    close->dispatchEvent(click);  // under the board's notice window
    EXPECT_EQ(resultBoards(), 0);
    EXPECT_FALSE(ally->resultBoard());
}

TEST_F(AllyProfileTest, TheSpecialChoiceOpensASelectionWindow) {
    setPlayer(PLAYER);
    store().battleSelectionData()->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
    ASSERT_TRUE(ally->selectionWindow());
    EXPECT_TRUE(ally->selectionWindow()->parent());
}

TEST_F(AllyProfileTest, LeavingTheStageEndsTheListening) {
    setPlayer(PLAYER);
    // The test still holds ally, so the silence that follows comes from leaving the stage and not
    // from the object being destroyed.
    ally->removeFromParent();
    attack("0");
    store().battleSelectionData()->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
    EXPECT_EQ(resultBoards(), 0);
    EXPECT_FALSE(ally->selectionWindow());
    // The home data is written by the board too, so a result that arrives after it has left
    // changes no gold.
    EXPECT_EQ(store().homeData()->gold, "500");
}

}  // namespace
