/*
 * Leads one text field through placeholder, focus, typing and Enter. Both add methods end in
 * setUpField, which finds the field and subscribes to it; the focus handlers then swap the
 * placeholder for typed text and back. placeholderShown_ lets showsPlaceholder tell the widget's
 * own placeholder from the same words typed by the player.
 */
#include "view/TextFocusInput.h"

#include "event/ObjectDataEvent.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "view/ArtLibrary.h"

void TextFocusInput::addInputTarget(const std::shared_ptr<qor::DisplayObjectContainer>& target) {
    content = target;
    // The description stands in for the art class name if the field is missing and gets logged.
    setUpField(target ? target->describe() : "(no target)");
}

void TextFocusInput::addInputUIContent(const std::string& className) {
    // Art given through addInputTarget belongs to its screen and is not a child here, so it is
    // left in place.
    if (content && content->parent() == this) removeChild(content);
    content = ArtLibrary::create(className, kindName());
    addChild(content);
    setUpField(className);
}

void TextFocusInput::setUpField(const std::string& artClass) {
    // Clearing first detaches the previous field, so repeated set-up leaves no second set of
    // handlers.
    subs_.clear();
    inputTxt_ = ArtLibrary::part<qor::TextField>(content, INPUT_PART, artClass);
    if (!inputTxt_) return;
    inputTxt_->setMaxChars(maxChars_);
    // Placeholder text and opacity are read at this point, so set them before adding the field.
    inputTxt_->setText(emptyText_);
    inputTxt_->setAlpha(emptyAlpha_);
    placeholderShown_ = true;
    // Raw this: the subscriptions are members and end with the widget.
    subs_ += inputTxt_->addEventListener(qor::FocusEvent::FOCUS_IN, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // The check uses the current field, so after setInputTxt has replaced it, focus events of
        // the old one are ignored.
        if (de && de->target() == inputTxt_.get()) onFocusIn();
    });
    subs_ += inputTxt_->addEventListener(qor::FocusEvent::FOCUS_OUT, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == inputTxt_.get()) onFocusOut();
    });
    // Only key presses from a field inside this widget bubble up to here.
    subs_ += addEventListenerAs<qor::KeyboardEvent>(qor::KeyboardEvent::KEY_DOWN, [this](qor::KeyboardEvent& e) {
        if (e.keyCode == qor::Keyboard::ENTER) onEnter();
    });
}

void TextFocusInput::reset() {
    if (!inputTxt_) return;
    inputTxt_->setText(emptyText_);
    placeholderShown_ = true;
}

bool TextFocusInput::showsPlaceholder() const {
    return placeholderShown_ && inputTxt_ && inputTxt_->text() == emptyText_;
}

void TextFocusInput::onFocusIn() {
    inputTxt_->setAlpha(1);
    placeholderShown_ = false;
    // Only the placeholder is cleared; text the player typed earlier stays when the field is
    // focused again.
    if (inputTxt_->text() == emptyText_) inputTxt_->setText("");
}

void TextFocusInput::onFocusOut() {
    if (!inputTxt_->text().empty()) return;
    inputTxt_->setAlpha(emptyAlpha_);
    inputTxt_->setText(emptyText_);
    placeholderShown_ = true;
}

void TextFocusInput::onEnter() {
    if (!inputTxt_) return;
    // A listener may remove this widget; stay alive until the handler returns.
    auto self = shared_from_this();
    const std::string text = inputTxt_->text();
    // Only the placeholder text is held back. An empty field can still raise the event, so
    // listeners must accept empty text.
    if (text != emptyText_) {
        ObjectDataEvent e(USER_FILL_CONTENT, false, false, text);
        dispatchEvent(e);
    }
    // Checked again because a listener may have replaced the field with null. The field stays
    // blank, and the placeholder returns when focus leaves.
    if (inputTxt_) inputTxt_->setText("");
}
