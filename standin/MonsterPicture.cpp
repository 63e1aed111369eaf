/*
 * Paints a monster with Cairo and returns it as a JPEG. The background is drawn in pixels; the
 * figure is drawn in a 100 x 100 box that is scaled to the picture, so the shape coordinates hold
 * for any size. body only lays down a path, which the caller fills and outlines, and eyes then
 * paints on top.
 */
#include "standin/MonsterPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "standin/ItemPicture.h"

namespace standin {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void setColour(cairo_t* cr, uint32_t rgb, double shade = 1.0) {
    // Takes one byte of 0xRRGGBB to the range 0 to 1, times shade: a byte of 0x80 gives about
    // 0.50, and 0.23 at shade 0.45.
    auto channel = [&](int shift) { return std::min(1.0, ((rgb >> shift) & 0xFF) / 255.0 * shade); };
    cairo_set_source_rgb(cr, channel(16), channel(8), channel(0));
}

// The body in a 100 x 100 box, as a path (filled by the caller).
void body(cairo_t* cr, const std::string& shape) {
    if (shape == "beast") {
        // A unit circle under this scaling becomes an ellipse 68 wide and 36 high. The restore
        // puts the following coordinates back in the plain box.
        cairo_save(cr);
        cairo_translate(cr, 50, 58);
        cairo_scale(cr, 34, 18);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        // Without a new sub-path Cairo would join the ellipse to the head with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 80, 44, 13, 0, 2 * M_PI);
        for (double x : {24.0, 36.0, 62.0, 74.0}) cairo_rectangle(cr, x - 4, 66, 8, 20);
        cairo_move_to(cr, 74, 34);
        cairo_line_to(cr, 78, 22);
        cairo_line_to(cr, 82, 33);
        cairo_close_path(cr);
    } else if (shape == "wing") {
        cairo_arc(cr, 50, 52, 14, 0, 2 * M_PI);
        cairo_move_to(cr, 40, 50);
        cairo_curve_to(cr, 25, 20, 10, 30, 4, 48);
        cairo_curve_to(cr, 18, 44, 26, 56, 40, 58);
        cairo_close_path(cr);
        cairo_move_to(cr, 60, 50);
        cairo_curve_to(cr, 75, 20, 90, 30, 96, 48);
        cairo_curve_to(cr, 82, 44, 74, 56, 60, 58);
        cairo_close_path(cr);
    } else if (shape == "serpent") {
        cairo_move_to(cr, 14, 78);
        cairo_curve_to(cr, 30, 50, 50, 95, 64, 62);
        cairo_curve_to(cr, 74, 40, 60, 30, 70, 22);
        cairo_line_to(cr, 84, 28);
        cairo_curve_to(cr, 74, 40, 86, 52, 74, 70);
        cairo_curve_to(cr, 56, 100, 34, 70, 22, 86);
        cairo_close_path(cr);
    } else if (shape == "giant") {
        cairo_arc(cr, 50, 24, 12, 0, 2 * M_PI);
        cairo_rectangle(cr, 32, 36, 36, 34);
        cairo_rectangle(cr, 20, 38, 10, 30);
        cairo_rectangle(cr, 70, 38, 10, 30);
        cairo_rectangle(cr, 34, 70, 12, 20);
        cairo_rectangle(cr, 54, 70, 12, 20);
    } else {  // blob
        cairo_move_to(cr, 16, 84);
        cairo_curve_to(cr, 10, 40, 30, 24, 50, 24);
        cairo_curve_to(cr, 70, 24, 90, 40, 84, 84);
        cairo_close_path(cr);
    }
}

// Where the eyes sit in the 100 x 100 box.
void eyes(cairo_t* cr, const std::string& shape) {
    // The defaults suit the blob, which body also draws for any shape name it does not know.
    double x = 42, y = 50, gap = 16;
    if (shape == "beast")
        x = 78, y = 42, gap = 7;
    else if (shape == "wing")
        x = 45, y = 50, gap = 10;
    else if (shape == "serpent")
        x = 74, y = 27, gap = 0;
    else if (shape == "giant")
        x = 45, y = 22, gap = 10;
    cairo_set_source_rgb(cr, 1, 0.95, 0.5);
    cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
    // The serpent is seen from the side and has a gap of 0, so it gets one eye.
    if (gap > 0) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + gap, y, 3.2, 0, 2 * M_PI);
    }
    cairo_fill(cr);
}

}  // namespace

std::string MonsterPicture::jpeg(const Monster& monster, int size) {
    if (size <= 0) return {};
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_t* c = cr.get();
    // Dusk sky and a ground band that darkens with the level.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.12, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.36, 0.24, 0.20);
    cairo_set_source(c, sky);
    cairo_paint(c);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(sky);
    // Level 10 gives 0.26; from level 40 on the value stays at 0.08, so the ground never turns
    // fully black.
    const double ground = std::max(0.08, 0.32 - monster.level * 0.006);
    cairo_set_source_rgb(c, ground, ground * 0.8, ground * 0.6);
    cairo_rectangle(c, 0, size * 0.86, size, size * 0.14);
    // Filling also clears the path, so the body starts from an empty one.
    cairo_fill(c);
    cairo_save(c);
    cairo_scale(c, size / 100.0, size / 100.0);
    // The beast's ellipse, head, legs and ear overlap and run the same way round, so this rule
    // fills them as one; even-odd would leave holes.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    body(c, monster.shape);
    setColour(c, monster.colour);
    // Keeps the path, so that the same outline can be stroked in the darker shade.
    cairo_fill_preserve(c);
    setColour(c, monster.colour, 0.45);
    cairo_set_line_width(c, 1.6);
    cairo_stroke(c);
    eyes(c, monster.shape);
    cairo_restore(c);
    // Finishes pending drawing before the pixels are read directly. The surface owns them and
    // lives until the encoder has returned.
    cairo_surface_flush(surface.get());
    return ItemPicture::encodeJpeg(cairo_image_surface_get_data(surface.get()), size, size,
                                   cairo_image_surface_get_stride(surface.get()));
}

}  // namespace standin
