/*
 * Turns the thumb's position into the content's position. A press hands the thumb to the
 * platform's drag and starts a frame listener, and each frame glide() aims a fresh tween at the
 * matching content place until the stage reports a release. The wheel moves the thumb directly and
 * uses the same glide(). Stage listeners exist only while the thumb is on a stage, and callbacks
 * check the alive_ token before they touch the object.
 */
#include "scrollControl/ScrollControlVosk.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Tween.h"

ScrollControlVosk::ScrollControlVosk(std::shared_ptr<qor::DisplayObject> moveContainer,
                                     double standardContainerHeight, std::shared_ptr<qor::Sprite> scrollChild,
                                     double scrollHeight, std::shared_ptr<qor::DisplayObject> clickObject,
                                     double scrollChildStartY, double scrollChildStartX)
    : moveContainer_(std::move(moveContainer)),
      standardContainerHeight_(standardContainerHeight),
      scrollChild_(std::move(scrollChild)),
      scrollHeight_(scrollHeight),
      clickObject_(std::move(clickObject)),
      scrollChildStartY_(scrollChildStartY),
      scrollChildStartX_(scrollChildStartX) {
    // Returning before anything is subscribed is what keeps the object inert: no callback can then
    // reach a null content or thumb.
    if (!moveContainer_ || !scrollChild_) {
        qor::logError("ScrollControlVosk: no ", moveContainer_ ? "thumb" : "content",
                      " given; the drag-scroll stays inert; check the screen's art parts");
        return;
    }
    std::weak_ptr<int> alive = alive_;
    pressSub_ = scrollChild_->addEventListener(qor::MouseEvent::MOUSE_DOWN, [this, alive](qor::Event&) {
        if (!alive.expired()) onPress();
    });
    if (clickObject_) {
        clickSub_ = clickObject_->addEventListener(qor::MouseEvent::CLICK, [this, alive](qor::Event& e) {
            if (alive.expired()) return;
            // Stopped even when the wheel is already held, since a click that went on to the stage
            // would let the wheel go again.
            e.stopPropagation();
            if (wheelSub_.active()) return;
            wheelSub_ = scrollChild_->addEventListenerAs<qor::MouseEvent>(qor::MouseEvent::MOUSE_WHEEL,
                                                                          [this, alive](qor::MouseEvent& w) {
                                                                              if (!alive.expired())
                                                                                  onWheel(w);
                                                                          });
        });
    }
    arrivedSub_ =
        scrollChild_->addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this, alive](qor::Event&) {
            if (!alive.expired()) listenOnStage();
        });
    leftSub_ =
        scrollChild_->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, alive](qor::Event&) {
            if (!alive.expired()) stopListeningOnStage();
        });
    // A thumb already on the stage sends no arrival event now, so the stage listeners are set up
    // here.
    if (scrollChild_->stage()) listenOnStage();
}

ScrollControlVosk::~ScrollControlVosk() {
    // The thumb is shared with the screen's art and may outlive this object, so a drag in progress
    // must not be left running on it.
    if (scrollChild_) scrollChild_->stopDrag();
}

void ScrollControlVosk::listenOnStage() {
    auto* st = scrollChild_->stage();
    if (!st) return;
    std::weak_ptr<int> alive = alive_;
    // The release is watched on the stage because the pointer is often off the thumb by then.
    releaseWatch_.start(*st, qor::MouseEvent::MOUSE_UP, [this, alive](qor::MouseEvent&) {
        if (!alive.expired()) onRelease();
    });
    // A click that reaches the stage landed outside the click target: the wheel is let go.
    stageClickSub_ = st->addEventListener(qor::MouseEvent::CLICK, [this, alive](qor::Event&) {
        if (!alive.expired()) wheelSub_.reset();
    });
}

// Wheel focus is not dropped here, so it is still held when the thumb comes back to a stage.
void ScrollControlVosk::stopListeningOnStage() {
    releaseWatch_.stop();
    stageClickSub_.reset();
    frameSub_.reset();
    scrollChild_->stopDrag();
}

void ScrollControlVosk::onPress() {
    if (!scrollChild_->stage()) return;
    // The zero width pins the thumb to its column; its y may run from the start to scrollHeight_
    // below it.
    scrollChild_->startDrag(false, qor::Rectangle{scrollChildStartX_, scrollChildStartY_, 0, scrollHeight_});
    if (frameSub_.active()) return;
    std::weak_ptr<int> alive = alive_;
    frameSub_ = scrollChild_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this, alive](qor::Event&) {
        if (!alive.expired()) glide();
    });
}

void ScrollControlVosk::onRelease() {
    // The frame listener doubles as the dragging flag, so releases that follow no press on the
    // thumb are ignored. The last tween is left to finish.
    if (!frameSub_.active()) return;
    scrollChild_->stopDrag();
    frameSub_.reset();
}

void ScrollControlVosk::onWheel(const qor::MouseEvent& e) {
    // A positive delta moves the thumb up: at a rate of 3, a delta of 2 takes it from 50 to 44.
    const double y = scrollChild_->y() - e.delta * movingRate;
    scrollChild_->setY(std::clamp(y, scrollChildStartY_, scrollChildStartY_ + scrollHeight_));
    glide();
}

void ScrollControlVosk::glide() {
    const double contentHeight = moveContainer_->height();
    if (contentHeight <= standardContainerHeight_ || scrollHeight_ <= 0) return;
    // Content 1000 high in an area of 400 with a travel of 300 gives a rate of 2, so a thumb 150
    // below its start puts the content at -300, and at the end of the track at -600. The test
    // above also keeps a zero travel out of this division.
    const double rate = (contentHeight - standardContainerHeight_) / scrollHeight_;
    // The former tween must go first, or two would write the same y.
    if (tween_) tween_->kill();
    qor::TweenOptions options;
    options.durationMs = GLIDE_MS;
    options.ease = qor::Ease::ExpoOut;
    tween_ = qor::DisplayTween::to(moveContainer_, {{"y", -(scrollChild_->y() - scrollChildStartY_) * rate}},
                                   std::move(options));
}
