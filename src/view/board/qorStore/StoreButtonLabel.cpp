/*
 * Ties a store row's button to its text part: attach finds the text, remembers its colour and
 * subscribes to four mouse events that all change the colour through highlight. When only the text
 * part is absent, the release action still runs and text gives "".
 */
#include "view/board/qorStore/StoreButtonLabel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

void StoreButtonLabel::attach(const std::shared_ptr<qor::DisplayObjectContainer>& button, const std::string& artClass,
                              std::function<void()> onRelease) {
    if (!button) return;
    label_ = ArtLibrary::part<qor::TextField>(button, "buylabel", artClass);
    // The art's own colour is read before any highlight, so a release returns to it; the white
    // default stays only without a text part.
    if (label_) normalColor_ = label_->textColor();
    button->setMouseChildren(false);
    // Raw this: the subscriptions are members of this object, which the row owns.
    subs_ += button->addEventListener(qor::MouseEvent::MOUSE_DOWN, [this](qor::Event&) { highlight(true); });
    subs_ += button->addEventListener(qor::MouseEvent::ROLL_OVER, [this](qor::Event&) { highlight(true); });
    subs_ += button->addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { highlight(false); });
    subs_ += button->addEventListener(qor::MouseEvent::MOUSE_UP, [this, onRelease = std::move(onRelease)](qor::Event&) {
        // The normal colour is back before onRelease runs.
        highlight(false);
        if (onRelease) onRelease();
    });
}

void StoreButtonLabel::setText(const std::string& text) {
    if (label_) label_->setText(text);
}

std::string StoreButtonLabel::text() const { return label_ ? label_->text() : std::string(); }

void StoreButtonLabel::highlight(bool on) {
    highlighted_ = on;
    if (label_) label_->setTextColor(on ? HIGHLIGHT_COLOR : normalColor_);
}
