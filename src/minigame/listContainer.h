// listContainer: one symbol strip of a reel. Its children are symbol clips with two frames, 1 sharp
// and 2 blurred; goBlur and goNormal show one or the other on all of them. Main thread only.
#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace slot {

class listContainer : public qor::Sprite {
  public:
    // Takes over the strip art's children (the symbol clips) and its placement.
    static std::shared_ptr<listContainer> fromArt(const std::shared_ptr<qor::DisplayObject>& art);

    void goBlur() { showFrame(2); }
    void goNormal() { showFrame(1); }

    const char* kindName() const override { return "listContainer"; }

  private:
    void showFrame(int frame);
};

}  // namespace slot
