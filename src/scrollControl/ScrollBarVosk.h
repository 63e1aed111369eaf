// ScrollBarVosk: the thin thumb of the touch list, from the art "zScrollBarVosk": the thumb
// `scrollChild` (hand cursor) over the track `scrollBackground` (kept as `background`). The gap
// between the two heights as drawn (`heightDistance`) is kept when the bar is resized. A part
// missing from the art is replaced by an empty sprite, so the list still works. Main thread only.
#pragma once
#include <memory>

#include "view/BaseView.h"

class ScrollBarVosk : public BaseView {
  public:
    static constexpr const char* ART_CLASS = "zScrollBarVosk";

    ScrollBarVosk();

    // The track becomes h high and the thumb h - heightDistance.
    void setHeight(double h) override;
    // Track and thumb become w wide.
    void setWidth(double w) override;
    // The thumb's size.
    double getHeight() const;
    double getWidth() const;

    const std::shared_ptr<qor::DisplayObject>& scrollChild() const { return scrollChild_; }
    double heightDistance() const { return heightDistance_; }

    const char* kindName() const override { return "ScrollBarVosk"; }

    // The track.
    std::shared_ptr<qor::DisplayObject> background;

  private:
    std::shared_ptr<qor::DisplayObject> scrollChild_;
    double heightDistance_ = 0;
};
