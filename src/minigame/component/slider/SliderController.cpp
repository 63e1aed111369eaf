/*
 * Turns mouse input into the model's ratio: a press stores the art and switches dragging on, a
 * release undoes both, and moves count only in between.
 */
#include "minigame/component/slider/SliderController.h"

namespace slot {

void SliderController::processMouseUpOrDown(const qor::MouseEvent& event,
                                            const std::shared_ptr<qor::DisplayObjectContainer>& art) {
    auto model = model_.lock();
    if (!model) return;
    if (event.buttonDown) {
        model->enableMoveSlider = true;
        art_ = art;
    } else {
        model->enableMoveSlider = false;
        art_.reset();
    }
    // A press sets the ratio at once; after a release art_ is empty, so this call changes nothing.
    changeSliderRatio(event);
}

void SliderController::processMouseMove(const qor::MouseEvent& event) { changeSliderRatio(event); }

void SliderController::changeSliderRatio(const qor::MouseEvent& event) {
    auto model = model_.lock();
    auto art = art_.lock();
    if (!model || !art || !model->enableMoveSlider || !model->enable()) return;
    const double x = art->globalToLocal({event.stageX, event.stageY}).x;
    if (x < 0) return;
    auto bar = art->getChildByName("_slideBar");
    const double width = bar ? bar->width() : 0;
    if (width <= 0) return;
    // Local x 50 on a bar 200 wide gives 0.25; a position past either end leaves the ratio
    // unchanged.
    const double ratio = x / width;
    if (ratio > 1 || ratio < 0) return;
    model->setRatio(ratio);
}

}  // namespace slot
