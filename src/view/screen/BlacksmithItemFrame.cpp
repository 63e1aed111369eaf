/*
 * Draws an item into a frame by looking up its named children, "child" for the picture and
 * "background" for the quality frames, and tolerates art that lacks them. draw puts each picture
 * into a fresh holder sprite, and that holder's place in the display tree decides whether a late
 * picture may still be added. The other methods clear, read or switch the same children.
 */
#include "view/screen/BlacksmithItemFrame.h"

#include "engine/outer/ImageLoader.h"
#include "model/character/InventoryItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace {

constexpr const char* PICTURE = "picture";

// Makes a new bitmap each time, because a display object has one parent at a time and the same
// loader may feed several frames. Mouse input is off so that the picture does not take clicks
// meant for what lies around it.
std::shared_ptr<qor::Bitmap> copyOf(const ImageLoader& loader) {
    auto bitmap = std::make_shared<qor::Bitmap>(loader.content(), true);
    bitmap->setMouseEnabled(false);
    return bitmap;
}

}  // namespace

// Gives null for a null parent, a missing child or a child that is no container, so lookups can be
// nested without checks between them.
std::shared_ptr<qor::DisplayObjectContainer> BlacksmithItemFrame::container(
    const std::shared_ptr<qor::DisplayObjectContainer>& parent, std::string_view name) {
    return parent ? std::dynamic_pointer_cast<qor::DisplayObjectContainer>(parent->getChildByName(name)) : nullptr;
}

void BlacksmithItemFrame::clearPicture(const std::shared_ptr<qor::DisplayObjectContainer>& frame) {
    auto child = container(frame, "child");
    if (!child) return;
    while (auto old = child->getChildByName(PICTURE)) child->removeChild(old);
}

// Null also while a picture is still loading: the holder is there then, but has no child.
std::shared_ptr<qor::DisplayObject> BlacksmithItemFrame::picture(const std::shared_ptr<qor::DisplayObjectContainer>& frame) {
    auto holder = container(container(frame, "child"), PICTURE);
    if (!holder || holder->numChildren() == 0) return nullptr;
    return holder->getChildAt(0);
}

void BlacksmithItemFrame::hideQualityFrames(const std::shared_ptr<qor::DisplayObjectContainer>& frame) {
    auto background = container(frame, "background");
    if (!background) return;
    for (const char* name : QUALITY_FRAMES) {
        if (auto part = background->getChildByName(name)) part->setVisible(false);
    }
}

void BlacksmithItemFrame::draw(const std::shared_ptr<qor::DisplayObjectContainer>& frame,
                               const std::shared_ptr<ImageLoader>& loader, std::string_view quality) {
    clearPicture(frame);
    if (auto child = container(frame, "child"); child && loader) {
        // A holder of its own: drawing the frame again drops it, and with it a picture still on its way.
        auto holder = std::make_shared<qor::Sprite>();
        holder->setName(PICTURE);
        holder->setMouseEnabled(false);
        child->addChild(holder);
        if (loader->loaded() && loader->content()) {
            holder->addChild(copyOf(*loader));
        } else {
            // Weak pointers keep the waiting callback from prolonging the life of the holder or
            // the loader.
            std::weak_ptr<qor::Sprite> weakHolder = holder;
            std::weak_ptr<ImageLoader> weakLoader = loader;
            loader->whenFinished([weakHolder, weakLoader](bool loaded) {
                auto h = weakHolder.lock();
                auto l = weakLoader.lock();
                // A holder without a parent was taken out by a later draw or clearPicture, so its
                // picture is dropped even if something still keeps the holder alive.
                if (!loaded || !h || !l || !l->content() || !h->parent()) return;
                h->addChild(copyOf(*l));
            });
        }
    }
    hideQualityFrames(frame);
    if (auto background = container(frame, "background")) {
        background->setVisible(true);
        const std::string name = InventoryItem::qualityFrameName(quality);
        // An empty name leaves all the quality frames hidden, with the background itself visible.
        if (!name.empty()) {
            if (auto part = background->getChildByName(name)) part->setVisible(true);
        }
    }
}

// Hides every child of the holder first, so at most one gem picture remains visible: the id "05"
// shows the child "g05", and an empty id shows none.
void BlacksmithItemFrame::showGem(const std::shared_ptr<qor::DisplayObjectContainer>& gemHolder, std::string_view gemId) {
    if (!gemHolder) return;
    for (int i = 0; i < gemHolder->numChildren(); ++i) gemHolder->getChildAt(i)->setVisible(false);
    if (gemId.empty()) return;
    if (auto gem = gemHolder->getChildByName("g" + std::string(gemId))) gem->setVisible(true);
}
