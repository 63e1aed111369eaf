#include "view/Ticker.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"

Ticker::Ticker(std::shared_ptr<qor::TextField> text, std::shared_ptr<qor::DisplayObject> band)
    : text_(std::move(text)), band_(std::move(band)) {
    if (text_ && band_) text_->setMask(band_);
}

Ticker::~Ticker() = default;

void Ticker::run() {
    if (!text_ || !band_ || isRunning()) return;
    // Raw this: the subscription is a member and ends with the ticker. The frames are the text's
    // own, so the ticker moves only while its text is on the stage.
    frameSub_ = text_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == text_.get()) onFrame();
    });
}

void Ticker::stop() {
    frameSub_.reset();
    park();
}

void Ticker::park() {
    if (text_) text_->setX(bandRight());
}

void Ticker::onFrame() {
    text_->setX(text_->x() - STEP);
    if (text_->x() <= bandLeft() - text_->width()) park();
}

double Ticker::textX() const { return text_ ? text_->x() : 0; }

double Ticker::bandLeft() const { return band_ ? band_->x() : 0; }

double Ticker::bandRight() const { return band_ ? band_->x() + band_->width() : 0; }
