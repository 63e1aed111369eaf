/*
 * Drives the whole 777 machine through its view: button presses, slider, rewards table, notices
 * and popups, up to the document class that hosts it. Random draws are queued before a spin starts
 * and are consumed in order, so each test has to script them in the sequence the code asks for.
 * Time moves only through loop.advance(), which steps tweens, timers and reels together. The later
 * tests swap the art library or start from slot::Main to check that the machine also runs with
 * parts missing and from its real entry point.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "minigame/LuckyResultEvent.h"
#include "minigame/Main.h"
#include "minigame/Spiner777.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

using slot::MiniGame777View;

namespace {

class ViewFixture : public slot_test::SlotFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because it creates the stage and installs the scripted
        // random source that the view is built on.
        SlotFixture::SetUp();
        view = slot::BaseView::create<MiniGame777View>();
        stage->addChild(view);
    }
    std::string field(const char* name) { return view->gameUI->field(name)->text(); }
    std::shared_ptr<qor::DisplayObject> spinButton() { return view->gameUI->part("spinButton"); }
    void press(const std::shared_ptr<qor::DisplayObject>& target) {
        qor::MouseEvent click(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
        // The click goes straight to the target without passing through the stage's pointer
        // handling, so it also works while the view is off the stage.
        target->dispatchEvent(click);
    }
    // Draws of one spin: money result, goldpot, then the left, centre and right target indices.
    void scriptSpin(int money, int goldpot, int left, int center, int right) {
        // The added half puts the draw in the middle of its step, away from rounding at the edges:
        // 640 becomes 0.6405, which scales back to 640 out of 1000.
        random.push((money + 0.5) / 1000);
        random.push((goldpot + 0.5) / 1000);
        for (int i : {left, center, right}) random.push(slot_test::ScriptedRandom::forIndex(i, 6));
    }
    std::shared_ptr<MiniGame777View> view;
};

}  // namespace

TEST_F(ViewFixture, StartsWithTheLowestBetAndTheTableSlidingOut) {
    EXPECT_EQ(field("moneyField"), "1000");
    EXPECT_EQ(view->bettingMoney(), 1000);
    EXPECT_FALSE(view->outMoneyLayer()->getChildByName("outMoney")->visible());
    EXPECT_FALSE(view->model->rewardTableVisible());
    ASSERT_TRUE(view->scrollRect());
    EXPECT_DOUBLE_EQ(view->scrollRect()->width, 172);
    EXPECT_DOUBLE_EQ(view->scrollRect()->height, 202);
    // The closed position depends on the table's own height: it rests 5 units further up than that
    // height, fully above the view's top edge.
    const double tableHeight = view->tableLayer()->height();
    // At 100 ms the slide is still under way, so the table has to be strictly between open (0) and
    // closed; by 250 ms it has arrived.
    loop.advance(100);
    EXPECT_LT(view->tableLayer()->y(), 0);
    EXPECT_GT(view->tableLayer()->y(), -tableHeight - 5);
    loop.advance(150);
    EXPECT_NEAR(view->tableLayer()->y(), -tableHeight - 5, 1e-6);
    // Opening and closing by the table's buttons.
    press(view->gameUI->part("viewRewardsButton"));
    loop.advance(250);
    EXPECT_NEAR(view->tableLayer()->y(), 0, 1e-6);
    auto table = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
        view->tableLayer()->getChildByName("rewardsTable"));
    press(table->getChildByName("closetButton"));
    loop.advance(250);
    EXPECT_NEAR(view->tableLayer()->y(), -tableHeight - 5, 1e-6);
    press(view->gameUI->part("viewRewardsButton"));
    loop.advance(250);
    // A click on the table itself closes it too, not just one on its close button.
    press(table);
    loop.advance(250);
    EXPECT_FALSE(view->model->rewardTableVisible());
}

TEST_F(ViewFixture, ASpinHidesTheButtonShowsTheResultAndGivesTheButtonBack) {
    int updates = 0;
    auto sub = view->controller->subscribe(slot::MiniGame777Controller::UPDATE_MONEY,
                                           [&](qor::Event&) { ++updates; });
    std::string result;
    auto resultSub = view->slotMachine()->addEventListenerAs<slot::LuckyResultEvent>(
        slot::LuckyResultEvent::LUCKY_RESULT_EVENT, [&](slot::LuckyResultEvent& e) { result = e.result; });
    scriptSpin(640, 321, 1, 5, 3);  // SEVEN, APPLE, BAR
    press(spinButton());
    EXPECT_FALSE(spinButton()->visible());
    EXPECT_FALSE(view->sliderView()->enable());
    EXPECT_TRUE(view->model->isSpinning());
    EXPECT_EQ(view->model->bettingMoney, 1000);

    // Steps of 10 ms, at most 4 s in all. The loop ends in the step that raises UPDATE_MONEY, so
    // the checks below see the popup while it is still up.
    for (int i = 0; i < 400 && updates == 0; ++i) loop.advance(10);
    ASSERT_EQ(updates, 1);
    // The result joins the three names in lower case, left to right, matching the target indices
    // 1, 5 and 3.
    EXPECT_EQ(result, "sevenapplebar");
    EXPECT_TRUE(spinButton()->visible());
    EXPECT_TRUE(spinButton()->mouseEnabled());
    EXPECT_TRUE(view->sliderView()->enable());
    EXPECT_EQ(field("goldpotField"), "321");
    auto mark = view->gameUI->part("zumboCurrency");
    auto goldpot = view->gameUI->part("goldpotField");
    // The currency mark is placed from the field's current width plus a gap of 2, so it follows
    // the number of digits shown.
    EXPECT_NEAR(mark->x(), goldpot->x() + goldpot->width() + 2, 1e-9);
    auto plus = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
        view->moneyEffect()->getChildByName("plusNumber"));
    EXPECT_TRUE(plus->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<qor::TextField>(plus->getChildByName("content"))->text(), "+640");
    EXPECT_TRUE(view->model->luckyResults.empty());
    EXPECT_FALSE(view->model->isSpinning());
}

TEST_F(ViewFixture, ZeroMoneyResultShowsNoPopup) {
    scriptSpin(0, 5, 0, 0, 0);
    press(spinButton());
    for (int i = 0; i < 400 && view->model->isSpinning(); ++i) loop.advance(10);
    ASSERT_FALSE(view->model->isSpinning());
    // A popup in progress would make allowShow() false; with a result of 0 none is started.
    EXPECT_TRUE(view->moneyEffect()->allowShow());
    EXPECT_EQ(field("goldpotField"), "5");
}

TEST_F(ViewFixture, SpinButtonComesBackThreeSecondsAfterThePressWhileReelsStillTurn) {
    // Off the stage the reels get no frames and never stop; the timer gives the button back.
    stage->removeChild(view);
    scriptSpin(10, 20, 0, 1, 2);
    press(spinButton());
    EXPECT_FALSE(spinButton()->visible());
    // One millisecond short of the 3 s timer, which pins the exact moment at which the button
    // returns.
    loop.advance(2999);
    EXPECT_FALSE(spinButton()->visible());
    loop.advance(1);
    EXPECT_TRUE(spinButton()->visible());
    EXPECT_TRUE(spinButton()->mouseEnabled());
    // A press now draws new money figures but keeps the reels' targets.
    const std::string left = view->slotMachine()->spinLeft()->getTargetName();
    // The model still reports a spin, so the first "dataChange" of this press draws targets first.
    for (int i = 0; i < 3; ++i) random.push(slot_test::ScriptedRandom::forIndex(4, 6));
    // The three draws queued just before are used up by the choice of targets. Without them 900
    // would be taken as a target draw and the money figures would come from the wrong entries.
    scriptSpin(900, 800, 4, 4, 4);
    press(spinButton());
    EXPECT_EQ(view->model->moneyResult, 900);
    // The first press chose the left target with index 0, and every new target draw points at
    // index 4, so an overwritten target would show up here.
    EXPECT_EQ(view->slotMachine()->spinLeft()->getTargetName(), left);
    EXPECT_FALSE(spinButton()->visible());
    // The second press starts its own 3 s wait for the button.
    loop.advance(3000);
    EXPECT_TRUE(spinButton()->visible());
}

TEST_F(ViewFixture, SliderSnapTableAndBetClamp) {
    auto slider = view->sliderView();
    auto art = slider->sliderUI();
    auto thumb = art->getChildByName("_slideThumb");
    auto touched = art->getChildByName("_slideTouched");
    // Ten bets from 1000 to 10000 lie nine intervals apart on a bar of 75 units, about 8.33 units
    // each.
    const double interval = 75.0 / 9;
    EXPECT_NEAR(slot::SliderView::snapInterval(75), interval, 1e-12);
    struct Row {
        double x;
        int snap;
        double thumbX;
        const char* bet;
    };
    // The snap is x divided by the interval, rounded: 4 / 8.33 is 0.48 and gives 0, 4.2 gives
    // 0.504 and so 1. It is not clamped, so -30 gives -4 and 140 gives 17, while the thumb stays
    // within 0 to 75 and the bet within 1000 to 10000.
    const Row rows[] = {{4, 0, 0, "1000"},    {4.2, 1, interval, "2000"}, {37.5, 5, 5 * interval, "6000"},
                        {75, 9, 75, "10000"}, {-30, -4, 0, "1000"},       {140, 17, 75, "10000"}};
    for (const auto& r : rows) {
        slider->snapToLocalX(r.x);
        EXPECT_EQ(slider->snap, r.snap) << r.x;
        EXPECT_NEAR(thumb->x(), r.thumbX, 1e-9) << r.x;
        EXPECT_DOUBLE_EQ(touched->x(), thumb->x());
        EXPECT_EQ(field("moneyField"), r.bet) << r.x;
    }
    // Three steps of 1000 above the minimum of 1000.
    EXPECT_EQ(MiniGame777View::betForSnap(3, 1000, 10000), 4000);

    // While a spin runs the slider moves nothing and raises nothing.
    int snaps = 0;
    auto sub = slider->addEventListener(slot::SliderView::UPDATE_SNAP, [&](qor::Event&) { ++snaps; });
    // 20 / 8.33 is 2.4, so the snap is 2 and the bet 3000, the value that has to survive the
    // blocked move below.
    slider->snapToLocalX(20);
    ASSERT_EQ(snaps, 1);
    const double before = thumb->x();
    // This puts the view into its spinning state without running a spin. The move to 60 would
    // otherwise give snap 7 and a bet of 8000.
    view->setEnableSpin(false);
    slider->snapToLocalX(60);
    EXPECT_EQ(snaps, 1);
    EXPECT_DOUBLE_EQ(thumb->x(), before);
    EXPECT_EQ(field("moneyField"), "3000");
}

TEST_F(ViewFixture, HeldPointerRaisesUpdateSnapOnEveryMove) {
    loop.advance(250);  // the rewards table slides out of the way
    auto slider = view->sliderView();
    auto art = slider->sliderUI();
    int snaps = 0;
    auto sub = slider->addEventListener(slot::SliderView::UPDATE_SNAP, [&](qor::Event&) { ++snaps; });
    // The stage takes pointer positions in global coordinates, so a point on the bar is converted
    // once and the moves are offsets from it.
    const qor::Point barStart = art->localToGlobal({0, 7});
    stage->pointerDown(barStart.x + 1, barStart.y);
    EXPECT_TRUE(slider->mouseDown());
    stage->pointerMove(barStart.x + 40, barStart.y);
    stage->pointerMove(barStart.x + 40, barStart.y);
    // Both moves count although the second goes to the same place, and the press itself raises
    // nothing.
    EXPECT_EQ(snaps, 2);
    // A drag far past the right end keeps the thumb at the end and the bet at the top.
    stage->pointerMove(barStart.x + 160, barStart.y);
    EXPECT_EQ(field("moneyField"), "10000");
    stage->pointerUp(barStart.x + 160, barStart.y);
    EXPECT_FALSE(slider->mouseDown());
    const int afterRelease = snaps;
    // After the release the slider no longer follows the pointer, so the thumb stays at 75 where
    // the drag left it.
    stage->pointerMove(barStart.x + 10, barStart.y);
    EXPECT_EQ(snaps, afterRelease);
    EXPECT_DOUBLE_EQ(art->getChildByName("_slideThumb")->x(), 75);
}

TEST_F(ViewFixture, TheNextSpinPlaysTheFieldsBetWhileTheModelRestsAtTheMinimum) {
    // 4 / 9 of the bar is exactly snap 4, which is a bet of 5000.
    view->sliderView()->snapToLocalX(75 * 4 / 9.0);
    EXPECT_EQ(field("moneyField"), "5000");
    scriptSpin(1, 2, 0, 1, 2);
    press(spinButton());
    EXPECT_EQ(view->model->bettingMoney, 5000);
    for (int i = 0; i < 400 && view->model->isSpinning(); ++i) loop.advance(10);
    // The end of a spin puts the model's bet back to the minimum but leaves the field alone. The
    // next press takes its bet from the field, so the player's choice carries over.
    EXPECT_EQ(view->model->bettingMoney, 1000);
    EXPECT_EQ(field("moneyField"), "5000");
    scriptSpin(1, 2, 0, 1, 2);
    press(spinButton());
    EXPECT_EQ(view->model->bettingMoney, 5000);
}

TEST_F(ViewFixture, NotEnoughMoneyNoticeDropsInAndLeaves) {
    auto notice = view->outMoneyLayer()->getChildByName("outMoney");
    auto marker = view->gameUI->part("outMoneyPosition");
    // Raising the event by hand shows the notice without the need for a spin that lacks money.
    view->model->raise(slot::MiniGame777Model::NOT_ENOUGH_MONEY);
    EXPECT_TRUE(notice->visible());
    loop.advance(120);
    // By 120 ms the notice has dropped onto the marker and is fully opaque.
    EXPECT_NEAR(notice->y(), marker->y(), 1e-6);
    EXPECT_NEAR(notice->alpha(), 1, 1e-6);
    loop.advance(500);
    EXPECT_FALSE(notice->visible());
    // Once hidden it is parked 5 units above the marker again, from where the next drop can start.
    EXPECT_NEAR(notice->y(), marker->y() - 5, 1e-6);
}

TEST_F(ViewFixture, FirstGoldpotIsShown) {
    view->model->setFirstGoldPot(5000);
    EXPECT_EQ(field("goldpotField"), "5000");
    // With the view attached, the first goldpot reaches the model's goldPotMoney as well as the
    // field.
    EXPECT_EQ(view->model->goldPotMoney, 5000);
}

// Art without some parts the code reaches: each is named in one log line and the machine runs.
class MissingArtFixture : public slot_test::SlotFixture {};

TEST_F(MissingArtFixture, MissingPartsAreLoggedAndTheMachineStillSpins) {
    // The default library is kept and wrapped: the replacement asks it for each piece of art and
    // takes children out before the view sees them. It has to be set before the view is created,
    // and TearDown removes it again.
    auto module = slot::SlotArt::defaultLibrary();
    slot::SlotArt::setLibrary([module](const std::string& className) -> std::shared_ptr<qor::DisplayObject> {
        auto art = module(className);
        auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(art);
        if (className == "Game777UI" && container) {
            container->removeChild(container->getChildByName("spinButton"));
            container->removeChild(container->getChildByName("goldpotField"));
        }
        if (className == "Spinercontainer" && container)
            container->removeChild(container->getChildByName("flyingMoneyInstance"));
        if (className == "NumberFactory" && container)
            container->removeChild(container->getChildByName("plusNumber"));
        return art;
    });
    auto view = slot::BaseView::create<MiniGame777View>();
    stage->addChild(view);
    EXPECT_TRUE(logged("\"spinButton\""));
    EXPECT_TRUE(logged("\"goldpotField\""));
    EXPECT_TRUE(logged("\"flyingMoneyInstance\""));
    EXPECT_TRUE(logged("777Mini.xml"));
    random.push(0.5);
    random.push(0.5);
    for (int i = 0; i < 3; ++i)
        random.push(slot_test::ScriptedRandom::forIndex(1, 6));  // three sevens: a big win
    // The spin button was taken out of the art, so the spin is started on the controller instead
    // of by a press.
    view->controller->play(view->bettingMoney());
    for (int i = 0; i < 400 && view->model->isSpinning(); ++i) loop.advance(10);
    EXPECT_FALSE(view->model->isSpinning());
    // Three more seconds let the big-win effects and remaining timers run with the coin and popup
    // parts absent.
    loop.advance(3000);
}

TEST_F(MissingArtFixture, DocumentClassStartsOnTheStageAndReportsTheGoldpotTest) {
    auto main = slot::Main::make();
    // The game is not built by make(); it exists once the document class has been added to the
    // stage.
    EXPECT_FALSE(main->game());
    stage->addChild(main);
    ASSERT_TRUE(main->game());
    EXPECT_TRUE(main->game()->onStage());
    for (int i = 0; i < 3; ++i) random.push(slot_test::ScriptedRandom::forIndex(0, 6));
    // The target draws are already queued, so the two money draws go in at the front; the order
    // read is 0.1, 0.1, then the three targets.
    random.draws->push_front(0.1);
    random.draws->push_front(0.1);
    main->game()->controller->play(1000);
    for (int i = 0; i < 400 && main->game()->model->isSpinning(); ++i) loop.advance(10);
    EXPECT_TRUE(logged("three goldpots: false"));
}
