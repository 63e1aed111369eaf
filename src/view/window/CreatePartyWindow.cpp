/*
 * Sets up a masked password field and two buttons, and reports the answer by event. It borrows the
 * event names of ConfirmWindow, so an opener listens to both windows in the same way. The password
 * is not copied into a result: it stays in the text field, and the opener reads it from there
 * while it handles the event.
 */
#include "view/window/CreatePartyWindow.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/MyButton.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowButton.h"
#include "view/window/WindowText.h"

CreatePartyWindow::CreatePartyWindow() {
    setName("createPartyWindow");
    addContent(ART_CLASS);
    password_ = ArtLibrary::part<qor::TextField>(content, "password", ART_CLASS);
    note_ = ArtLibrary::part<qor::TextField>(content, "note", ART_CLASS);
    if (password_) {
        password_->setType(qor::TextFieldType::Input);
        password_->setMaxChars(PASSWORD_MAX_CHARS);
        password_->setDisplayAsPassword(true);
        // Clears whatever text the art's field holds, so the prompt starts empty.
        password_->setText("");
    }
    confirmButton_ = WindowButton::place(content, ART_CLASS, "confirmButton", BUTTON_WIDTH, BUTTON_HEIGHT,
                                         WindowText::get("confirmWindow", "confirmButton", "OK"));
    closeButton_ = WindowButton::place(content, ART_CLASS, "closeButton", BUTTON_WIDTH, BUTTON_HEIGHT,
                                       WindowText::get("confirmWindow", "closeButton", "Cancel"));
    // Raw this: the subscriptions are members and end with the window.
    if (confirmButton_) {
        subs_ += confirmButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onConfirm(); });
    }
    if (closeButton_) {
        subs_ += closeButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCancel(); });
    }
}

CreatePartyWindow::~CreatePartyWindow() = default;

// Reads the field at the time of the call, so the result follows the typing until the window goes.
std::string CreatePartyWindow::passwordText() const { return password_ ? password_->text() : std::string(); }

void CreatePartyWindow::onConfirm() {
    // A listener may close every window; stay alive until the handler returns.
    auto self = shared_from_this();
    qor::DisplayEvent e(ConfirmWindow::CONFIRM);
    // Dispatched before close, so the listener still finds the window open and the password in its
    // field.
    dispatchEvent(e);
    close(NO_EFFECT);
}

// Keeps the same order as onConfirm. The typed text is left in the field, so the event name alone
// tells a listener that the prompt was cancelled.
void CreatePartyWindow::onCancel() {
    auto self = shared_from_this();
    qor::DisplayEvent e(ConfirmWindow::REJECT);
    dispatchEvent(e);
    close(NO_EFFECT);
}
