/*
 * Keeps the thumb's place on the track and the content's y in step through one fraction,
 * position_. Clicks, wheel steps and setScrollPosition() change the fraction and applyPosition()
 * writes both y values from it; a drag runs the other way, with onThumbFrame() reading the
 * fraction back from the thumb. Listeners are attached at the first setTarget() and not in the
 * constructor, because shared_from_this() needs a bar that a shared_ptr already owns.
 */
#include "com/tellory/controls/VerticalScrollbar.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace {

void fill(qor::Sprite& s, double w, double h, uint32_t colour) {
    s.graphics().clear();
    s.graphics().beginFill(colour);
    s.graphics().drawRect(0, 0, w, h);
}

}  // namespace

// The height is raised to at least three widths, so the track is never shorter than one width: 200
// by 12 leaves a track of 176, while 20 by 12 becomes 36 high with a track of 12.
VerticalScrollbar::VerticalScrollbar(double height, double width)
    : barHeight_(std::max(height, 3 * width)), barWidth_(width) {
    track_ = std::make_shared<qor::Sprite>();
    track_->setName("track");
    fill(*track_, barWidth_, trackLength(), 0x2A2A2A);
    track_->setY(trackTop());
    upButton_ = std::make_shared<qor::Sprite>();
    upButton_->setName("upButton");
    fill(*upButton_, barWidth_, barWidth_, 0x555555);
    upButton_->setButtonMode(true);
    downButton_ = std::make_shared<qor::Sprite>();
    downButton_->setName("downButton");
    fill(*downButton_, barWidth_, barWidth_, 0x555555);
    downButton_->setY(barHeight_ - barWidth_);
    downButton_->setButtonMode(true);
    // The thumb stays undrawn until update(), since a virtual thumbLength() called from this
    // constructor would not reach a subclass's override.
    thumb_ = std::make_shared<qor::Sprite>();
    thumb_->setName("thumb");
    thumb_->setButtonMode(true);
    thumb_->setY(trackTop());
    addChild(track_);
    addChild(upButton_);
    addChild(downButton_);
    addChild(thumb_);
}

// thumb() shares ownership, so the sprite can outlive the bar and must not be left dragging.
VerticalScrollbar::~VerticalScrollbar() { thumb_->stopDrag(); }

void VerticalScrollbar::ensureListeners() {
    // Without this guard a second setTarget() would subscribe again and each click would scroll
    // twice.
    if (listening_) return;
    listening_ = true;
    std::weak_ptr<VerticalScrollbar> weak = std::static_pointer_cast<VerticalScrollbar>(shared_from_this());
    subs_ += upButton_->addEventListener(qor::MouseEvent::CLICK, [weak](qor::Event&) {
        if (auto self = weak.lock()) self->scrollBy(-self->lineStep);
    });
    subs_ += downButton_->addEventListener(qor::MouseEvent::CLICK, [weak](qor::Event&) {
        if (auto self = weak.lock()) self->scrollBy(self->lineStep);
    });
    subs_ += thumb_->addEventListener(qor::MouseEvent::MOUSE_DOWN, [weak](qor::Event&) {
        if (auto self = weak.lock()) self->onThumbPress();
    });
    subs_ += addEventListenerAs<qor::MouseEvent>(qor::MouseEvent::MOUSE_WHEEL, [weak](qor::MouseEvent& e) {
        if (auto self = weak.lock()) self->scrollBy(-e.delta * self->lineStep);
    });
}

void VerticalScrollbar::setTarget(std::shared_ptr<qor::DisplayObject> content, double visibleHeight) {
    ensureListeners();
    content_ = std::move(content);
    visibleHeight_ = visibleHeight;
    // Scrolling is measured from this y, so the content has to be unscrolled when it is passed in.
    contentTop_ = content_ ? content_->y() : 0;
    position_ = 0;
    contentWheelSub_.reset();
    if (content_) {
        std::weak_ptr<VerticalScrollbar> weak =
            std::static_pointer_cast<VerticalScrollbar>(shared_from_this());
        contentWheelSub_ = content_->addEventListenerAs<qor::MouseEvent>(
            qor::MouseEvent::MOUSE_WHEEL, [weak](qor::MouseEvent& e) {
                if (auto self = weak.lock()) self->scrollBy(-e.delta * self->lineStep);
            });
    }
    update();
}

double VerticalScrollbar::overflow() const {
    if (!content_) return 0;
    return std::max(0.0, content_->height() - visibleHeight_);
}

double VerticalScrollbar::thumbLength() const { return std::min(trackLength(), 2 * barWidth_); }

void VerticalScrollbar::drawThumb(double length) {
    fill(*thumb_, barWidth_, std::max(1.0, length), 0xBBBBBB);
}

void VerticalScrollbar::update() {
    // The thumb is drawn first because applyPosition() reads its height to work out the travel.
    drawThumb(thumbLength());
    applyPosition();
}

void VerticalScrollbar::setScrollPosition(double position) {
    position_ = std::clamp(position, 0.0, 1.0);
    applyPosition();
}

void VerticalScrollbar::scrollBy(double units) {
    const double range = overflow();
    if (range <= 0) return;
    // With content 500 high seen through 300 the range is 200, so a step of 20 units adds 0.1.
    setScrollPosition(position_ + units / range);
}

// With a track of 176 and a thumb of 24 the travel is 152, so at 0.5 on a bar 12 wide the thumb
// sits at 12 + 76 = 88, and a range of 200 puts the content 100 above its top. Content that fits
// goes back to its top.
void VerticalScrollbar::applyPosition() {
    const double range = overflow();
    if (range <= 0) position_ = 0;
    const double travel = std::max(0.0, trackLength() - thumb_->height());
    thumb_->setY(trackTop() + position_ * travel);
    if (content_) content_->setY(contentTop_ - position_ * range);
}

void VerticalScrollbar::onThumbPress() {
    auto* st = stage();
    if (!st) return;
    const double travel = std::max(0.0, trackLength() - thumb_->height());
    // The zero-width rectangle locks the drag to the vertical, from the track's top down to the
    // last place where the whole thumb fits.
    thumb_->startDrag(false, qor::Rectangle{0, trackTop(), 0, travel});
    std::weak_ptr<VerticalScrollbar> weak = std::static_pointer_cast<VerticalScrollbar>(shared_from_this());
    // The release is watched on the stage because the pointer may have left the thumb by then.
    releaseWatch_.start(*st, qor::MouseEvent::MOUSE_UP, [weak](qor::MouseEvent&) {
        auto self = weak.lock();
        if (!self) return;
        self->thumb_->stopDrag();
        // One last reading catches movement since the previous frame, before the frame listener
        // goes.
        self->onThumbFrame();
        self->frameSub_.reset();
        self->releaseWatch_.stop();
    });
    frameSub_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [weak](qor::Event&) {
        if (auto self = weak.lock()) self->onThumbFrame();
    });
}

void VerticalScrollbar::onThumbFrame() {
    const double travel = std::max(0.0, trackLength() - thumb_->height());
    // The inverse of applyPosition(): 88 gives 76 / 152 = 0.5. A thumb that fills the track has no
    // travel and reads as 0, which avoids a division by zero.
    position_ = travel > 0 ? std::clamp((thumb_->y() - trackTop()) / travel, 0.0, 1.0) : 0;
    applyPosition();
}

void VerticalScrollbar::onStageLeft() {
    Sprite::onStageLeft();
    releaseWatch_.stop();
    frameSub_.reset();
}
