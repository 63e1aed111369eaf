/*
 * Stores rendered surfaces by object id and hands them back while revision, matrix and colour
 * transform match. find and steady stamp what they touch with the current frame number, and
 * endFrame uses that stamp to decide what to remove. The cache holds its own Cairo reference to
 * each surface, released in drop or the destructor. steadyPixels_ must change along with the
 * steady entries, as roomForSteady relies on it.
 */
#include "platform/render/LayerCache.h"

#include <cairo.h>

namespace qor {

namespace {

int64_t pixelsOf(cairo_surface_t* s) {
    return int64_t(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
}

bool covers(const Rectangle& outer, const Rectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Whether what was kept for the object can no longer be drawn as it is.
bool stale(const std::weak_ptr<const DisplayObject>& object, uint64_t revision) {
    auto o = object.lock();
    return !o || !o->onStage() || o->revision() != revision;
}

}  // namespace

Renderer::LayerCache::~LayerCache() {
    for (auto& [uid, e] : entries_) cairo_surface_destroy(e.surface);
}

bool Renderer::LayerCache::steady(const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    Seen& s = seen_[o.uid()];
    const bool same = s.known && s.revision == o.revision() && s.matrix == m && s.ct == ct;
    // Any difference starts a new observation, which also clears an earlier neverKeep.
    if (!same) s = Seen{o.revision(), m, ct, frame_, false, true, o.weak_from_this()};
    s.frame = frame_;
    return same && !s.unkept;
}

bool Renderer::LayerCache::roomForSteady(const DisplayObject& o, int64_t pixels) const {
    if (pixels < MIN_STEADY_PIXELS) return false;
    int64_t held = steadyPixels_;
    // The object's own steady layer does not count, since keep would replace it.
    if (auto it = entries_.find(o.uid()); it != entries_.end() && it->second.steady)
        held -= pixelsOf(it->second.surface);
    return held + pixels <= STEADY_BUDGET;
}

const Renderer::LayerCache::Entry* Renderer::LayerCache::find(const DisplayObject& o, const Matrix& m,
                                                              const ColorTransform& ct, const Rectangle& needed) {
    auto it = entries_.find(o.uid());
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (e.revision != o.revision() || !(e.matrix == m) || !(e.ct == ct) || !covers(e.exact, needed)) return nullptr;
    // Marks the layer as used, so that endFrame spares it.
    e.frame = frame_;
    return &e;
}

void Renderer::LayerCache::keep(const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                                const Rectangle& exact, cairo_surface_t* surface, int x, int y, bool steady) {
    const int64_t pixels = pixelsOf(surface);
    if (pixels > MAX_PIXELS) return;
    // Dropping the old layer first releases its surface and takes its pixels off the steady total.
    if (auto it = entries_.find(o.uid()); it != entries_.end()) drop(it);
    entries_[o.uid()] = Entry{o.revision(), m,      ct,     exact, cairo_surface_reference(surface),
                              x,            y,      frame_, steady, o.weak_from_this()};
    if (steady) steadyPixels_ += pixels;
}

void Renderer::LayerCache::drop(std::unordered_map<uint64_t, Entry>::iterator it) {
    // The size is read from the surface, so this comes before the surface is released.
    if (it->second.steady) steadyPixels_ -= pixelsOf(it->second.surface);
    cairo_surface_destroy(it->second.surface);
    entries_.erase(it);
}

void Renderer::LayerCache::endFrame(bool fullFrame) {
    for (auto it = seen_.begin(); it != seen_.end();) {
        const Seen& s = it->second;
        // In a partial frame an object may go undrawn merely because nothing near it changed, so
        // it must also be stale to be removed.
        const bool gone = s.frame != frame_ && (fullFrame || stale(s.object, s.revision));
        it = gone ? seen_.erase(it) : std::next(it);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        // Taken before drop, which invalidates the current iterator but no others.
        auto next = std::next(it);
        if (e.frame != frame_ && (fullFrame || stale(e.object, e.revision))) drop(it);
        it = next;
    }
}

}  // namespace qor
