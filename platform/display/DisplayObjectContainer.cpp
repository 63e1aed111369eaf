/*
 * Holds the ordered child list and keeps it in step with parent links and stage notifications,
 * although listeners may change the tree in the middle of an operation. Adding links the child
 * first and then raises its events; removing raises them while the child is still linked and
 * unlinks it afterwards. State is therefore read again after each point where handlers can run.
 * Name paths, bounds and hit searches recurse through the same list, in which the last child is
 * the topmost.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace qor {

namespace {

// Takes a snapshot with parents before their children. The strong references keep each object
// alive while handlers run, and later changes to the child lists do not disturb the loop over it.
// An object not owned by a shared_ptr is left out, but its children are still collected.
void collectSubtree(DisplayObject& root, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (auto self = root.weak_from_this().lock()) out.push_back(std::move(self));
    if (!root.isContainer()) return;
    for (auto& c : static_cast<DisplayObjectContainer&>(root).children()) collectSubtree(*c, out);
}

// Inserting or erasing during a walk would invalidate the iterators in hitSearchLocal(). With
// NDEBUG defined the check compiles to nothing.
void assertNotWalking() {
    assert(detail::treeWalks == 0 && "display tree changed while it is rendered or hit-tested");
}

}  // namespace

void notifyAddedToStage(DisplayObject& root) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    collectSubtree(root, all);
    for (auto& o : all) {
        // Tested for each object because an earlier handler may have removed it again, or a nested
        // addChild() may already have notified it.
        if (o->stageFlag_ || !o->stage()) continue;
        // Set before any handler runs, so nested calls do not raise the event twice. The
        // assignment also enters the object for frame ticks if it needs them.
        o->stageFlag_ = true;
        o->onStageEntered();
        DisplayEvent e(DisplayEvent::ADDED_TO_STAGE);
        o->dispatchEvent(e);
    }
}

void notifyRemovedFromStage(DisplayObject& root) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    collectSubtree(root, all);
    for (auto& o : all) {
        if (!o->stageFlag_) continue;
        // Cleared first so that a removal nested in a handler skips this object. The parent link
        // is still in place, so the event below can pass through the ancestors' capture listeners.
        o->stageFlag_ = false;
        o->onStageLeft();
        DisplayEvent e(DisplayEvent::REMOVED_FROM_STAGE);
        o->dispatchEvent(e);
    }
}

// Children may outlive the container through other references; without this, their walks up the
// tree would follow a dangling pointer. No removal events are raised here.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    int index = numChildren();
    // A child already here does not add to the count: with three children, re-adding one aims at
    // index 2, not 3.
    if (child && child->parent_ == this) index--;
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    if (!child) {
        logWarn("DisplayObjectContainer ", describe(),
                ": addChild of a null object ignored; create the child first");
        return nullptr;
    }
    // A cycle would make the walks up the parent links endless and leave the objects owning each
    // other.
    if (child.get() == this ||
        (child->isContainer() && static_cast<DisplayObjectContainer&>(*child).contains(this))) {
        logError("DisplayObjectContainer ", describe(), ": cannot add ", child->describe(),
                 " inside itself; add it to another container");
        return child;
    }
    assertNotWalking();
    // Already a child: this is a plain reorder and raises neither "added" nor "addedToStage".
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) return child;  // a removal handler placed it elsewhere
    // Clamped after the removal above, whose handlers may have changed the number of children
    // here.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    // The link must be set before the events, which find their path and the stage through it.
    child->parent_ = this;
    childrenChanged();
    DisplayEvent added(DisplayEvent::ADDED, true);
    child->dispatchEvent(added);
    // A listener for "added" may have moved the child on, so its parent is checked again.
    if (child->parent_ == this && stage()) notifyAddedToStage(*child);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    assertNotWalking();
    // This copy keeps the child alive through the handlers and the erase.
    std::shared_ptr<DisplayObject> child = children_[index];
    if (Stage* s = stage()) {
        s->releaseSubtree(*child);
        notifyRemovedFromStage(*child);
    }
    // Handlers may have moved things around: find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a handler has already taken the child out, its parent link is left alone, as it may point
    // to a new container by now.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        childrenChanged();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    // The end is inclusive: with five children, (1, -1) gives end = 4 and removes indexes 1 to 4.
    // An empty container gives end = -1 and the loop does not run.
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    begin = std::max(begin, 0);
    std::vector<std::shared_ptr<DisplayObject>> doomed;
    // Collected first because indexes shift with each removal. A child that a handler has already
    // removed is then simply not found.
    for (int i = begin; i <= end && i < numChildren(); ++i) doomed.push_back(children_[i]);
    for (auto& c : doomed) removeChild(c.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    assertNotWalking();
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    // Holds the child while it is out of the list. The index is its final position: in A, B, C, D,
    // moving A to 2 gives B, C, A, D.
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    childrenChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // An object that is not a child gives -1, which swapChildrenAt() rejects, so nothing moves.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    assertNotWalking();
    std::swap(children_[a], children_[b]);
    childrenChanged();
}

// Climbs from obj instead of searching downward, so the cost depends on its depth and not on the
// size of the subtree. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    // With duplicate names the lowest index, the child furthest back, wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

namespace {

// Declared ahead because findPath() and findAnyDepth() call each other.
std::shared_ptr<DisplayObject> findPath(const DisplayObjectContainer& from,
                                        const std::vector<std::string_view>& parts, size_t at);

std::shared_ptr<DisplayObject> findAnyDepth(const DisplayObjectContainer& from,
                                            const std::vector<std::string_view>& parts, size_t at) {
    // "*" then parts[at]: the first descendant at any depth where the rest of the path matches.
    for (auto& c : from.children()) {
        // A name match whose remaining path fails does not end the search; the next candidate is
        // tried.
        if (c->name() == parts[at]) {
            if (at + 1 == parts.size()) return c;
            if (c->isContainer()) {
                if (auto r = findPath(static_cast<DisplayObjectContainer&>(*c), parts, at + 1)) return r;
            }
        }
    }
    // Descends only after all direct children have failed, so a direct child wins over a deeper
    // match inside an earlier sibling.
    for (auto& c : from.children()) {
        if (!c->isContainer()) continue;
        if (auto r = findAnyDepth(static_cast<DisplayObjectContainer&>(*c), parts, at)) return r;
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> findPath(const DisplayObjectContainer& from,
                                        const std::vector<std::string_view>& parts, size_t at) {
    if (at >= parts.size()) return nullptr;
    if (parts[at] == "*") {
        if (at + 1 == parts.size()) return nullptr;  // a trailing "*" names nothing
        // Runs of "*" collapse into one: "*.*.ok" finds the same object as "*.ok".
        size_t next = at + 1;
        while (next < parts.size() && parts[next] == "*") ++next;
        if (next == parts.size()) return nullptr;
        return findAnyDepth(from, parts, next);
    }
    // Follows just the first child of that name; a later sibling with the same name is not tried
    // if the rest of the path fails.
    auto child = from.getChildByName(parts[at]);
    if (!child) return nullptr;
    if (at + 1 == parts.size()) return child;
    if (!child->isContainer()) return nullptr;
    return findPath(static_cast<DisplayObjectContainer&>(*child), parts, at + 1);
}

}  // namespace

std::shared_ptr<DisplayObject> DisplayObjectContainer::findByPath(std::string_view path) const {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= lets a trailing dot yield an empty last part: "a." splits into "a" and "", and the
    // latter matches an unnamed child.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    // An empty path would otherwise match the first unnamed child.
    if (parts.empty() || (parts.size() == 1 && parts[0].empty())) return nullptr;
    return findPath(*this, parts, 0);
}

// Logging does not replace the null result, so callers still have to check for it.
std::shared_ptr<DisplayObject> DisplayObjectContainer::requireByPath(std::string_view path) const {
    auto found = findByPath(path);
    if (!found) {
        logError("display lookup: no object at path \"", path, "\" under ", describe(),
                 "; check the instance names in the content module");
    }
    return found;
}

void DisplayObjectContainer::logWrongKind(std::string_view path, const DisplayObject* found) const {
    logError("display lookup: \"", path, "\" under ", describe(), " is a ", found->kindName(),
             ", not the kind the caller asked for; check the content module");
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& m) const {
    if (scrollRect()) return m.transformRect(*scrollRect());
    Rectangle r = m.transformRect(contentBounds());
    for (auto& c : children_) {
        if (c->isMask()) continue;
        // The combined matrix goes down to each child, so content is boxed once, directly in the
        // target space. Boxing in every parent's space in turn would give looser bounds under
        // rotation. Invisible children count; masks do not.
        r = r.unite(c->boundsUnder(m * c->localMatrix()));
    }
    return r;
}

HitResult DisplayObjectContainer::hitSearch(const Point& parentPoint, const Point& stagePoint) {
    if (!visible() || isMask()) return {};
    const Matrix toParent = localMatrix();
    if (!toParent.invertible()) return {};  // scaled to nothing: covers no point
    Point local = toParent.inverted().apply(parentPoint);
    if (scrollRect() && !scrollRect()->containsPoint(local)) return {};
    if (mask() && !mask()->hitTestPoint(stagePoint.x, stagePoint.y, true)) return {};
    // Unlike the base version, own content is not required to cover the point here, since children
    // may reach beyond it.
    return hitSearchLocal(local, stagePoint);
}

HitResult DisplayObjectContainer::hitSearchLocal(const Point& local, const Point& stagePoint) {
    detail::TreeWalkGuard guard;
    // Last to first, so the topmost child is asked before those it covers.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        HitResult r = (*it)->hitSearch(local, stagePoint);
        if (!r.hit) continue;
        // Taken over when children may not be targets or the hit found no interactive object. If
        // this container is interactive but has the mouse disabled, the hit stands without a
        // target: it blocks siblings beneath and passes to the ancestors.
        if (!mouseChildren_ || !r.target) {
            HitResult mine = interactiveHit();
            if (mine.target || !isInteractive()) return {true, mine.target};
            return {true, nullptr};
        }
        return r;
    }
    // Own content lies behind the children, so it is tested last.
    if (hitTestContent(local)) return interactiveHit();
    return {};
}

}  // namespace qor
