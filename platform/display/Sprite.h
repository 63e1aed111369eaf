// Sprite: an interactive container with its own vector graphics, a hand-cursor hint and a
// bounded drag that follows the pointer. Main thread only.
#pragma once
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace qor {

class Sprite : public DisplayObjectContainer {
  public:
    Sprite() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // Marks the sprite as a button (the window shows a hand cursor over it).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // Moves the sprite with the pointer until stopDrag, its registration point kept inside bounds
    // (in the parent's space). With lockCenter the registration point jumps to the pointer.
    // Only one sprite drags at a time; leaving the stage ends the drag.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();
    bool dragging() const;

    const char* kindName() const override { return "Sprite"; }
    bool isInteractive() const override { return true; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(const Point& local) const override { return graphics_.hitTest(local.x, local.y); }
    const Graphics* drawnGraphics() const override { return &graphics_; }

  private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace qor
