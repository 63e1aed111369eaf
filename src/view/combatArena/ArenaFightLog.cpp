/*
 * Stacks text lines in a column and scrolls it behind a clip by changing its y. The thumb's y is
 * the scroll state: a drag or wheel step moves the thumb, then glide() asks columnPlace() for the
 * matching position and starts a tween towards it. Adding a line skips the tween and puts thumb
 * and column at the end directly. Stage listeners are set up only once the click target is on a
 * stage. After release() the released_ flag stops presses, wheel steps and stage arrivals from
 * starting anything, while lines can still be added.
 */
#include "view/combatArena/ArenaFightLog.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Tween.h"

ArenaFightLog::ArenaFightLog(std::shared_ptr<qor::DisplayObjectContainer> area,
                             std::shared_ptr<qor::DisplayObjectContainer> column,
                             std::shared_ptr<qor::Sprite> thumb,
                             std::shared_ptr<qor::DisplayObject> clickTarget)
    : area_(std::move(area)),
      column_(std::move(column)),
      thumb_(std::move(thumb)),
      clickTarget_(std::move(clickTarget)) {
    if (area_) {
        width_ = area_->width();
        // The height is rounded down and the clip uses the rounded value, so the scroll arithmetic
        // and the visible area agree: 250.7 becomes 250 in both.
        containerHeight_ = int(std::floor(area_->height()));
        area_->setScrollRect(qor::Rectangle{0, 0, width_, double(containerHeight_)});
    }
    // Raw this in every listener below: each subscription is a member and ends with the log.
    if (thumb_) {
        thumb_->setX(START_X);
        thumb_->setY(START_Y);
        pressSub_ = thumb_->addEventListener(qor::MouseEvent::MOUSE_DOWN, [this](qor::Event&) { onPress(); });
    }
    if (clickTarget_) {
        clickSub_ = clickTarget_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event& e) {
            // Without this the same click would go on to the stage listener, which would switch
            // the wheel off again at once.
            e.stopPropagation();
            wheelOn_ = true;
        });
        arrivedSub_ = clickTarget_->addEventListener(qor::DisplayEvent::ADDED_TO_STAGE,
                                                     [this](qor::Event&) { listenOnStage(); });
        // A target already on the stage has had its arrival event, so the stage listeners are set
        // up here.
        if (clickTarget_->stage()) listenOnStage();
    }
}

ArenaFightLog::~ArenaFightLog() { release(); }

void ArenaFightLog::release() {
    released_ = true;
    wheelOn_ = false;
    pressSub_.reset();
    clickSub_.reset();
    arrivedSub_.reset();
    stageClickSub_.reset();
    stageWheelSub_.reset();
    frameSub_.reset();
    releaseWatch_.stop();
    if (thumb_) thumb_->stopDrag();
    if (tween_) tween_->kill();
    tween_.reset();
}

void ArenaFightLog::listenOnStage() {
    qor::Stage* stage = clickTarget_ ? clickTarget_->stage() : nullptr;
    if (!stage || released_) return;
    releaseWatch_.start(*stage, qor::MouseEvent::MOUSE_UP, [this](qor::MouseEvent&) { onRelease(); });
    // A click that reaches the stage landed outside the click target.
    stageClickSub_ =
        stage->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { wheelOn_ = false; });
    stageWheelSub_ = stage->addEventListenerAs<qor::MouseEvent>(
        qor::MouseEvent::MOUSE_WHEEL, [this](qor::MouseEvent& e) { wheel(e.delta); });
}

void ArenaFightLog::addLine(const std::string& text, uint32_t colour) {
    auto line = std::make_shared<qor::TextField>();
    line->setDefaultTextFormat(qor::TextFormat(FONT, FONT_SIZE, colour));
    line->setMultiline(true);
    line->setWordWrap(true);
    line->setSelectable(true);
    line->setWidth(width_ > 0 ? width_ : 100);
    line->setAutoSize(qor::TextFieldAutoSize::Left);
    line->setText(text);
    line->setY(columnHeight_);
    columnHeight_ += line->height();
    lines_.push_back(line);
    if (!column_) return;
    column_->addChild(line);
    // A glide still running would go on pulling the column towards its earlier goal, away from the
    // end set below.
    if (tween_) tween_->kill();
    tween_.reset();
    if (thumb_) thumb_->setY(START_Y + SCROLL_HEIGHT);
    column_->setY(containerHeight_ - columnHeight_);
}

double ArenaFightLog::columnPlace() const {
    const double thumbY = thumb_ ? thumb_->y() : START_Y + SCROLL_HEIGHT;
    // Maps the thumb's share of the track onto the hidden part of the column. With 400 units of
    // lines in a 250 area, the thumb at y 4 gives 0, at 122.5 gives -75 and at 241 gives -150.
    return -(thumbY - START_Y) * (columnHeight_ - containerHeight_) / SCROLL_HEIGHT;
}

void ArenaFightLog::onPress() {
    if (released_ || !thumb_ || !thumb_->stage()) return;
    // The drag bounds have zero width, which holds the thumb on its vertical track.
    thumb_->startDrag(false, qor::Rectangle{START_X, START_Y, 0, SCROLL_HEIGHT});
    if (frameSub_.active()) return;
    frameSub_ = thumb_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) { glide(); });
}

void ArenaFightLog::onRelease() {
    // The stage reports releases that have nothing to do with the thumb. An active frame listener
    // marks a real drag, and it also implies that thumb_ is set.
    if (!frameSub_.active()) return;
    thumb_->stopDrag();
    frameSub_.reset();
}

void ArenaFightLog::wheel(int delta) {
    if (!wheelOn_ || released_ || !thumb_) return;
    // A positive delta moves the thumb up, and the clamp keeps it on the track: from y 10 a delta
    // of 3 asks for 1 and gets 4, while a delta of -3 gives 19.
    thumb_->setY(std::clamp(thumb_->y() - WHEEL_RATE * delta, START_Y, START_Y + SCROLL_HEIGHT));
    glide();
}

void ArenaFightLog::glide() {
    if (!column_) return;
    // Ends the earlier tween first, so that two tweens never write the column's y together.
    if (tween_) tween_->kill();
    qor::TweenOptions options;
    options.durationMs = GLIDE_MS;
    tween_ = qor::DisplayTween::to(column_, {{"y", columnPlace()}}, std::move(options));
}
