/*
 * Decodes picture bytes on a later turn of the loop, so a listener subscribed right after
 * loadBytes still hears "complete".
 */
#include "engine/outer/DyamicLoader.h"

#include <span>

void DyamicLoader::loadBytes(std::string bytes) {
    pending_ = qor::EventLoop::main().callLater(0, [this, bytes = std::move(bytes)] {
        auto bitmap = qor::BitmapData::fromBytes(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), url);
        if (bitmap && !bitmap->empty()) content_ = std::move(bitmap);
        raise(COMPLETE);
    });
}
