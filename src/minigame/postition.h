// postition: a marker clip of the machine art; it hides itself as it shows its first frame, and
// only its position is read. Main thread only.
#pragma once
#include "platform/display/DisplayObject.h"

namespace slot {

class postition {
  public:
    // What the marker does on its first frame: it makes itself invisible.
    static void apply(qor::DisplayObject& marker) { marker.setVisible(false); }
};

}  // namespace slot
