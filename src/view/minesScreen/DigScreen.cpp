/*
 * Runs the dig window from stage entry to close. A success event leads through removeMe(false) and
 * the timer to onTimer, which closes the window and opens the popup; removeMe(true) skips the
 * timer.
 */
#include "view/minesScreen/DigScreen.h"

#include "event/MinesEvent.h"
#include "model/MainData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "view/minesScreen/RecieveMinesPopup.h"
#include "view/window/WindowLayer.h"

DigScreen::DigScreen() {
    setName("digScreen");
    // Raw this: every subscription is a member and ends with the window.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Only the window's own arrival counts, not an event whose target is one of its children.
        if (de && de->target() == this) onAddedToStage();
    });
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Only the store subscription ends here; a timer already running goes on until stop() or
        // removeMe resets it.
        if (de && de->target() == this) completeSub_.reset();
    });
    timerSub_ = timer_.subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { onTimer(); });
}

DigScreen::~DigScreen() = default;

void DigScreen::onAddedToStage() {
    // The art is built on the first entry only; a later entry plays the same clip again.
    if (!content) {
        addContent(ART_CLASS);
        animation_ = std::dynamic_pointer_cast<qor::MovieClip>(content);
    }
    completeSub_ = mainData.subscribe(MinesEvent::DIGGING_COMPLETE, [this](qor::Event&) {
        // Dropped first, so a second success event cannot restart the delay.
        completeSub_.reset();
        removeMe(false);
    });
    if (animation_) animation_->play();
}

void DigScreen::removeMe(bool noPopup) {
    noPopup_ = noPopup;
    if (noPopup_) {
        timer_.reset();
        stopAnimation();
        close(NO_EFFECT);
        return;
    }
    timer_.reset();
    timer_.start();
}

void DigScreen::onTimer() {
    stopAnimation();
    close(NO_EFFECT);
    if (!noPopup_) WindowLayer::getInstance()->openWindow(std::make_shared<RecieveMinesPopup>());
}

void DigScreen::stop() {
    timer_.reset();
    completeSub_.reset();
}

void DigScreen::closeComplete() {
    stopAnimation();
    BaseWindow::closeComplete();
}

void DigScreen::stopAnimation() {
    if (animation_) animation_->stop();
}
