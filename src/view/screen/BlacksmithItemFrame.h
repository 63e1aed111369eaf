// BlacksmithItemFrame: the drawing of an item into one of the blacksmith's picture frames (the item
// panel's bigItemContainer, the upgrade panel's socket1 and socket2): the picture in the frame's
// child holder, the quality frame in its background, and the gem pictures "g" + gem id of a
// socket's gem holder. A picture that has not arrived is copied in when it does, unless the frame
// has been drawn again or is gone by then. Every operation is static and holds nothing. Main
// thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

class ImageLoader;

class BlacksmithItemFrame {
public:
    BlacksmithItemFrame() = delete;

    static constexpr const char* QUALITY_FRAMES[] = {"green", "purple", "orange", "red"};

    // Replaces the picture of the frame's child holder by the loader's picture (none without a
    // loader), then shows the frame's background with the quality frame of the letter only.
    static void draw(const std::shared_ptr<qor::DisplayObjectContainer>& frame,
                     const std::shared_ptr<ImageLoader>& loader, std::string_view quality);
    // Takes the picture out of the frame's child holder.
    static void clearPicture(const std::shared_ptr<qor::DisplayObjectContainer>& frame);
    // Hides every quality frame of the frame's background.
    static void hideQualityFrames(const std::shared_ptr<qor::DisplayObjectContainer>& frame);
    // Hides every gem picture of the holder; with a gem id, shows the picture "g" + id (none when the
    // art has no such picture).
    static void showGem(const std::shared_ptr<qor::DisplayObjectContainer>& gemHolder, std::string_view gemId = {});

    // The named child of a container as a container (null when missing).
    static std::shared_ptr<qor::DisplayObjectContainer> container(const std::shared_ptr<qor::DisplayObjectContainer>& parent,
                                                                  std::string_view name);
    // The picture a frame shows now (null when none), for tests.
    static std::shared_ptr<qor::DisplayObject> picture(const std::shared_ptr<qor::DisplayObjectContainer>& frame);
};
