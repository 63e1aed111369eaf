// SliderView: the bet slider over the machine art's slider part. Clicks and held drags snap the
// thumb to one of ten positions and raise "updateSnap"; `snap` keeps the latest position, not
// limited to the bar (the machine view limits the bet). While `enable` is false no input moves
// the thumb or raises anything. The view itself is never shown unless createNewInstane asks for
// it; it listens on the art, which it holds, and on the art's stage while the art is shown.
// Main thread only.
#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "minigame/base/BaseView.h"
#include "minigame/component/slider/SliderController.h"
#include "minigame/component/slider/SliderModel.h"
#include "platform/core/EventSource.h"

namespace slot {

class SliderView : public BaseView {
  public:
    static constexpr const char* THUMB_MOVE = "thumbMove";
    static constexpr const char* UPDATE_SNAP = "updateSnap";

    // Use BaseView::create<SliderView>(art, createNewInstane).
    explicit SliderView(std::shared_ptr<qor::DisplayObjectContainer> sliderUI, bool createNewInstane = false);

    void addContent() override;
    void init() override;

    bool enable() const { return enable_; }
    void setEnable(bool v) { enable_ = v; }

    std::shared_ptr<SliderModel> sliderModel;
    std::shared_ptr<SliderController> sliderController;
    double multiplerRatio = 7.5;
    // Position of the latest click or drag; NaN until the first.
    double snap = std::numeric_limits<double>::quiet_NaN();

    const std::shared_ptr<qor::DisplayObjectContainer>& sliderUI() const { return sliderUI_; }
    const std::vector<std::shared_ptr<qor::DisplayObject>>& steps() const { return steps_; }
    bool mouseDown() const { return mouseDown_; }

    // Sets the thumb (and the highlight) to x when enabled and the pointer is held or the move comes
    // from a click; raises "thumbMove".
    void moveThumb(double x, bool fromClick);
    // The snapped move for a pointer at stage point (x, y).
    void snapToStagePoint(double stageX, double stageY);
    // The snapped move for a pointer at x in the slider art's units.
    void snapToLocalX(double localX);

    // Spacing of the positions for a bar: a ninth of it.
    static double snapInterval(double barWidth) { return 100.0 * barWidth / (1000.0 - 100.0); }
    // The position nearest to x (halves upward), not limited to the bar.
    static int snapOf(double x, double interval) {
        return interval > 0 ? static_cast<int>(std::floor(x / interval + 0.5)) : 0;
    }

  private:
    void onArtAdded();
    void onArtRemoved();
    void holdThumb();
    double barWidth() const;
    void placeThumb(double x);

    std::shared_ptr<qor::DisplayObjectContainer> sliderUI_;
    bool createNewInstane_;
    bool mouseDown_ = false;
    bool enable_ = false;
    double numStep_ = 10;
    std::vector<std::shared_ptr<qor::DisplayObject>> steps_;
    qor::Subscription artAdded_;
    qor::Subscription artRemoved_;
    qor::SubscriptionBag shown_;
};

}  // namespace slot
