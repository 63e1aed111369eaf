// SimpleButton: a button showing its up, over or down state as the pointer moves over and
// presses it; the hit-test state (or the up state when none) decides where it can be pressed.
// The shown state is its only child. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"

namespace qor {

class SimpleButton : public DisplayObjectContainer {
  public:
    SimpleButton(std::shared_ptr<DisplayObject> up = nullptr, std::shared_ptr<DisplayObject> over = nullptr,
                 std::shared_ptr<DisplayObject> down = nullptr, std::shared_ptr<DisplayObject> hit = nullptr);

    enum class State { Up, Over, Down };
    std::shared_ptr<DisplayObject> upState() const { return up_; }
    std::shared_ptr<DisplayObject> overState() const { return over_; }
    std::shared_ptr<DisplayObject> downState() const { return down_; }
    std::shared_ptr<DisplayObject> hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> s);
    void setOverState(std::shared_ptr<DisplayObject> s);
    void setDownState(std::shared_ptr<DisplayObject> s);
    void setHitTestState(std::shared_ptr<DisplayObject> s);
    State state() const { return state_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    const char* kindName() const override { return "SimpleButton"; }
    bool isInteractive() const override { return true; }
    HitResult hitSearch(const Point& parentPoint, const Point& stagePoint) override;

  protected:
    void onStageEntered() override;
    void onStageLeft() override;

  private:
    void show(State s);
    std::shared_ptr<DisplayObject> stateObject(State s) const;

    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    bool over_flag_ = false;
    bool pressed_ = false;
    SubscriptionBag subs_;
};

}  // namespace qor
