/*
 * Checks that a slot machine board holds a view of the registered machine class as its child and
 * content, that this view survives the board's destroy(), and that a second board gets a different
 * one.
 */
#include <gtest/gtest.h>

#include "engine/utils/ClassRegistry.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"
#include "tests_support/ManualLoop.h"
#include "view/board/slotMachine/SlotMachineBoard.h"

TEST(SlotMachineBoard, HostsTheMachineViewCreatedByItsClassName) {
    ManualMainLoop loop;
    qor::TweenManager::main().killAll();
    qor::TweenManager::main().update();
    auto stage = std::make_shared<qor::Stage>(640, 960, 30);
    auto board = std::make_shared<SlotMachineBoard>();
    EXPECT_TRUE(
        ClassRegistry<qor::DisplayObjectContainer>::instance().contains(slot::MiniGame777View::CLASS_NAME));
    auto view = std::dynamic_pointer_cast<slot::MiniGame777View>(board->content);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), board.get());
    stage->addChild(board);
    EXPECT_EQ(view->gameUI->field("moneyField")->text(), "1000");
    // The board's destroy leaves it whole; a second board gets a view of its own.
    board->destroy();
    EXPECT_EQ(board->content, view);
    auto other = std::make_shared<SlotMachineBoard>();
    EXPECT_NE(other->content, board->content);
    // The tween manager is shared by the whole process, so it is emptied here as at the start,
    // after the stage has gone.
    stage.reset();
    qor::TweenManager::main().killAll();
    qor::TweenManager::main().update();
}
