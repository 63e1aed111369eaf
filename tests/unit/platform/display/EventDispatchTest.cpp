/*
 * Drives a Stage with simulated pointer input and checks which listeners hear the resulting
 * events, and in what order. Boxes drawn at known coordinates serve as hit targets, handlers
 * append tags to a shared log or raise a counter, and the tests compare these with the exact
 * result they expect. Listeners last only as long as their subscriptions, so most are handed to a
 * bag owned by the fixture. The same means cover joining and leaving the stage, hover, focus,
 * button states and the lifetime of listeners and their objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

// The rectangle starts at the sprite's own origin and setPosition moves it within its parent. A
// box at (10, 10) of size 50 inside one at (0, 0) thus covers stage points 10 to 60 on both axes.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xff0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    s->setName(std::move(name));
    return s;
}

// Members die in reverse order of declaration: the subscriptions end first, then the log goes,
// then the stage. ml must stay above stage, because the stage is given the address of its loop.
struct DisplayEventTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);
    std::vector<std::string> log;
    SubscriptionBag subs;

    // The tag is copied into the handler, but log is reached through this, so the subscription
    // must not outlive the fixture. Keeping it in subs sees to that.
    void record(DisplayObject& o, const std::string& type, const std::string& tag, bool capture = false) {
        subs += o.addEventListener(
            type, [this, tag](Event&) { log.push_back(tag); }, capture);
    }
    // No test raises CLICK itself: the stage derives it from a press and a release on the same
    // object, hence one point for both calls.
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
};

TEST_F(DisplayEventTest, ClickTravelsCaptureTargetBubbleInOrder) {
    auto outer = box(0, 0, 200, 200, "outer");
    auto inner = box(10, 10, 50, 50, "inner");
    stage->addChild(outer);
    outer->addChild(inner);
    record(*stage, MouseEvent::CLICK, "stage-capture", true);
    record(*outer, MouseEvent::CLICK, "outer-capture", true);
    record(*inner, MouseEvent::CLICK, "inner-capture", true);  // not called at target
    record(*inner, MouseEvent::CLICK, "inner");
    record(*outer, MouseEvent::CLICK, "outer");
    record(*stage, MouseEvent::CLICK, "stage");
    // (20, 20) falls inside inner, so inner is the target while outer and the stage lie on the
    // path to it.
    tap(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"stage-capture", "outer-capture", "inner", "outer", "stage"}));
}

TEST_F(DisplayEventTest, StopPropagationFinishesTheCurrentObjectOnly) {
    struct Case {
        bool immediate;
        std::vector<std::string> expected;
    };
    // Both kinds of stop keep outer silent. They differ in inner's second listener, which still
    // runs after stopPropagation but not after the immediate form.
    for (const Case& c : {Case{false, {"inner-1", "inner-2"}}, Case{true, {"inner-1"}}}) {
        // The stage is shared by both cases, so the log, the subscriptions and the children of the
        // previous round must go before new boxes are added.
        log.clear();
        subs.clear();
        auto outer = box(0, 0, 200, 200);
        auto inner = box(0, 0, 50, 50);
        stage->removeChildren();
        stage->addChild(outer);
        outer->addChild(inner);
        // c is captured by reference, so this handler may run only within its own loop round.
        subs += inner->addEventListener(MouseEvent::CLICK, [&](Event& e) {
            log.push_back("inner-1");
            if (c.immediate)
                e.stopImmediatePropagation();
            else
                e.stopPropagation();
        });
        record(*inner, MouseEvent::CLICK, "inner-2");
        record(*outer, MouseEvent::CLICK, "outer");
        tap(5, 5);
        EXPECT_EQ(log, c.expected) << "immediate=" << c.immediate;
    }
}

TEST_F(DisplayEventTest, StopInCaptureKeepsTheTargetFromHearing) {
    auto b = box(0, 0, 50, 50);
    stage->addChild(b);
    // The capture phase reaches the stage before the target, so stopping here ends the event
    // before b's turn. A press alone is enough, since MOUSE_DOWN needs no release.
    subs += stage->addEventListener(
        MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); }, true);
    record(*b, MouseEvent::MOUSE_DOWN, "target");
    stage->pointerDown(5, 5);
    EXPECT_TRUE(log.empty());
}

TEST_F(DisplayEventTest, AncestorRemovedDuringDispatchIsSkipped) {
    auto outer = box(0, 0, 200, 200);
    auto inner = box(0, 0, 50, 50);
    stage->addChild(outer);
    outer->addChild(inner);
    // The local pointer keeps outer alive after its removal, so its silence comes from having left
    // the stage and not from being destroyed.
    subs += inner->addEventListener(MouseEvent::CLICK, [&](Event&) { stage->removeChild(outer.get()); });
    record(*outer, MouseEvent::CLICK, "outer");
    record(*stage, MouseEvent::CLICK, "stage");
    tap(5, 5);
    // outer left the stage inside the raise: it hears nothing; the stage still does.
    EXPECT_EQ(log, (std::vector<std::string>{"stage"}));
}

TEST_F(DisplayEventTest, ClickHandlerThatDeletesItsOwnButton) {
    auto holder = std::make_shared<Sprite>();
    stage->addChild(holder);
    // Watches the button without owning it, so that expired() can show whether the last owner has
    // let go.
    std::weak_ptr<DisplayObject> weakButton;
    {
        auto button = box(0, 0, 50, 50);
        weakButton = button;
        holder->addChild(button);
        // The subscription lives in the button's own bag-like holder: released with the button.
        auto sub = std::make_shared<Subscription>();
        *sub = button->addEventListener(MouseEvent::CLICK, [&, sub](Event&) {
            log.push_back("click");
            holder->removeChildren();
            sub->reset();
        });
    }
    record(*holder, MouseEvent::CLICK, "holder");
    tap(5, 5);
    // The path was fixed at the start: the holder, still on stage, hears the bubbling click.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "holder"}));
    // Checked only after tap has returned, because the dispatch that runs the handler is over by
    // then.
    EXPECT_TRUE(weakButton.expired());
    tap(5, 5);  // nothing there any more
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DisplayEventTest, PressRemoveReleaseGivesNoClick) {
    auto b = box(0, 0, 50, 50);
    stage->addChild(b);
    record(*b, MouseEvent::CLICK, "click");
    stage->pointerDown(5, 5);
    stage->removeChild(b.get());
    stage->addChild(b);  // back again before the release: still no click
    stage->pointerUp(5, 5);
    EXPECT_TRUE(log.empty());
    // A complete press and release clicks again: the listener survived the removal, and only the
    // earlier press was forgotten.
    tap(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(DisplayEventTest, ReleaseOverAnotherObjectGivesNoClick) {
    auto a = box(0, 0, 50, 50);
    auto b = box(100, 0, 50, 50);
    stage->addChild(a);
    stage->addChild(b);
    record(*a, MouseEvent::CLICK, "a");
    record(*b, MouseEvent::CLICK, "b");
    stage->pointerDown(5, 5);
    // b spans x from 100 to 150, so the release hits b while the press hit a. Neither of them may
    // hear a click.
    stage->pointerUp(105, 5);
    EXPECT_TRUE(log.empty());
}

TEST_F(DisplayEventTest, AddedAndRemovedFromStageRaisedOncePerObject) {
    auto root = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    root->addChild(mid);
    mid->addChild(leaf);
    int added = 0, removed = 0;
    for (auto* o : {static_cast<DisplayObject*>(root.get()), static_cast<DisplayObject*>(mid.get()),
                    static_cast<DisplayObject*>(leaf.get())}) {
        subs += o->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { ++added; });
        subs += o->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) { ++removed; });
    }
    // The subtree was put together off stage, so this one call brings three objects onto it, with
    // one event each.
    stage->addChild(root);
    EXPECT_EQ(added, 3);
    auto other = std::make_shared<Sprite>();
    stage->addChild(other);
    // root is taken from its old parent first, so all three objects leave and join once more:
    // removed goes from 0 to 3 and added from 3 to 6.
    other->addChild(root);  // moving within the stage: leaves and joins again
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(added, 6);
    stage->removeChild(other.get());
    EXPECT_EQ(removed, 6);
    other->removeChild(root.get());  // off stage already: nothing more
    EXPECT_EQ(removed, 6);
}

TEST_F(DisplayEventTest, RemovedFromStageHandlerMayRemoveItself) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    stage->addChild(parent);
    int removed = 0;
    subs += child->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) {
        ++removed;
        // This changes the subtree while the notice of its removal is still being raised. The
        // handler must not be called a second time for it, and both objects must end up without a
        // parent.
        child->removeFromParent();
    });
    stage->removeChild(parent.get());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(DisplayEventTest, HoverRaisesOverOutAndRolls) {
    auto outer = box(0, 0, 200, 200, "outer");
    auto inner = box(0, 0, 50, 50, "inner");
    stage->addChild(outer);
    outer->addChild(inner);
    for (auto* t :
         {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT}) {
        record(*inner, t, std::string("inner:") + t);
        // The phase check drops events that bubble up from inner, so outer logs only those aimed
        // at itself.
        subs += outer->addEventListener(t, [this, t](Event& e) {
            auto& de = static_cast<DisplayEvent&>(e);
            if (de.eventPhase() == EventPhase::AtTarget) log.push_back(std::string("outer:") + t);
        });
    }
    stage->pointerMove(100, 100);                                                  // over outer only
    stage->pointerMove(10, 10);                                                    // into inner
    stage->pointerMove(300, 300);                                                  // out of both
    // Moving into inner gives outer a mouseOut but no rollOut, since the pointer is still within
    // outer's subtree. Leaving both rolls out the inner object first, then the outer.
    EXPECT_EQ(log, (std::vector<std::string>{"outer:mouseOver", "outer:rollOver",  //
                                             "outer:mouseOut", "inner:mouseOver", "inner:rollOver",  //
                                             "inner:mouseOut", "inner:rollOut", "outer:rollOut"}));
}

TEST_F(DisplayEventTest, FocusLeavesWithTheSubtree) {
    auto holder = std::make_shared<Sprite>();
    auto s = box(0, 0, 10, 10);
    holder->addChild(s);
    stage->addChild(holder);
    stage->setFocus(s.get());
    EXPECT_EQ(stage->focus(), s.get());
    // The focused sprite is not removed itself: its parent is, and focus must be cleared for
    // anything below it.
    stage->removeChild(holder.get());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(DisplayEventTest, SimpleButtonShowsStatesAndClicks) {
    // All three states cover the same area, so swapping them never moves the button out from under
    // the pointer.
    auto up = box(0, 0, 40, 40, "up"), over = box(0, 0, 40, 40, "over"), down = box(0, 0, 40, 40, "down");
    auto button = std::make_shared<SimpleButton>(up, over, down);
    stage->addChild(button);
    record(*button, MouseEvent::CLICK, "click");
    // The state on show is the button's first child, so comparing pointers tells which one it is.
    EXPECT_EQ(button->getChildAt(0), up);
    stage->pointerMove(5, 5);
    EXPECT_EQ(button->getChildAt(0), over);
    stage->pointerDown(5, 5);
    EXPECT_EQ(button->getChildAt(0), down);
    // The pointer is still over the button, so it returns to over and not to up. The click counts
    // although the child shown changed during the press.
    stage->pointerUp(5, 5);
    EXPECT_EQ(button->getChildAt(0), over);
    stage->pointerMove(300, 300);
    EXPECT_EQ(button->getChildAt(0), up);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(DisplayEventTest, ListenerDoesNotKeepItsOwnerAlive) {
    std::weak_ptr<Sprite> weak;
    {
        auto s = box(0, 0, 10, 10);
        weak = s;
        // Capturing s itself would form a cycle, with the sprite holding its listener and the
        // listener holding the sprite, and the sprite would never be freed.
        std::weak_ptr<Sprite> self = s;
        subs += s->addEventListener(MouseEvent::CLICK, [self](Event&) { (void)self.lock(); });
    }
    EXPECT_TRUE(weak.expired());
    subs.clear();  // inert after the source died
}

}  // namespace
