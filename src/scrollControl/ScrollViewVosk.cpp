/*
 * Stacks rows in a holder inside a clipped viewport and scrolls by moving the holder: its y is the
 * offset, 0 at the top and negative further down. setData builds the parts and has to come before
 * rows. A press starts a frame listener that makes the holder follow the pointer; the release
 * turns the latest pointer speed into a fling, which friction or an end of the list stops. While
 * that listener runs, it also places the thumb and shows hidden rows as they come near, using
 * topIndex_ and bottomIndex_ as the edges of the shown window.
 */
#include "scrollControl/ScrollViewVosk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Tween.h"
#include "scrollControl/ItemRendererInterface.h"
#include "scrollControl/ScrollBarVosk.h"

namespace {

constexpr int64_t kFadeMs = 1000;

int64_t nowMs() { return qor::EventLoop::main().nowMs(); }

}  // namespace

ScrollViewVosk::ScrollViewVosk() = default;

ScrollViewVosk::~ScrollViewVosk() { stopFade(); }

// The holder is created only once setData has accepted a clip, so its presence marks the list as
// usable.
bool ScrollViewVosk::ready(const char* operation) const {
    if (containerChild_) return true;
    qor::logError("ScrollViewVosk ", describe(), ": ", operation,
                  " before setData is ignored; give the list its viewport clip first");
    return false;
}

double ScrollViewVosk::offset() const { return containerChild_ ? containerChild_->y() : 0; }

void ScrollViewVosk::setOffset(double y) {
    if (containerChild_) containerChild_->setY(y);
}

double ScrollViewVosk::thumbHeight() const { return scrollChild_ ? scrollChild_->height() : 0; }

// The gap is counted after the last row too, as in addRow's running height: three rows of 64 with
// a gap of 6 make 210.
double ScrollViewVosk::sumHeights() const {
    double sum = 0;
    for (const auto& row : rows_) sum += row->height() + distance_;
    return sum;
}

void ScrollViewVosk::setData(const std::shared_ptr<qor::DisplayObjectContainer>& clip, double rowGap) {
    if (containerChild_) {
        qor::logError("ScrollViewVosk ", describe(),
                      ": setData called again is ignored; it takes its viewport once");
        return;
    }
    if (!clip) {
        qor::logError("ScrollViewVosk ", describe(),
                      ": setData without a viewport clip; check the screen's art");
        return;
    }
    // shared_from_this needs the list to be owned by a shared_ptr already, so setData cannot be
    // called from a constructor. The listeners hold the list weakly, or its own subscriptions
    // would keep it alive.
    std::weak_ptr<ScrollViewVosk> weak = std::static_pointer_cast<ScrollViewVosk>(shared_from_this());

    // 1. The viewport, clipped to its own size.
    distance_ = rowGap;
    container_ = clip;
    const double w = clip->width();
    const double h = clip->height();
    clip->setScrollRect(qor::Rectangle{0, 0, w, h});
    standardHeight_ = clip->height();
    standardWidth_ = clip->width();

    // 2. The row holder; presses anywhere on the list view start a drag.
    containerChild_ = std::make_shared<qor::Sprite>();
    containerChild_->setName("containerChild");
    // Read once, here: switching isForMobile on after setData adds neither the press listener nor
    // the sampling timer.
    if (isForMobile) {
        saveObject_.clear();
        pressSub_ =
            addEventListenerAs<qor::MouseEvent>(qor::MouseEvent::MOUSE_DOWN, [weak](qor::MouseEvent& e) {
                if (auto self = weak.lock()) self->onPress(e);
            });
        timerToSavePosition_ = std::make_unique<qor::Timer>(int64_t(SAMPLE_INTERVAL_MS));
        sampleSub_ = timerToSavePosition_->subscribe(qor::Timer::TIMER, [weak](qor::Event&) {
            if (auto self = weak.lock()) self->onSample();
        });
    }

    // 3. Holder into the viewport, viewport into the list view at the clip's own place.
    clip->addChild(containerChild_);
    addChild(clip);

    // 4. The thumb, hidden until the list moves.
    scroll_ = std::make_shared<ScrollBarVosk>();
    scroll_->setVisible(false);
    // Ten units shorter than the viewport and placed 5 down, the bar keeps a margin of 5 at both
    // ends.
    scroll_->setHeight(h - 10);
    scroll_->setX(clip->x() + standardWidth_ - scroll_->width() - 2);
    scroll_->setY(clip->y() + 5);
    scrollChild_ = scroll_->scrollChild();
    // Must be read now, while the thumb still has its full height. This is the length that stands
    // for the whole content; updateScroll later shrinks the thumb to a share of it.
    scrollHeight_ = scrollChild_->height();
    scrollChildStartX_ = scrollChild_->x();
    scrollChildStartY_ = scrollChild_->y();
    addChild(scroll_);
}

// A row needs its final height before it is added, because the next row's place is worked out from
// it.
void ScrollViewVosk::addRow(const std::shared_ptr<qor::DisplayObject>& row) {
    if (!row || !ready("addRow")) return;
    row->setCacheAsBitmap(true);
    hasRows_ = true;
    containerChild_->addChild(row);

    // A negative maxList sets no limit. A limit of 0 acts like 1, since the ring needs a row to
    // drop.
    const bool ring = maxList >= 0 && int(rows_.size()) >= maxList && !rows_.empty();
    if (!ring) {
        row->setY(containerChildHeight_);
        if (isForMobile && row->y() > standardHeight_ + verticalDistance) {
            row->setVisible(false);
            // The new row is not in rows_ yet, so this is the row before it, the last one left
            // showing: with ten rows listed, hiding the eleventh sets 9.
            if (bottomIndex_ == UNSET_INDEX) bottomIndex_ = int(rows_.size()) - 1;
        }
        rows_.push_back(row);
        containerChildHeight_ += row->height() + distance_;
        // Each addition sums all rows again here. With isResetScroll off, thumb size and offset
        // stay as they are until updateScroll is called.
        if (isResetScroll) updateScroll();
        return;
    }

    // The ring: the oldest row goes, the others move up into its place.
    containerChild_->removeChild(rows_.front());
    rows_.erase(rows_.begin());
    // Heights may differ from row to row, so the rest are stacked afresh from 0 rather than
    // shifted by a fixed step.
    double y = 0;
    for (auto& r : rows_) {
        r->setY(y);
        y += r->height() + distance_;
    }
    row->setY(y);
    rows_.push_back(row);
    containerChildHeight_ = y + row->height() + distance_;
    // The window indices point at rows that have moved: decide every row again, so that rows
    // that moved up out of the hidden zone show at once.
    topIndex_ = -2;
    recheckTopAndBottom();
}

// Rows are appended to those already listed; call removeAll first to replace them. The records are
// kept even when no row can be made.
void ScrollViewVosk::setDataList(std::vector<std::any> records) {
    dataList_ = std::move(records);
    if (!ready("dataList")) return;
    if (!classNameForItem) {
        qor::logError("ScrollViewVosk ", describe(), ": dataList written without classNameForItem; ",
                      dataList_.size(), " records not shown; set the row class first");
        return;
    }
    for (const auto& record : dataList_) {
        auto row = classNameForItem();
        auto* renderer = dynamic_cast<ItemRendererInterface*>(row.get());
        if (!renderer) {
            qor::logError("ScrollViewVosk ", describe(),
                          ": classNameForItem made no row with data and reDraw; a record is not shown");
            continue;
        }
        // The record goes in before addRow, which measures the row.
        renderer->setData(record);
        addRow(row);
    }
}

// Works from the thumb to the content: the thumb is resized to the visible share, keeps its place
// if it fits, and the offset follows from it. With a viewport of 600, content of 2100 and a track
// of 580, the thumb becomes about 166 high; standing 145 below its start, it gives an offset of
// -525.
void ScrollViewVosk::updateScroll(bool toBottom) {
    if (!ready("updateScroll")) return;
    const double H = standardHeight_;
    if (!rows_.empty()) containerChildHeight_ = sumHeights();
    const double C = containerChildHeight_;
    const double S = scrollHeight_;
    const double T0 = scrollChildStartY_;
    if (C > H) {
        const double before = thumbHeight();
        scrollChild_->setHeight(H / C * S);
        const double th = thumbHeight();
        // A thumb that has grown, as after rows were removed, could hang over the end of the
        // track, so it is pulled back.
        if (th > before && scrollChild_->y() + th > T0 + S) scrollChild_->setY(T0 + S - th);
        setOffset(S > 0 ? -(scrollChild_->y() - T0) / S * C : 0);
        if (toBottom) {
            scrollChild_->setY(T0 + S - th);
            // Goes 12 units further than the rounded end: a viewport of 600 with content of 1000.5
            // gives -400, then -412.
            setOffset(std::ceil(H - C) - 12);
            // The jump can pass many rows at once, so the shown window is worked out afresh.
            recheckTopAndBottom();
        }
    } else {
        setOffset(0);
    }
    scroll_->setVisible(false);
}

// Decides every row's visibility from the current offset. bottomIndex_ is found anew, but
// topIndex_ keeps its value when no row lies far enough above, which is why addRow sets it to -2
// first. With a viewport of 600, a verticalDistance of 100, rows of 64 spaced 70 apart and an
// offset of -700, row 21 is the first too low and row 7 the last too high, so rows 6 to 20 show.
void ScrollViewVosk::recheckTopAndBottom() {
    if (!isForMobile || !containerChild_) return;
    const double H = standardHeight_;
    const double off = offset();
    bottomIndex_ = UNSET_INDEX;
    for (int i = 0; i < int(rows_.size()); ++i) {
        const auto& row = rows_[i];
        if (off + row->y() > H + verticalDistance) {
            if (bottomIndex_ == UNSET_INDEX) bottomIndex_ = i - 1;
        } else if (off + row->y() + row->height() < -verticalDistance) {
            topIndex_ = i - 1;
        }
    }
    if (bottomIndex_ == UNSET_INDEX) bottomIndex_ = int(rows_.size()) - 1;
    for (int i = 0; i < int(rows_.size()); ++i) rows_[i]->setVisible(topIndex_ <= i && i <= bottomIndex_);
}

// Only reveals rows, never hides them. While the edge row is still beyond the limit nothing is
// due; otherwise rows are shown one by one up to the first beyond it, which becomes the new edge.
void ScrollViewVosk::checkBottomVisible() {
    const int n = int(rows_.size());
    if (bottomIndex_ < 0 || bottomIndex_ >= n) return;
    const double limit = standardHeight_ + verticalDistance;
    const double off = offset();
    if (off + rows_[bottomIndex_]->y() > limit) return;
    // Stops on the last row rather than past it, so that rows appended later are revealed too.
    while (bottomIndex_ + 1 < n) {
        ++bottomIndex_;
        rows_[bottomIndex_]->setVisible(true);
        if (off + rows_[bottomIndex_]->y() > limit) break;
    }
}

// The same towards the top. Once topIndex_ drops below 0 all rows above are showing, and later
// calls return at once.
void ScrollViewVosk::checkTopVisible() {
    const int n = int(rows_.size());
    if (topIndex_ < 0 || topIndex_ >= n) return;
    const double off = offset();
    auto above = [&](int i) { return off + rows_[i]->y() + rows_[i]->height() < -verticalDistance; };
    if (above(topIndex_)) return;
    while (true) {
        --topIndex_;
        if (topIndex_ < 0) return;
        rows_[topIndex_]->setVisible(true);
        if (above(topIndex_)) return;
    }
}

// Hands the rows back in list order for the caller to reuse or drop.
std::vector<std::shared_ptr<qor::DisplayObject>> ScrollViewVosk::removeAll(bool resetScroll) {
    std::vector<std::shared_ptr<qor::DisplayObject>> out;
    if (!ready("removeAll")) return out;
    out.reserve(rows_.size());
    for (auto& row : rows_) {
        containerChild_->removeChild(row);
        out.push_back(row);
    }
    rows_.clear();
    hasRows_ = false;
    // The choice outlasts this call: after removeAll(false), addRow no longer runs updateScroll.
    isResetScroll = resetScroll;
    movingSpeed_ = 0;
    endMotion();
    containerChildHeight_ = 0;
    bottomIndex_ = UNSET_INDEX;
    topIndex_ = -2;
    containerChild_->setPosition(0, 0);
    if (resetScroll) {
        // updateScroll takes the offset from the thumb, so the thumb must be back at its start and
        // full height before new rows arrive.
        scrollChild_->setY(scrollChildStartY_);
        scrollChild_->setHeight(scrollHeight_);
        updateScroll();
    }
    return out;
}

void ScrollViewVosk::removeBottomRow() {
    if (!ready("removeBottomRow") || rows_.empty()) return;
    containerChild_->removeChild(rows_.back());
    rows_.pop_back();
    updateScroll();
}

qor::Point ScrollViewVosk::convertPointToScrollControl(double x, double y,
                                                       const qor::DisplayObject& from) const {
    return globalToLocal(from.localToGlobal({x, y}));
}

// --- pointer and frames ---

void ScrollViewVosk::onPress(qor::MouseEvent& e) {
    auto* st = stage();
    if (!st || !containerChild_) return;
    std::weak_ptr<ScrollViewVosk> weak = std::static_pointer_cast<ScrollViewVosk>(shared_from_this());
    // Started before the height test, so onRelease also runs for content that fits;
    // pressStartedDrag_ then keeps it from starting a fling.
    releaseWatch_.start(*st, qor::MouseEvent::MOUSE_UP, [weak](qor::MouseEvent& up) {
        if (auto self = weak.lock()) self->onRelease(up);
    });
    pressStartedDrag_ = false;
    const double H = standardHeight_;
    const double C = containerChildHeight_;
    if (C <= H) return;
    pressStartedDrag_ = true;

    // The samples of an earlier press would give the fling a wrong speed.
    timerToSavePosition_->reset();
    saveObject_.clear();
    timerToSavePosition_->start();

    const double S = scrollHeight_;
    const double T0 = scrollChildStartY_;
    isStartDrag_ = true;
    // The lowest offset a drag may reach. With a track of 580 starting at 0, a thumb of 290,
    // content of 1200 and a viewport of 600, it is -600, just the part that does not fit.
    yPosition_ = S > 0 ? -(S - thumbHeight() - T0) / S * C : H - C;
    // Keeping this distance makes the content move with the finger instead of jumping to it.
    distanceFromChildToMouse_ = offset() - globalToLocal({e.stageX, e.stageY}).y;
    startPosition_ = offset();
    currentYPosition_ = e.stageY;

    isCheckPosition_ = true;
    // Together with isCheckPosition_ this halts a fling that is still running when the finger
    // comes down.
    movingSpeed_ = 0;
    previousTime_ = nowMs();

    startTick();
    stopFade();
    scroll_->setAlpha(1);
    scroll_->setVisible(true);
}

void ScrollViewVosk::onSample() {
    auto* st = stage();
    if (!st) return;
    saveObject_.push_back({st->pointerPosition().y, nowMs()});
}

void ScrollViewVosk::onRelease(qor::MouseEvent& e) {
    releaseWatch_.stop();
    isStartDrag_ = false;
    if (timerToSavePosition_) timerToSavePosition_->stop();

    if (pressStartedDrag_) {
        const int64_t now = nowMs();
        const size_t n = saveObject_.size();
        double dy = 0;
        double dt = 0;
        if (n >= 3) {
            // Measuring from the third-latest sample gives the speed at the end of the drag, not
            // its average. With fewer samples the press itself is the start.
            const Sample& s = saveObject_[n - 3];
            dy = e.stageY - s.y;
            dt = double(now - s.timeMs);
        } else {
            dy = e.stageY - currentYPosition_;
            dt = double(now - previousTime_);
        }
        auto* st = stage();
        // The speed is in units per frame: 60 units in 100 ms at 60 frames a second gives 10.
        const double fps = st ? st->frameRate() : 30.0;
        // A release in the same millisecond as the press has no measurable speed: no fling.
        movingSpeed_ = dt > 0 ? dy / (dt / 1000.0) / fps : 0.0;
        const double friction = (st ? st->stageHeight() : 960) / 1000.0;
        // The friction takes the sign of the speed, so subtracting it slows either direction. On a
        // stage 960 high it is 0.96, and a speed of 10 ends on the eleventh frame if no edge comes
        // first.
        rub_ = movingSpeed_ < 0 ? -friction : friction;
        isCheckPosition_ = false;
        startTick();  // the fling (or its immediate end) runs from the next frame
    }

    const bool dragged = pressStartedDrag_ && std::abs(offset() - startPosition_) >= TAP_LIMIT;
    // isRecentMoving_ is still set when a press catches a running fling, so that release is held
    // back as well, even if the finger did not move.
    if (dragged || isRecentMoving_) {
        e.stopPropagation();
        isRecentMoving_ = true;
    }
}

void ScrollViewVosk::startTick() {
    // A press during a fling, and the release of a drag, find the listener running; a second one
    // would move the list twice a frame.
    if (frameSub_.active()) return;
    std::weak_ptr<ScrollViewVosk> weak = std::static_pointer_cast<ScrollViewVosk>(shared_from_this());
    frameSub_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [weak](qor::Event&) {
        if (auto self = weak.lock()) self->onFrame();
    });
}

void ScrollViewVosk::onFrame() {
    auto* st = stage();
    if (!st || !containerChild_) return;
    const double H = standardHeight_;
    const double C = containerChildHeight_;

    // The pointer is read each frame rather than from move events, and the offset is held between
    // yPosition_ and 0.
    if (isStartDrag_) {
        const double target = globalToLocal(st->pointerPosition()).y + distanceFromChildToMouse_;
        setOffset(std::min(0.0, std::max(yPosition_, target)));
    }
    if (isCheckPosition_) {
        checkBottomVisible();
        checkTopVisible();
    } else {
        // The lowest offset; never above the top when the content has shrunk below the viewport.
        const double lowest = std::min(0.0, H - C);
        const double off = offset();
        // The next place is tested before the move, so the list lands exactly on its end and stops
        // there.
        if (off + movingSpeed_ < lowest) {
            setOffset(lowest);
            endMotion();
        } else if (off + movingSpeed_ > 0) {
            setOffset(0);
            endMotion();
        } else {
            setOffset(off + movingSpeed_);
            // A plain tap arrives here with speed 0 and ends at once. Stopping when the speed is
            // no greater than the friction keeps the subtraction from reversing it.
            if (movingSpeed_ == 0 || std::abs(movingSpeed_) <= std::abs(rub_))
                endMotion();
            else
                movingSpeed_ -= rub_;
        }
        // A negative speed moves the content up, so hidden rows come in at the bottom; otherwise
        // they come in at the top.
        if (movingSpeed_ < 0)
            checkBottomVisible();
        else
            checkTopVisible();
    }
    // The reverse of the sum in updateScroll: an offset of -525 in content of 2100 puts the thumb
    // 145 down a track of 580.
    if (scrollChild_ && C > 0) scrollChild_->setY(-offset() / C * scrollHeight_ + scrollChildStartY_);
}

// Ends frames and fling, then fades the thumb out. When the fade completes, the thumb is hidden
// and its alpha set back to 1, ready for the next showing.
void ScrollViewVosk::endMotion() {
    frameSub_.reset();
    isRecentMoving_ = false;
    stopFade();
    if (!scroll_) return;
    // Held weakly, so the tween's callback does not keep the bar alive.
    std::weak_ptr<ScrollBarVosk> thumbView = scroll_;
    qor::TweenOptions options;
    options.durationMs = kFadeMs;
    options.ease = qor::Ease::Linear;
    options.onComplete = [thumbView] {
        if (auto view = thumbView.lock()) {
            view->setVisible(false);
            view->setAlpha(1);
        }
    };
    tweenAlphaScroll_ = qor::DisplayTween::to(scroll_, {{"alpha", 0.0}}, std::move(options));
}

void ScrollViewVosk::stopFade() {
    if (tweenAlphaScroll_) tweenAlphaScroll_->kill();
    tweenAlphaScroll_.reset();
}

// Does not use endMotion, because the thumb has to vanish at once rather than fade. The offset is
// kept, so the list comes back where it was.
void ScrollViewVosk::onStageLeft() {
    Sprite::onStageLeft();
    // The pointer cannot be read without a stage: the drag and any glide end here.
    releaseWatch_.stop();
    if (timerToSavePosition_) timerToSavePosition_->stop();
    isStartDrag_ = false;
    isCheckPosition_ = false;
    movingSpeed_ = 0;
    frameSub_.reset();
    isRecentMoving_ = false;
    stopFade();
    if (scroll_) {
        scroll_->setVisible(false);
        scroll_->setAlpha(1);
    }
}
