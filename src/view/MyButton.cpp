/*
 * Switches the frames of a background clip as the pointer enters, leaves, presses and releases.
 * The constructor sets up background, label and pointer subscriptions; addContent takes all three
 * away and shows other art instead. After that setLabel, setWidth and setHeight do nothing until
 * setBackground makes a new background and label.
 */
#include "view/MyButton.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "view/ArtLibrary.h"

MyButton::MyButton() {
    setButtonMode(true);
    setUseHandCursor(true);
    // With the children out of pointer handling, moving from the background onto the label does
    // not count as leaving the button.
    setMouseChildren(false);
    setBackground(DEFAULT_BACKGROUND);
    // Raw this: the subscriptions are members and end with the button.
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_OVER, [this](qor::Event&) { showFrame(2); });
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_OUT, [this](qor::Event&) { showFrame(1); });
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_DOWN, [this](qor::Event&) { showFrame(3); });
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { showFrame(2); });
}

void MyButton::showFrame(int frame) {
    // Art that is not a MovieClip, such as the empty sprite for a missing class, has no frames to
    // switch and is left alone.
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(background_)) clip->gotoAndStop(frame);
}

// The new art comes at its own size: a width or height set on the earlier background is not
// carried over, so set the size after this call.
void MyButton::setBackground(const std::string& className) {
    if (background_) removeChild(background_);
    backgroundClass_ = className;
    background_ = ArtLibrary::create(className, "MyButton");
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(background_)) clip->gotoAndStop(1);
    // Index 0 keeps the background beneath a label that is already a child from an earlier call.
    addChildAt(background_, 0);
    if (!label_) {
        label_ = std::make_shared<qor::TextField>();
        label_->setName("label");
        label_->setDefaultTextFormat(qor::TextFormat(LABEL_FONT, LABEL_SIZE, LABEL_COLOR));
        label_->setAutoSize(qor::TextFieldAutoSize::Center);
        label_->setSelectable(false);
        label_->setMouseEnabled(false);
        addChild(label_);
        setLabel("");
    }
}

void MyButton::setLabel(const std::string& text) {
    if (!label_) return;
    label_->setText(text);
    // The size must be read after setText because the field sizes itself to its text. A label 60
    // wide and 14 high is placed at (-30, -7).
    label_->setPosition(-label_->width() / 2, -label_->height() / 2);
}

void MyButton::setWidth(double w) {
    if (background_) background_->setWidth(w);
}

void MyButton::setHeight(double h) {
    if (background_) background_->setHeight(h);
}

void MyButton::setSize(double w, double h) {
    // The base setters are named in full because this class's own overrides would size the
    // background alone.
    qor::DisplayObject::setWidth(w);
    qor::DisplayObject::setHeight(h);
}

void MyButton::addContent(const std::string& className) {
    // Only the button's own frame switching ends here; click listeners added by callers stay.
    pointerSubs_.clear();
    setMouseChildren(true);
    if (background_) {
        removeChild(background_);
        background_.reset();
    }
    if (label_) {
        removeChild(label_);
        label_.reset();
    }
    if (content) removeChild(content);
    content = ArtLibrary::create(className, "MyButton");
    addChild(content);
}
