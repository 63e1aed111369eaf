// Shape: a display object that only draws vector graphics; it takes no pointer events itself
// (its hits go to the nearest interactive ancestor). Main thread only.
#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace qor {

class Shape : public DisplayObject {
  public:
    Shape() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    const char* kindName() const override { return "Shape"; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(const Point& local) const override { return graphics_.hitTest(local.x, local.y); }
    const Graphics* drawnGraphics() const override { return &graphics_; }

  private:
    Graphics graphics_;
};

}  // namespace qor
