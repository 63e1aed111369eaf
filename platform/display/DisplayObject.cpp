/*
 * Keeps an object's placement and appearance, turns them into matrices, bounds and hit results,
 * and carries events along the parent chain. A setter that changes the picture ends in
 * invalidate(), which raises the revisions of the object and its ancestors and marks the stage
 * dirty. localMatrix() underlies the geometry: bounds, point conversion and hit search multiply or
 * invert it. Mask use and frame ticks are tracked by a count and a back-pointer, which have to be
 * undone when an object gives up its mask, its stage or its life.
 */
#include "platform/display/DisplayObject.h"

#include <cassert>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace qor {

namespace detail {
// A count rather than a flag because walks nest: hitSearchLocal() takes a guard at each container
// level it enters.
int treeWalks = 0;
}

DisplayObject::DisplayObject() = default;

// Lowers the mask's user count while mask_ still holds it; otherwise a surviving mask would go on
// being left out of bounds and hit searches. The ticker entry goes too, because the stage is
// handed a plain reference that does not keep this object alive.
DisplayObject::~DisplayObject() {
    if (mask_) mask_->maskUsers_--;
    if (tickStage_) tickStage_->dropTicker(this);
}

// A capture listener for "enterFrame" does not count, which matches the useCapture test in
// addEventListener().
bool DisplayObject::needsFrameTicks() const {
    return wantsFrameTicks_ || listensFor(DisplayEvent::ENTER_FRAME, false);
}

// Two reasons share one ticker entry, so switching the wish off drops the entry only when no
// "enterFrame" listener still needs it.
void DisplayObject::setWantsFrameTicks(bool on) {
    if (wantsFrameTicks_ == on) return;
    wantsFrameTicks_ = on;
    if (on) {
        updateFrameTicks();
    } else if (tickStage_ && !needsFrameTicks()) {
        tickStage_->dropTicker(this);
    }
}

// Can be called at any time: it does nothing when ticks are not needed, when off stage, or when
// already listed with this stage. An object that is off stage gets its chance later, as
// stageFlagChanged() calls this on joining.
void DisplayObject::updateFrameTicks() {
    if (!needsFrameTicks()) return;
    Stage* s = stage();
    if (!s || tickStage_ == s) return;
    if (tickStage_) tickStage_->dropTicker(this);
    s->addTicker(*this);
}

// Runs from StageFlag's assignment, and so on real changes only. The parent link must already lead
// to the stage when the flag goes on, since both calls below look the stage up through it.
void DisplayObject::stageFlagChanged(bool on) {
    if (on) {
        updateFrameTicks();
        if (Stage* s = stage()) s->noteJoined(this);
    } else if (tickStage_) {
        tickStage_->dropTicker(this);
    }
}

// An equal value returns without touching the revisions, so setting the same position every frame
// costs no redraw.
void DisplayObject::setX(double v) {
    if (x_ != v) x_ = v, invalidate();
}
void DisplayObject::setY(double v) {
    if (y_ != v) y_ = v, invalidate();
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (scaleX_ != v) scaleX_ = v, invalidate();
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ != v) scaleY_ = v, invalidate();
}
void DisplayObject::setRotation(double degrees) {
    // Kept in -180..180 like the usual display lists.
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, -200 becomes 160, 540 becomes 180. Both 180 and -180 pass unchanged and count
    // as different values.
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (rotation_ != r) rotation_ = r, invalidate();
}
void DisplayObject::setAlpha(double v) {
    if (alpha_ != v) alpha_ = v, invalidate();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ != v) visible_ = v, invalidate();
}
// Makes no comparison, so even an equal transform counts as a change; the filter, clip and mask
// setters behave the same way.
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    colorTransform_ = ct;
    invalidate();
}
void DisplayObject::setFilters(std::vector<BitmapFilter> f) {
    filters_ = std::move(f);
    invalidate();
}
void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
    scrollRect_ = r;
    invalidate();
}
void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // An object given as its own mask ends up with no mask.
    if (m.get() == this) m = nullptr;
    // The old mask is counted down before the assignment, which may release its last reference.
    // Setting the same mask again goes down by one and up by one, so the count stays right. It is
    // a count because one object can mask several others.
    if (mask_) mask_->maskUsers_--;
    mask_ = std::move(m);
    if (mask_) mask_->maskUsers_++;
    invalidate();
}

double DisplayObject::width() const { return boundsUnder(localMatrix()).width; }
double DisplayObject::height() const { return boundsUnder(localMatrix()).height; }

void DisplayObject::setWidth(double w) {
    Matrix unscaled = Matrix::rotationRad(rotation_ * std::numbers::pi / 180);
    if (scrollRect_) unscaled = unscaled * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    // Measures the width at scale 1 under the current rotation, then scales by the ratio:
    // unrotated content 50 wide with w = 200 gives a scaleX of 4. Empty content has a base of 0
    // and keeps its scale, which avoids a division by zero.
    double base = boundsUnder(unscaled).width;
    if (base > 0) setScaleX(w / base);
}
void DisplayObject::setHeight(double h) {
    Matrix unscaled = Matrix::rotationRad(rotation_ * std::numbers::pi / 180);
    if (scrollRect_) unscaled = unscaled * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    double base = boundsUnder(unscaled).height;
    if (base > 0) setScaleY(h / base);
}

// Climbs the parent chain on each call instead of caching, so the answer is right as soon as a
// parent link changes. The cast relies on isStageObject_ being set on Stage objects alone.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isStageObject_ ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The reference returned by removeChild() is dropped here, so this object may be destroyed by the
// call if the parent held the last one.
void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

std::string DisplayObject::describe() const {
    std::string out;
    // Walks upward and prepends, so the text reads from the root down, as in
    // "stage.menu.<DisplayObject>".
    for (const DisplayObject* o = this; o; o = o->parent_) {
        std::string part = o->isStageObject_
                               ? "stage"
                               : (o->name_.empty() ? std::string("<") + o->kindName() + ">" : o->name_);
        out = out.empty() ? part : part + "." + out;
    }
    return out;
}

Matrix DisplayObject::localMatrix() const {
    // The stage counts as identity, which makes its content space the global space whatever its
    // own position or scale.
    if (isStageObject_) return {};
    const double r = rotation_ * std::numbers::pi / 180;
    const double cs = std::cos(r), sn = std::sin(r);
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
    // The right-hand matrix acts first, so the clip offset comes before scale and position. With a
    // rectangle at x = 20, scaleX 2 and x_ = 100, local 20 goes to 0, stays 0 when scaled, and
    // lands on 100.
    if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rectangle DisplayObject::boundsUnder(const Matrix& m) const {
    // The clip rectangle replaces the content bounds even where the content is smaller.
    if (scrollRect_) return m.transformRect(*scrollRect_);
    return m.transformRect(contentBounds());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget = concatenatedMatrix();
    // Goes up to the root and back down into the target, so both objects need the same root. For
    // an object at x = 30 in a parent at x = 100, with the parent as target, the origin goes to
    // 130 and back to 30.
    if (targetSpace)
        toTarget = targetSpace->concatenatedMatrix().inverted() * toTarget;
    else
        toTarget = Matrix{};
    Rectangle r = boundsUnder(toTarget);
    if (r.isEmpty()) {
        // An empty object reports its origin, so layout code still gets a position.
        Point o = toTarget.apply(0, 0);
        return {o.x, o.y, 0, 0};
    }
    return r;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().apply(p); }

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) {
        DisplayObject* top = const_cast<DisplayObject*>(this)->root();
        return getBounds(top).contains(x, y);
    }
    auto* self = const_cast<DisplayObject*>(this);
    Point parentPoint = parent_ ? parent_->globalToLocal({x, y}) : Point{x, y};
    // Visibility of this object itself does not matter for a shape test.
    bool wasVisible = visible_;
    int users = maskUsers_;
    // hitSearch() reports a miss for hidden objects and for masks, yet masks are tested through
    // this very function. Both fields are therefore overridden for the search and put back after
    // it.
    self->visible_ = true;
    self->maskUsers_ = 0;
    HitResult r = self->hitSearch(parentPoint, {x, y});
    self->visible_ = wasVisible;
    self->maskUsers_ = users;
    return r.hit;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    DisplayObject* top = const_cast<DisplayObject*>(this)->root();
    return getBounds(top).intersects(other.getBounds(top));
}

// A non-interactive object reports a hit without a target, which an interactive ancestor can take.
// An interactive one with the mouse disabled reports no hit, so the search goes on to whatever
// lies beneath it.
HitResult DisplayObject::interactiveHit() {
    if (!isInteractive()) return {true, nullptr};
    if (mouseEnabled_) return {true, this};
    return {};
}

HitResult DisplayObject::hitSearch(const Point& parentPoint, const Point& stagePoint) {
    if (!visible_ || maskUsers_ > 0) return {};
    const Matrix toParent = localMatrix();
    if (!toParent.invertible()) return {};  // scaled to nothing: covers no point
    Point local = toParent.inverted().apply(parentPoint);
    if (scrollRect_ && !scrollRect_->containsPoint(local)) return {};
    // The mask may sit elsewhere in the tree, so it gets the stage point and converts it itself.
    if (mask_ && !mask_->hitTestPoint(stagePoint.x, stagePoint.y, true)) return {};
    if (!hitTestContent(local)) return {};
    return interactiveHit();
}

uint64_t DisplayObject::nextUid() {
    static uint64_t next = 0;
    return ++next;
}

void DisplayObject::invalidate() {
    // ownRevision_ rises here alone; changes to a child list call childrenChanged() directly and
    // leave it as it was.
    ++ownRevision_;
    childrenChanged();
}

void DisplayObject::childrenChanged() {
    for (DisplayObject* o = this; o; o = o->parent_) ++o->revision_;
    if (Stage* s = stage()) s->markDirty();
}

EventSource& DisplayObject::listeners(bool capture) {
    auto& slot = capture ? captureListeners_ : bubbleListeners_;
    if (!slot) slot = std::make_unique<EventSource>();
    return *slot;
}

bool DisplayObject::listensFor(const std::string& type, bool capture) const {
    auto& slot = capture ? captureListeners_ : bubbleListeners_;
    return slot && slot->hasListener(type);
}

Subscription DisplayObject::addEventListener(std::string type, std::function<void(Event&)> fn,
                                             bool useCapture) {
    // Worked out before type is moved from in the next statement.
    const bool frames = !useCapture && type == DisplayEvent::ENTER_FRAME;
    Subscription s = listeners(useCapture).subscribe(std::move(type), std::move(fn));
    // Has to follow the subscription, because needsFrameTicks() looks for the listener just added.
    if (frames) updateFrameTicks();
    return s;
}

bool DisplayObject::hasEventListener(const std::string& type) const {
    return listensFor(type, false) || listensFor(type, true);
}

void DisplayObject::dispatchEvent(const std::string& type, bool bubbles) {
    DisplayEvent e(type, bubbles);
    dispatchEvent(e);
}

void DisplayObject::dispatchEvent(Event& event) {
    std::shared_ptr<DisplayObject> self = weak_from_this().lock();  // keeps this alive through the raise
    auto* de = dynamic_cast<DisplayEvent*>(&event);
    if (!de) {
        if (bubbleListeners_) bubbleListeners_->raise(event);
        return;
    }
    // The path is fixed now, as weak handles; later tree changes do not alter it.
    std::vector<std::weak_ptr<DisplayObject>> ancestors;  // parent first
    for (DisplayObject* p = parent_; p; p = p->parent_) ancestors.push_back(p->weak_from_this());
    // For an event that starts on stage, objects that leave the stage during it are skipped. In a
    // detached tree this test is off, so its listeners still hear events.
    const bool startedOnStage = stage() != nullptr;
    auto usable = [&](const std::shared_ptr<DisplayObject>& o) {
        return o && (!startedOnStage || o->stage() != nullptr);
    };

    // The list is parent first, so reading it backwards goes from the root down: for a target in A
    // on the stage, the order is stage, A, target, then A and stage when bubbling.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        auto o = it->lock();
        if (!usable(o) || !o->captureListeners_) continue;
        de->setDispatchState(this, o.get(), EventPhase::Capturing);
        o->captureListeners_->raise(event);
        if (event.propagationStopped()) return;
    }
    // Checked again because a capture listener may have taken the target off the stage.
    if (bubbleListeners_ && (!startedOnStage || stage() != nullptr)) {
        de->setDispatchState(this, this, EventPhase::AtTarget);
        bubbleListeners_->raise(event);
        if (event.propagationStopped()) return;
    }
    if (!de->bubbles()) return;
    for (auto& w : ancestors) {
        auto o = w.lock();
        if (!usable(o) || !o->bubbleListeners_) continue;
        de->setDispatchState(this, o.get(), EventPhase::Bubbling);
        o->bubbleListeners_->raise(event);
        if (event.propagationStopped()) return;
    }
}

}  // namespace qor
