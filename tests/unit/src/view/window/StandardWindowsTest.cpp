// The standard windows: open and close effects, the notice's buttons and labels, the confirm
// question and its events, and the native-dialog branch driven by a fake provider.
#include <memory>

#include "../WindowArtFixture.h"
#include "view/MyButton.h"
#include "view/window/AlertWindow.h"
#include "view/window/BlockWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/NativeTextInputWindow.h"

namespace {

// Each case opens a window on the fixture's layer, moves the clock by hand and checks the state
// between steps, so an animation can be caught half way. listen is called before the step expected
// to raise events, because its counters see nothing that happened earlier. Cases with native
// dialogs call installNativeDialogs before they build a window: the choice already shows in a
// freshly built ConfirmWindow, whose content is then null.
class StandardWindowsTest : public WindowArtFixture {
protected:
    // The counters and the subscriptions that feed them share one lifetime. subs is declared last
    // and so is destroyed first, before the integers the listeners write to.
    struct Events {
        int confirm = 0, reject = 0, closed = 0, submit = 0;
        qor::SubscriptionBag subs;
    };
    // Subscribes to all four events whatever the window's type; an event the window does not raise
    // leaves its counter at 0. The caller must keep the returned object for as long as events are
    // to be counted.
    std::unique_ptr<Events> listen(const std::shared_ptr<BaseWindow>& w) {
        auto ev = std::make_unique<Events>();
        // The listeners capture the raw address, which stays the same when the unique_ptr is
        // handed to the caller; a reference to the local ev would dangle after the return.
        auto* e = ev.get();
        ev->subs += w->addEventListener(ConfirmWindow::CONFIRM, [e](qor::Event&) { ++e->confirm; });
        ev->subs += w->addEventListener(ConfirmWindow::REJECT, [e](qor::Event&) { ++e->reject; });
        ev->subs += w->addEventListener(BaseWindow::CLOSE_COMPLETE, [e](qor::Event&) { ++e->closed; });
        ev->subs += w->addEventListener(NativeTextInputWindow::SUBMIT, [e](qor::Event&) { ++e->submit; });
        return ev;
    }
};

TEST_F(StandardWindowsTest, MiddleEffectGrowsWithOvershootAndShrinksAway) {
    auto w = std::make_shared<BlockWindow>();
    auto ev = listen(w);
    layer->openWindow(w, nullptr, BaseWindow::MIDDLE_EFFECT);
    // The window is attached at scale 0 before the clock first moves, so nothing flashes at full
    // size.
    EXPECT_DOUBLE_EQ(w->scaleX(), 0);
    EXPECT_DOUBLE_EQ(w->x(), 320);
    double peak = 0;
    // Steps of 16 ms from t = 0 to 496 make 32 steps, 512 ms in all. The peak is sampled on every
    // step because the overshoot exists only in mid-animation; the final scale of 1 would not
    // reveal it.
    for (int t = 0; t < 500; t += 16) {
        clock.advance(16);
        peak = std::max(peak, w->scaleX());
    }
    clock.advance(50);
    EXPECT_GT(peak, 1.0) << "back ease-out overshoots";
    EXPECT_DOUBLE_EQ(w->scaleX(), 1);

    w->close(BaseWindow::MIDDLE_EFFECT);
    // An animated close does not detach the window at once: the parent, the art and the dim go
    // when the shrinking ends, here within 250 ms.
    EXPECT_EQ(w->parent(), layer.get()) << "still shrinking";
    clock.advance(250);
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(ev->closed, 1);
    EXPECT_EQ(w->content, nullptr) << "the end of an animated close drops the art";
    EXPECT_DOUBLE_EQ(w->openingTime(), 0);
    EXPECT_FALSE(layer->dimShown());
}

TEST_F(StandardWindowsTest, LeftEffectSlidesInFromAFifthLeftAndCannotClose) {
    auto w = std::make_shared<BlockWindow>();
    layer->openWindow(w, nullptr, BaseWindow::LEFT_EFFECT);
    // The start is a fifth of the 640-unit stage to the left of the centre: 320 - 640 / 5 = 192.
    EXPECT_DOUBLE_EQ(w->x(), 192);
    EXPECT_DOUBLE_EQ(w->alpha(), 0);
    clock.advance(600);
    EXPECT_NEAR(w->x(), 320, 1e-9);
    EXPECT_NEAR(w->alpha(), 1, 1e-9);
    // Asking for a close with this effect leaves the window in the layer and not closed, even a
    // second later, so a caller has to close it with another effect.
    w->close(BaseWindow::LEFT_EFFECT);
    clock.advance(1000);
    EXPECT_EQ(w->parent(), layer.get());
    EXPECT_FALSE(w->isClosed());
}

TEST_F(StandardWindowsTest, ClosingDuringTheOpeningAnimationEndsIt) {
    auto w = std::make_shared<BlockWindow>();
    layer->openWindow(w, nullptr, BaseWindow::MIDDLE_EFFECT);
    // The plain close comes 100 ms into the opening. The 600 ms that follow outlast the rest of
    // that animation, so a step left running would still have time to act on the closed window.
    clock.advance(100);
    w->close();
    clock.advance(600);
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_FALSE(layer->dimShown());
}

TEST_F(StandardWindowsTest, CloseAllWindowEndsAShrinkingCloseAtOnce) {
    auto shrinking = std::make_shared<BlockWindow>();
    auto ev = listen(shrinking);
    layer->openWindow(shrinking);
    shrinking->close(BaseWindow::MIDDLE_EFFECT);
    // Only 50 ms of the shrinking have run, so the close is still pending when closeAllWindow
    // finishes it. The count must be 1 immediately and still 1 after another 500 ms.
    clock.advance(50);
    layer->closeAllWindow();
    EXPECT_TRUE(layer->windows().empty());
    EXPECT_FALSE(layer->dimShown());
    EXPECT_EQ(ev->closed, 1);
    clock.advance(500);
    EXPECT_EQ(ev->closed, 1) << "the stopped animation announces nothing later";
}

TEST_F(StandardWindowsTest, NoticeButtonsStandOnTheirMarkersWithTheDocumentLabels) {
    auto alert = layer->openAlertWindow("Hello");
    auto close = alert->closeButton();
    auto feed = alert->feedButton();
    EXPECT_EQ(close->label()->text(), "Close");
    EXPECT_EQ(feed->label()->text(), "Share");
    EXPECT_NEAR(close->width(), 200, 1e-6);
    EXPECT_NEAR(close->height(), 38, 1e-6);
    EXPECT_NEAR(feed->width(), 90, 1e-6);
    EXPECT_NEAR(feed->height(), 18, 1e-6);
    // The marker only supplies the position: it is hidden itself and the button takes over its x
    // and y.
    auto marker = alert->content->getChildByName("closeButtonPosition");
    EXPECT_FALSE(marker->visible());
    EXPECT_DOUBLE_EQ(close->x(), marker->x());
    EXPECT_DOUBLE_EQ(close->y(), marker->y());
    EXPECT_FALSE(feed->visible());
    EXPECT_FALSE(alert->content->getChildByName("loadingCircle")->visible());

    alert->addFeedButton();
    EXPECT_TRUE(feed->visible());
    // With both buttons shown they stand mirrored about the content's origin, at -105 and 105, so
    // the close button leaves its marker here.
    EXPECT_NEAR(close->x(), -105, 1e-6);
    EXPECT_NEAR(feed->x(), 105, 1e-6);

    // The feed button closes the window without the confirm event.
    auto ev = listen(alert);
    // listen subscribes to ConfirmWindow::CONFIRM. The notice's own constant gets a separate
    // counter, so the check does not depend on the two being equal.
    int confirms = 0;
    auto sub = alert->addEventListener(AlertWindow::CONFIRM, [&](qor::Event&) { ++confirms; });
    tap(*feed);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(ev->closed, 1);
}

TEST_F(StandardWindowsTest, NoticeCloseButtonRaisesThenCloses) {
    auto alert = layer->openAlertWindow("Hello");
    std::vector<std::string> order;
    auto a = alert->addEventListener(AlertWindow::CONFIRM, [&](qor::Event&) {
        // A parent that is still set shows that the listener runs before the window leaves the
        // layer. Recording both events in one vector checks their order and that each comes once.
        order.push_back(alert->parent() ? "confirm while open" : "confirm after close");
    });
    auto b = alert->addEventListener(BaseWindow::CLOSE_COMPLETE, [&](qor::Event&) { order.push_back("closed"); });
    tap(*alert->closeButton());
    EXPECT_EQ(order, (std::vector<std::string>{"confirm while open", "closed"}));
}

TEST_F(StandardWindowsTest, ConfirmQuestionMarkRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"Leave the guild", "Leave the guild?"},
        {"Really? Leave now", "Really? Leave now"},
        {"Sure?", "Sure?"},
        {"", "?"},
    };
    // A question mark anywhere in the text stops another from being added, not just one at the
    // end: "Really? Leave now" stays as it is, while an empty text becomes "?".
    for (const auto& [in, out] : cases) {
        auto w = std::make_shared<ConfirmWindow>();
        w->setNotice(in);
        EXPECT_EQ(w->notice()->text(), out) << in;
    }
}

TEST_F(StandardWindowsTest, ConfirmButtonsLabelledFromTheDocumentRaiseTheirEvent) {
    struct Case {
        bool pressConfirm;
        int confirm, reject;
    };
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        // A closed window is not reused; each case builds its own, and the notice and labels are
        // already readable before it is opened.
        auto w = std::make_shared<ConfirmWindow>();
        w->setNotice("Spend 10 crystals");
        EXPECT_EQ(w->confirmButton()->label()->text(), "Yes please");
        EXPECT_EQ(w->closeButton()->label()->text(), "No thanks");
        layer->openWindow(w);
        auto ev = listen(w);
        tap(c.pressConfirm ? *w->confirmButton() : *w->closeButton());
        EXPECT_EQ(ev->confirm, c.confirm);
        EXPECT_EQ(ev->reject, c.reject);
        EXPECT_EQ(ev->closed, 1);
        EXPECT_FALSE(layer->dimShown());
    }
}

TEST_F(StandardWindowsTest, NativeAlertIsNotAWindowOfTheLayer) {
    auto provider = installNativeDialogs();
    // With native dialogs the call returns null, so a caller must check the result before using it
    // as a window. The first argument is the message and the second the title, which is shown in
    // capitals; without it the title is "NOTIFICATION".
    EXPECT_EQ(layer->openAlertWindow("Server busy"), nullptr);
    EXPECT_EQ(layer->openAlertWindow("Custom", "Guild news"), nullptr);
    ASSERT_EQ(provider->shown.size(), 2u);
    EXPECT_EQ(provider->shown[0].alert.title, "NOTIFICATION");
    EXPECT_EQ(provider->shown[0].alert.titleColor, 0xFFCC00u);
    EXPECT_EQ(provider->shown[0].alert.message, "Server busy");
    EXPECT_EQ(provider->shown[0].alert.buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(provider->shown[1].alert.title, "GUILD NEWS");
    EXPECT_TRUE(layer->windows().empty());

    layer->closeAllWindow();
    EXPECT_EQ(layer->nativeAlertCount(), 2u);
    EXPECT_TRUE(*provider->shown[0].open) << "closing all windows leaves native alerts up";
    // The arguments are the dialog's place in shown and the button pressed. Answering one dialog
    // releases that one alone, so the count goes from 2 to 1.
    provider->answerAlert(0, 0);
    EXPECT_EQ(layer->nativeAlertCount(), 1u);
    EXPECT_FALSE(*provider->shown[0].open);
}

TEST_F(StandardWindowsTest, NativeConfirmAnswers) {
    struct Case {
        int answer;
        int confirm, reject;
    };
    // Answer 0 is the first button and confirms, 1 is the second and rejects. -1 and 7 match no
    // button: neither event is raised, yet the window still closes once and takes the dim with it.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{-1, 0, 0}, Case{7, 0, 0}}) {
        SCOPED_TRACE(c.answer);
        auto provider = installNativeDialogs();
        auto w = std::make_shared<ConfirmWindow>();
        EXPECT_EQ(w->content, nullptr) << "no art with native dialogs";
        w->setNotice("Leave the party");
        // setNotice is what shows the native dialog, before openWindow is called. The answer must
        // therefore wait until the window is open and listen has subscribed.
        ASSERT_EQ(provider->shown.size(), 1u);
        const auto& desc = provider->shown[0].alert;
        EXPECT_EQ(desc.title, "CONFIRM");
        EXPECT_EQ(desc.message, "Leave the party?");
        EXPECT_EQ(desc.buttons, (std::vector<std::string>{"Yes please", "No thanks"}));
        layer->openWindow(w);
        EXPECT_TRUE(layer->dimShown()) << "the empty window lays the dim under the native alert";
        auto ev = listen(w);
        provider->answerAlert(0, c.answer);
        EXPECT_EQ(ev->confirm, c.confirm);
        EXPECT_EQ(ev->reject, c.reject);
        EXPECT_EQ(ev->closed, 1);
        EXPECT_FALSE(layer->dimShown());
        EXPECT_FALSE(*provider->shown[0].open);
    }
}

TEST_F(StandardWindowsTest, NativeTextInputWindow) {
    const std::vector<NativeTextInputWindow::FieldDescription> fields{{"password", true, true, "Password"}};
    EXPECT_EQ(NativeTextInputWindow::create("Enter Private Party Password", fields), nullptr)
        << "no native dialogs on this device";
    EXPECT_EQ(logCount("no native text dialog"), 1);

    struct Case {
        int answer;
        bool submitted;
    };
    // Here 1 submits and 0 does not, the reverse of the confirm dialog, where 0 is the agreeing
    // button.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.answer);
        // MainData is a singleton that outlives the loop's cases. Without this reset the text
        // stored by the submitted case would still be there when the refused ones check for null.
        MainData::getInstance().setTextInputDialogData(nullptr);
        auto provider = installNativeDialogs();
        auto w = NativeTextInputWindow::create("Enter Private Party Password", fields);
        ASSERT_TRUE(w);
        ASSERT_EQ(provider->shown.size(), 1u) << "shown at once";
        const auto& desc = provider->shown[0].textInput;
        EXPECT_EQ(desc.title, "Enter Private Party Password");
        EXPECT_TRUE(desc.titleBold);
        EXPECT_EQ(desc.titleColor, 0xFFCC00u);
        ASSERT_EQ(desc.fields.size(), 1u);
        EXPECT_EQ(desc.fields[0].name, "password");
        EXPECT_TRUE(desc.fields[0].password);
        EXPECT_EQ(desc.fields[0].prompt, "Password");
        layer->openWindow(w);
        auto ev = listen(w);
        // The typed text is passed along in every case, so the null store after 0 and -1 shows
        // that it is dropped, not that there was none.
        provider->answerText(0, c.answer, {"secret"});
        EXPECT_EQ(ev->submit, c.submitted ? 1 : 0);
        auto stored = MainData::getInstance().textInputDialogData();
        if (c.submitted) {
            ASSERT_TRUE(stored);
            EXPECT_EQ(*stored, (std::vector<std::string>{"secret"}));
        } else {
            EXPECT_FALSE(stored);
        }
        EXPECT_EQ(ev->closed, 1);
        EXPECT_FALSE(*provider->shown[0].open) << "the dialog is released in every case";
    }
}

TEST_F(StandardWindowsTest, MissingWindowArtLeavesAnInertButSafeWindow) {
    // Replaces the notice's art with an empty sprite, so that looking up its named children finds
    // nothing.
    define("_AlertWindow", [] { return std::make_shared<qor::Sprite>(); });
    auto alert = layer->openAlertWindow("no art parts");
    EXPECT_EQ(alert->notice(), nullptr);
    EXPECT_EQ(logCount("\"notice\""), 1);
    EXPECT_EQ(logCount("\"closeButtonPosition\""), 1);
    // Both calls work on parts this window does not have and must return without touching them.
    alert->setNotice("still safe");
    alert->showLoadingCircle();
    layer->openAlertWindow("again");
    EXPECT_EQ(logCount("\"notice\""), 1) << "each missing part is reported once";
    layer->closeAllWindow();
    EXPECT_TRUE(layer->windows().empty());
}

}  // namespace
