/*
 * Drives the display tree: it runs frame ticks on an event loop and turns raw pointer, key and
 * text input into events on the objects concerned. Each tick visits the registered tickers in tree
 * order, and timers run only while something needs them. Pointer input goes through a hit search,
 * then hover, focus and drag updates, before the event is sent. Event handlers can change the tree
 * at almost any step, so objects are held by weak pointers, pinned during dispatch, and checked
 * again for being on this stage.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextField.h"

namespace qor {

namespace {

// The subtree's own root counts as inside. The walk follows parent links, so they must still be
// intact up to that root.
bool insideSubtree(const DisplayObject* obj, const DisplayObject& subtree) {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == &subtree) return true;
    return false;
}

}  // namespace

Stage::Stage(int width, int height, double frameRate, EventLoop* loop)
    : width_(width),
      height_(height),
      frameRate_(std::clamp(frameRate, 1.0, 120.0)),
      loop_(loop ? loop : &EventLoop::main()) {
    isStageObject_ = true;
    lastTickAt_ = double(loop_->nowMs());
}

Stage::~Stage() {
    tick_.cancel();
    // Tickers may outlive the stage; clearing their back pointer keeps them from referring to a
    // destroyed one.
    for (DisplayObject* o : tickers_) o->tickStage_ = nullptr;
    tickers_.clear();
    // Objects kept elsewhere must be able to join another stage later.
    std::vector<DisplayObject*> stack;
    for (auto& c : children()) stack.push_back(c.get());
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        o->stageFlag_ = false;
        if (o->isContainer())
            for (auto& c : static_cast<DisplayObjectContainer*>(o)->children()) stack.push_back(c.get());
    }
}

void Stage::setStageSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    markDirty();
    dispatchEvent(DisplayEvent::RESIZE);
}

void Stage::setFrameRate(double fps) {
    frameRate_ = std::clamp(fps, 1.0, 120.0);
    // The new rate counts from now, so the next tick comes one full new interval later and not at
    // a time derived from the old rate.
    lastTickAt_ = double(loop_->nowMs());
    tick_.cancel();
    if (ticking_ && needsFrameTicks()) scheduleTick(false);
}

void Stage::setTicking(bool on) {
    if (ticking_ == on) return;
    ticking_ = on;
    if (on) {
        lastTickAt_ = double(loop_->nowMs());
        if (needsFrameTicks()) scheduleTick(false);
    } else {
        tick_.cancel();
    }
}

// The stage's own listeners count only once addTicker has set selfTicks_; otherwise one registered
// object that still wants ticks is enough.
bool Stage::needsFrameTicks() const {
    if (selfTicks_ && listensFor(DisplayEvent::ENTER_FRAME, false)) return true;
    return std::any_of(tickers_.begin(), tickers_.end(), [](const DisplayObject* o) { return o->needsFrameTicks(); });
}

// Plans one tick. Times are kept as fractional milliseconds and rounded only for the delay, so
// rounding errors do not add up: at 30 fps, ticks counted from 0 fall at 33, 67 and 100.
void Stage::scheduleTick(bool resuming) {
    const double interval = 1000.0 / frameRate_;
    const int64_t now = loop_->nowMs();
    double next = lastTickAt_ + interval;
    if (resuming) {
        // Back after a pause: the first of the frame times the ticks kept that is still to come.
        double k = std::max(1.0, std::floor((double(now) - lastTickAt_) / interval) - 1);
        while (std::llround(lastTickAt_ + k * interval) <= now) ++k;
        next = lastTickAt_ + k * interval;
    } else if (std::llround(next) < now) {
        next = double(now) + interval;  // fell behind: skip, do not burst
    }
    const int64_t delay = std::max<int64_t>(0, std::llround(next) - now);
    std::weak_ptr<int> alive = alive_;
    tick_ = loop_->callLater(delay, [this, alive, next] {
        if (alive.expired()) return;
        lastTickAt_ = next;
        tickFrame();
        // Handlers run inside tickFrame, so the token is tested again before any member is read.
        // One of them may also have planned the next tick, for example through setFrameRate; the
        // pending check avoids a second timer.
        if (!alive.expired() && ticking_ && needsFrameTicks() && !tick_.pending()) scheduleTick(false);
    });
}

void Stage::ensureTicking() {
    // During a pass nothing is planned here, because the timer callback does that once the tick is
    // over.
    if (!ticking_ || pass_ || tick_.pending()) return;
    scheduleTick(true);
}

// Gives the child indices on the way from the root down: the third child of the first child is {0,
// 2}. Compared as vectors, these sort a parent before its children and siblings from bottom to
// top.
std::vector<int> Stage::placeOf(const DisplayObject& object) const {
    std::vector<int> place;
    for (const DisplayObject* o = &object; o->parent() && o != this; o = o->parent())
        place.push_back(o->parent()->getChildIndex(o));
    std::reverse(place.begin(), place.end());
    return place;
}

void Stage::addTicker(DisplayObject& object) {
    if (&object == this) {
        selfTicks_ = true;
        ensureTicking();
        return;
    }
    object.tickStage_ = this;
    tickers_.push_back(&object);
    if (pass_ && !joinedDuringTick_.count(&object)) {
        // On stage since the tick began: it takes part in what is left of this tick, in tree order.
        TickEntry entry{placeOf(object), object.weak_from_this()};
        auto at = std::upper_bound(pass_->begin(), pass_->end(), entry,
                                   [](const TickEntry& a, const TickEntry& b) { return a.place < b.place; });
        const size_t index = size_t(at - pass_->begin());
        pass_->insert(at, std::move(entry));
        // An entry put at or before the running one shifts it up by one, so the cursor follows.
        // With the cursor at 2 and an insert at 1, the running entry moves to 3; without the step
        // it would run twice. The new entry misses the current pass but is still in the list for a
        // later one.
        if (index <= *cursor_) ++*cursor_;
    }
    ensureTicking();
}

void Stage::dropTicker(DisplayObject* object) {
    if (object->tickStage_ != this) return;
    object->tickStage_ = nullptr;
    std::erase(tickers_, object);
    // While a pass runs the timer is left alone; the callback decides afterwards whether another
    // tick is needed.
    if (!pass_ && !needsFrameTicks()) tick_.cancel();
}

void Stage::noteJoined(DisplayObject* object) {
    // Objects that join the stage during a tick are remembered so that addTicker leaves them out
    // of it; they start with the next one.
    if (pass_) joinedDuringTick_.insert(object);
}

// Walks by index because addTicker may insert into the vector, and reallocate it, while fn runs.
// Entries that have died or left this stage are skipped when their turn comes.
template <typename Fn>
void Stage::runTickPass(std::vector<TickEntry>& pass, Fn fn) {
    size_t cursor = 0;
    pass_ = &pass;
    cursor_ = &cursor;
    for (; cursor < pass.size(); ++cursor) {
        auto o = pass[cursor].object.lock();
        if (o && o->stage() == this) fn(*o);
        // A nested tick may have run meanwhile: this pass is the current one again.
        pass_ = &pass;
        cursor_ = &cursor;
    }
}

// Objects that no longer want ticks are dropped here, after the tick, so the ticker list only
// shrinks in bulk at a point where no loop is walking it.
void Stage::pruneTickers() {
    std::vector<DisplayObject*> keep;
    for (DisplayObject* o : tickers_) {
        if (o->stage() == this && o->needsFrameTicks()) {
            keep.push_back(o);
        } else {
            o->tickStage_ = nullptr;
        }
    }
    tickers_.swap(keep);
    if (!listensFor(DisplayEvent::ENTER_FRAME, false)) selfTicks_ = false;
}

void Stage::tickFrame() {
    ++frameCount_;
    // The objects of this tick, held for its whole length: a handler may take one off the stage
    // and let it go.
    std::vector<TickEntry> pass;
    std::vector<std::shared_ptr<DisplayObject>> pinned;
    for (DisplayObject* o : tickers_) {
        if (o->stage() != this) continue;
        if (auto held = o->weak_from_this().lock()) {
            pass.push_back({placeOf(*o), held});
            pinned.push_back(std::move(held));
        }
    }
    std::stable_sort(pass.begin(), pass.end(), [](const TickEntry& a, const TickEntry& b) { return a.place < b.place; });
    // A handler may cause a tick inside this one. The outer pass and cursor are saved here and
    // restored below, and the set of joined objects is cleared only by the outermost tick.
    std::vector<TickEntry>* outerPass = pass_;
    size_t* outerCursor = cursor_;
    if (!outerPass) joinedDuringTick_.clear();
    // All timelines advance, and their frame scripts run, before the first ENTER_FRAME is sent, so
    // listeners see every clip of the pass on its new frame. The stage's own listeners come last.
    runTickPass(pass, [](DisplayObject& o) { o.frameTick(); });
    runTickPass(pass, [](DisplayObject& o) {
        if (!o.listensFor(DisplayEvent::ENTER_FRAME, false)) return;
        DisplayEvent e(DisplayEvent::ENTER_FRAME);
        o.dispatchEvent(e);
    });
    pass_ = outerPass;
    cursor_ = outerCursor;
    if (!pass_) joinedDuringTick_.clear();
    if (listensFor(DisplayEvent::ENTER_FRAME, false)) dispatchEvent(DisplayEvent::ENTER_FRAME);
    pruneTickers();
}

void Stage::setFocus(DisplayObject* obj) {
    // An object that is not on this stage cannot take focus; asking for it clears the focus
    // instead.
    if (obj && obj->stage() != this) obj = nullptr;
    auto old = focus_.lock();
    if (old.get() == obj) return;
    focus_ = obj ? obj->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (old) {
        old->invalidate();
        FocusEvent out(FocusEvent::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    // The FOCUS_OUT handler may have moved the focus again; FOCUS_IN is sent only if obj still
    // holds it.
    if (auto now = focus_.lock(); now && now.get() == obj) {
        now->invalidate();
        FocusEvent in(FocusEvent::FOCUS_IN);
        now->dispatchEvent(in);
    }
    restartCaretBlink();
}

std::shared_ptr<TextField> Stage::focusedInput() const {
    auto field = std::dynamic_pointer_cast<TextField>(focus_.lock());
    if (!field || !field->isInput() || field->stage() != this) return nullptr;
    return field;
}

// Called after typing and caret moves as well, so the caret shows at once and stays visible for a
// full blink period.
void Stage::restartCaretBlink() {
    caretBlink_.cancel();
    auto field = focusedInput();
    if (!field) return;
    field->setCaretVisible(true);
    scheduleCaretBlink();
}

// Each timer fires once and plans the next, so the chain ends by itself when no input field has
// the focus.
void Stage::scheduleCaretBlink() {
    std::weak_ptr<int> alive = alive_;
    caretBlink_ = loop_->callLater(CARET_BLINK_MS, [this, alive] {
        if (alive.expired()) return;
        auto field = focusedInput();
        if (!field) return;  // focus went away: the blink ends here
        field->setCaretVisible(!field->caretVisible());
        scheduleCaretBlink();
    });
}

HitResult Stage::hitSearch(const Point& parentPoint, const Point& stagePoint) {
    HitResult r = hitSearchLocal(parentPoint, stagePoint);
    // The stage itself is the target wherever nothing else is hit, so a search over empty space
    // still gives an object to send events to.
    if (!r.target) return {true, this};
    return r;
}

DisplayObject* Stage::hitTarget(double x, double y) {
    HitResult r = hitSearch({x, y}, {x, y});
    return r.target ? r.target : this;
}

void Stage::sendMouse(DisplayObject* target, const char* type, bool bubbles, double x, double y, int delta) {
    if (!target) return;
    Point local = target->globalToLocal({x, y});
    // The event takes pointerDown_ as it stands, which is why pointerDown and pointerUp set it
    // before sending anything: MOUSE_UP already reports the button as released.
    MouseEvent e(type, bubbles, x, y, local.x, local.y, pointerDown_, delta);
    target->dispatchEvent(e);
}

// Compares the old and new chains from target to root. Moving from A to its sibling B inside P
// sends MOUSE_OUT and ROLL_OUT to A, then MOUSE_OVER and ROLL_OVER to B; P is in both chains and
// gets no roll event of its own.
void Stage::updateHover(DisplayObject* target, double x, double y) {
    std::vector<std::shared_ptr<DisplayObject>> next;
    for (DisplayObject* o = target; o; o = o->parent())
        if (auto p = o->weak_from_this().lock()) next.push_back(std::move(p));
    std::vector<std::shared_ptr<DisplayObject>> prev;
    for (auto& w : hoverChain_)
        if (auto o = w.lock(); o && o->stage() == this) prev.push_back(o);
    DisplayObject* prevTarget = prev.empty() ? nullptr : prev.front().get();
    // The new chain is stored before any event goes out, so a handler that leads back here
    // compares against the current state.
    hoverChain_.clear();
    for (auto& o : next) hoverChain_.push_back(o);
    if (prevTarget == target) return;
    auto inChain = [](const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
        return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
    };
    if (prevTarget) sendMouse(prevTarget, MouseEvent::MOUSE_OUT, true, x, y);
    for (auto& o : prev) {
        if (!inChain(next, o.get()) && o->stage() == this)
            sendMouse(o.get(), MouseEvent::ROLL_OUT, false, x, y);
    }
    if (target && target->stage() == this) sendMouse(target, MouseEvent::MOUSE_OVER, true, x, y);
    // The chain runs from the target outwards; walking it backwards tells the outer objects first
    // that the pointer came in.
    for (auto it = next.rbegin(); it != next.rend(); ++it) {
        if (!inChain(prev, it->get()) && (*it)->stage() == this)
            sendMouse(it->get(), MouseEvent::ROLL_OVER, false, x, y);
    }
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    pointerDown_ = true;
    DisplayObject* target = hitTarget(x, y);
    updateHover(target, x, y);
    // Hover handlers may have changed the display, so the target is searched again rather than
    // reusing a pointer that may no longer be valid.
    target = hitTarget(x, y);
    // Focus handlers may take the target off the display and drop its last owner: hold it.
    auto pinned = target->weak_from_this().lock();
    pressTarget_ = target->weak_from_this();
    auto* field = dynamic_cast<TextField*>(target);
    selectingText_ = false;
    if (field && (field->isInput() || field->selectable())) {
        setFocus(field);
        if (field->stage() == this) {
            field->placeCaretAt(field->globalToLocal({x, y}));
            // A focus handler may have passed the focus on; a selection drag starts only if the
            // field kept it.
            selectingText_ = focus() == field;
            restartCaretBlink();
        }
    } else if (dynamic_cast<TextField*>(focus())) {
        setFocus(nullptr);
    }
    // releaseSubtree clears pressTarget_ when its object leaves the stage, so a target removed by
    // a focus handler gets no MOUSE_DOWN.
    if (auto alive = pressTarget_.lock(); alive && alive->stage() == this)
        sendMouse(alive.get(), MouseEvent::MOUSE_DOWN, true, x, y);
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    pointerDown_ = false;
    selectingText_ = false;
    DisplayObject* target = hitTarget(x, y);
    auto pinned = target->weak_from_this().lock();
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    sendMouse(target, MouseEvent::MOUSE_UP, true, x, y);
    // A click needs press and release on the same object, still on the stage after its MOUSE_UP
    // handlers. Pressing on one object and releasing on another sends only MOUSE_UP.
    if (pressed && pressed.get() == target && target->stage() == this) {
        sendMouse(target, MouseEvent::CLICK, true, x, y);
    }
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    // The dragged sprite moves first, so the hit search below sees it in its new place.
    updateDrag();
    if (selectingText_ && pointerDown_) {
        // The drag goes on outside the field too: the caret follows to the nearest boundary.
        auto pressed = std::dynamic_pointer_cast<TextField>(pressTarget_.lock());
        if (pressed && pressed.get() == focus() && pressed->stage() == this)
            pressed->extendSelectionTo(pressed->globalToLocal({x, y}));
        else
            selectingText_ = false;
    }
    DisplayObject* target = hitTarget(x, y);
    updateHover(target, x, y);
    target = hitTarget(x, y);
    sendMouse(target, MouseEvent::MOUSE_MOVE, true, x, y);
}

void Stage::wheel(double x, double y, int delta) {
    pointer_ = {x, y};
    sendMouse(hitTarget(x, y), MouseEvent::MOUSE_WHEEL, true, x, y, delta);
}

void Stage::sendKey(const char* type, uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift) {
    DisplayObject* target = focus();
    if (!target) target = this;
    auto pinned = target->weak_from_this().lock();
    KeyboardEvent e(type, keyCode, charCode, ctrl, shift);
    target->dispatchEvent(e);
}

void Stage::keyDown(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift) {
    sendKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, ctrl, shift);
    // Listeners hear the key before the field acts on it. The focus is read afresh, so if a
    // listener moved it, the key edits the newly focused field.
    if (auto field = std::dynamic_pointer_cast<TextField>(focus_.lock()); field && field->stage() == this) {
        field->handleKey(keyCode, ctrl, shift);
        restartCaretBlink();
    }
}

void Stage::keyUp(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift) {
    sendKey(KeyboardEvent::KEY_UP, keyCode, charCode, ctrl, shift);
}

void Stage::textInput(const std::string& utf8) {
    auto field = std::dynamic_pointer_cast<TextField>(focus_.lock());
    if (!field || !field->isInput() || field->stage() != this) return;
    TextEvent e(TextEvent::TEXT_INPUT, utf8);
    field->dispatchEvent(e);
    // A listener can refuse the text by stopping the event's propagation, or by taking the field
    // off the stage.
    if (field->stage() == this && !e.propagationStopped()) field->insertTyped(utf8);
    restartCaretBlink();
}

void Stage::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    dispatchEvent(active ? DisplayEvent::ACTIVATE : DisplayEvent::DEACTIVATE);
}

void Stage::beginDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds) {
    if (sprite.stage() != this || !sprite.parent()) {
        logWarn("Stage: startDrag on ", sprite.describe(), " ignored; put the sprite on the stage first");
        return;
    }
    // For example, x = 100 with width -40 becomes x = 60 with width 40. The clamp in updateDrag
    // needs its lower limit not to exceed the upper one.
    if (bounds) {
        // Negative sizes describe the same rectangle from its other corner.
        if (bounds->width < 0) bounds->x += bounds->width, bounds->width = -bounds->width;
        if (bounds->height < 0) bounds->y += bounds->height, bounds->height = -bounds->height;
    }
    Point p = sprite.parent()->globalToLocal(pointer_);
    // The offset keeps the grab point: with the sprite at 50 and the pointer at 58 it is 8, so a
    // pointer at 70 puts the sprite at 62. The update that follows applies the bounds or the jump
    // to the pointer without waiting for a move.
    drag_ = Drag{sprite.weak_from_this(), {p.x - sprite.x(), p.y - sprite.y()}, lockCenter, bounds};
    updateDrag();
}

void Stage::endDrag(const Sprite* sprite) {
    auto t = drag_.target.lock();
    // A null sprite ends whatever drag there is; otherwise only that sprite's own drag ends.
    if (!sprite || t.get() == sprite) drag_ = Drag{};
}

void Stage::updateDrag() {
    auto t = drag_.target.lock();
    if (!t) return;
    if (t->stage() != this || !t->parent()) {
        drag_ = Drag{};
        return;
    }
    // The pointer is converted on every update, so a parent that has moved or been scaled
    // meanwhile is taken into account.
    Point p = t->parent()->globalToLocal(pointer_);
    double nx = drag_.lockCenter ? p.x : p.x - drag_.offset.x;
    double ny = drag_.lockCenter ? p.y : p.y - drag_.offset.y;
    if (drag_.bounds) {
        nx = std::clamp(nx, drag_.bounds->x, drag_.bounds->right());
        ny = std::clamp(ny, drag_.bounds->y, drag_.bounds->bottom());
    }
    t->setPosition(nx, ny);
}

// Drops whatever focus, press, drag and hover state points into the subtree. Only the focus loss
// is announced; the objects get no MOUSE_OUT or ROLL_OUT from here.
void Stage::releaseSubtree(DisplayObject& subtree) {
    if (auto f = focus_.lock(); f && insideSubtree(f.get(), subtree)) {
        // The focus is cleared before FOCUS_OUT goes out, so the handler finds none and may set a
        // new one; the blink restart afterwards picks that up.
        focus_.reset();
        caretBlink_.cancel();
        FocusEvent out(FocusEvent::FOCUS_OUT);
        f->dispatchEvent(out);
        restartCaretBlink();
    }
    if (auto p = pressTarget_.lock(); p && insideSubtree(p.get(), subtree)) pressTarget_.reset();
    if (auto d = drag_.target.lock(); d && insideSubtree(d.get(), subtree)) drag_ = Drag{};
    std::erase_if(hoverChain_, [&](const std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        return !o || insideSubtree(o.get(), subtree);
    });
}

}  // namespace qor
