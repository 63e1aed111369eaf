/*
 * Shows a row of pages inside a clip and lets the player swipe between them. setData() supplies
 * the clip and must come before setViewList(), which places the first two pages and listens for a
 * press on the first. A press starts watching the stage, moves drag the current page with its
 * neighbours, and the release picks the next page, the previous one or a return home. That choice
 * ends in startSlide(), which onFrame() advances until finishSlide() puts the pages in place.
 * moveToPage() changes pages by number instead, at once or with a tween.
 */
#include "scrollControl/ItemContainerVosk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"

ItemContainerVosk::~ItemContainerVosk() = default;

void ItemContainerVosk::setData(const std::shared_ptr<qor::DisplayObjectContainer>& clip, double movingTime,
                                double startX, double startY,
                                const std::shared_ptr<qor::DisplayObject>& mask) {
    if (!clip) {
        qor::logError("ItemContainerVosk ", describe(),
                      ": setData without a viewport clip; check the screen's art");
        return;
    }
    itemContainer_ = clip;
    // The width is read once here; page positions and drag limits are later derived from this
    // stored value, not from the clip's current width.
    itemContainerWidth_ = clip->width();
    if (mask)
        clip->setMask(mask);
    else
        clip->setScrollRect(qor::Rectangle{0, 0, clip->width(), clip->height()});
    movingTime_ = movingTime;
    startX_ = startX;
    startY_ = startY;
    clip->setPosition(0, 0);
    addChild(clip);
}

bool ItemContainerVosk::attached(int index) const {
    // The parent is compared as well, so detach() leaves alone a page that has since been put into
    // another container.
    return has(index) && itemContainer_ && viewList_[index]->parent() == itemContainer_.get();
}

void ItemContainerVosk::attach(int index) {
    if (has(index) && itemContainer_) itemContainer_->addChild(viewList_[index]);
}

void ItemContainerVosk::detach(int index) {
    if (attached(index)) itemContainer_->removeChild(viewList_[index]);
}

void ItemContainerVosk::listenForPress(int index) {
    // The old subscription goes first, so at most one page reacts to a press and an index without
    // a page leaves none listening.
    pressSub_.reset();
    if (!has(index)) return;
    // The container holds its pages, so the listener holds the container only weakly; a strong
    // pointer would let the two keep each other alive.
    std::weak_ptr<ItemContainerVosk> weak = std::static_pointer_cast<ItemContainerVosk>(shared_from_this());
    pressSub_ = viewList_[index]->addEventListenerAs<qor::MouseEvent>(qor::MouseEvent::MOUSE_DOWN,
                                                                      [weak](qor::MouseEvent& e) {
                                                                          if (auto self = weak.lock())
                                                                              self->onPress(e);
                                                                      });
}

void ItemContainerVosk::setViewList(std::vector<Page> pages) {
    // Null pages are dropped before indices are given: from {A, null, B}, B gets index 1 and is
    // page 2 for moveToPage().
    std::erase(pages, nullptr);
    viewList_ = std::move(pages);
    // Lets a swipe that is in the middle of dispatching its event notice that its indices now
    // refer to a different list.
    ++generation_;
    pressSub_.reset();
    currentIndex = 0;
    if (!itemContainer_) {
        qor::logError("ItemContainerVosk ", describe(), ": viewList written before setData; pages not shown");
        return;
    }
    if (viewList_.empty()) return;
    const double W = itemContainerWidth_;
    viewList_[0]->setPosition(startX_, startY_);
    attach(0);
    if (has(1)) {
        viewList_[1]->setX(W);
        attach(1);
    }
    listenForPress(0);
}

void ItemContainerVosk::moveToPage(int page, bool immediate) {
    // Callers count pages from 1 while indices count from 0, so page 3 is index 2.
    const int t = page - 1;
    if (!has(t)) {
        qor::logWarn("ItemContainerVosk ", describe(), ": page ", page, " of ", viewList_.size(),
                     " does not exist; pass a page number from 1");
        return;
    }
    if (t == currentIndex) return;
    const double W = itemContainerWidth_;
    pressSub_.reset();
    // Detaches the page being left even if it is a neighbour of the target; the branches below
    // attach it again in that case. Going from index 0 to 3 of six pages ends with 2, 3 and 4
    // attached.
    detach(currentIndex);
    const bool forward = t > currentIndex;
    if (forward) {
        if (has(t + 1)) {
            viewList_[t + 1]->setX(W);
            attach(t + 1);
        }
        attach(t - 1);
        attach(t);
        detach(t - 2);
    } else {
        if (has(t - 1)) {
            viewList_[t - 1]->setX(-W);
            attach(t - 1);
        }
        attach(t + 1);
        attach(t);
        detach(t + 2);
    }
    // Only the page shown and its two neighbours stay attached after a jump.
    for (int i = 0; i < int(viewList_.size()); ++i)
        if (i < t - 1 || i > t + 1) detach(i);
    // This is the page beside the target on the side the move comes from, not necessarily the page
    // shown before: a jump from index 0 to 3 slides index 2 out.
    const int neighbour = forward ? t - 1 : t + 1;
    const double neighbourX = forward ? startX_ - W : startX_ + W;
    if (immediate) {
        viewList_[t]->setX(startX_);
        if (has(neighbour)) viewList_[neighbour]->setX(neighbourX);
    } else {
        // The new page comes in from its side while its neighbour leaves home for the other.
        viewList_[t]->setX(forward ? startX_ + W : startX_ - W);
        if (has(neighbour)) viewList_[neighbour]->setX(startX_);
        qor::TweenOptions options;
        // movingTime_ is in seconds, so 0.3 becomes 300 ms.
        options.durationMs = int64_t(std::llround(movingTime_ * 1000));
        qor::DisplayTween::to(viewList_[t], {{"x", startX_}}, options);
        if (has(neighbour)) qor::DisplayTween::to(viewList_[neighbour], {{"x", neighbourX}}, options);
    }
    currentIndex = t;
    listenForPress(t);
}

// Works on the present viewList_, so old pages can be cleared from the clip this way only before
// setViewList() replaces the list. The list and currentIndex stay as they are.
void ItemContainerVosk::removeAll() {
    for (int i = 0; i < int(viewList_.size()); ++i) detach(i);
}

// Converts to the clip's own coordinates, the space in which page positions are set. The clip must
// exist; onPress() checks that before a drag can begin.
double ItemContainerVosk::pointerX(double stageX, double stageY) const {
    return itemContainer_->globalToLocal({stageX, stageY}).x;
}

void ItemContainerVosk::onPress(qor::MouseEvent& e) {
    auto* st = stage();
    if (!st || !has(currentIndex) || !itemContainer_) return;
    // A press during a slide takes the page where the slide would have put it.
    if (isSliding()) finishSlide();
    const double W = itemContainerWidth_;
    const int last = int(viewList_.size()) - 1;
    // An end of the row with no page beyond it gives way by only a quarter of the width. With a
    // width of 400, the first of several pages can be dragged from -400 to 100.
    minX_ = currentIndex == last ? -W / 4 : -W;
    maxX_ = currentIndex == 0 ? W / 4 : W;
    // Remembers where on the page the press landed so the page does not jump to the pointer.
    // Pressed at 250 with the page at 0, the offset is 250, and a pointer at 130 puts the page at
    // -120.
    grabOffsetX_ = pointerX(e.stageX, e.stageY) - viewList_[currentIndex]->x();
    held_ = true;
    std::weak_ptr<ItemContainerVosk> weak = std::static_pointer_cast<ItemContainerVosk>(shared_from_this());
    // Move and release are watched on the stage, not on the page, so the drag goes on when the
    // pointer leaves the page.
    moveWatch_.start(*st, qor::MouseEvent::MOUSE_MOVE, [weak](qor::MouseEvent& m) {
        if (auto self = weak.lock()) self->onMove(m);
    });
    releaseWatch_.start(*st, qor::MouseEvent::MOUSE_UP, [weak](qor::MouseEvent& up) {
        if (auto self = weak.lock()) self->onRelease(up);
    });
}

void ItemContainerVosk::onMove(qor::MouseEvent& e) {
    if (!held_ || !has(currentIndex)) return;
    const double W = itemContainerWidth_;
    const double x = std::clamp(pointerX(e.stageX, e.stageY) - grabOffsetX_, minX_, maxX_);
    viewList_[currentIndex]->setX(x);
    // Both neighbours are placed relative to the dragged page, one width away on either side, so
    // the row moves without gaps.
    if (has(currentIndex + 1)) viewList_[currentIndex + 1]->setX(x + W);
    if (has(currentIndex - 1)) viewList_[currentIndex - 1]->setX(x - W);
}

void ItemContainerVosk::onRelease(qor::MouseEvent&) {
    moveWatch_.stop();
    releaseWatch_.stop();
    if (!held_) return;
    held_ = false;
    if (!has(currentIndex)) return;
    // Set before the page events are dispatched, so a listener already sees the container as
    // moving.
    isMoving = true;
    movingSpeed_ = SLIDE_SPEED;
    acceleration_ = SLIDE_ACCELERATION;
    const double W = itemContainerWidth_;
    const int c = currentIndex;
    const int last = int(viewList_.size()) - 1;
    const double x = viewList_[c]->x();
    // A swipe must pass a quarter of the width. With width 400 and home at 0, a release at -101
    // goes to the next page, while one at exactly -100 returns home.
    if (x < startX_ - W / 4 && c != last)
        changeToNext(c);
    else if (x > startX_ + W / 4 && c != 0)
        changeToPrevious(c);
    else
        returnHome(c, x);
}

void ItemContainerVosk::changeToNext(int c) {
    const double W = itemContainerWidth_;
    const int n = c + 1;
    // The page after the next one is placed and attached before the slide, ready for a further
    // swipe once n is current.
    if (has(n + 1)) {
        viewList_[n + 1]->setX(W);
        attach(n + 1);
    }
    const unsigned generation = generation_;
    // A listener may drop the last outside reference to this container; the pin keeps the members
    // usable until the method returns.
    std::shared_ptr<qor::DisplayObject> pin = shared_from_this();
    // currentIndex still names the old page while listeners run; it changes only after they
    // return.
    dispatchEvent(MOVE_NEXT);
    // A listener that replaced the pages has taken over; the old swipe ends here.
    if (generation != generation_ || !has(n)) {
        isMoving = false;
        return;
    }
    movingSpeed_ = -SLIDE_SPEED;
    acceleration_ = -SLIDE_ACCELERATION;
    detach(c - 1);
    startSlide(viewList_[c], startX_ - W, viewList_[n], startX_, {});
    // The index changes when the slide starts, not when it ends, so a press during the slide
    // settles it and then drags the new page.
    currentIndex = n;
    listenForPress(n);
}

// Mirrors changeToNext(): the page before the previous one is prepared on the left, and the event
// goes out before the index changes.
void ItemContainerVosk::changeToPrevious(int c) {
    const double W = itemContainerWidth_;
    const int p = c - 1;
    if (has(p - 1)) {
        viewList_[p - 1]->setX(-W);
        attach(p - 1);
    }
    const unsigned generation = generation_;
    std::shared_ptr<qor::DisplayObject> pin = shared_from_this();
    dispatchEvent(MOVE_PREVIOUS);
    if (generation != generation_ || !has(p)) {
        isMoving = false;
        return;
    }
    movingSpeed_ = SLIDE_SPEED;
    acceleration_ = SLIDE_ACCELERATION;
    detach(c + 1);
    startSlide(viewList_[c], startX_ + W, viewList_[p], startX_, {});
    currentIndex = p;
    listenForPress(p);
}

void ItemContainerVosk::returnHome(int c, double x) {
    const double W = itemContainerWidth_;
    // A release this close to home counts as no movement, so isMoving is cleared at once instead
    // of when the slide ends.
    if (std::abs(x - startX_) < TAP_LIMIT) isMoving = false;
    Page companion;
    double companionEnd = 0;
    std::vector<Glued> glued;
    if (has(c - 1)) {
        companion = viewList_[c - 1];
        companionEnd = startX_ - W;
        movingSpeed_ = SLIDE_SPEED;
        acceleration_ = SLIDE_ACCELERATION;
    }
    if (has(c + 1)) {
        // The page before, if any, moves along and ends in its place too.
        if (companion) glued.push_back({companion, companionEnd});
        companion = viewList_[c + 1];
        companionEnd = startX_ + W;
        movingSpeed_ = -SLIDE_SPEED;
        acceleration_ = -SLIDE_ACCELERATION;
    }
    startSlide(viewList_[c], startX_, companion, companionEnd, std::move(glued));
}

void ItemContainerVosk::startSlide(Page lead, double leadStop, Page companion, double companionEnd,
                                   std::vector<Glued> glued) {
    // The names cross over: saveNextXPosition_ is where saveCurrent_ stops, and
    // saveCurrentXPosition_ is where saveNext_ stops. finishSlide() depends on this same pairing.
    saveCurrent_ = std::move(lead);
    saveNextXPosition_ = leadStop;
    saveNext_ = std::move(companion);
    saveCurrentXPosition_ = companionEnd;
    glued_ = std::move(glued);
    // A running frame listener is reused; a second one would advance the pages twice per frame.
    if (frameSub_.active()) return;
    std::weak_ptr<ItemContainerVosk> weak = std::static_pointer_cast<ItemContainerVosk>(shared_from_this());
    frameSub_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [weak](qor::Event&) {
        if (auto self = weak.lock()) self->onFrame();
    });
}

void ItemContainerVosk::onFrame() {
    if (!saveCurrent_) {
        frameSub_.reset();
        return;
    }
    const double v = movingSpeed_;
    const double next = saveCurrent_->x() + v;
    // Tests the step before taking it, so the lead page never passes its stop. At -390 with speed
    // -20 and a stop at -400, the step would reach -410, so the slide finishes at -400 instead.
    if ((v < 0 && next <= saveNextXPosition_) || (v >= 0 && next >= saveNextXPosition_)) {
        finishSlide();
        return;
    }
    saveCurrent_->setX(next);
    // The other pages take the same step but have no end test of their own; the lead page alone
    // decides when the slide is over.
    if (saveNext_) saveNext_->setX(saveNext_->x() + v);
    for (auto& g : glued_) g.page->setX(g.page->x() + v);
    movingSpeed_ += acceleration_;
}

// Puts every sliding page on its exact end position, whether the slide ran out or was cut short by
// a press or by leaving the stage.
void ItemContainerVosk::finishSlide() {
    frameSub_.reset();
    if (saveCurrent_) saveCurrent_->setX(saveNextXPosition_);
    if (saveNext_) saveNext_->setX(saveCurrentXPosition_);
    for (auto& g : glued_) g.page->setX(g.endX);
    saveCurrent_.reset();
    saveNext_.reset();
    glued_.clear();
    isMoving = false;
}

void ItemContainerVosk::onStageLeft() {
    Sprite::onStageLeft();
    // These watches sit on the stage, not on this object, so they are stopped explicitly when the
    // container leaves it.
    moveWatch_.stop();
    releaseWatch_.stop();
    held_ = false;
    if (isSliding()) finishSlide();
}
