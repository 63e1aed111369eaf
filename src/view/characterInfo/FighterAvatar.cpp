/*
 * Moves a given avatar clip to a labelled frame and collects pictures in its inner container. The
 * list of shown pixels decides what counts as a repeat, and it only grows.
 */
#include "view/characterInfo/FighterAvatar.h"

#include "engine/outer/ImageLoader.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"

FighterAvatar::FighterAvatar(std::shared_ptr<qor::MovieClip> avatar, std::string owner)
    : avatar_(std::move(avatar)), owner_(std::move(owner)) {}

void FighterAvatar::showType(const std::string& type) {
    if (!avatar_) return;
    // Checked first, so that an unknown label never reaches gotoAndStop.
    if (avatar_->frameOfLabel(type) <= 0) {
        qor::logWarn(owner_, ": the avatar art has no frame \"", type,
                     "\"; the avatar stays as it was (add the frame label to the content module)");
        return;
    }
    avatar_->gotoAndStop(type);
}

std::shared_ptr<qor::DisplayObjectContainer> FighterAvatar::pictures() const {
    // Looked up at each call, so the pictures go into the container the avatar has at that moment.
    if (!avatar_) return nullptr;
    return std::dynamic_pointer_cast<qor::DisplayObjectContainer>(avatar_->getChildByName("mcHelm"));
}

bool FighterAvatar::addPicture(const std::shared_ptr<ImageLoader>& loader) {
    if (!loader || !loader->loaded() || !loader->content()) return false;
    const auto& pixels = loader->content();
    for (const auto& seen : shown_) {
        // Compares pointers: two loaders sharing one BitmapData count as the same picture.
        if (seen == pixels) return false;
    }
    auto holder = pictures();
    if (!holder) return false;
    // Noted only once a container is found, so a picture refused for lack of one can still be
    // added later.
    shown_.push_back(pixels);
    auto bitmap = std::make_shared<qor::Bitmap>(loader->content(), true);
    bitmap->setScaleX(PICTURE_SCALE);
    bitmap->setScaleY(PICTURE_SCALE);
    holder->addChild(bitmap);
    return true;
}
