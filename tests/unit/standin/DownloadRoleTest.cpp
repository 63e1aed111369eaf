/*
 * Asks the download role for item pictures by path and judges them by their decoded pixels, not
 * only by their headers. The decoder turns PNG and JPEG bytes into one pixel format, so pictures
 * of either kind can be compared directly. From there the tests check format and size, that type,
 * quality and template each change the picture, and that paths which do not name a known picture
 * give nothing. The role works on the fixture's world, whose templates decide which pictures
 * exist.
 */
#include "standin/DownloadRole.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

#include "WorldFixture.h"
#include "standin/ItemPicture.h"

namespace {

// A failed decode leaves the size at 0 by 0 and the pixels empty, so it shows up as a wrong size.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// Decodes bytes with SDL2_image and reads them back as 32-bit pixels.
Decoded decode(const std::string& bytes) {
    Decoded out;
    // SDL reads straight from the string's memory without copying it, so bytes must outlive the
    // decoding. The 1 passed to the loader makes it close the stream, even when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) return out;
    // A fixed format is needed before comparing: the loader picks one by file type, and the colour
    // check relies on red, green and blue filling the low 24 bits.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return out;
    out.width = s->w;
    out.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        // Rows start pitch bytes apart, which can be more than the width needs. Copying only w
        // pixels from each drops the padding, so pixel (80, 80) of a picture 160 wide sits at 80 *
        // 160 + 80 = 12880.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.pixels.insert(out.pixels.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return out;
}

bool isPng(const std::string& b) { return b.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
bool isJpeg(const std::string& b) { return b.size() > 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0; }

}  // namespace

using DownloadRoleTest = WorldFixture;

TEST_F(DownloadRoleTest, PicturesDecodeAndDifferByTypeAndByQuality) {
    standin::DownloadRole role(*world);
    struct Case {
        const char* path;
        bool jpeg;
        int size;
    };
    const Case cases[] = {
        {"/item/picA4004/image.png", false, 160},     // armour, legendary
        {"/item/picA4004/thumbnail.png", false, 64},
        {"/item/picA1001/image.png", false, 160},     // armour, normal
        {"/item/picB3003/image.png", false, 160},     // helm, epic
        {"/item/picTR601/image.png", true, 160},      // treasure: JPEG bytes
        {"/item/picTR601/thumbnail.png", true, 64},
    };
    std::vector<Decoded> big;
    for (const Case& c : cases) {
        const auto file = role.itemPicture(c.path);
        ASSERT_TRUE(file) << c.path;
        EXPECT_EQ(c.jpeg ? isJpeg(file->bytes) : isPng(file->bytes), true) << c.path;
        // The content type follows the bytes and not the path: the treasure's picture is asked for
        // as image.png and is still sent as JPEG.
        EXPECT_EQ(file->contentType, c.jpeg ? "image/jpeg" : "image/png");
        const Decoded d = decode(file->bytes);
        EXPECT_EQ(d.width, c.size) << c.path;
        EXPECT_EQ(d.height, c.size) << c.path;
        // Only the large pictures are kept, in the order of the table: A4004, A1001, B3003, TR601.
        // The indices below depend on that order.
        if (c.size == 160) big.push_back(d);
    }
    ASSERT_EQ(big.size(), 4u);
    EXPECT_NE(big[0].pixels, big[1].pixels);  // same type, other quality: other colour
    EXPECT_NE(big[0].pixels, big[2].pixels);  // other type
    // The centre of the legendary armour is the legendary colour.
    EXPECT_EQ(big[0].pixels[80 * 160 + 80] & 0xFFFFFF, standin::ItemPicture::qualityColour("L"));
    // A second request gets the same bytes.
    EXPECT_EQ(role.itemPicture("/item/picA4004/image.png")->bytes, role.itemPicture("/item/picA4004/image.png")->bytes);
}

TEST_F(DownloadRoleTest, TemplatesOfOneTypeAndQualityStillLookApart) {
    standin::DownloadRole role(*world);
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> groups;
    for (const standin::ItemTemplate& t : world->templates()) groups[{t.type, t.quality}].push_back(t.id);
    int compared = 0;
    for (const auto& [kind, ids] : groups) {
        // Each template is compared with the first of its group, not with every other: a group of
        // three gives two comparisons, a group of one gives none.
        for (size_t i = 1; i < ids.size(); ++i) {
            SCOPED_TRACE(ids[0] + " " + ids[i]);
            const auto a = role.itemPicture("/item/pic" + ids[0] + "/thumbnail.png");
            const auto b = role.itemPicture("/item/pic" + ids[i] + "/thumbnail.png");
            ASSERT_TRUE(a && b);
            EXPECT_NE(decode(a->bytes).pixels, decode(b->bytes).pixels);
            ++compared;
        }
    }
    EXPECT_GE(compared, 3);  // the seed has such templates
}

TEST_F(DownloadRoleTest, UnknownIdsAndKindsAndHostilePathsAreNotFound) {
    standin::DownloadRole role(*world);
    // Each path breaks one thing: an unknown template, a wrong file name, no file at all, an empty
    // folder name, a step to the parent folder, and a different root.
    for (const char* path : {"/item/picZZ999/image.png", "/item/picA4004/image2.jpg", "/item/picA4004",
                             "/item//image.png", "/item/../accounts.txt/image.png", "/other/picA4004/image.png"}) {
        EXPECT_FALSE(role.itemPicture(path)) << path;
    }
}
