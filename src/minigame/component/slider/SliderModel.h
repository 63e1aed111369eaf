// SliderModel: the bet slider's ratio (0..1 of the bar) and its two switches. Every assignment of
// ratio or enable raises "change". Main thread only.
#pragma once
#include "platform/core/EventSource.h"

namespace slot {

class SliderModel : public qor::EventSource {
  public:
    static constexpr const char* CHANGE = "change";

    double ratio() const { return ratio_; }
    void setRatio(double v);
    bool enable() const { return enable_; }
    void setEnable(bool v);
    // ratio * 100 to the nearest whole number.
    int percent() const;
    // Whether the pointer is held on the slider (kept by the ratio controller).
    bool enableMoveSlider = false;

  private:
    double ratio_ = 0;
    bool enable_ = true;
};

}  // namespace slot
