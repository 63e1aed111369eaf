#include "minigame/Until.h"

#include <cmath>

namespace slot {

Until& Until::getInstance() {
    static Until instance;
    return instance;
}

Until::Until() : engine_(std::random_device{}()) {}

double Until::draw() {
    double v = source_ ? source_() : std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    // A source outside [0, 1) is held inside it so that index draws stay in range.
    if (!(v >= 0.0)) v = 0.0;
    if (v >= 1.0) v = std::nextafter(1.0, 0.0);
    return v;
}

int32_t Until::randomIndex(int32_t count) {
    if (count <= 0) return 0;
    auto i = static_cast<int32_t>(std::floor(draw() * count));
    return i >= count ? count - 1 : i;
}

}  // namespace slot
