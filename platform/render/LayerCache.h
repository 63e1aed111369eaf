// Renderer::LayerCache: the finished layers of earlier frames, reused while the object, its
// subtree, its place on the target and its colour transform stay the same. Filtered objects keep
// theirs from the first frame (blurring a glow is the dearest part of drawing); large containers
// keep theirs once they have drawn the same way twice, so the steady parts of a screen
// (backgrounds, panels) cost one copy while a text beside them changes. Each layer knows the part
// of the target where its pixels are exact (a layer drawn under a clip is exact only inside it),
// and serves any later frame that needs no more than that part. A layer not used in a full frame
// is dropped after it; after a frame that redrew only some rectangles, only the layers of objects
// that changed, died or left the stage are. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/render/Renderer.h"

namespace qor {

class Renderer::LayerCache {
  public:
    struct Entry {
        uint64_t revision = 0;
        Matrix matrix;
        ColorTransform ct;
        Rectangle exact;  // where the kept pixels are those a fresh drawing would give
        cairo_surface_t* surface = nullptr;
        int x = 0, y = 0;
        uint64_t frame = 0;
        bool steady = false;
        std::weak_ptr<const DisplayObject> object;
    };
    // Layers larger than this are drawn afresh each time rather than kept.
    static constexpr int64_t MAX_PIXELS = 1024 * 1024;
    // Steady containers smaller than this are cheap enough to draw directly; all kept steady
    // layers together hold at most STEADY_BUDGET pixels (about 10 MB).
    static constexpr int64_t MIN_STEADY_PIXELS = 96 * 96;
    static constexpr int64_t STEADY_BUDGET = 2560 * 1024;

    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    void beginFrame() { ++frame_; }
    // True when the container drew with this revision, place and colour transform before (it is
    // noted for the next frame otherwise).
    bool steady(const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    // The container is not to be kept while it stays as it is (it holds a masked object, whose
    // mask may change outside it).
    void neverKeep(const DisplayObject& o) { seen_[o.uid()].unkept = true; }
    // Whether a steady layer of that many pixels for the object fits the budget.
    bool roomForSteady(const DisplayObject& o, int64_t pixels) const;
    // A kept layer of the object drawn this way whose exact part covers `needed`.
    const Entry* find(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Rectangle& needed);
    void keep(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Rectangle& exact,
              cairo_surface_t* surface, int x, int y, bool steady);
    // Drops what the frame did not use: everything after a full frame, otherwise what belongs to
    // objects that changed, died or left the stage.
    void endFrame(bool fullFrame);
    size_t size() const { return entries_.size(); }

  private:
    struct Seen {
        uint64_t revision = 0;
        Matrix matrix;
        ColorTransform ct;
        uint64_t frame = 0;
        bool unkept = false;
        bool known = false;
        std::weak_ptr<const DisplayObject> object;
    };
    void drop(std::unordered_map<uint64_t, Entry>::iterator it);

    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_map<uint64_t, Seen> seen_;
    uint64_t frame_ = 0;
    int64_t steadyPixels_ = 0;  // held by the kept steady layers
};

}  // namespace qor
