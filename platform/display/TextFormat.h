// TextFormat: character and paragraph formatting of text; unset fields inherit. Plain value type.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qor {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::optional<std::string> font;  // face name; faces we do not have map to DejaVu Sans
    std::optional<double> size;       // pixels
    std::optional<uint32_t> color;    // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    std::optional<double> leading;  // extra pixels between lines
    // The target of a link (<a href>); a tap on its text raises TextEvent::LINK when it is of the
    // "event:" form, and nothing otherwise.
    std::optional<std::string> url;

    TextFormat() = default;
    TextFormat(std::string font, double size, uint32_t color, bool bold = false, bool italic = false,
               bool underline = false, TextAlign align = TextAlign::Left)
        : font(std::move(font)),
          size(size),
          color(color),
          bold(bold),
          italic(italic),
          underline(underline),
          align(align) {}

    // The fields of `over` that are set replace ours.
    TextFormat merged(const TextFormat& over) const {
        TextFormat r = *this;
        if (over.font) r.font = over.font;
        if (over.size) r.size = over.size;
        if (over.color) r.color = over.color;
        if (over.bold) r.bold = over.bold;
        if (over.italic) r.italic = over.italic;
        if (over.underline) r.underline = over.underline;
        if (over.align) r.align = over.align;
        if (over.leading) r.leading = over.leading;
        if (over.url) r.url = over.url;
        return r;
    }
    bool operator==(const TextFormat&) const = default;
};

}  // namespace qor
