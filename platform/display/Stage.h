// Stage: the root of the display tree. Owns the frame ticks (frameRate times a second on the
// event loop, only while some object on stage needs them: a playing clip or an "enterFrame"
// listener; a tick reaches just those objects, in tree order, and never walks the whole tree),
// keyboard focus, pointer dispatch (down/up/click, over/out, roll over/out, move, wheel), bounded
// drags, and the dirty flag the renderer reads. The window and the test driver feed input through
// pointerDown/Up/Move, wheel, keyDown/Up and textInput, in stage units. A press on a text field
// places its caret and a drag from there selects; while an input field has focus a loop timer
// blinks its caret, and nothing runs for the caret otherwise. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/display/DisplayObjectContainer.h"

namespace qor {

class Sprite;
class TextField;

class Stage : public DisplayObjectContainer {
  public:
    // Ticks frames on `loop` (the main loop when null).
    explicit Stage(int width = 640, int height = 960, double frameRate = 30, EventLoop* loop = nullptr);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setStageSize(int width, int height);
    double frameRate() const { return frameRate_; }
    // Restarts the frame ticks at the new rate (clamped to 1..120).
    void setFrameRate(double fps);
    // Stops or resumes the frame ticks (used when the application sleeps).
    void setTicking(bool on);
    bool ticking() const { return ticking_; }
    // Runs one frame now: playing clips advance, then "enterFrame" is raised on each object on
    // stage that listens for it, in tree order, and last on the stage itself.
    void tickFrame();
    uint64_t frameCount() const { return frameCount_; }
    // Whether some object on stage needs frame ticks (so a tick is due at the next frame time).
    bool needsFrameTicks() const;

    // The object that receives keys and typed text (null: the stage itself).
    DisplayObject* focus() const { return focus_.lock().get(); }
    // Moves focus, raising "focusOut" on the old object and "focusIn" on the new one.
    void setFocus(DisplayObject* obj);
    // Half a period of the caret's blink.
    static constexpr int64_t CARET_BLINK_MS = 530;
    bool caretBlinking() const { return caretBlink_.pending(); }

    // Pointer and keyboard input in stage units.
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void wheel(double x, double y, int delta);
    void keyDown(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false);
    void keyUp(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false);
    void textInput(const std::string& utf8);
    // Raises "activate" or "deactivate" on the stage.
    void setActive(bool active);
    bool active() const { return active_; }
    Point pointerPosition() const { return pointer_; }
    bool pointerIsDown() const { return pointerDown_; }

    // The deepest interactive object under the stage point (the stage when nothing else is).
    DisplayObject* hitTarget(double x, double y);

    // Bounded drag of one sprite at a time (Sprite::startDrag/stopDrag call these).
    void beginDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void endDrag(const Sprite* sprite);
    DisplayObject* dragTarget() const { return drag_.target.lock().get(); }

    // Dirty tracking: any visible change marks the stage; the renderer clears it after drawing.
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

    // Clears pointer capture, hover, focus and drags that lie inside the subtree (called as it
    // leaves the stage).
    void releaseSubtree(DisplayObject& subtree);

    const char* kindName() const override { return "Stage"; }
    bool isInteractive() const override { return true; }
    Rectangle contentBounds() const override { return {0, 0, double(width_), double(height_)}; }
    bool hitTestContent(const Point&) const override { return false; }
    HitResult hitSearch(const Point& parentPoint, const Point& stagePoint) override;

  private:
    friend class DisplayObject;
    struct Drag {
        std::weak_ptr<DisplayObject> target;
        Point offset;
        bool lockCenter = false;
        std::optional<Rectangle> bounds;
    };
    // One entry of a tick: the object and its place in the tree (child indexes from the stage).
    struct TickEntry {
        std::vector<int> place;
        std::weak_ptr<DisplayObject> object;
    };
    // Schedules the next tick: one frame after the last, or when resuming after a pause the first
    // frame time (of those the ticks kept) that is still to come.
    void scheduleTick(bool resuming);
    // Schedules the next tick at the next frame time when some object needs ticks.
    void ensureTicking();
    void addTicker(DisplayObject& object);
    void dropTicker(DisplayObject* object);
    void noteJoined(DisplayObject* object);
    std::vector<int> placeOf(const DisplayObject& object) const;
    // Runs fn on each object of pass still on this stage, taking in those that start needing
    // ticks meanwhile and come later in the tree.
    template <typename Fn>
    void runTickPass(std::vector<TickEntry>& pass, Fn fn);
    void pruneTickers();
    void updateDrag();
    void updateHover(DisplayObject* target, double x, double y);
    void sendMouse(DisplayObject* target, const char* type, bool bubbles, double x, double y, int delta = 0);
    void sendKey(const char* type, uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift);
    std::shared_ptr<TextField> focusedInput() const;
    // Shows the caret of the focused input field and restarts its blink; stops it when none has focus.
    void restartCaretBlink();
    void scheduleCaretBlink();

    int width_;
    int height_;
    double frameRate_;
    EventLoop* loop_;
    bool ticking_ = true;
    bool dirty_ = true;
    bool active_ = true;
    bool pointerDown_ = false;
    uint64_t frameCount_ = 0;
    double lastTickAt_ = 0;  // the frame time of the last tick (or when ticks began)
    Point pointer_;
    ScheduledCall tick_;
    ScheduledCall caretBlink_;
    bool selectingText_ = false;  // the press landed on a text field: a drag selects
    // Objects on this stage that need ticks; each leaves the list as it leaves the stage or dies.
    std::vector<DisplayObject*> tickers_;
    bool selfTicks_ = false;               // the stage itself listens for "enterFrame"
    std::vector<TickEntry>* pass_ = nullptr;  // the pass of the tick in progress, in tree order
    size_t* cursor_ = nullptr;                // where that pass has got to
    std::unordered_set<const DisplayObject*> joinedDuringTick_;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::vector<std::weak_ptr<DisplayObject>> hoverChain_;  // target first, then its ancestors
    Drag drag_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qor
