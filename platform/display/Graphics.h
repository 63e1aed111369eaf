// Graphics: the vector drawing of a Shape or Sprite, kept as a list of commands (line style,
// solid or linear/radial gradient fill, rectangles, rounded rectangles, circles, ellipses, lines
// and quadratic curves) that the renderer replays with Cairo. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

typedef struct _cairo cairo_t;

namespace qor {

class DisplayObject;

enum class GradientType { Linear, Radial };

class Graphics {
  public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

    // thickness < 0 (or NaN) ends the line style.
    void lineStyle(double thickness = -1, uint32_t color = 0, double alpha = 1);
    void beginFill(uint32_t color, double alpha = 1);
    // colors/alphas/ratios (0..255) in step; the gradient box comes from Matrix::createGradientBox.
    void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix& box = {});
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);
    void clear();

    bool empty() const { return cmds_.empty(); }
    size_t commandCount() const { return cmds_.size(); }
    // Bounds of everything drawn, strokes included, in the owner's space.
    Rectangle bounds() const;
    // Whether a filled area or a stroke covers the point.
    bool hitTest(double x, double y) const;
    // Replays the drawing on cr (in the current user space), colours passed through ct.
    void render(cairo_t* cr, const ColorTransform& ct) const;

  private:
    enum class Op {
        LineStyle,
        Fill,
        GradientFill,
        EndFill,
        MoveTo,
        LineTo,
        CurveTo,
        Rect,
        RoundRect,
        Circle,
        Ellipse
    };
    struct Cmd {
        Op op;
        double v[6] = {0, 0, 0, 0, 0, 0};
        uint32_t color = 0;
        int gradient = -1;
    };
    struct Gradient {
        GradientType type;
        std::vector<uint32_t> colors;
        std::vector<double> alphas;
        std::vector<double> ratios;
        Matrix box;
    };
    void push(Cmd c);
    // mode 0: fill paths; mode 1: strokes; mode 2: hit test (returns true on a hit).
    bool replay(cairo_t* cr, const ColorTransform& ct, int mode, double hx, double hy) const;

    DisplayObject* owner_;
    std::vector<Cmd> cmds_;
    std::vector<Gradient> gradients_;
    mutable bool boundsValid_ = false;
    mutable Rectangle bounds_;
};

}  // namespace qor
