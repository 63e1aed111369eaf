// The window layer: opening at the stage centre over the one dim, stacking, closing all windows,
// the loading window's time-out and its purchase exception, the forced-logout notice, and windows
// closed from inside their own click.
#include <memory>

#include "../WindowArtFixture.h"
#include "model/BaseQORData.h"
#include "model/ForcedLogoutNotice.h"
#include "platform/display/MouseEvent.h"
#include "view/MyButton.h"
#include "view/window/AlertWindow.h"
#include "view/window/BlockWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"

namespace {

// The cases use the layer's public state (windows, dimShown, child order) as the measure of what
// is open, and keep their own shared pointers only where a closed window is still to be inspected.
// A test that needs a window to die holds it weakly instead, because a strong pointer would hide a
// lifetime error.
class WindowLayerTest : public WindowArtFixture {
protected:
    // Counts "closeComplete" of a window.
    struct CloseCounter {
        int count = 0;
        // Declared after count and so destroyed before it; the listener writes to count through a
        // raw pointer.
        qor::Subscription sub;
    };
    std::unique_ptr<CloseCounter> countCloses(const std::shared_ptr<BaseWindow>& w) {
        auto c = std::make_unique<CloseCounter>();
        // The address of the heap object survives the return of the unique_ptr, which is why the
        // listener captures it and not c.
        auto* raw = c.get();
        c->sub = w->addEventListener(BaseWindow::CLOSE_COMPLETE, [raw](qor::Event&) { ++raw->count; });
        return c;
    }
    // Gives an empty string both for a window that is not an AlertWindow and for one without a
    // notice field. A match with a non-empty text therefore proves the type and the text together.
    std::string noticeOf(const std::shared_ptr<BaseWindow>& w) {
        auto alert = std::dynamic_pointer_cast<AlertWindow>(w);
        return alert && alert->notice() ? alert->notice()->text() : "";
    }
};

TEST_F(WindowLayerTest, OpenWindowCentresItOverTheDim) {
    auto window = std::make_shared<BlockWindow>();
    EXPECT_FALSE(window->visible()) << "invisible until opened";
    layer->openWindow(window);
    EXPECT_TRUE(window->visible());
    EXPECT_DOUBLE_EQ(window->x(), 320);
    EXPECT_DOUBLE_EQ(window->y(), 480);
    EXPECT_DOUBLE_EQ(window->scaleX(), 1);
    EXPECT_DOUBLE_EQ(window->alpha(), 1);

    ASSERT_TRUE(layer->dimShown());
    // The dim must be the lower child; above the window it would darken it and take its clicks.
    EXPECT_EQ(layer->getChildAt(0), layer->background());
    EXPECT_EQ(layer->getChildAt(1), window);
    auto bounds = layer->background()->getBounds(layer.get());
    // The outline is centred on the edge, half a unit outside on each side: 640 + 0.5 + 0.5 = 641,
    // and likewise 961 for the height.
    EXPECT_NEAR(bounds.width, 641, 0.01) << "640 wide plus the 1-unit outline";
    EXPECT_NEAR(bounds.height, 961, 0.01);
    // The dim is drawn at 0.7: a pixel under it reads dark but not black.
    auto hit = stage->hitTarget(5, 5);
    EXPECT_EQ(hit, layer->background().get()) << "the dim takes pointer input meant for what lies below";
}

TEST_F(WindowLayerTest, WindowsStackInOpeningOrderOverOneDim) {
    // a is built first but opened second, so the order found below can come only from the opening.
    auto a = std::make_shared<BlockWindow>();
    auto b = layer->openAlertWindow("second");
    layer->openWindow(a);
    auto windows = layer->windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0], b);
    EXPECT_EQ(windows[1], a);
    EXPECT_EQ(layer->numChildren(), 3) << "one dim for all windows";
    EXPECT_EQ(noticeOf(b), "second");
}

TEST_F(WindowLayerTest, CloseAllWindowClosesEachOnceAndTheDimGoes) {
    auto l1 = layer->openLoadingWindow();
    auto l2 = layer->openLoadingWindow();
    auto n = layer->openAlertWindow("notice");
    auto c1 = countCloses(l1), c2 = countCloses(l2), c3 = countCloses(n);
    int confirms = 0;
    auto confirmSub = n->addEventListener(AlertWindow::CONFIRM, [&](qor::Event&) { ++confirms; });

    // The two loading windows and the notice go in one call, and each announces its close once.
    // The test still holds all three, so they can be inspected afterwards.
    layer->closeAllWindow();
    EXPECT_TRUE(layer->windows().empty());
    EXPECT_FALSE(layer->dimShown());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(c1->count, 1);
    EXPECT_EQ(c2->count, 1);
    EXPECT_EQ(c3->count, 1);
    EXPECT_EQ(confirms, 0) << "closing all raises no confirm event";
    // The time-out must stop with the close, or it would fire later for a window no longer in the
    // layer.
    EXPECT_FALSE(l1->closeTimerRunning());

    layer->closeAllWindow();
    EXPECT_EQ(c1->count, 1) << "a closed window is not closed again";
}

TEST_F(WindowLayerTest, CloseAllWindowOffTheDisplayDoesNothing) {
    auto w = layer->openAlertWindow("stays");
    // While the layer is off the stage closeAllWindow is ignored: the window and the dim both
    // stay.
    stage->removeChild(layer);
    layer->closeAllWindow();
    EXPECT_EQ(layer->windows().size(), 1u);
    EXPECT_TRUE(layer->dimShown());
}

TEST_F(WindowLayerTest, NoDimWindowThenANormalOneAddsTheDimAboveIt) {
    auto bare = std::make_shared<BlockWindow>();
    // The last argument opens the window without a dim.
    layer->openWindow(bare, nullptr, BaseWindow::NO_EFFECT, true);
    EXPECT_FALSE(layer->dimShown());
    auto normal = std::make_shared<BlockWindow>();
    layer->openWindow(normal);
    ASSERT_TRUE(layer->dimShown());
    EXPECT_EQ(layer->getChildIndex(bare.get()), 0);
    // The dim goes directly under the window that asked for it and not to the bottom, so the
    // earlier bare window at index 0 is covered too.
    EXPECT_EQ(layer->getChildIndex(layer->background().get()), 1);
    EXPECT_EQ(layer->getChildIndex(normal.get()), 2);

    normal->close();
    // The dim stays as long as a window is open, even if the one left was opened without it; it
    // goes with the last window.
    EXPECT_TRUE(layer->dimShown()) << "a window is still open";
    bare->close();
    EXPECT_FALSE(layer->dimShown());
}

TEST_F(WindowLayerTest, LoadingWindowTimesOutAndShowsTheTimeoutNotice) {
    auto loading = layer->openLoadingWindow();
    EXPECT_TRUE(loading->closeTimerRunning());
    // One millisecond before the limit nothing has changed; the next one fires the timer, which
    // pins the delay exactly.
    clock.advance(LoadingWindow::CLOSE_DELAY_MS - 1);
    EXPECT_EQ(layer->windows().size(), 1u);

    clock.advance(1);
    auto windows = layer->windows();
    ASSERT_EQ(windows.size(), 1u);
    // The layer holds one window before and after the time-out, so the size alone says nothing.
    // The identity shows that the loading window was replaced by the notice.
    EXPECT_NE(windows[0], loading);
    EXPECT_EQ(noticeOf(windows[0]), "Timed out, try again");
    EXPECT_TRUE(loading->isClosed());
    EXPECT_TRUE(layer->dimShown());
}

TEST_F(WindowLayerTest, LoadingWindowDuringAPurchaseNeverTimesOut) {
    MainData::getInstance().isRecentPurchaseItem = true;
    auto loading = layer->openLoadingWindow();
    EXPECT_FALSE(loading->closeTimerRunning());
    // Ten full delays pass with the same window open, since no timer was started for it.
    clock.advance(10 * LoadingWindow::CLOSE_DELAY_MS);
    ASSERT_EQ(layer->windows().size(), 1u);
    EXPECT_EQ(layer->windows()[0], loading);

    // The flag is read when the window opens, not later.
    MainData::getInstance().isRecentPurchaseItem = false;
    clock.advance(LoadingWindow::CLOSE_DELAY_MS);
    EXPECT_EQ(layer->windows()[0], loading);
}

TEST_F(WindowLayerTest, LoadingWindowClosedEarlyLeavesNoTimeout) {
    auto loading = layer->openLoadingWindow();
    clock.advance(1000);
    layer->closeAllWindow();
    // Drops the test's own pointer after the close, so the clock passes the time-out with nothing
    // here keeping the window alive. The second half repeats it with the window still held.
    loading.reset();
    clock.advance(LoadingWindow::CLOSE_DELAY_MS);
    EXPECT_TRUE(layer->windows().empty());

    auto kept = layer->openLoadingWindow();
    kept->close();
    clock.advance(LoadingWindow::CLOSE_DELAY_MS);
    EXPECT_TRUE(layer->windows().empty()) << "a window still held elsewhere does not time out after closing";
}

TEST_F(WindowLayerTest, WaitingWindowHasNoCloseButtonAndAnActiveCircle) {
    auto waiting = layer->openWaitingWindow();
    EXPECT_EQ(waiting->notice()->text(), "Please wait");
    // The close button exists but is hidden, so the player cannot dismiss the wait; an ordinary
    // notice has it the other way round, with the loading circle hidden.
    EXPECT_FALSE(waiting->closeButton()->visible());
    auto circle = waiting->content->getChildByName("loadingCircle");
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->visible());
}

TEST_F(WindowLayerTest, ForcedLogoutNoticeClosesEveryWindowAndOpensTheAlert) {
    layer->openLoadingWindow();
    layer->openAlertWindow("older notice");
    BaseQORData record;
    record.setRespond("L");
    // The answer "L" acts only after the delay. Up to the last millisecond both older windows stay
    // open.
    clock.advance(BaseQORData::NOTICE_DELAY_MS - 1);
    EXPECT_EQ(layer->windows().size(), 2u);
    clock.advance(1);
    auto windows = layer->windows();
    // One window left means the old ones were closed before the notice was opened; in the opposite
    // order the notice would have been closed with them.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(noticeOf(windows[0]), "Signed in elsewhere");
}

// Hostile handlers: the click that closes everything, the confirm listener that opens the next
// notice, the layer holding the only reference to the clicked window.
TEST_F(WindowLayerTest, ClickThatClosesAllWindowsWhileDispatching) {
    struct Case {
        const char* what;
        bool listenerClosesAll;
        bool listenerOpensNotice;
    };
    const Case cases[] = {
        {"plain close", false, false},
        {"confirm listener closes all", true, false},
        {"confirm listener closes all and opens a notice", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layer->openLoadingWindow();
        // The shared pointer returned by the call is gone at the end of this statement, so the
        // test does not keep the window alive through the click.
        std::weak_ptr<AlertWindow> weak = layer->openAlertWindow("tap me");
        auto button = weak.lock()->closeButton();
        auto sub = weak.lock()->addEventListener(AlertWindow::CONFIRM, [&, c](qor::Event&) {
            if (c.listenerClosesAll) layer->closeAllWindow();
            if (c.listenerOpensNotice) layer->openAlertWindow("next");
        });
        tap(*button);
        // The test's handles to the button and the subscription go first, so that they cannot be
        // what keeps the window from expiring.
        button.reset();
        sub.reset();
        EXPECT_TRUE(weak.expired()) << "the layer held the last reference";
        auto left = layer->windows();
        if (c.listenerOpensNotice) {
            // The listener runs inside the click: it closes everything and opens "next", and only
            // then does the clicked window reach its own close. That late close must not take the
            // new notice away.
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(noticeOf(left[0]), "next");
        } else {
            // After a plain close the loading window opened first is still there, hence 1; after
            // closing all nothing is left.
            EXPECT_EQ(left.size(), c.listenerClosesAll ? 0u : 1u);
        }
        // The cases share one layer, so each has to leave it empty for the next.
        layer->closeAllWindow();
        EXPECT_FALSE(layer->dimShown());
    }
}

TEST_F(WindowLayerTest, ButtonClickHandlerThatClosesAllWindowsDirectly) {
    auto confirm = std::make_shared<ConfirmWindow>();
    confirm->setNotice("Leave the guild");
    layer->openWindow(confirm);
    std::weak_ptr<ConfirmWindow> weak = confirm;
    // Subscribed on the button itself, ahead of the window's own handler.
    auto button = confirm->confirmButton();
    int confirms = 0;
    auto early = confirm->addEventListener(ConfirmWindow::CONFIRM, [&](qor::Event&) { ++confirms; });
    auto sub = button->addEventListener(qor::MouseEvent::CLICK, [&](qor::Event&) { layer->closeAllWindow(); });
    // From here on the test holds the window only weakly, and closeAllWindow runs in the middle of
    // the click's dispatch. The window has to live until its own handler has run as well.
    confirm.reset();
    tap(*button);
    EXPECT_EQ(confirms, 1) << "the window's own handler still runs once";
    EXPECT_TRUE(layer->windows().empty());
    sub.reset();
    button.reset();
    early.reset();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
