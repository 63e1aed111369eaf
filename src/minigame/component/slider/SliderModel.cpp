/*
 * Both setters store the new value before raising the event, so a listener reads the new state.
 */
#include "minigame/component/slider/SliderModel.h"

#include <cmath>

namespace slot {

void SliderModel::setRatio(double v) {
    ratio_ = v;
    raise(CHANGE);
}

void SliderModel::setEnable(bool v) {
    enable_ = v;
    raise(CHANGE);
}

int SliderModel::percent() const { return static_cast<int>(std::floor(ratio_ * 100 + 0.5)); }

}  // namespace slot
