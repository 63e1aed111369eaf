// BitmapData: a block of ARGB pixels (a Cairo image surface, premultiplied). Decoded from PNG or
// JPEG bytes or files (a picture that does not decode gives an empty bitmap and a log line),
// filled with a subtree snapshot by draw(), and encoded to PNG. Decoding reads the picture's
// declared size from its header first and refuses, before any pixel memory is taken, anything
// over MAX_DECODED_SIDE or MAX_DECODED_PIXELS; other formats (BMP, SVG, GIF...) are refused too.
// Share finished pixels as std::shared_ptr<const BitmapData>. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

typedef struct _cairo_surface cairo_surface_t;

namespace qor {

class DisplayObject;

class BitmapData {
  public:
    // Limits of a decoded picture: the stage (640x960) and every item picture fit with room to
    // spare; a header claiming more is refused unread.
    static constexpr int MAX_DECODED_SIDE = 4096;
    static constexpr int64_t MAX_DECODED_PIXELS = 2048 * 2048;
    // Largest picture file fromFile reads.
    static constexpr int64_t MAX_FILE_BYTES = 32 * 1024 * 1024;
    // A JPEG with more scans than this is refused: each scan is a pass over the whole picture.
    static constexpr int MAX_JPEG_SCANS = 64;

    enum class PictureFormat { Unknown, Png, Jpeg };
    // What a picture's header declares; width and height 0 when the header is incomplete.
    struct PictureHeader {
        PictureFormat format = PictureFormat::Unknown;
        int64_t width = 0;
        int64_t height = 0;
        // PNG: every chunk lies inside the bytes, up to the end chunk (the decoder then never
        // reads past them). JPEG: always true.
        bool complete = false;
        // JPEG: the number of scans (start-of-scan markers).
        int scans = 0;
    };
    // Reads the format and declared size of a PNG or JPEG and walks its structure, without
    // decoding.
    static PictureHeader readHeader(std::span<const uint8_t> bytes);
    // Empty when the picture may be decoded, else the reason it is refused.
    static std::string refusalOf(const PictureHeader& header);

    // A bitmap of width x height filled with fillColor (0xAARRGGBB). Sizes are clamped to 0..8192.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Decodes PNG or JPEG bytes; `what` names the picture in the log line when it does not decode.
    static std::shared_ptr<BitmapData> fromBytes(std::span<const uint8_t> bytes,
                                                 std::string_view what = "picture");
    static std::shared_ptr<BitmapData> fromFile(const std::string& path);
    // Takes ownership of an ARGB32 Cairo image surface.
    static std::shared_ptr<BitmapData> adopt(cairo_surface_t* surface);
    std::shared_ptr<BitmapData> clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    // Unpremultiplied 0xAARRGGBB; 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& r, uint32_t argb);
    // Draws a subtree (as if it were a root at the origin, or under matrix) over these pixels.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& ct = std::nullopt);

    std::vector<uint8_t> encodePng() const;
    bool savePng(const std::string& path) const;

    // The pixels for drawing (null when empty).
    cairo_surface_t* surface() const { return surface_; }

  private:
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace qor
