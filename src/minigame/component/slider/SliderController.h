// SliderController: a second way of reading the pointer on the slider, as a ratio of the bar
// written to the SliderModel. The machine view does not connect it, so the ratio stays 0 there.
// Holds the model and the art weakly. Main thread only.
#pragma once
#include <memory>

#include "minigame/component/slider/SliderModel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"

namespace slot {

class SliderController {
  public:
    explicit SliderController(std::shared_ptr<SliderModel> model) : model_(model) {}

    // Button down: the pointer holds the slider art (the art becomes the controller's); up: neither.
    void processMouseUpOrDown(const qor::MouseEvent& event,
                              const std::shared_ptr<qor::DisplayObjectContainer>& art);
    void processMouseMove(const qor::MouseEvent& event);
    // While held and enabled, the pointer's x over the bar's width becomes the model's ratio;
    // positions off the bar are ignored.
    void changeSliderRatio(const qor::MouseEvent& event);

  private:
    std::weak_ptr<SliderModel> model_;
    std::weak_ptr<qor::DisplayObjectContainer> art_;
};

}  // namespace slot
