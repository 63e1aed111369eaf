/*
 * Builds the notice from its art and wires both button clicks to handlers that end in an immediate
 * close. A click on the close button raises CONFIRM while the window is still open, so those
 * listeners run before the ones for BaseWindow's CLOSE_COMPLETE. The feed button starts hidden,
 * and its click closes the window without raising CONFIRM.
 */
#include "view/window/AlertWindow.h"

#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "view/ArtLibrary.h"
#include "view/MyButton.h"
#include "view/window/WindowButton.h"
#include "view/window/WindowText.h"

AlertWindow::AlertWindow() {
    setName("alertWindow");
    addContent(ART_CLASS);
    notice_ = ArtLibrary::part<qor::TextField>(content, "notice", ART_CLASS);
    loadingCircle_ = ArtLibrary::part<qor::DisplayObject>(content, "loadingCircle", ART_CLASS);
    if (loadingCircle_) loadingCircle_->setVisible(false);

    closeButton_ = WindowButton::place(content, ART_CLASS, "closeButton", CLOSE_BUTTON_WIDTH, CLOSE_BUTTON_HEIGHT,
                                       WindowText::get("alertWindow", "closeButton", "Close"));
    feedButton_ = WindowButton::place(content, ART_CLASS, "feedButton", FEED_BUTTON_WIDTH, FEED_BUTTON_HEIGHT,
                                      WindowText::get("alertWindow", "feedButton", "Share"));
    feedButton_->setVisible(false);

    // Raw this: the subscriptions are members and end with the window.
    subs_ += closeButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCloseClick(); });
    subs_ += feedButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onFeedClick(); });
}

AlertWindow::~AlertWindow() = default;

void AlertWindow::setNotice(const std::string& text) {
    if (notice_) notice_->setText(text);
}

// Takes away the button that raises CONFIRM; unless the feed button is shown, the window then
// stays until other code calls close().
void AlertWindow::hideConfirmButton() { closeButton_->setVisible(false); }

void AlertWindow::showLoadingCircle() {
    if (!loadingCircle_) return;
    loadingCircle_->setVisible(true);
    // Art that is not a MovieClip has no timeline to play and is only made visible.
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(loadingCircle_)) clip->play();
}

void AlertWindow::addFeedButton() {
    feedButton_->setVisible(true);
    // Half the close button's width plus 5, used for both sides: a width of 200 gives 105, so the
    // buttons go to x -105 and 105.
    const double offset = closeButton_->width() / 2 + 5;
    closeButton_->setX(-offset);
    feedButton_->setX(offset);
}

void AlertWindow::onCloseClick() {
    // A listener may close every window; stay alive until the handler returns.
    auto self = shared_from_this();
    qor::DisplayEvent e(CONFIRM);
    dispatchEvent(e);
    // If a listener has already closed the window, it has no parent any more and this call does
    // nothing.
    close(NO_EFFECT);
}

void AlertWindow::onFeedClick() {
    auto self = shared_from_this();
    qor::logInfo("AlertWindow: feed \"", feedName_, "\" not sent: this build runs in no hosting page");
    close(NO_EFFECT);
}
