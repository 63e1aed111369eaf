/*
 * Asks a yes or no question either through the platform's native dialog or through the window's
 * own art, and reports the answer as CONFIRM or REJECT before closing. With native dialogs the
 * constructor builds no art, and setNotice is what brings the question up. Both routes meet in
 * onConfirm and onClosePopUpHandler, so listeners need not know which one was used.
 */
#include "view/window/ConfirmWindow.h"

#include "platform/dialog/NativeDialogs.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/MyButton.h"
#include "view/window/WindowButton.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

ConfirmWindow::ConfirmWindow() {
    setName("confirmWindow");
    // On this path content, notice_ and both buttons stay null.
    if (qor::NativeDialogs::available()) return;
    addContent(ART_CLASS);
    notice_ = ArtLibrary::part<qor::TextField>(content, "notice", ART_CLASS);
    confirmButton_ = WindowButton::place(content, ART_CLASS, "confirmButton", BUTTON_WIDTH, BUTTON_HEIGHT,
                                         WindowText::get("confirmWindow", "confirmButton", "OK"));
    closeButton_ = WindowButton::place(content, ART_CLASS, "closeButton", BUTTON_WIDTH, BUTTON_HEIGHT,
                                       WindowText::get("confirmWindow", "closeButton", "Cancel"));
    // Raw this: the subscriptions are members and end with the window.
    subs_ += confirmButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onConfirm(); });
    subs_ += closeButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onClosePopUpHandler(); });
}

ConfirmWindow::~ConfirmWindow() = default;

void ConfirmWindow::setNotice(const std::string& text) {
    std::string question = text;
    // Adds a question mark only if the text has none anywhere: "Delete it" becomes "Delete it?",
    // while "Sure? It is final." stays as it is.
    if (question.find('?') == std::string::npos) question += "?";
    auto* provider = qor::NativeDialogs::provider();
    if (!provider) {
        if (notice_) notice_->setText(question);
        return;
    }
    // An answer that comes after the window is gone is dropped. The window must already be owned
    // by a shared_ptr here, or the weak pointer is empty and no answer arrives.
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    nativeDialog_ = provider->showAlert(
        {NATIVE_TITLE, WindowLayer::NATIVE_TITLE_COLOR, question,
         {WindowText::get("confirmWindow", "confirmButton", "OK"), WindowText::get("confirmWindow", "closeButton", "Cancel")}},
        [weak](int answer) {
            if (auto self = std::static_pointer_cast<ConfirmWindow>(weak.lock())) self->onNativeAnswer(answer);
        });
}

void ConfirmWindow::onNativeAnswer(int answer) {
    auto self = shared_from_this();
    // The answer is the index in the button list given to showAlert: 0 is OK, 1 is Cancel. Any
    // other value closes the window with neither CONFIRM nor REJECT.
    if (answer == 0) onConfirm();
    else if (answer == 1) onClosePopUpHandler();
    else close(NO_EFFECT);
    nativeDialog_.reset();
}

void ConfirmWindow::onConfirm() {
    // A listener may close every window; stay alive until the handler returns.
    auto self = shared_from_this();
    qor::DisplayEvent e(CONFIRM);
    dispatchEvent(e);
    close(NO_EFFECT);
}

void ConfirmWindow::onClosePopUpHandler() {
    auto self = shared_from_this();
    qor::DisplayEvent e(REJECT);
    dispatchEvent(e);
    close(NO_EFFECT);
}
