/*
 * Drives a button's look from pointer events. Listeners added on entering the stage update two
 * flags, pointer over and pressed, and call show, which swaps the single child for the object of
 * the wanted state. Leaving the stage drops the listeners and clears the flags. Hit testing goes
 * its own way: it asks the hit area, not the shown child, and reports the button itself.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace qor {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
    setMouseChildren(false);
    show(State::Up);
}

// A missing down state falls back to over and then to up; a missing over state falls back to up.
// The result is null when up is missing too.
std::shared_ptr<DisplayObject> SimpleButton::stateObject(State s) const {
    switch (s) {
        case State::Over:
            return over_ ? over_ : up_;
        case State::Down:
            return down_ ? down_ : (over_ ? over_ : up_);
        default:
            return up_;
    }
}

void SimpleButton::show(State s) {
    state_ = s;
    auto obj = stateObject(s);
    // Two states may share one object through the fallbacks; keeping it in place avoids a needless
    // leave and enter. state_ has already changed by then.
    if (numChildren() == 1 && getChildAt(0) == obj) return;
    removeChildren();
    if (obj) addChild(obj);
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> s) { up_ = std::move(s), show(state_); }
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> s) { over_ = std::move(s), show(state_); }
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> s) { down_ = std::move(s), show(state_); }
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> s) { hit_ = std::move(s); }

void SimpleButton::setEnabled(bool v) {
    enabled_ = v;
    if (!v) show(State::Up);
}

void SimpleButton::onStageEntered() {
    // The listeners capture a weak handle to the button, never the button itself.
    over_flag_ = pressed_ = false;
    show(State::Up);
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    auto self = [weak]() { return std::static_pointer_cast<SimpleButton>(weak.lock()); };
    subs_ += addEventListener(MouseEvent::ROLL_OVER, [self](Event&) {
        if (auto b = self(); b && b->enabled_)
            b->over_flag_ = true, b->show(b->pressed_ ? State::Down : State::Over);
    });
    subs_ += addEventListener(MouseEvent::ROLL_OUT, [self](Event&) {
        if (auto b = self()) b->over_flag_ = false, b->show(State::Up);
    });
    subs_ += addEventListener(MouseEvent::MOUSE_DOWN, [self](Event&) {
        if (auto b = self(); b && b->enabled_) b->pressed_ = true, b->show(State::Down);
    });
    subs_ += addEventListener(MouseEvent::MOUSE_UP, [self](Event&) {
        // A release clears pressed_ even on a disabled button, so no press is left over when it is
        // enabled again.
        if (auto b = self())
            b->pressed_ = false, b->show(b->over_flag_ && b->enabled_ ? State::Over : State::Up);
    });
    // A release away from the button does not reach the button's own listener, so the stage is
    // watched too. If the button's listener ran first, pressed_ is already false and this one does
    // nothing.
    if (Stage* s = stage()) {
        subs_ += s->addEventListener(MouseEvent::MOUSE_UP, [self](Event&) {
            if (auto b = self(); b && b->pressed_)
                b->pressed_ = false, b->show(b->over_flag_ ? State::Over : State::Up);
        });
    }
}

void SimpleButton::onStageLeft() {
    // The shown state is reset on the next entry: changing children while the subtree is being
    // told it left would skip the new child.
    subs_.clear();
    over_flag_ = pressed_ = false;
}

HitResult SimpleButton::hitSearch(const Point& parentPoint, const Point& stagePoint) {
    if (!visible() || isMask()) return {};
    auto area = hit_ ? hit_ : up_;
    if (!area) return {};
    const Matrix toParent = localMatrix();
    if (!toParent.invertible()) return {};  // scaled to nothing: covers no point
    // The area's hitSearch expects a point in its parent's space, which for a state object is the
    // button's own space, hence the inverse transform first.
    Point local = toParent.inverted().apply(parentPoint);
    // The hit state need not be on the display: it is tested in the button's own space.
    if (!area->hitSearch(local, stagePoint).hit) return {};
    return interactiveHit();
}

}  // namespace qor
