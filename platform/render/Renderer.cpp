#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/LayerCache.h"

namespace qor {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// The device-space rectangle the current clip allows.
Rectangle clipExtents(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}

struct Layer {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int x = 0, y = 0;
    Layer(const Rectangle& r) {
        // A box from an unusable transform (endless or not a number) gets no layer.
        constexpr double kFar = 1 << 24;
        if (!(std::abs(r.x) < kFar && std::abs(r.y) < kFar && std::abs(r.right()) < kFar &&
              std::abs(r.bottom()) < kFar))
            return;
        x = int(std::floor(r.x));
        y = int(std::floor(r.y));
        int w = int(std::ceil(r.right())) - x, h = int(std::ceil(r.bottom())) - y;
        if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
    }
    ~Layer() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    bool ok() const { return cr != nullptr; }
    Matrix shift() const { return Matrix::translation(-x, -y); }
    void paintOnto(cairo_t* target) {
        cairo_surface_flush(surface);
        cairo_save(target);
        cairo_identity_matrix(target);
        cairo_set_source_surface(target, surface, x, y);
        cairo_paint(target);
        cairo_restore(target);
    }
};

void drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);

}  // namespace

namespace {

// The cache of the frame being rendered; none while snapshots and subtrees are drawn.
Renderer::LayerCache* activeCache = nullptr;

// A frame that redraws only some rectangles of the target: objects drawn straight onto it whose
// last painted box misses them all are skipped (the clip would discard what they draw).
struct PartialFrame {
    cairo_t* cr = nullptr;
    const DamageTracker* tracker = nullptr;
    const std::vector<Rectangle>* rects = nullptr;
    bool misses(cairo_t* target, const DisplayObject& o) const {
        if (target != cr) return false;
        const Rectangle* box = tracker->paintedBox(o.uid());
        if (!box) return false;
        for (const Rectangle& r : *rects)
            if (box->intersects(r)) return false;
        return true;
    }
};
const PartialFrame* activePartial = nullptr;

void paintSurface(cairo_t* target, cairo_surface_t* surface, int x, int y) {
    cairo_save(target);
    cairo_identity_matrix(target);
    cairo_set_source_surface(target, surface, x, y);
    cairo_paint(target);
    cairo_restore(target);
}

bool invisible(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

// Draws a child: its own matrix and colour transform combined with the parent's.
void drawChild(cairo_t* cr, const DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCT) {
    if (!o.visible() || o.isMask()) return;
    ColorTransform own = o.colorTransform();
    own.alphaMultiplier *= o.alpha();
    ColorTransform ct = parentCT.concat(own);
    if (invisible(ct)) return;
    // Scaled to nothing it covers no pixel, and a singular matrix would put the cairo context
    // into an error state that blanks everything drawn after it in this frame.
    const Matrix m = parentM * o.localMatrix();
    if (!m.invertible()) return;
    if (activePartial && activePartial->misses(cr, o)) return;
    drawNode(cr, o, m, ct);
}

// Draws a leaf's content through a colour transform that alpha alone cannot express.
template <typename Fn>
void drawThroughPixels(cairo_t* cr, const Rectangle& localBounds, const Matrix& m, const ColorTransform& ct,
                       Fn draw) {
    Rectangle device = m.transformRect(localBounds).intersection(clipExtents(cr));
    if (device.isEmpty()) return;
    Layer layer(device);
    if (!layer.ok()) return;
    setMatrix(layer.cr, layer.shift() * m);
    draw(layer.cr);
    FilterEffects::applyColorTransform(layer.surface, ct);
    layer.paintOnto(cr);
}

void drawContent(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    if (const Graphics* g = o.drawnGraphics()) {
        if (g->empty()) return;
        setMatrix(cr, m);
        g->render(cr, ct);
        return;
    }
    if (auto* tf = dynamic_cast<const TextField*>(&o)) {
        if (ct.isIdentity()) {
            setMatrix(cr, m);
            tf->render(cr);
        } else if (ct.colorIsIdentity() && ct.alphaOffset == 0) {
            setMatrix(cr, m);
            cairo_push_group(cr);
            tf->render(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
        } else {
            drawThroughPixels(cr, tf->contentBounds(), m, ct, [tf](cairo_t* c) { tf->render(c); });
        }
        return;
    }
    if (auto* bm = dynamic_cast<const Bitmap*>(&o)) {
        const auto& data = bm->bitmapData();
        if (!data || data->empty()) return;
        auto paintBitmap = [&](cairo_t* c, double alpha) {
            cairo_set_source_surface(c, data->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(c),
                                     bm->smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            cairo_rectangle(c, 0, 0, data->width(), data->height());
            cairo_clip(c);
            cairo_paint_with_alpha(c, alpha);
        };
        if (ct.colorIsIdentity() && ct.alphaOffset == 0) {
            cairo_save(cr);
            setMatrix(cr, m);
            paintBitmap(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
            cairo_restore(cr);
        } else {
            drawThroughPixels(cr, data->rect(), m, ct, [&](cairo_t* c) { paintBitmap(c, 1); });
        }
    }
}

void drawPlain(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    cairo_save(cr);
    if (const auto& sr = o.scrollRect()) {
        setMatrix(cr, m);
        cairo_rectangle(cr, sr->x, sr->y, sr->width, sr->height);
        cairo_clip(cr);
    }
    drawContent(cr, o, m, ct);
    if (o.isContainer()) {
        for (auto& c : static_cast<const DisplayObjectContainer&>(o).children()) drawChild(cr, *c, m, ct);
    }
    cairo_restore(cr);
}

bool holdsMaskedObject(const DisplayObject& o) {
    if (o.mask()) return true;
    if (!o.isContainer()) return false;
    for (auto& c : static_cast<const DisplayObjectContainer&>(o).children())
        if (holdsMaskedObject(*c)) return true;
    return false;
}

// Objects with filters or a mask are drawn into a layer first, then finished and composited.
void drawLayered(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    double pad = 0;
    for (auto& f : o.filters()) pad += FilterEffects::padding(f);
    Rectangle b = o.boundsUnder(m);
    if (b.isEmpty()) return;
    const Rectangle painted{b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
    // The part that shows; filters near the clip edge still need the pixels just outside it.
    Rectangle clip = clipExtents(cr);
    const Rectangle shown = painted.intersection(clip);
    if (shown.isEmpty()) return;
    clip = {clip.x - pad, clip.y - pad, clip.width + 2 * pad, clip.height + 2 * pad};
    const Rectangle device = painted.intersection(clip);
    // A mask may be placed outside the subtree, where its changes are not counted: layers that
    // are masked or hold a masked object are always drawn afresh.
    Renderer::LayerCache* cache = activeCache && !holdsMaskedObject(o) ? activeCache : nullptr;
    if (cache) {
        if (const auto* kept = cache->find(o, m, ct, shown)) {
            paintSurface(cr, kept->surface, kept->x, kept->y);
            return;
        }
    }
    Layer layer(device);
    if (!layer.ok()) return;
    drawPlain(layer.cr, o, layer.shift() * m, ct);
    if (auto mask = o.mask()) {
        Layer maskLayer(device);
        if (maskLayer.ok()) {
            // The mask is placed by its own ancestors; bring it into the space m draws o in.
            Matrix toRoot = m * o.concatenatedMatrix().inverted();
            Matrix maskM = toRoot * mask->concatenatedMatrix();
            drawNode(maskLayer.cr, *mask, maskLayer.shift() * maskM, ColorTransform{});
            cairo_surface_flush(maskLayer.surface);
            cairo_identity_matrix(layer.cr);
            cairo_set_operator(layer.cr, CAIRO_OPERATOR_DEST_IN);
            cairo_set_source_surface(layer.cr, maskLayer.surface, 0, 0);
            cairo_paint(layer.cr);
        }
    }
    cairo_surface_flush(layer.surface);
    for (auto& f : o.filters()) FilterEffects::apply(layer.surface, f);
    layer.paintOnto(cr);
    // Inside the clip the filters had every pixel they reach: the layer is exact there.
    if (cache) cache->keep(o, m, ct, shown, layer.surface, layer.x, layer.y, false);
}

int64_t pixelsOf(cairo_surface_t* s) {
    return int64_t(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
}

// A large container that drew the same way before is drawn once into a layer and then copied
// while it stays so. False when it is not such a container (the caller draws it).
bool drawSteady(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    Renderer::LayerCache* cache = activeCache;
    if (!cache || !o.isContainer() || !cache->steady(o, m, ct)) return false;
    // The glow of a filtered child may reach past the container's bounds: the layer holds it.
    const Rectangle shown = DamageTracker::paintedBounds(o, m).intersection(clipExtents(cr));
    if (shown.isEmpty()) return true;
    if (const auto* kept = cache->find(o, m, ct, shown)) {
        paintSurface(cr, kept->surface, kept->x, kept->y);
        return true;
    }
    if (holdsMaskedObject(o)) {
        cache->neverKeep(o);
        return false;
    }
    Layer layer(shown);
    if (!layer.ok()) return false;
    if (!cache->roomForSteady(o, pixelsOf(layer.surface))) return false;
    drawPlain(layer.cr, o, layer.shift() * m, ct);
    layer.paintOnto(cr);
    cache->keep(o, m, ct, shown, layer.surface, layer.x, layer.y, true);
    return true;
}

void drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    if (!o.filters().empty() || o.mask())
        drawLayered(cr, o, m, ct);
    else if (!drawSteady(cr, o, m, ct))
        drawPlain(cr, o, m, ct);
}

}  // namespace

Renderer::Renderer(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      layers_(std::make_unique<LayerCache>()),
      damage_(std::make_unique<DamageTracker>()) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
}

Renderer::~Renderer() { cairo_surface_destroy(surface_); }

size_t Renderer::keptLayers() const { return layers_->size(); }

void Renderer::resize(int width, int height) {
    width = std::max(1, width), height = std::max(1, height);
    if (width == width_ && height == height_) return;
    cairo_surface_destroy(surface_);
    width_ = width, height_ = height;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    forceNext_ = true;
}

bool Renderer::render(Stage& stage, bool force) {
    const bool everything = force || forceNext_;
    if (!everything && !stage.dirty()) return false;
    forceNext_ = false;
    stage.clearDirty();
    detail::TreeWalkGuard guard;
    DamageTracker::Damage damage = damage_->update(stage, width_, height_);
    if (everything) damage = {true, {Rectangle{0, 0, double(width_), double(height_)}}};
    // Something changed that shows nowhere (a hidden object, a value set to what it was).
    if (!damage.full && damage.rects.empty()) return false;
    cairo_t* cr = cairo_create(surface_);
    if (!damage.full) {
        for (const Rectangle& r : damage.rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, ((background_ >> 16) & 0xff) / 255.0, ((background_ >> 8) & 0xff) / 255.0,
                         (background_ & 0xff) / 255.0);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, stage.stageWidth(), stage.stageHeight());
    cairo_clip(cr);
    layers_->beginFrame();
    activeCache = layers_.get();
    const PartialFrame partial{cr, damage_.get(), &damage.rects};
    activePartial = damage.full ? nullptr : &partial;
    for (auto& c : stage.children()) drawChild(cr, *c, Matrix{}, ColorTransform{});
    activePartial = nullptr;
    activeCache = nullptr;
    layers_->endFrame(damage.full);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    lastFull_ = damage.full;
    lastRects_ = std::move(damage.rects);
    ++frames_;
    return true;
}

void Renderer::drawSubtree(cairo_t* cr, const DisplayObject& root, const Matrix& matrix,
                           const ColorTransform& ct) {
    detail::TreeWalkGuard guard;
    Matrix m = matrix;
    if (const auto& sr = root.scrollRect()) m = m * Matrix::translation(-sr->x, -sr->y);
    if (!m.invertible()) return;
    cairo_save(cr);
    drawNode(cr, root, m, ct);
    cairo_restore(cr);
}

std::shared_ptr<BitmapData> Renderer::snapshot(const DisplayObject& object) {
    // Bounds in the space drawSubtree draws in (a clip rectangle shows at the origin).
    const auto& sr = object.scrollRect();
    Rectangle b = object.boundsUnder(sr ? Matrix::translation(-sr->x, -sr->y) : Matrix{});
    int x = int(std::floor(b.x)), y = int(std::floor(b.y));
    int w = int(std::ceil(b.right())) - x, h = int(std::ceil(b.bottom())) - y;
    auto bd = std::make_shared<BitmapData>(w, h, true, 0);
    if (bd->empty()) return bd;
    bd->draw(object, Matrix::translation(-x, -y));
    return bd;
}

const uint8_t* Renderer::pixels() const { return cairo_image_surface_get_data(surface_); }
int Renderer::stride() const { return cairo_image_surface_get_stride(surface_); }

uint32_t Renderer::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint32_t p = reinterpret_cast<const uint32_t*>(pixels() + y * stride())[x];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto d = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (d((p >> 16) & 0xff) << 16) | (d((p >> 8) & 0xff) << 8) | d(p & 0xff);
}

std::vector<uint8_t> Renderer::encodePng() const {
    cairo_surface_reference(surface_);
    auto bd = BitmapData::adopt(surface_);
    return bd->encodePng();
}

bool Renderer::savePng(const std::string& path) const {
    cairo_surface_reference(surface_);
    auto bd = BitmapData::adopt(surface_);
    return bd->savePng(path);
}

}  // namespace qor
