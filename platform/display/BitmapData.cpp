/*
 * Turns PNG and JPEG bytes into premultiplied Cairo pixels, and reads, paints and encodes such
 * pixels. fromFile hands its bytes to fromBytes, which runs readHeader and then refusalOf, and
 * calls a decoder only when no reason came back. The decoded picture is converted and
 * premultiplied into a bitmap made by the constructor. surface_ is the state the methods share; it
 * stays null in a bitmap constructed empty, and pixel access, painting and encoding return early
 * on that. Direct pixel access needs a Cairo flush first and a mark-dirty call after writing.
 */
#include "platform/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace qor {

namespace {
// Bounds the constructor's sizes; decoded pictures must already have passed the lower
// MAX_DECODED_SIDE.
constexpr int kMaxSide = 8192;

// Scales each colour channel by alpha, adding 127 to round to nearest: channel 100 at alpha 128
// gives (12800 + 127) / 255 = 50. At alpha 0 the colour is lost, since the whole pixel becomes 0.
uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 0xff) << 16) | (m((argb >> 8) & 0xff) << 8) | m(argb & 0xff);
}

// No bounds check here: the caller must know that four bytes exist from at. Each byte is widened
// before its shift so that a high top byte can't overflow a signed int.
uint32_t readBig32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}
uint32_t readBig16(std::span<const uint8_t> b, size_t at) { return (uint32_t(b[at]) << 8) | uint32_t(b[at + 1]); }

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// A PNG's first chunk must be IHDR (13 bytes): width and height are its first two words.
BitmapData::PictureHeader readPngHeader(std::span<const uint8_t> b) {
    BitmapData::PictureHeader h;
    h.format = BitmapData::PictureFormat::Png;
    // The first chunk's length is at 8 and its type at 12, so width and height at 16 and 20 need
    // 24 bytes. A failure here leaves the size 0, which refusalOf rejects.
    if (b.size() < 24 || readBig32(b, 8) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return h;
    h.width = readBig32(b, 16);
    h.height = readBig32(b, 20);
    // Chunk by chunk to the end chunk: a length that runs past the bytes leaves it incomplete.
    size_t at = 8;
    // Besides its data a chunk takes 12 bytes: length, type and checksum, four each. IHDR at 8
    // with 13 data bytes thus puts the next chunk at 33.
    while (at + 12 <= b.size()) {
        const uint32_t length = readBig32(b, at);
        // The loop condition keeps at + 12 within the size, so the subtraction can't wrap. With 45
        // bytes and at 33 the remainder is 0, which an empty IEND just fits.
        if (length > 0x7FFFFFFFu || length > b.size() - at - 12) return h;
        if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) {
            h.complete = true;
            return h;
        }
        at += 12 + size_t(length);
    }
    // The bytes ended without an end chunk: the size is known, but complete stays false.
    return h;
}

// Counts the scans after the frame header: each start-of-scan marker, skipping entropy-coded
// bytes (0xFF 0x00 stuffing and restart markers belong to the scan).
int countJpegScans(std::span<const uint8_t> b, size_t at) {
    int scans = 0;
    while (at + 1 < b.size()) {
        if (b[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = b[at + 1];
        // None of these starts a segment with a length. After 0xFF the step is only one byte,
        // because the second 0xFF may itself begin a marker.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) break;
        if (marker == 0xDA) ++scans;
        if (at + 4 > b.size()) break;
        // The length counts its own two bytes but not the marker, hence the extra 2. After a scan
        // header this lands on the entropy-coded data, which the loop then searches for the next
        // marker.
        at += 2 + readBig16(b, at + 2);
    }
    return scans;
}

// C4, C8 and CC fall within the range but aren't frame headers (C4 holds Huffman tables, for
// instance), so no size may be read from them.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG's marker segments up to the first frame header (SOFn), which carries height and
// width. Strict: anything but a well-formed segment before the frame header (stray bytes, scan
// data, the end marker) leaves the size unknown, so the decoder never meets a size other than the
// one checked here.
BitmapData::PictureHeader readJpegHeader(std::span<const uint8_t> b) {
    BitmapData::PictureHeader h;
    h.format = BitmapData::PictureFormat::Jpeg;
    size_t at = 2;
    while (at < b.size()) {
        if (b[at] != 0xFF) return h;
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= b.size()) return h;
        const uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return h;
        if (at + 2 > b.size()) return h;
        const size_t length = readBig16(b, at);
        // The length includes its own two bytes, so a smaller value can't be valid.
        if (length < 2) return h;
        if (isStartOfFrame(marker)) {
            // Counted from at: two length bytes, one of sample precision, two of height and two of
            // width make seven.
            if (length < 7 || at + 7 > b.size()) return h;
            h.height = readBig16(b, at + 3);
            h.width = readBig16(b, at + 5);
            h.complete = true;
            // at + length may lie past the end of the data; the count is then 0.
            h.scans = countJpegScans(b, at + length);
            return h;
        }
        at += length;
    }
    return h;
}

// Reverses premultiply up to rounding: 50 at alpha 128 gives (12750 + 64) / 128 = 100. Low alpha
// loses detail: 200 at alpha 1 is stored as 1 and comes back as 255. The cap at 255 covers pixels
// whose colour exceeds their alpha.
uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    auto d = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (d((p >> 16) & 0xff) << 16) | (d((p >> 8) & 0xff) << 8) | d(p & 0xff);
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      transparent_(transparent) {
    // One zero side empties both, so 0x50 becomes 0x0 with no surface.
    if (empty()) {
        width_ = height_ = 0;
        return;
    }
    surface_ =
        cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        logError("BitmapData: cannot allocate ", width_, "x", height_, " pixels; use a smaller bitmap");
        // Cairo reports failure with an error surface, not null, so the handle is still released
        // before the pointer is cleared.
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        width_ = height_ = 0;
        return;
    }
    fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
    if (surface_) cairo_surface_destroy(surface_);
}

// The surface belongs to this call even when it is rejected: it is destroyed and an empty bitmap
// returned, so the caller mustn't use or free it afterwards. Starting from a 0x0 bitmap means
// there is no earlier surface to release.
std::shared_ptr<BitmapData> BitmapData::adopt(cairo_surface_t* surface) {
    auto bd = std::make_shared<BitmapData>(0, 0);
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        if (surface) cairo_surface_destroy(surface);
        return bd;
    }
    bd->surface_ = surface;
    bd->width_ = cairo_image_surface_get_width(surface);
    bd->height_ = cairo_image_surface_get_height(surface);
    bd->transparent_ = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    return bd;
}

BitmapData::PictureHeader BitmapData::readHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return readPngHeader(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return readJpegHeader(bytes);
    return {};
}

// The order matters: the side limit comes before the area, so the product is at most 4096 * 4096
// and can't overflow 64 bits, whatever the header claims.
std::string BitmapData::refusalOf(const PictureHeader& header) {
    if (header.format == PictureFormat::Unknown) return "not a PNG or JPEG picture";
    if (header.width <= 0 || header.height <= 0) return "its header declares no size (damaged or cut short)";
    if (!header.complete) return "its chunks run past the end of the data (damaged or cut short)";
    if (header.scans > MAX_JPEG_SCANS) {
        return "it has " + std::to_string(header.scans) + " scans, more than the " + std::to_string(MAX_JPEG_SCANS) +
               " a picture may have";
    }
    const std::string size = std::to_string(header.width) + "x" + std::to_string(header.height);
    if (header.width > MAX_DECODED_SIDE || header.height > MAX_DECODED_SIDE) {
        return "its header declares " + size + " pixels, more than " + std::to_string(MAX_DECODED_SIDE) +
               " on a side";
    }
    // 4096x1024 is exactly 4194304 pixels and passes; 4096x1025 is refused.
    if (header.width * header.height > MAX_DECODED_PIXELS) {
        return "its header declares " + size + " pixels, more than the " + std::to_string(MAX_DECODED_PIXELS) +
               " a picture may have";
    }
    return {};
}

std::shared_ptr<BitmapData> BitmapData::fromBytes(std::span<const uint8_t> bytes, std::string_view what) {
    auto emptyResult = [&](std::string_view why) {
        logWarn("BitmapData: ", what, " (", bytes.size(), " bytes) did not decode: ", why,
                "; an empty bitmap is shown instead (check the picture's format)");
        return std::make_shared<BitmapData>(0, 0);
    };
    // SDL takes the size as an int, so larger input must stop before the cast below.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return emptyResult("no data");
    const PictureHeader header = readHeader(bytes);
    if (std::string refusal = refusalOf(header); !refusal.empty()) return emptyResult(refusal);
    // Reads the caller's bytes in place, so they must stay alive until the decoder returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return emptyResult(SDL_GetError());
    // The decoder follows the format readHeader found, so the checks made above apply to the
    // format actually decoded.
    SDL_Surface* decoded = header.format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!decoded) return emptyResult(IMG_GetError());
    // The decoder's result must be the size its header declared (a second header is not read).
    if (decoded->w != header.width || decoded->h != header.height) {
        SDL_FreeSurface(decoded);
        return emptyResult("the decoded size differs from the header's");
    }
    // ARGB8888 has the same 32-bit layout as Cairo's ARGB32, which leaves only the premultiplying
    // to do.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return emptyResult(SDL_GetError());
    auto bd = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
    // Zero sizes were refused earlier, so empty here means the allocation failed, which the
    // constructor has already logged.
    if (bd->empty()) {
        SDL_FreeSurface(argb);
        return bd;
    }
    cairo_surface_flush(bd->surface_);
    unsigned char* dst = cairo_image_surface_get_data(bd->surface_);
    const int dstStride = cairo_image_surface_get_stride(bd->surface_);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Pitch and stride count bytes and may include padding, so each row is found by byte
        // offset before the cast to pixels.
        auto* srcRow =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        auto* dstRow = reinterpret_cast<uint32_t*>(dst + y * dstStride);
        for (int x = 0; x < argb->w; ++x) dstRow[x] = premultiply(srcRow[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(bd->surface_);
    return bd;
}

std::shared_ptr<BitmapData> BitmapData::fromFile(const std::string& path) {
    // Opened without blocking and checked on the open file: only regular files of a sane size
    // (a FIFO would block, a device would never end).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        logWarn("BitmapData: cannot open ", path, "; an empty bitmap is shown instead (check the path)");
        return std::make_shared<BitmapData>(0, 0);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MAX_FILE_BYTES) {
        const bool regular = S_ISREG(st.st_mode);
        logWarn("BitmapData: ", path, regular ? " is larger than " : " is not a regular file",
                regular ? std::to_string(MAX_FILE_BYTES) + " bytes" : std::string(),
                "; an empty bitmap is shown instead (check the path)");
        ::close(fd);
        return std::make_shared<BitmapData>(0, 0);
    }
    std::vector<uint8_t> bytes(size_t(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // An interrupted read is retried; the end of the file or another error ends the loop with
        // what has arrived.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // Drops the zero-filled tail if the file gave fewer bytes than fstat reported.
    bytes.resize(got);
    return fromBytes(bytes, path);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto bd = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    if (!bd->surface_) return bd;
    cairo_t* cr = cairo_create(bd->surface_);
    // SOURCE copies alpha along with colour, replacing the target's pixels without blending.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return bd;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    uint32_t p = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface_))[x];
    // An RGB24 surface leaves the top byte undefined, so full alpha is filled in.
    if (!transparent_) return 0xFF000000 | (p & 0xFFFFFF);
    return unpremultiply(p);
}

// Outside the bitmap nothing happens. An opaque bitmap ignores the given alpha and stores 0xFF.
void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface_))[x] =
        transparent_ ? premultiply(argb) : (0xFF000000 | argb);
    cairo_surface_mark_dirty(surface_);
}

// Replaces the pixels without blending, so filling with 0 clears an area of a transparent bitmap.
// Cairo takes unpremultiplied channels in 0..1, hence the divisions by 255 and no call to
// premultiply.
void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, transparent_ ? (argb >> 24) / 255.0 : 1.0);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& ct) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    // Without a colour transform the default one is passed, which changes nothing.
    Renderer::drawSubtree(cr, source, matrix, ct.value_or(ColorTransform{}));
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

namespace {
// Cairo may call this many times for one picture; closure is the vector that encodePng passes, and
// each piece is added at its end.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

// An empty result means either an empty bitmap or a failed encoding; partial output is cleared so
// that callers can't take it for a picture.
std::vector<uint8_t> BitmapData::encodePng() const {
    std::vector<uint8_t> out;
    if (!surface_) return out;
    if (cairo_surface_write_to_png_stream(surface_, appendBytes, &out) != CAIRO_STATUS_SUCCESS) {
        logError("BitmapData: PNG encoding of ", width_, "x", height_, " pixels failed");
        out.clear();
    }
    return out;
}

// Encodes before opening the file, so a bitmap that gives no bytes leaves an existing file
// untouched.
bool BitmapData::savePng(const std::string& path) const {
    std::vector<uint8_t> bytes = encodePng();
    if (bytes.empty()) {
        logError("BitmapData: nothing to save to ", path, " (empty bitmap)");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A stream that failed to open stays failed through write, so this test covers that case too.
    if (!out) {
        logError("BitmapData: cannot write ", path, "; check that the folder exists and is writable");
        return false;
    }
    return true;
}

}  // namespace qor
