/*
 * Draws an item's icon from its type, quality and variant and returns it as PNG or JPEG bytes.
 * Both formats share one drawing step: a dark background, a frame and a shape in the quality's
 * colour, and the variant's dots on top. Shapes and dots use a 100 x 100 box that is scaled to the
 * wanted size, so their coordinates do not depend on it. PNG is written by cairo itself, while
 * JPEG hands the cairo pixels to SDL_image. A failure or a size of 0 or less gives an empty
 * string.
 */
#include "standin/ItemPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace standin {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Splits 0xRRGGBB into the 0 to 1 range cairo expects: 0xFF9020 becomes 255, 144 and 32, or about
// 1.0, 0.56 and 0.13.
void setColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// The type's shape in a 100 x 100 box, as a path (filled by the caller).
void shapeOf(cairo_t* cr, char type) {
    // Each case only adds to the current path, and the caller's scale and even-odd fill rule
    // decide how it looks. A new shape should stay inside 0 to 100 and clear of the top right
    // corner, where the dots go.
    switch (type) {
        case 'A':  // body armour: a breastplate
            cairo_move_to(cr, 25, 20); cairo_line_to(cr, 75, 20); cairo_line_to(cr, 85, 40);
            cairo_line_to(cr, 72, 85); cairo_line_to(cr, 28, 85); cairo_line_to(cr, 15, 40);
            cairo_close_path(cr);
            break;
        case 'B':  // helm: a dome with a brim
            // In cairo y grows downwards, so the arc from pi to 2 pi passes over the top and makes
            // the dome, from x 18 to x 82 at height 60.
            cairo_arc(cr, 50, 60, 32, M_PI, 2 * M_PI);
            cairo_rectangle(cr, 12, 60, 76, 12);
            break;
        case 'C':  // gauntlets: a palm and four fingers
            cairo_rectangle(cr, 28, 45, 44, 40);
            // The fingers start at x 29, 40, 51 and 62, each 8 wide with a gap of 3.
            for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 29 + i * 11, 18, 8, 28);
            break;
        case 'D':  // boots: an L
            cairo_move_to(cr, 30, 15); cairo_line_to(cr, 55, 15); cairo_line_to(cr, 55, 62);
            cairo_line_to(cr, 85, 70); cairo_line_to(cr, 85, 85); cairo_line_to(cr, 30, 85);
            cairo_close_path(cr);
            break;
        case 'E':  // leggings: two legs under a belt
            cairo_rectangle(cr, 25, 15, 50, 14);
            cairo_rectangle(cr, 25, 29, 20, 58);
            cairo_rectangle(cr, 55, 29, 20, 58);
            break;
        case 'F':  // necklace: a chain and a pendant
            cairo_arc(cr, 50, 40, 28, 0, 2 * M_PI);
            // Without a new sub-path cairo would join the end of one circle to the start of the
            // next with a line, which the outline would show. The inner circle of radius 22 leaves
            // a band 6 wide.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 50, 40, 22, 2 * M_PI, 0);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 50, 62); cairo_line_to(cr, 62, 76); cairo_line_to(cr, 50, 90);
            cairo_line_to(cr, 38, 76); cairo_close_path(cr);
            break;
        case 'G':  // ring: an annulus with a stone
            cairo_arc(cr, 50, 58, 28, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 50, 58, 19, 2 * M_PI, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 50, 26, 11, 0, 2 * M_PI);
            break;
        case 'H':  // sword: a diagonal blade and a guard
        case 'I':  // dagger: the same, shorter
        case 'J': {  // staff: a long pole and an orb
            // The tip is where the diagonal starts near the top left, and the lower end is the
            // same for all three. A larger tip therefore means a shorter shape: 12 for the sword,
            // 32 for the staff and 45 for the dagger.
            const double tip = type == 'I' ? 45 : type == 'J' ? 32 : 12;
            cairo_move_to(cr, tip, tip); cairo_line_to(cr, tip + 8, tip); cairo_line_to(cr, 80, 72);
            cairo_line_to(cr, 72, 80); cairo_line_to(cr, tip, tip + 8); cairo_close_path(cr);
            if (type == 'J') {
                cairo_new_sub_path(cr);
                // The orb reaches 13 from (20, 20), while the pole begins about 17 away at (32,
                // 32), so the two do not overlap.
                cairo_arc(cr, 20, 20, 13, 0, 2 * M_PI);
            } else {
                cairo_move_to(cr, 58, 78); cairo_line_to(cr, 78, 58); cairo_line_to(cr, 84, 64);
                cairo_line_to(cr, 64, 84); cairo_close_path(cr);
            }
            break;
        }
        case 'K':  // pick axe: a head and a handle
            cairo_move_to(cr, 12, 30); cairo_curve_to(cr, 40, 10, 60, 10, 88, 30);
            cairo_line_to(cr, 88, 38); cairo_curve_to(cr, 60, 22, 40, 22, 12, 38); cairo_close_path(cr);
            cairo_rectangle(cr, 45, 24, 10, 66);
            break;
        case '1':  // gem: a diamond
            cairo_move_to(cr, 50, 10); cairo_line_to(cr, 85, 45); cairo_line_to(cr, 50, 90);
            cairo_line_to(cr, 15, 45); cairo_close_path(cr);
            break;
        case '2':  // potion: a flask
            cairo_arc(cr, 50, 62, 26, 0, 2 * M_PI);
            cairo_rectangle(cr, 42, 14, 16, 26);
            break;
        case '3':  // crystal: a hexagon
            for (int i = 0; i < 6; ++i) {
                // Corners are 60 degrees apart, starting a quarter turn back so that the first is
                // at the top: (50, 12), then about (83, 31).
                const double a = M_PI / 3 * i - M_PI / 2;
                if (i == 0) cairo_move_to(cr, 50 + 38 * std::cos(a), 50 + 38 * std::sin(a));
                else cairo_line_to(cr, 50 + 38 * std::cos(a), 50 + 38 * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case '4':  // dragon ball: a disc with a five-pointed star cut out
            cairo_arc(cr, 50, 50, 38, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            // Ten corners 36 degrees apart alternate between radius 18 and 8, which gives five
            // points, the first at (50, 32). The star lies wholly within the disc of radius 38, so
            // the even-odd rule leaves it unfilled.
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 == 0 ? 18 : 8;
                const double a = -M_PI / 2 - M_PI / 5 * i;
                if (i == 0) cairo_move_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
                else cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case '5':  // ore: a rock
            cairo_move_to(cr, 20, 70); cairo_line_to(cr, 30, 35); cairo_line_to(cr, 55, 22);
            cairo_line_to(cr, 80, 40); cairo_line_to(cr, 85, 72); cairo_line_to(cr, 55, 85);
            cairo_close_path(cr);
            break;
        case '6':  // treasure: a chest
            cairo_rectangle(cr, 15, 45, 70, 40);
            cairo_move_to(cr, 15, 45); cairo_curve_to(cr, 15, 20, 85, 20, 85, 45); cairo_close_path(cr);
            break;
        default:  // anything else: a square
            cairo_rectangle(cr, 25, 25, 50, 50);
            break;
    }
}

// The variant's dots in a 3 x 3 grid in the top right corner of the 100 x 100 box, in a colour of
// their own per count.
void variantMark(cairo_t* cr, int dots) {
    static constexpr uint32_t kColours[10] = {0xFFFFFF, 0x40E0FF, 0xFF50E0, 0x90FF40, 0xFFA030,
                                              0xFF7090, 0x70A0FF, 0xFFFF60, 0xFF4040, 0x40FFB0};
    // Dots fill the grid row by row from the left. The fifth, i = 4, lands at (81, 20). They are 9
    // apart with a radius of 3.4, so they never touch. With 0 dots the path stays empty and
    // nothing is painted.
    for (int i = 0; i < dots; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 72 + (i % 3) * 9, 11 + (i / 3) * 9, 3.4, 0, 2 * M_PI);
    }
    setColour(cr, kColours[dots % 10]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Size must be above 0, which png and jpeg check first. The returned surface owns its pixels, so
// it must outlive any use of them.
Surface draw(const std::string& itemType, const std::string& quality, int size, const std::string& variant) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    const uint32_t colour = ItemPicture::qualityColour(quality);
    cairo_set_source_rgb(cr.get(), 0.10, 0.10, 0.13);
    cairo_paint(cr.get());
    setColour(cr.get(), colour);
    // The frame grows with the picture but is at least 2 pixels wide: 8 at size 256, 2 at size 32.
    cairo_set_line_width(cr.get(), std::max(2.0, size / 32.0));
    // A stroke is centred on its path, so the inset must exceed half the line width to keep the
    // frame inside. At size 256 it is 7.4 against 4.
    const double inset = size / 40.0 + 1;
    cairo_rectangle(cr.get(), inset, inset, size - 2 * inset, size - 2 * inset);
    cairo_stroke(cr.get());
    cairo_save(cr.get());
    // Scales line widths as well: the 1.5 outline below is 3 pixels wide at size 200.
    cairo_scale(cr.get(), size / 100.0, size / 100.0);
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
    // An empty type becomes '?', which falls to the default square.
    shapeOf(cr.get(), itemType.empty() ? '?' : itemType[0]);
    setColour(cr.get(), colour);
    // The path is kept for the outline that follows. That stroke then clears it, so variantMark
    // starts with an empty path and does not repaint the shape.
    cairo_fill_preserve(cr.get());
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.6);
    cairo_set_line_width(cr.get(), 1.5);
    cairo_stroke(cr.get());
    variantMark(cr.get(), ItemPicture::variantDots(variant));
    cairo_restore(cr.get());
    // Cairo must finish pending drawing before the pixels are read directly, as jpeg does.
    cairo_surface_flush(surface.get());
    return surface;
}

// Cairo may call this many times for one picture. closure is the string that png passes, and the
// pieces are appended in the order they arrive.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

uint32_t ItemPicture::qualityColour(const std::string& quality) {
    // Only the first letter counts. An empty quality becomes a blank and gets the default grey.
    switch (quality.empty() ? ' ' : quality[0]) {
        case 'N': return 0xB8B8B8;  // Normal: grey
        case 'U': return 0x4CC24C;  // Unique: green
        case 'E': return 0xA050E0;  // Epic: purple
        case 'L': return 0xFF9020;  // Legendary: orange
        case 'D': return 0xFFD700;  // Divine: gold
        case 'R': return 0x3C8CFF;  // Refined: blue
        case 'P': return 0xE8303C;  // Perfect: red
        default: return 0x808080;
    }
}

// Uses only the last character and gives 0 to 9, which fits the nine grid places and the ten
// colours. "12" gives 2; a letter uses its character code, so "A" (65) gives 5. The unsigned type
// keeps bytes above 127 from giving a negative count.
int ItemPicture::variantDots(const std::string& variant) {
    if (variant.empty()) return 0;
    const unsigned char last = static_cast<unsigned char>(variant.back());
    return last >= '0' && last <= '9' ? last - '0' : last % 10;
}

std::string ItemPicture::png(const std::string& itemType, const std::string& quality, int size,
                             const std::string& variant) {
    if (size <= 0) return {};
    Surface surface = draw(itemType, quality, size, variant);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) return {};
    return bytes;
}

std::string ItemPicture::jpeg(const std::string& itemType, const std::string& quality, int size,
                              const std::string& variant) {
    if (size <= 0) return {};
    Surface surface = draw(itemType, quality, size, variant);
    // The background is opaque, so cairo's premultiplied colours equal plain ones and can be
    // passed on unchanged. If the surface could not be made, the data is null and encodeJpeg
    // returns an empty string.
    return encodeJpeg(cairo_image_surface_get_data(surface.get()), size, size,
                      cairo_image_surface_get_stride(surface.get()));
}

// Expects 32-bit ARGB pixels in native byte order, with stride bytes from one row to the next. The
// pixels stay the caller's: SDL wraps them without a copy, and freeing the SDL surface does not
// free them.
std::string ItemPicture::encodeJpeg(unsigned char* argb, int width, int height, int stride) {
    if (!argb || width <= 0 || height <= 0) return {};
    static std::once_flag init;
    // Pictures may be encoded on several threads, so the JPEG support is started once, and other
    // callers wait until that is done.
    std::call_once(init, [] { IMG_Init(IMG_INIT_JPG); });
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(argb, width, height, 32, stride, SDL_PIXELFORMAT_ARGB8888);
    if (!sdl) return {};
    // Room for the uncompressed pixels and the headers: a JPEG never needs more.
    std::vector<char> buffer(static_cast<size_t>(width) * height * 4 + 4096);
    // The stream writes into the fixed buffer and does not own it, so buffer must live until the
    // stream is closed. For 64 x 64 pixels it holds 16,384 + 4,096 = 20,480 bytes.
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string bytes;
    // The 0 tells SDL_image to leave the stream open, because its position is needed next; 90 is
    // the JPEG quality.
    if (out && IMG_SaveJPG_RW(sdl, out, 0, 90) == 0) {
        // The position after saving is the encoded size, so only that part of the buffer is
        // copied. If saving fails, bytes stays empty and the stream and surface are still released
        // below.
        const Sint64 written = SDL_RWtell(out);
        if (written > 0) bytes.assign(buffer.data(), static_cast<size_t>(written));
    }
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(sdl);
    return bytes;
}

}  // namespace standin
