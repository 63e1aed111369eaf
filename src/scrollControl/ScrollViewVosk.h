// ScrollViewVosk: the touch list of the game. A vertical stack of rows seen through a clip of a
// screen's art (the viewport), dragged with one finger and flung with friction on the stage's
// frames, with a thin thumb (ScrollBarVosk) that shows only while the list moves. Rows far below
// or above the viewport are hidden and shown again as they come near; with `maxList` set only
// the newest rows are kept (a ring). The pointer release that ends a drag of 3 units or more (or
// that stops a glide) is swallowed in the stage's capture phase, so rows that act on the release
// see only taps. Owns the viewport, the row holder and the thumb; rows belong to the holder while
// listed and are handed back by removeAll. Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "scrollControl/StagePointerWatch.h"

namespace qor {
class Tween;
}
class ScrollBarVosk;

class ScrollViewVosk : public qor::Sprite {
  public:
    // Makes one row for dataList; the row must also be an ItemRendererInterface.
    using RowClass = std::function<std::shared_ptr<qor::DisplayObject>()>;
    template <typename T>
    static RowClass rowClass() {
        return [] { return std::static_pointer_cast<qor::DisplayObject>(std::make_shared<T>()); };
    }

    static constexpr double SAMPLE_INTERVAL_MS = 25;
    // Rows stay shown this far beyond the viewport's edges.
    static constexpr double verticalDistance = 100;
    // A release after a drag of at least this many units is swallowed.
    static constexpr double TAP_LIMIT = 3;
    static constexpr int UNSET_INDEX = -100;

    ScrollViewVosk();
    ~ScrollViewVosk() override;

    // --- settings, set before filling ---
    RowClass classNameForItem;
    bool isResetScroll = true;
    // -1 (any negative): no limit; otherwise the ring size.
    int maxList = -1;
    // Only the vertical list is built; the flag is kept for callers that set it.
    bool isScrollVertical = true;
    // Touch mode: drags, flings and the row window. Off, the list takes no drags.
    bool isForMobile = true;

    // Takes the viewport clip out of its art (keeping its coordinates) and the gap left below each
    // row; makes the row holder and the thumb. Once, before everything else.
    void setData(const std::shared_ptr<qor::DisplayObjectContainer>& clip, double rowGap = 0);
    // Appends any display object as the last row.
    void addRow(const std::shared_ptr<qor::DisplayObject>& row);
    // Makes a classNameForItem row per record, gives it the record and appends it (no clearing).
    void setDataList(std::vector<std::any> records);
    const std::vector<std::any>& dataList() const { return dataList_; }
    // Recomputes the content height, sizes the thumb and places the rows; toBottom scrolls to the
    // last row.
    void updateScroll(bool toBottom = false);
    // Decides again, for every row, whether it is shown.
    void recheckTopAndBottom();
    // Detaches every row and returns them in display order; back to the top. resetScroll becomes
    // isResetScroll.
    std::vector<std::shared_ptr<qor::DisplayObject>> removeAll(bool resetScroll = true);
    // Detaches the last row (nothing when there is none).
    void removeBottomRow();
    // The point (x, y) of `from`'s space in this list view's space, through stage coordinates.
    qor::Point convertPointToScrollControl(double x, double y, const qor::DisplayObject& from) const;
    void disable() {}
    void enable() {}

    // --- state, for users and tests ---
    const std::vector<std::shared_ptr<qor::DisplayObject>>& rowArray() const { return rows_; }
    bool hasRowArray() const { return hasRows_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& container() const { return container_; }
    const std::shared_ptr<qor::Sprite>& containerChild() const { return containerChild_; }
    const std::shared_ptr<ScrollBarVosk>& scroll() const { return scroll_; }
    // The holder's y: 0 at the top, negative when scrolled down.
    double offset() const;
    double standardHeight() const { return standardHeight_; }
    double standardWidth() const { return standardWidth_; }
    double containerChildHeight() const { return containerChildHeight_; }
    double scrollHeight() const { return scrollHeight_; }
    double scrollChildStartX() const { return scrollChildStartX_; }
    double scrollChildStartY() const { return scrollChildStartY_; }
    double movingSpeed() const { return movingSpeed_; }
    double rub() const { return rub_; }
    double yPosition() const { return yPosition_; }
    bool isStartDrag() const { return isStartDrag_; }
    bool isCheckPosition() const { return isCheckPosition_; }
    bool isRecentMoving() const { return isRecentMoving_; }
    // Whether the per-frame tick runs (a drag or a fling).
    bool isTicking() const { return frameSub_.active(); }
    int topIndex() const { return topIndex_; }
    int bottomIndex() const { return bottomIndex_; }

    const char* kindName() const override { return "ScrollViewVosk"; }

  protected:
    // Leaving the stage ends a drag or a glide: the pointer is no longer read.
    void onStageLeft() override;

  private:
    struct Sample {
        double y;
        int64_t timeMs;
    };

    void onPress(qor::MouseEvent& e);
    void onRelease(qor::MouseEvent& e);
    void onSample();
    void onFrame();
    void startTick();
    // End of a drag or fling: the tick stops and the thumb fades out.
    void endMotion();
    void stopFade();
    void checkBottomVisible();
    void checkTopVisible();
    double sumHeights() const;
    double thumbHeight() const;
    void setOffset(double y);
    bool ready(const char* operation) const;

    std::shared_ptr<qor::DisplayObjectContainer> container_;
    std::shared_ptr<qor::Sprite> containerChild_;
    std::shared_ptr<ScrollBarVosk> scroll_;
    std::shared_ptr<qor::DisplayObject> scrollChild_;
    std::vector<std::shared_ptr<qor::DisplayObject>> rows_;
    bool hasRows_ = false;
    std::vector<std::any> dataList_;

    double distance_ = 0;
    double standardHeight_ = 0;
    double standardWidth_ = 0;
    double containerChildHeight_ = 0;
    double scrollHeight_ = 0;
    double scrollChildStartX_ = 0;
    double scrollChildStartY_ = 0;

    bool isStartDrag_ = false;
    bool isCheckPosition_ = false;
    bool pressStartedDrag_ = false;
    double startPosition_ = 0;
    double distanceFromChildToMouse_ = 0;
    double yPosition_ = 0;
    int64_t previousTime_ = 0;
    double currentYPosition_ = 0;
    std::vector<Sample> saveObject_;
    double movingSpeed_ = 0;
    double rub_ = 0;
    bool isRecentMoving_ = false;
    int topIndex_ = -2;
    int bottomIndex_ = UNSET_INDEX;

    std::unique_ptr<qor::Timer> timerToSavePosition_;
    qor::Subscription sampleSub_;
    qor::Subscription pressSub_;
    qor::Subscription frameSub_;
    StagePointerWatch releaseWatch_;
    std::shared_ptr<qor::Tween> tweenAlphaScroll_;
};
