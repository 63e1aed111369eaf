/*
 * Records drawing calls as a list of commands and later replays that list into Cairo, either to
 * paint it or to test a point. The drawing methods pack their arguments into a command and hand it
 * to push, which filters it, drops the cached bounds and notifies the owner. render walks the list
 * twice, fills first and strokes second, while hitTest checks the bounds and then walks it once on
 * a shared scratch context. Fill and line styles stay in force until a later command replaces
 * them, so the order of commands is part of the drawing.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"

namespace qor {

namespace {

struct Rgba {
    double r, g, b, a;
};

// Splits a 0xRRGGBB colour into shares of 1 and passes each through ct: 0xFF8000 enters as red 1,
// green 128 / 255 = 0.502 and blue 0. A NaN alpha has to be caught before the clamp, which would
// let it through, and counts as opaque.
Rgba colour(uint32_t rgb, double alpha, const ColorTransform& ct) {
    return {ct.red(((rgb >> 16) & 0xff) / 255.0), ct.green(((rgb >> 8) & 0xff) / 255.0),
            ct.blue((rgb & 0xff) / 255.0), ct.alpha(std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0))};
}

// A context on a 1x1 surface, used only for path queries.
cairo_t* scratchContext() {
    // Both statics live as long as the process and are shared by all hit tests. One pixel is
    // enough because Cairo's in-fill and in-stroke queries ignore the surface size.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    // A cairo context that met an unusable value stays in error and answers every later query
    // with "no hit": start afresh rather than leave every shape untouchable.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cr = cairo_create(surface);
    }
    // Whatever the last query left behind is reset, so that points are tested in the shape's own
    // coordinates.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    return cr;
}

// Bezier handle length of a quarter ellipse, as a share of its radius.
constexpr double kQuarter = 0.5522847498307936;

// Quarter arcs as Bezier curves, so no scale enters the context's matrix: a scale too small
// to invert would put the context into a lasting error state.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    // Each radius is held to half its side, otherwise opposite corners would overlap: a 100 x 40
    // box with radii of 30 gets rx 30 and ry 20.
    rx = std::min(std::abs(rx), std::abs(w) / 2);
    ry = std::min(std::abs(ry), std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Width and height may be negative; sorting the edges keeps the corner offsets pointing
    // inwards. With x = 50 and w = -20 the edges are 30 and 50.
    const double x0 = std::min(x, x + w), x1 = std::max(x, x + w);
    const double y0 = std::min(y, y + h), y1 = std::max(y, y + h);
    const double kx = rx * kQuarter, ky = ry * kQuarter;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + rx, y0);
    cairo_line_to(cr, x1 - rx, y0);
    cairo_curve_to(cr, x1 - rx + kx, y0, x1, y0 + ry - ky, x1, y0 + ry);
    cairo_line_to(cr, x1, y1 - ry);
    cairo_curve_to(cr, x1, y1 - ry + ky, x1 - rx + kx, y1, x1 - rx, y1);
    cairo_line_to(cr, x0 + rx, y1);
    cairo_curve_to(cr, x0 + rx - kx, y1, x0, y1 - ry + ky, x0, y1 - ry);
    cairo_line_to(cr, x0, y0 + ry);
    cairo_curve_to(cr, x0, y0 + ry - ky, x0 + rx - kx, y0, x0 + rx, y0);
    cairo_close_path(cr);
}

// Takes the centre and the two radii, and goes round in four quarter curves. With a = 10 the
// horizontal handles are about 5.52 long.
void ellipsePath(cairo_t* cr, double cx, double cy, double a, double b) {
    const double ka = a * kQuarter, kb = b * kQuarter;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + a, cy);
    cairo_curve_to(cr, cx + a, cy + kb, cx + ka, cy + b, cx, cy + b);
    cairo_curve_to(cr, cx - ka, cy + b, cx - a, cy + kb, cx - a, cy);
    cairo_curve_to(cr, cx - a, cy - kb, cx - ka, cy - b, cx, cy - b);
    cairo_curve_to(cr, cx + ka, cy - b, cx + a, cy - kb, cx + a, cy);
    cairo_close_path(cr);
}

}  // namespace

void Graphics::push(Cmd c) {
    // A shape with a coordinate that is not a number (a size computed from 0 / 0, say) has no
    // place to be drawn; left in, it would stop the drawing of everything after it.
    const bool styleOnly = c.op == Op::LineStyle || c.op == Op::Fill || c.op == Op::GradientFill || c.op == Op::EndFill;
    // Style commands are exempt because their NaN values are given a meaning elsewhere (lineStyle
    // for the thickness, colour for the alpha). A dropped MoveTo, LineTo or CurveTo leaves the pen
    // where it was, so the next line starts from the last accepted point.
    if (!styleOnly && !std::all_of(std::begin(c.v), std::end(c.v), [](double v) { return std::isfinite(v); }))
        return;
    cmds_.push_back(c);
    boundsValid_ = false;
    if (owner_) owner_->invalidate();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    Cmd c{Op::LineStyle};
    c.v[0] = std::isnan(thickness) ? -1 : thickness;
    c.v[1] = alpha;
    c.color = color;
    push(c);
}

void Graphics::beginFill(uint32_t color, double alpha) {
    Cmd c{Op::Fill};
    c.color = color;
    c.v[0] = alpha;
    push(c);
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& box) {
    // Lists of unequal length are cut to the shortest: 3 colours, 2 alphas and 3 ratios give 2
    // stops. With no stops left the command is still recorded, and replay treats it as no fill.
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    colors.resize(n), alphas.resize(n), ratios.resize(n);
    gradients_.push_back({type, std::move(colors), std::move(alphas), std::move(ratios), box});
    Cmd c{Op::GradientFill};
    // The command refers to its gradient by index, so gradients_ may only grow between calls to
    // clear, which empties both lists together.
    c.gradient = int(gradients_.size() - 1);
    push(c);
}

void Graphics::endFill() { push({Op::EndFill}); }
void Graphics::moveTo(double x, double y) { push({Op::MoveTo, {x, y}}); }
void Graphics::lineTo(double x, double y) { push({Op::LineTo, {x, y}}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { push({Op::CurveTo, {cx, cy, ax, ay}}); }
void Graphics::drawRect(double x, double y, double w, double h) { push({Op::Rect, {x, y, w, h}}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    push({Op::RoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}});
}
void Graphics::drawCircle(double x, double y, double r) { push({Op::Circle, {x, y, std::abs(r)}}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { push({Op::Ellipse, {x, y, w, h}}); }

void Graphics::clear() {
    cmds_.clear();
    gradients_.clear();
    boundsValid_ = false;
    if (owner_) owner_->invalidate();
}

// Computes the box once and keeps it until push or clear resets boundsValid_. The walk tracks the
// pen and the line style as replay does, so a change to how a command is drawn needs its
// counterpart here; otherwise hitTest would reject points that are in fact covered.
Rectangle Graphics::bounds() const {
    if (boundsValid_) return bounds_;
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    double half = 0;
    // Takes two opposite corners in any order, which is what makes negative widths and heights
    // work, and widens the box by half the stroke on each side.
    auto add = [&](double x0, double y0, double x1, double y1) {
        l = std::min({l, x0 - half, x1 - half});
        t = std::min({t, y0 - half, y1 - half});
        r = std::max({r, x0 + half, x1 + half});
        b = std::max({b, y0 + half, y1 + half});
    };
    double px = 0, py = 0;
    for (auto& c : cmds_) {
        switch (c.op) {
            case Op::LineStyle:
                // Half the stroke lies on each side of the path: thickness 4 adds 2. Thickness 0
                // is drawn 1 unit wide and so adds 0.5; a negative one means no line.
                half = c.v[0] < 0 ? 0 : std::max(c.v[0], 1.0) / 2;
                break;
            case Op::MoveTo:
                px = c.v[0], py = c.v[1];
                break;
            case Op::LineTo:
                add(px, py, c.v[0], c.v[1]);
                px = c.v[0], py = c.v[1];
                break;
            case Op::CurveTo:
                // A quadratic curve stays inside the triangle of its start, control and end
                // points, so these three bound it without solving for its extremes. The box can be
                // too large: from (0,0) by (50,100) to (100,0) the curve only reaches y = 50, but
                // the box goes to 100.
                add(px, py, c.v[0], c.v[1]);
                add(c.v[2], c.v[3], c.v[2], c.v[3]);
                px = c.v[2], py = c.v[3];
                break;
            case Op::Rect:
            case Op::RoundRect:
            case Op::Ellipse:
                add(c.v[0], c.v[1], c.v[0] + c.v[2], c.v[1] + c.v[3]);
                break;
            case Op::Circle:
                add(c.v[0] - c.v[2], c.v[1] - c.v[2], c.v[0] + c.v[2], c.v[1] + c.v[2]);
                break;
            default:
                break;
        }
    }
    // When no command added an area, l is still +infinity and r is -infinity, so the test fails
    // and an empty rectangle is returned instead of infinite sizes.
    bounds_ = l <= r && t <= b ? Rectangle{l, t, r - l, b - t} : Rectangle{};
    boundsValid_ = true;
    return bounds_;
}

// Walks the commands once, building a Cairo path and ending it through flush whenever a style that
// matters to this mode changes. fill and line point into cmds_, which must therefore not change
// during the walk. Only mode 2 uses hx and hy, and only it can return true.
bool Graphics::replay(cairo_t* cr, const ColorTransform& ct, int mode, double hx, double hy) const {
    const Cmd* fill = nullptr;
    const Cmd* line = nullptr;
    double px = 0, py = 0;
    cairo_new_path(cr);

    auto setFillSource = [&](const Cmd& f) {
        if (f.op == Op::Fill) {
            Rgba c = colour(f.color, f.v[0], ct);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            return;
        }
        const Gradient& g = gradients_[f.gradient];
        cairo_pattern_t* p = g.type == GradientType::Linear
                                 ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                                 : cairo_pattern_create_radial(0, 0, 0, 0, 0, 819.2);
        for (size_t i = 0; i < g.colors.size(); ++i) {
            Rgba c = colour(g.colors[i], g.alphas[i], ct);
            cairo_pattern_add_color_stop_rgba(p, std::clamp(g.ratios[i], 0.0, 255.0) / 255.0, c.r, c.g, c.b,
                                              c.a);
        }
        // Cairo's pattern matrix maps from user space to pattern space, while the box maps the
        // gradient's own space onto the shape, hence the inverse. The linear pattern runs from
        // -819.2 to 819.2, so a box that scales by 0.1 makes it 163.84 units long. A box without
        // an inverse is left out, and the pattern then stays in the shape's coordinates.
        Matrix inv = g.box.inverted();
        cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
        if (g.box.invertible()) cairo_pattern_set_matrix(p, &m);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, p);
        // cairo_set_source holds its own reference, so ours is released here.
        cairo_pattern_destroy(p);
    };
    auto lineWidth = [](const Cmd& l) { return l.v[0] == 0 ? 1.0 : l.v[0]; };
    // Ends the current path: fills it, strokes it or tests it, by mode.
    auto flush = [&]() -> bool {
        bool hit = false;
        if (mode == 0 && fill) {
            setFillSource(*fill);
            // Even-odd means that shapes drawn under one fill cut holes where they overlap: a
            // small rectangle inside a larger one leaves a gap. The hit test sets the same rule,
            // so that such a hole isn't hit.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
        } else if (mode == 1 && line && line->v[0] >= 0) {
            Rgba c = colour(line->color, line->v[1], ct);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            cairo_set_line_width(cr, lineWidth(*line));
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        } else if (mode == 2) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            // Colour and alpha play no part in the test, so an area filled with alpha 0 still
            // counts as a hit.
            if (fill && cairo_in_fill(cr, hx, hy)) hit = true;
            if (line && line->v[0] >= 0) {
                cairo_set_line_width(cr, lineWidth(*line));
                if (cairo_in_stroke(cr, hx, hy)) hit = true;
            }
        }
        cairo_new_path(cr);
        return hit;
    };
    const bool strokes = mode != 0;
    for (auto& c : cmds_) {
        // In the fill pass, path segments outside a fill are skipped, but the pen position is
        // still tracked for a fill that begins later.
        const bool append = strokes || fill;
        switch (c.op) {
            case Op::LineStyle:
                // A Cairo path is stroked with one width and colour, so the old path has to end
                // before the style changes. The move puts the pen back, and the next line
                // continues from the same place. The fill pass goes on undisturbed, which lets one
                // filled outline have sides in different line styles.
                if (strokes) {
                    if (flush()) return true;
                    cairo_move_to(cr, px, py);
                }
                line = &c;
                break;
            case Op::Fill:
            case Op::GradientFill:
            case Op::EndFill:
                // The stroke pass doesn't end its path here, since a change of fill has no effect
                // on the line.
                if (mode == 0 || mode == 2) {
                    if (flush()) return true;
                }
                fill = c.op == Op::EndFill ? nullptr : &c;
                if (c.op == Op::GradientFill && (c.gradient < 0 || gradients_[c.gradient].colors.empty()))
                    fill = nullptr;
                break;
            case Op::MoveTo:
                px = c.v[0], py = c.v[1];
                if (append) cairo_move_to(cr, px, py);
                break;
            case Op::LineTo:
                if (append) {
                    // flush leaves an empty path without a current point, so the first segment
                    // after it has to start from the remembered pen position.
                    if (!cairo_has_current_point(cr)) cairo_move_to(cr, px, py);
                    cairo_line_to(cr, c.v[0], c.v[1]);
                }
                px = c.v[0], py = c.v[1];
                break;
            case Op::CurveTo:
                if (append) {
                    if (!cairo_has_current_point(cr)) cairo_move_to(cr, px, py);
                    double cx = c.v[0], cy = c.v[1], ax = c.v[2], ay = c.v[3];
                    // Cairo has only cubic curves; a quadratic one becomes cubic with handles two
                    // thirds of the way from each end to its control point. From (0,0) by (30,60)
                    // to (60,0) the handles are (20,40) and (40,40).
                    cairo_curve_to(cr, px + 2.0 / 3 * (cx - px), py + 2.0 / 3 * (cy - py),
                                   ax + 2.0 / 3 * (cx - ax), ay + 2.0 / 3 * (cy - ay), ax, ay);
                }
                px = c.v[2], py = c.v[3];
                break;
            case Op::Rect:
                if (append) cairo_rectangle(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
                break;
            case Op::RoundRect:
                if (append) roundRectPath(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4] / 2, c.v[5] / 2);
                break;
            case Op::Circle:
                if (append && c.v[2] > 0) {
                    // Without a new sub-path, cairo_arc would draw a line from the current point
                    // to the start of the circle.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, c.v[0], c.v[1], c.v[2], 0, 2 * std::numbers::pi);
                    cairo_close_path(cr);
                }
                break;
            case Op::Ellipse:
                // The command holds the top left corner and the size, ellipsePath wants centre and
                // radii: (0, 0, 40, 20) becomes centre (20, 10) with radii 20 and 10.
                if (append && c.v[2] != 0 && c.v[3] != 0)
                    ellipsePath(cr, c.v[0] + c.v[2] / 2, c.v[1] + c.v[3] / 2, std::abs(c.v[2]) / 2,
                                std::abs(c.v[3]) / 2);
                break;
        }
    }
    // Ends the last path, so a drawing that never calls endFill is still painted or tested.
    return flush();
}

bool Graphics::hitTest(double x, double y) const {
    // The box test is cheap and spares most misses the full walk of the commands.
    if (cmds_.empty() || !bounds().contains(x, y)) return false;
    return replay(scratchContext(), ColorTransform{}, 2, x, y);
}

void Graphics::render(cairo_t* cr, const ColorTransform& ct) const {
    if (cmds_.empty()) return;
    // Save and restore keep the source, line width, joins and fill rule set by replay from
    // reaching the caller. Cairo doesn't save the path this way, but replay leaves it empty.
    cairo_save(cr);
    replay(cr, ct, 0, 0, 0);
    replay(cr, ct, 1, 0, 0);
    cairo_restore(cr);
}

}  // namespace qor
