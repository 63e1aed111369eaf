// Rectangle: an axis-aligned rectangle (x, y, width, height). Plain value type.
#pragma once
#include <algorithm>

#include "platform/display/Point.h"

namespace qor {

// Sizes are stored as given, without normalising: a zero or negative width or height makes the
// rectangle empty.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside: with x = 0 and width = 10, 0 is contained and 10 is
    // not, so rectangles side by side never share a point.
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    // The smallest rectangle holding both; an empty side is ignored.
    Rectangle unite(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Touching edges do not overlap: 0..10 and 10..20 give l = r = 10, and the result is the
        // empty rectangle at the origin.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace qor
