// ArenaFightLog: the arena fight's message log, a hand-scrolled column of text lines seen through a
// clipped area. Each line is a selectable word-wrapped text field as wide as the area, stacked
// under the one before; after a line is added the column shows its end and the thumb stands at
// the foot of its track. Dragging the thumb (x START_X, y from START_Y over SCROLL_HEIGHT) glides
// the column to the matching place, a GLIDE_MS tween restarted at every frame of the drag; a
// release anywhere on the stage ends the drag. Once the click target has been clicked (the click
// stops there) each wheel step moves the thumb by WHEEL_RATE units per step and the column follows;
// a click that reaches the stage turns the wheel off again. Owns its lines and its listeners;
// release() ends them all. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scrollControl/StagePointerWatch.h"

namespace qor {
class Tween;
}

class ArenaFightLog {
  public:
    static constexpr double START_X = 2.5;
    static constexpr double START_Y = 4;
    static constexpr double SCROLL_HEIGHT = 237;
    static constexpr int64_t GLIDE_MS = 1000;
    static constexpr double WHEEL_RATE = 3;
    static constexpr const char* FONT = "Arial";
    static constexpr double FONT_SIZE = 11;

    // area: the clipped visible area (clipped here to its own width and height); column: the
    // container of the lines inside it; thumb: the scroll thumb; clickTarget: what a click must
    // land on to give the log the wheel. Any of them may be null (art without them): the log then
    // keeps its lines without showing or scrolling them.
    ArenaFightLog(std::shared_ptr<qor::DisplayObjectContainer> area,
                  std::shared_ptr<qor::DisplayObjectContainer> column, std::shared_ptr<qor::Sprite> thumb,
                  std::shared_ptr<qor::DisplayObject> clickTarget);
    ~ArenaFightLog();
    ArenaFightLog(const ArenaFightLog&) = delete;
    ArenaFightLog& operator=(const ArenaFightLog&) = delete;

    // Appends one line in the colour (0xRRGGBB) and shows the column's end.
    void addLine(const std::string& text, uint32_t colour);
    // Ends every listener, the drag and the glide; lines stay.
    void release();

    const std::vector<std::shared_ptr<qor::TextField>>& lines() const { return lines_; }
    // The whole part of the visible area's height.
    int containerHeight() const { return containerHeight_; }
    // The height of the column of lines.
    double columnHeight() const { return columnHeight_; }
    // Where the column should stand for the thumb's place.
    double columnPlace() const;
    bool isDragging() const { return frameSub_.active(); }
    bool hasWheel() const { return wheelOn_; }
    // One wheel step (delta positive away from the player); nothing without the wheel.
    void wheel(int delta);

  private:
    void listenOnStage();
    void onPress();
    void onRelease();
    void glide();

    std::shared_ptr<qor::DisplayObjectContainer> area_;
    std::shared_ptr<qor::DisplayObjectContainer> column_;
    std::shared_ptr<qor::Sprite> thumb_;
    std::shared_ptr<qor::DisplayObject> clickTarget_;
    std::vector<std::shared_ptr<qor::TextField>> lines_;
    int containerHeight_ = 0;
    double width_ = 0;
    double columnHeight_ = 0;
    bool wheelOn_ = false;
    bool released_ = false;

    std::shared_ptr<qor::Tween> tween_;
    qor::Subscription pressSub_;
    qor::Subscription clickSub_;
    qor::Subscription arrivedSub_;
    qor::Subscription stageClickSub_;
    qor::Subscription stageWheelSub_;
    qor::Subscription frameSub_;
    StagePointerWatch releaseWatch_;
};
