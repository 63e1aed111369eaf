// Point: a 2D point or vector in some display object's coordinate space. Plain value type.
#pragma once
#include <cmath>

namespace qor {

struct Point {
    double x = 0;
    double y = 0;
    double length() const { return std::hypot(x, y); }
    bool operator==(const Point&) const = default;
};

}  // namespace qor
