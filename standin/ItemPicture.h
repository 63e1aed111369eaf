// ItemPicture: draws the stand-in's item pictures: a shape for the item type (helm, armour, ring,
// sword, potion, ...) filled in the colour of the quality, on a dark tile framed in that colour,
// encoded as PNG (Cairo) or JPEG (SDL2_image). Stateless; safe from any thread.
#pragma once
#include <cstdint>
#include <string>

namespace standin {

class ItemPicture {
public:
    ItemPicture() = delete;

    static constexpr int BIG_SIZE = 160;
    static constexpr int THUMBNAIL_SIZE = 64;

    // The picture of an item of that type and quality, size pixels square. Empty on failure.
    static std::string png(const std::string& itemType, const std::string& quality, int size);
    static std::string jpeg(const std::string& itemType, const std::string& quality, int size);
    // The fill colour of a quality letter as 0xRRGGBB (grey for an unknown letter).
    static uint32_t qualityColour(const std::string& quality);
};

}  // namespace standin
