/*
 * Takes a piece of art through an entrance tween, a timed stay and an exit tween, then detaches
 * the effect from its parent. effectShow starts the entrance and a one-shot timer together; the
 * timer starts the exit, whose completion removes the effect. Content and effectType must be set
 * before effectShow, and the object must be owned by a shared_ptr for the exit to finish. A
 * generation number makes late tween completions harmless.
 */
#include "view/effect/BaseEffect.h"

#include "platform/display/DisplayEvent.h"
#include "platform/tween/DisplayTween.h"
#include "view/ArtLibrary.h"

BaseEffect::BaseEffect() {
    // Raw this: the subscription is a member and ends with the effect.
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // An event aimed at another object is ignored, so only the effect's own removal cuts its
        // tween short.
        if (!de || de->target() == this) onLeftStage();
    });
}

BaseEffect::~BaseEffect() {
    if (tween_) tween_->kill();
}

void BaseEffect::addContent(const std::string& className) {
    content = ArtLibrary::create(className, kindName());
    content->setVisible(false);
    addChild(content);
}

void BaseEffect::startTween(const std::vector<std::pair<std::string, double>>& values, qor::Ease ease, bool isExit) {
    if (tween_) tween_->kill();
    const uint64_t generation = ++tweenGeneration_;
    qor::TweenOptions options;
    options.durationMs = static_cast<int64_t>(movingTime * 1000);
    options.ease = ease;
    if (isExit) {
        // A weak pointer keeps the tween's callback from holding the effect alive; if the effect
        // is gone, lock() gives null and nothing runs.
        std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
        options.onComplete = [weak, generation] {
            auto self = std::static_pointer_cast<BaseEffect>(weak.lock());
            // An exit started as generation 2 finds 3 here once the effect has left the stage or
            // begun another tween, and does nothing.
            if (self && self->tweenGeneration_ == generation) self->onExitComplete();
        };
    }
    tween_ = qor::DisplayTween::to(content, values, std::move(options));
}

// The display time counts from this call and includes the entrance: 2 seconds with a movingTime of
// 0.5 leaves 1.5 at rest. If it is shorter than movingTime, the exit replaces the unfinished
// entrance.
void BaseEffect::effectShow(double displayTime) {
    if (content) {
        if (effectType == SCALE_INCREASE) {
            content->setScaleX(0);
            content->setScaleY(0);
            content->setVisible(true);
            startTween({{"scaleX", 1}, {"scaleY", 1}}, qor::Ease::BackOut, false);
        } else if (effectType == MOVING_TRANSPARENT) {
            // The content's current place is the resting place. At x 100 with a distance of 30 it
            // starts from 70, settles at 100 and later leaves towards 130.
            const double endX = content->x(), endY = content->y();
            content->setPosition(endX - movingDistanceX, endY - movingDistanceY);
            content->setAlpha(0);
            content->setScaleX(0);
            content->setScaleY(0);
            content->setVisible(true);
            startTween({{"x", endX}, {"y", endY}, {"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}}, qor::Ease::BackOut, false);
        }
    }
    if (displayTimer_) displayTimer_->stop();
    timerSub_.reset();
    displayTimer_ = std::make_unique<qor::Timer>(static_cast<int64_t>(displayTime * 1000), 1);
    // Raw this: the timer and its subscription are members and end with the effect.
    timerSub_ = displayTimer_->subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { onDisplayTimeOver(); });
    displayTimer_->start();
}

void BaseEffect::onDisplayTimeOver() {
    if (!onStage() || !content) return;
    displayTimer_->stop();
    if (effectType == SCALE_INCREASE) {
        startTween({{"scaleX", 0}, {"scaleY", 0}}, qor::Ease::BackIn, true);
    } else if (effectType == MOVING_TRANSPARENT) {
        startTween({{"x", content->x() + movingDistanceX},
                    {"y", content->y() + movingDistanceY},
                    {"alpha", 0},
                    {"scaleX", 0},
                    {"scaleY", 0}},
                   qor::Ease::BackIn, true);
    }
}

void BaseEffect::onExitComplete() {
    if (!onStage()) return;
    // The parent may hold the last other reference, and removal runs onLeftStage on this object,
    // so it is kept alive until the call returns.
    auto self = shared_from_this();
    removeFromParent();
}

void BaseEffect::onLeftStage() {
    // Forget the end of the running tween, then bring it to its final state at once.
    ++tweenGeneration_;
    if (tween_) tween_->kill(true);
    tween_.reset();
}
