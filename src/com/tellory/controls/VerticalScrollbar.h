// VerticalScrollbar: a vertical scroll bar drawn in code, with up and down buttons, a track and a
// thumb, that drives the y of a content object seen through a visible height. The thumb can be
// dragged along the track; the buttons step by `lineStep` content units; the wheel over the bar
// or the content steps the same way. Holds the content strongly (the screen owns both). Main
// thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "scrollControl/StagePointerWatch.h"

class VerticalScrollbar : public qor::Sprite {
  public:
    explicit VerticalScrollbar(double height = 200, double width = 12);
    ~VerticalScrollbar() override;

    // The content moved by the bar and the height through which it is seen; the content's y now
    // is its top position.
    void setTarget(std::shared_ptr<qor::DisplayObject> content, double visibleHeight);
    // 0 at the top of the content, 1 at its end.
    double scrollPosition() const { return position_; }
    void setScrollPosition(double position);
    // Scrolls by content units (positive: further down the content).
    void scrollBy(double units);
    // Re-reads the content's height and places the thumb again.
    virtual void update();

    // Content units per button press or wheel step.
    double lineStep = 20;

    const std::shared_ptr<qor::Sprite>& upButton() const { return upButton_; }
    const std::shared_ptr<qor::Sprite>& downButton() const { return downButton_; }
    const std::shared_ptr<qor::Sprite>& track() const { return track_; }
    const std::shared_ptr<qor::Sprite>& thumb() const { return thumb_; }

    const char* kindName() const override { return "VerticalScrollbar"; }

  protected:
    // Content height minus the visible height (0 when the content fits).
    double overflow() const;
    double trackTop() const { return barWidth_; }
    double trackLength() const { return barHeight_ - 2 * barWidth_; }
    // The thumb's height: a fixed square-ish thumb for this bar.
    virtual double thumbLength() const;
    void drawThumb(double length);
    void onStageLeft() override;

    double barHeight_;
    double barWidth_;
    double visibleHeight_ = 0;

  private:
    void applyPosition();
    void onThumbPress();
    void onThumbFrame();
    void ensureListeners();

    std::shared_ptr<qor::Sprite> upButton_;
    std::shared_ptr<qor::Sprite> downButton_;
    std::shared_ptr<qor::Sprite> track_;
    std::shared_ptr<qor::Sprite> thumb_;
    std::shared_ptr<qor::DisplayObject> content_;
    double contentTop_ = 0;
    double position_ = 0;
    bool listening_ = false;
    qor::SubscriptionBag subs_;
    qor::Subscription contentWheelSub_;
    qor::Subscription frameSub_;
    StagePointerWatch releaseWatch_;
};
