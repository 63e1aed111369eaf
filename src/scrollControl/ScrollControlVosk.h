// ScrollControlVosk: ties a thumb drawn in a screen's art to a content container seen through a
// clipped area of the same art. Dragging the thumb along its track glides the content to the
// matching place (a 1 s exponential ease-out, restarted each frame so the content trails the
// thumb); once the click target has been clicked, the wheel over the thumb moves both the same
// way, until a click lands elsewhere. The content's height is read afresh each time. Raises no
// events. Lives as long as its screen, which owns it; holds no listener after it is destroyed.
// Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "scrollControl/StagePointerWatch.h"

namespace qor {
class Tween;
}

class ScrollControlVosk : public qor::EventSource {
  public:
    static constexpr int64_t GLIDE_MS = 1000;

    ScrollControlVosk(std::shared_ptr<qor::DisplayObject> moveContainer, double standardContainerHeight,
                      std::shared_ptr<qor::Sprite> scrollChild, double scrollHeight,
                      std::shared_ptr<qor::DisplayObject> clickObject, double scrollChildStartY = 0,
                      double scrollChildStartX = 0);
    ~ScrollControlVosk() override;

    // Thumb travel, in units, per step of the wheel.
    double movingRate = 3;

    bool isDragging() const { return frameSub_.active(); }
    bool hasWheelFocus() const { return wheelSub_.active(); }

  private:
    void listenOnStage();
    void stopListeningOnStage();
    void onPress();
    void onRelease();
    void onWheel(const qor::MouseEvent& e);
    // Starts the glide of the content to the place that matches the thumb (when it is taller).
    void glide();

    std::shared_ptr<qor::DisplayObject> moveContainer_;
    double standardContainerHeight_;
    std::shared_ptr<qor::Sprite> scrollChild_;
    double scrollHeight_;
    std::shared_ptr<qor::DisplayObject> clickObject_;
    double scrollChildStartY_;
    double scrollChildStartX_;

    std::shared_ptr<qor::Tween> tween_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    qor::Subscription pressSub_;
    qor::Subscription clickSub_;
    qor::Subscription arrivedSub_;
    qor::Subscription leftSub_;
    qor::Subscription stageClickSub_;
    qor::Subscription frameSub_;
    qor::Subscription wheelSub_;
    StagePointerWatch releaseWatch_;
};
