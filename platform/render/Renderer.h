// Renderer: draws a display tree with Cairo into an ARGB surface (640x960 by default):
// transforms, alpha, colour transforms, filters, clip rectangles, masks, vector graphics, text
// and bitmaps. render() does nothing when the stage has not changed since the last frame, and
// otherwise redraws only the rectangles where something changed (the old and new place of each
// changed object), with the same pixels a full redraw would give; changes it cannot bound are
// drawn in full. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qor {

class DamageTracker;
class DisplayObject;
class Stage;

class Renderer {
  public:
    explicit Renderer(int width = 640, int height = 960);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage when it changed since the last call (or always with force); true if it drew.
    bool render(Stage& stage, bool force = false);
    // Resizes the target surface (the next render redraws everything).
    void resize(int width, int height);
    // The colour under everything (0xRRGGBB).
    void setBackgroundColor(uint32_t rgb) { background_ = rgb, forceNext_ = true; }

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }
    // Premultiplied ARGB32 rows of stride() bytes.
    const uint8_t* pixels() const;
    int stride() const;
    // Unpremultiplied 0xAARRGGBB of the last frame.
    uint32_t pixelAt(int x, int y) const;
    uint64_t framesDrawn() const { return frames_; }
    // Whether the last frame drawn was drawn in full, and the whole-pixel rectangles it redrew
    // (the whole surface for a full frame).
    bool lastFrameFull() const { return lastFull_; }
    const std::vector<Rectangle>& lastFrameRects() const { return lastRects_; }
    // Layers (of filtered objects and steady containers) kept for reuse.
    size_t keptLayers() const;

    class LayerCache;

    // The last frame as PNG bytes, or written to a file.
    std::vector<uint8_t> encodePng() const;
    bool savePng(const std::string& path) const;

    // A bitmap of the subtree in its own space, sized to its bounds.
    static std::shared_ptr<BitmapData> snapshot(const DisplayObject& object);
    // Draws a subtree as a root: its own placement, alpha and colour transform are ignored;
    // matrix and ct take their place.
    static void drawSubtree(cairo_t* cr, const DisplayObject& root, const Matrix& matrix,
                            const ColorTransform& ct);

  private:
    int width_;
    int height_;
    uint32_t background_ = 0xFFFFFF;
    bool forceNext_ = true;
    uint64_t frames_ = 0;
    cairo_surface_t* surface_ = nullptr;
    std::unique_ptr<LayerCache> layers_;
    std::unique_ptr<DamageTracker> damage_;
    bool lastFull_ = true;
    std::vector<Rectangle> lastRects_;
};

}  // namespace qor
