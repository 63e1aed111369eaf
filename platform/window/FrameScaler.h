// FrameScaler: copies a premultiplied ARGB32 frame of an opaque stage into a box of a 32-bit
// window surface (XRGB or ARGB, the same bytes), scaled with bilinear filtering. It copies the
// whole box or only the part that some rectangles of the frame reach, with the same pixels either
// way, so a window that shows only what changed never shows a seam. At the frame's own size it is
// a plain copy. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/Rectangle.h"

namespace qor {

class FrameScaler {
  public:
    // Whole pixels of the window surface.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
        bool operator==(const Area&) const = default;
    };

    // The frame's size and the box it is shown in.
    void setGeometry(int frameWidth, int frameHeight, const Area& box);
    const Area& box() const { return box_; }
    // The part of the box whose pixels depend on the frame rectangle (empty when none do).
    Area reach(const Rectangle& frameRect) const;
    // Writes the pixels of the box inside area (clipped to the box) from the frame's rows.
    void copy(const uint8_t* frame, int frameStride, uint8_t* target, int targetStride, Area area) const;

  private:
    // A pixel of the box samples two neighbouring frame pixels; weight is the second's share
    // in 256ths.
    struct Tap {
        int first = 0, second = 0;
        uint32_t weight = 0;
    };
    static std::vector<Tap> taps(int frameLength, int boxLength);
    // The range [begin, end) of box indexes whose taps reach frame indexes [from, to).
    static void reachOf(const std::vector<Tap>& taps, double from, double to, int& begin, int& end);

    int frameWidth_ = 0, frameHeight_ = 0;
    Area box_;
    std::vector<Tap> cols_, rows_;
    mutable std::vector<uint32_t> row_;
};

}  // namespace qor
