// HurtEffectBox: a reel's big-win box: one clip per symbol (seven, bar, apple, goldpot, bell,
// grass), all hidden; activeEffectWith blows one up to four times its size while it fades and a
// yellow-green glow grows, then hides it again at its recorded size. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace slot {

class HurtEffectBox : public qor::Sprite {
  public:
    static std::shared_ptr<HurtEffectBox> fromArt(const std::shared_ptr<qor::DisplayObject>& art);

    void activeEffectWith(const std::string& name = "grass");

    int timeEffect = 2;
    int widthAtBeginning = 0;
    int heightAtBeginning = 0;

    const char* kindName() const override { return "HurtEffectBox"; }

  private:
    void setUp();
};

}  // namespace slot
