/*
 * Finds the rectangles of a render target to repaint by comparing the display tree with the
 * records kept from the previous update. The update either goes to rebuild, which records the tree
 * anew and asks for a full redraw, or runs checkMasks and then visitChildren from the stage down.
 * visit and visitChildren recurse into each other, skip subtrees whose place and revision still
 * match, and push old and new boxes onto one damage list. finish clips that list to the target and
 * merges it. records_ and masked_ must agree: build fills them together and forget removes from
 * both.
 */
#include "platform/render/DamageTracker.h"

#include <cmath>
#include <unordered_set>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/render/FilterEffects.h"

namespace qor {

namespace {

bool finite(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Out to whole pixels with one pixel to spare, within clip; a box that cannot be computed takes
// the whole clip.
Rectangle snap(const Rectangle& r, const Rectangle& clip) {
    if (!finite(r)) return clip;
    if (r.isEmpty()) return {};
    // For example, an x range of 10.2 to 15.7 becomes 9 to 17, a width of 8, before the clip is
    // applied.
    const double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
    const double rr = std::ceil(r.right()) + 1, b = std::ceil(r.bottom()) + 1;
    return Rectangle{l, t, rr - l, b - t}.intersection(clip);
}

// Rounds the edges outward without the spare pixel that snap adds: 10.2 to 15.7 becomes 10 to 16.
// An empty or non-finite box comes back unchanged.
Rectangle outward(const Rectangle& r) {
    if (!finite(r) || r.isEmpty()) return r;
    const double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// build and paintedBounds both branch on this, so they agree on which objects are treated as one
// layer.
bool drawnAsLayer(const DisplayObject& o) { return !o.filters().empty() || o.mask(); }

// Where a filtered or masked object's layer can paint: its bounds and its filters' spread.
Rectangle layerBounds(const DisplayObject& o, const Matrix& m) {
    const Rectangle b = o.boundsUnder(m);
    if (!finite(b)) return b;
    if (b.isEmpty()) return {};
    double pad = 0;
    // The paddings are summed, not maximised, since one filter can spread what another has already
    // painted: 12 and 5 widen the box by 17 on each side.
    for (auto& f : o.filters()) pad += FilterEffects::padding(f);
    return {b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
}

double area(const Rectangle& r) { return r.isEmpty() ? 0 : r.width * r.height; }

}  // namespace

// The early returns leave drawn false and the matrix at its default, so callers test drawn before
// they rely on the rest.
DamageTracker::Placement DamageTracker::placementOf(const DisplayObject& o, const Matrix& parentM,
                                                    const ColorTransform& parentCT) {
    // The same rules by which the renderer skips an object.
    Placement p;
    if (!o.visible() || o.isMask()) return p;
    ColorTransform own = o.colorTransform();
    // The object's alpha is folded into its own transform before the parent's is combined with it:
    // a multiplier of 0.5 and an alpha of 0.5 give 0.25.
    own.alphaMultiplier *= o.alpha();
    p.ct = parentCT.concat(own);
    // A positive offset can make the object visible even with a multiplier of 0, so it is skipped
    // only when neither contributes.
    if (p.ct.alphaMultiplier <= 0 && p.ct.alphaOffset <= 0) return p;
    p.matrix = parentM * o.localMatrix();
    // A matrix without an inverse flattens the object to a line or a point, which has no area to
    // paint.
    p.drawn = p.matrix.invertible();
    return p;
}

// Works from the live objects alone and touches no records, so it can be called for any subtree
// and matrix. A layer's bounds already take in its subtree, hence no recursion in that case.
Rectangle DamageTracker::paintedBounds(const DisplayObject& o, const Matrix& m) {
    if (drawnAsLayer(o)) return layerBounds(o, m);
    Rectangle box = m.transformRect(o.contentBounds());
    if (o.isContainer()) {
        for (auto& c : static_cast<const DisplayObjectContainer&>(o).children()) {
            // Each child is tested against a default colour transform instead of its parent's, so
            // only its own alpha can exclude it and the result does not depend on how faded its
            // ancestors are.
            const Placement p = placementOf(*c, m, ColorTransform{});
            if (p.drawn) box = box.unite(paintedBounds(*c, p.matrix));
        }
    }
    // Applied after the children are united, because the scroll rectangle limits them as well as
    // the object's own content.
    if (const auto& sr = o.scrollRect()) box = box.intersection(m.transformRect(*sr));
    return box;
}

void DamageTracker::reset() {
    records_.clear();
    masked_.clear();
    stageUid_ = 0;
}

const Rectangle* DamageTracker::paintedBox(uint64_t uid) const {
    auto it = records_.find(uid);
    return it == records_.end() || !it->second.drawn ? nullptr : &it->second.box;
}

Rectangle DamageTracker::childClip(const DisplayObject& o, const Matrix& m, const Rectangle& clip) const {
    const auto& sr = o.scrollRect();
    if (!sr) return clip;
    return outward(m.transformRect(*sr)).intersection(clip);
}

// Records the object and, unless it is undrawn or one layer, its whole subtree, then returns the
// box it paints. Undrawn objects get a record too, with an empty box, so that a later visit
// notices when they appear.
Rectangle DamageTracker::build(const DisplayObject& o, uint64_t parent, const Placement& p, const Rectangle& clip) {
    Record r;
    r.parent = parent;
    r.revision = o.revision();
    r.ownRevision = o.ownRevision();
    r.matrix = p.matrix;
    r.ct = p.ct;
    r.clip = clip;
    r.drawn = p.drawn;
    if (p.drawn && drawnAsLayer(o)) {
        r.whole = true;
        r.box = snap(layerBounds(o, p.matrix), clip);
        // The children of a layer get no records, so the masks used inside it are watched under
        // the layer's own id.
        std::vector<MaskWatch> watches;
        watchMasks(o, watches);
        if (!watches.empty()) masked_[o.uid()] = std::move(watches);
    } else if (p.drawn) {
        Rectangle box = snap(p.matrix.transformRect(o.contentBounds()), clip);
        if (o.isContainer()) {
            const Rectangle inner = childClip(o, p.matrix, clip);
            for (auto& c : static_cast<const DisplayObjectContainer&>(o).children()) {
                // Undrawn children are listed as well: visitChildren compares this list with the
                // live children one by one.
                box = box.unite(build(*c, o.uid(), placementOf(*c, p.matrix, p.ct), inner));
                r.children.push_back(c->uid());
            }
        }
        if (const auto& sr = o.scrollRect()) box = box.intersection(snap(p.matrix.transformRect(*sr), clip));
        r.box = box;
    }
    // Copied out because the record is moved into the map before the box is returned.
    const Rectangle box = r.box;
    records_[o.uid()] = std::move(r);
    return box;
}

// Erases the record and those below it, but only where the recorded parent matches. If a child
// moved from A to B and B was handled first, its record already names B, and forgetting it on
// behalf of A leaves it alone.
void DamageTracker::forget(uint64_t uid, uint64_t parent) {
    auto it = records_.find(uid);
    // An object that moved to another parent already has its new record.
    if (it == records_.end() || it->second.parent != parent) return;
    // Moved out first, since erasing the record destroys the list the recursion needs.
    const std::vector<uint64_t> children = std::move(it->second.children);
    records_.erase(it);
    masked_.erase(uid);
    for (uint64_t c : children) forget(c, uid);
}

// Recomputes a container's box from its children's records without walking the subtree. It has to
// follow the same steps as the container branch of build, or the box would depend on which of the
// two ran last.
Rectangle DamageTracker::boxOfChildren(const DisplayObject& o, const Record& r) const {
    Rectangle box = snap(r.matrix.transformRect(o.contentBounds()), r.clip);
    for (uint64_t c : r.children) {
        auto it = records_.find(c);
        if (it != records_.end() && it->second.drawn) box = box.unite(it->second.box);
    }
    if (const auto& sr = o.scrollRect()) box = box.intersection(snap(r.matrix.transformRect(*sr), r.clip));
    return box;
}

// Brings one object's record up to date in one of three ways: nothing to do, descend to the
// children, or replace the record and damage both the old and the new box.
void DamageTracker::visit(const DisplayObject& o, uint64_t parent, const Matrix& parentM,
                          const ColorTransform& parentCT, const Rectangle& clip, std::vector<Rectangle>& damage) {
    const Placement p = placementOf(o, parentM, parentCT);
    const uint64_t uid = o.uid();
    if (auto it = records_.find(uid); it != records_.end()) {
        Record& r = it->second;
        // Matrix and colour transform are compared only for drawn objects, since placementOf may
        // leave them unset for the others. The clip counts as part of the place because the stored
        // box was cut to it.
        const bool samePlace = r.parent == parent && r.drawn == p.drawn && r.clip == clip &&
                               (!p.drawn || (r.matrix == p.matrix && r.ct == p.ct));
        if (samePlace && r.revision == o.revision()) return;
        if (samePlace && p.drawn && !r.whole && r.ownRevision == o.ownRevision() && o.isContainer()) {
            // Only something below changed: look for it among the children.
            const auto& c = static_cast<const DisplayObjectContainer&>(o);
            if (visitChildren(r, uid, c, childClip(o, p.matrix, clip), damage)) {
                Record& now = records_.at(uid);
                // Stored only after the children were brought up to date, since boxOfChildren
                // reads their new boxes.
                now.revision = o.revision();
                now.box = boxOfChildren(o, now);
                return;
            }
        }
        // Reached when the object itself changed, moved, or had its children reordered. The old
        // box is pushed before forget erases it; an empty one is later discarded by finish.
        Record& old = records_.at(uid);
        damage.push_back(old.box);
        forget(uid, old.parent);
    }
    damage.push_back(build(o, parent, p, clip));
}

bool DamageTracker::visitChildren(Record& record, uint64_t uid, const DisplayObjectContainer& c,
                                  const Rectangle& clip, std::vector<Rectangle>& damage) {
    const auto& kids = c.children();
    // The list, matrix and colour transform are copied because the visits below insert and erase
    // records while these values are still in use.
    const std::vector<uint64_t> old = record.children;
    const Matrix m = record.matrix;
    const ColorTransform ct = record.ct;
    bool same = old.size() == kids.size();
    for (size_t i = 0; same && i < kids.size(); ++i) same = kids[i]->uid() == old[i];
    if (!same) {
        std::unordered_map<uint64_t, size_t> oldIndex;
        for (size_t i = 0; i < old.size(); ++i) oldIndex[old[i]] = i;
        // Children that stayed must keep their order: a reordering changes which one covers which.
        size_t next = 0;
        std::unordered_set<uint64_t> now;
        for (auto& k : kids) {
            now.insert(k->uid());
            auto f = oldIndex.find(k->uid());
            if (f == oldIndex.end()) continue;
            // With old children 1, 2, 3, the new list 1, 3, 4 passes: 1 and 3 have rising old
            // positions and 4 is new. The list 2, 1, 3 fails, as 1 stood before 2. Failure comes
            // before any record or damage is touched, so the caller can start over.
            if (f->second < next) return false;
            next = f->second + 1;
        }
        for (uint64_t gone : old) {
            if (now.count(gone)) continue;
            auto r = records_.find(gone);
            // A child that already has a record under another parent is no longer this container's
            // to forget.
            if (r == records_.end() || r->second.parent != uid) continue;
            if (r->second.drawn) damage.push_back(r->second.box);
            forget(gone, uid);
        }
    }
    // New children have no record yet, so visit builds one and damages their box.
    for (auto& k : kids) visit(*k, uid, m, ct, clip, damage);
    if (!same) {
        std::vector<uint64_t> list;
        list.reserve(kids.size());
        for (auto& k : kids) list.push_back(k->uid());
        records_.at(uid).children = std::move(list);
    }
    return true;
}

// Walks the whole subtree, since a masked object at any depth affects what the layer shows.
void DamageTracker::watchMasks(const DisplayObject& o, std::vector<MaskWatch>& out) const {
    if (auto mask = o.mask()) out.push_back({mask, mask->revision(), mask->concatenatedMatrix()});
    if (!o.isContainer()) return;
    for (auto& c : static_cast<const DisplayObjectContainer&>(o).children()) watchMasks(*c, out);
}

void DamageTracker::checkMasks(std::vector<Rectangle>& damage) {
    for (auto& [uid, watches] : masked_) {
        bool moved = false;
        for (MaskWatch& w : watches) {
            auto mask = w.mask.lock();
            const uint64_t revision = mask ? mask->revision() : 0;
            const Matrix placed = mask ? mask->concatenatedMatrix() : Matrix{};
            // A mask that no longer exists counts as changed, whatever was noted for it.
            if (mask && revision == w.revision && placed == w.placed) continue;
            w.revision = revision;
            w.placed = placed;
            moved = true;
        }
        // A mask lives elsewhere in the tree (or nowhere): what it lets through may change
        // anywhere in the box of the layer it is used in.
        if (moved) damage.push_back(records_.at(uid).box);
    }
}

void DamageTracker::rebuild(const Stage& stage, int width, int height) {
    records_.clear();
    masked_.clear();
    stageUid_ = stage.uid();
    target_ = Rectangle{0, 0, double(width), double(height)}.intersection(
        {0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
    Record root;
    root.revision = stage.revision();
    root.ownRevision = stage.ownRevision();
    // The stage acts as the root record, whose clip and box are the whole target; its children are
    // placed from a default matrix.
    root.clip = root.box = target_;
    root.drawn = true;
    for (auto& c : stage.children()) {
        build(*c, stage.uid(), placementOf(*c, Matrix{}, ColorTransform{}), target_);
        root.children.push_back(c->uid());
    }
    records_[stage.uid()] = std::move(root);
}

DamageTracker::Damage DamageTracker::update(const Stage& stage, int width, int height) {
    const Rectangle target = Rectangle{0, 0, double(width), double(height)}.intersection(
        {0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
    auto root = records_.find(stage.uid());
    // A change of the stage itself is told apart from one below it by ownRevision; a change below
    // only alters revision and is handled further down.
    if (stage.uid() != stageUid_ || root == records_.end() || !(target == target_) ||
        root->second.ownRevision != stage.ownRevision()) {
        rebuild(stage, width, height);
        return {true, {Rectangle{0, 0, double(width), double(height)}}};
    }
    std::vector<Rectangle> damage;
    // Runs before the tree walk, so it uses the boxes of the last frame, and runs even when the
    // stage's revision is unchanged.
    checkMasks(damage);
    if (root->second.revision != stage.revision()) {
        if (!visitChildren(root->second, stage.uid(), stage, target_, damage)) {
            rebuild(stage, width, height);
            return {true, {Rectangle{0, 0, double(width), double(height)}}};
        }
        records_.at(stage.uid()).revision = stage.revision();
    }
    Damage d = finish(std::move(damage));
    // finish leaves the list empty for a full redraw. The rectangle given here spans the width and
    // height asked for, even where the stage is smaller.
    if (d.full) d.rects = {Rectangle{0, 0, double(width), double(height)}};
    return d;
}

DamageTracker::Damage DamageTracker::finish(std::vector<Rectangle> damage) const {
    std::vector<Rectangle> rects;
    for (const Rectangle& r : damage) {
        Rectangle c = r.intersection(target_);
        if (!c.isEmpty()) rects.push_back(c);
    }
    // Each merging round below compares all pairs, so more than 32 rectangles are first collapsed
    // into their common box to bound that work.
    if (rects.size() > 4 * MAX_RECTS) {
        Rectangle all;
        for (const Rectangle& r : rects) all = all.unite(r);
        rects = {all};
    }
    // Overlapping rectangles become one; then the pair that wastes least is merged until few
    // are left.
    while (rects.size() > 1) {
        size_t bi = 0, bj = 0;
        double best = INFINITY;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Waste is the area painted needlessly after a merge. Two 10 x 10 boxes side by
                // side waste 0; with a gap of 10 between them the union is 300 and the waste 100.
                const double waste = area(rects[i].unite(rects[j])) - area(rects[i]) - area(rects[j]);
                const double cost = rects[i].intersects(rects[j]) ? -INFINITY : waste;
                if (cost < best) best = cost, bi = i, bj = j;
            }
        // Pairs that overlap or waste nothing are merged even when few rectangles are left; costly
        // merges happen only above the limit.
        if (best > 0 && rects.size() <= MAX_RECTS) break;
        rects[bi] = rects[bi].unite(rects[bj]);
        // bj is always greater than bi, so erasing it does not shift the merged rectangle.
        rects.erase(rects.begin() + long(bj));
    }
    double total = 0;
    for (const Rectangle& r : rects) total += area(r);
    // On a target of 1000 x 500, damage of more than 300000 pixels becomes a full redraw.
    if (total > FULL_SHARE * area(target_)) return {true, {}};
    return {false, std::move(rects)};
}

}  // namespace qor
