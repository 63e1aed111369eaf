// ItemPicture: draws the stand-in's item pictures: a shape for the item type (helm, armour, ring,
// sword, potion, ...) filled in the colour of the quality, with dots that tell templates of one type
// and quality apart, on a dark tile framed in that colour,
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

    // The picture of an item of that type and quality, size pixels square, marked with the dots of
    // the variant (a template id: as many dots as its last digit) so that templates of one type and
    // quality look apart. Empty on failure.
    static std::string png(const std::string& itemType, const std::string& quality, int size,
                           const std::string& variant = {});
    static std::string jpeg(const std::string& itemType, const std::string& quality, int size,
                            const std::string& variant = {});
    // JPEG bytes (quality 90) of 32-bit ARGB pixels (Cairo's image layout); empty on failure. The
    // monster pictures are encoded the same way.
    static std::string encodeJpeg(unsigned char* argb, int width, int height, int stride);
    // The dots a variant is marked with (0 to 9).
    static int variantDots(const std::string& variant);
    // The fill colour of a quality letter as 0xRRGGBB (grey for an unknown letter).
    static uint32_t qualityColour(const std::string& quality);
};

}  // namespace standin
