// FilterEffects: pixel operations behind the display filters (blur, glow, drop shadow, colour
// matrix) and colour transforms, on premultiplied ARGB32 Cairo image surfaces. Main thread only.
#pragma once
#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"

typedef struct _cairo_surface cairo_surface_t;

namespace qor {

class FilterEffects {
  public:
    // Extra pixels a filter may paint outside the object's bounds.
    static double padding(const BitmapFilter& filter);
    static void apply(cairo_surface_t* surface, const BitmapFilter& filter);
    static void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct);
    // Box blur of radius rx, ry (pixels), repeated passes times.
    static void blur(cairo_surface_t* surface, int rx, int ry, int passes);
};

}  // namespace qor
