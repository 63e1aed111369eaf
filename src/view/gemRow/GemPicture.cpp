/*
 * Swaps the gem picture inside a holder: the old one is found by its instance name and removed,
 * then a new bitmap is fitted to the holder.
 */
#include "view/gemRow/GemPicture.h"

#include "engine/outer/ImageLoader.h"
#include "model/character/InventoryItem.h"
#include "platform/display/Bitmap.h"

void GemPicture::show(const std::shared_ptr<qor::DisplayObjectContainer>& holder,
                      const std::shared_ptr<InventoryItem>& gem) {
    if (!holder) return;
    if (auto old = holder->getChildByName(NAME)) holder->removeChild(old);
    // The old picture is already gone here, so a missing gem or an unfinished thumbnail leaves no
    // picture of the previous gem behind.
    if (!gem || !gem->loader() || !gem->loader()->loaded() || !gem->loader()->content()) return;
    // The holder's size before the picture joins it (its art is the box to fill).
    const auto box = holder->getBounds(holder.get());
    auto picture = std::make_shared<qor::Bitmap>(gem->loader()->content(), true);
    picture->setName(NAME);
    picture->setMouseEnabled(false);
    picture->setPosition(box.x, box.y);
    // A holder without a size would squash the picture to nothing, so then the bitmap keeps its
    // own size.
    if (box.width > 0 && box.height > 0) {
        picture->setWidth(box.width);
        picture->setHeight(box.height);
    }
    holder->addChild(picture);
}
