/*
 * Connects an input field and two buttons to the writing of one wall message. Both buttons end in
 * close(), but onPost() first checks the text and hands it to the listeners through an event. The
 * art parts are optional: without the field there is nothing to focus, and posting counts as
 * blank.
 */
#include "view/window/PostToWallWindow.h"

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/window/WindowLayer.h"

PostToWallWindow::PostToWallWindow() {
    setName("postToWallWindow");
    addContent(ART_CLASS);
    message_ = ArtLibrary::part<qor::TextField>(content, "messageTxt", ART_CLASS);
    if (message_) {
        message_->setType(qor::TextFieldType::Input);
        message_->setMaxChars(MAX_CHARS);
        message_->setText("");
    }
    // Raw this: the subscriptions are members and end with the window.
    if (auto close = ArtLibrary::part<qor::DisplayObject>(content, "closeBtn", ART_CLASS)) {
        subs_ += close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onClose(); });
    }
    if (auto post = ArtLibrary::part<qor::DisplayObject>(content, "postBtn", ART_CLASS)) {
        subs_ += post->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onPost(); });
    }
}

PostToWallWindow::~PostToWallWindow() = default;

void PostToWallWindow::open(const std::string& effect) {
    BaseWindow::open(effect);
    // Follows the base call because the window needs a stage before the field can take the focus.
    if (auto* s = stage(); s && message_) s->setFocus(message_.get());
}

void PostToWallWindow::onPost() {
    // A click that arrives after the close must not post the message again.
    if (isClosed()) return;
    // Only the copy is trimmed; after a blank notice the field still holds what was typed.
    const std::string text = message_ ? QORLogic::removeWhiteSpace(message_->text()) : std::string();
    if (text.empty()) {
        WindowLayer::getInstance()->openAlertWindow(BLANK_NOTICE);
        return;
    }
    // A listener closes every window; stay alive until the handler returns.
    auto self = shared_from_this();
    ObjectDataEvent post(ON_POST_MESSAGE_TO_WALL, false, false, text);
    dispatchEvent(post);
    // May find the window already closed by a listener.
    close(NO_EFFECT);
}

void PostToWallWindow::onClose() {
    auto self = shared_from_this();
    close(NO_EFFECT);
}
