// GemPicture: puts a copy of a gem's thumbnail (sharing its pixels) into a holder, stretched to the
// holder's own size at its corner; the gem row and the socket choice window share it. A thumbnail
// that has not arrived leaves the holder empty. Main thread only.
#pragma once
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

class InventoryItem;

class GemPicture {
public:
    GemPicture() = delete;

    // The picture's instance name inside the holder.
    static constexpr const char* NAME = "gemPicture";

    static void show(const std::shared_ptr<qor::DisplayObjectContainer>& holder,
                     const std::shared_ptr<InventoryItem>& gem);
};
