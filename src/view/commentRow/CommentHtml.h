// CommentHtml: turns the HTML of a forum reply, which any player can write, into the small subset
// that text fields draw (<b>, <i>, <u>, <br>, <p align>, <font color size>) and nothing else.
// Pictures are never fetched: an <img> becomes the placeholder "[picture]" or "[picture: alt]".
// Links are never followed: an <a> shows its text, followed by its address in brackets when that
// differs. Scripts, styles, frames and embedded objects are dropped with everything inside them;
// every other tag is dropped and its text kept. All text is escaped again, entities are decoded
// once, nesting is bounded and every kept tag is closed, so any input, however malformed, gives a
// well-formed subset of bounded length. Plain functions; main thread only.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class CommentHtml {
  public:
    static constexpr const char* PICTURE = "[picture]";
    static constexpr const char* PICTURE_WITH_ALT = "[picture: ";
    // Kept tags nested deeper than this are dropped (their text stays).
    static constexpr size_t MAX_DEPTH = 16;
    // Text beyond this many bytes of output is cut.
    static constexpr size_t MAX_OUTPUT = 32 * 1024;
    // Nor does the markup around it grow beyond this many bytes.
    static constexpr size_t MAX_MARKUP = 4 * MAX_OUTPUT;
    static constexpr int MIN_FONT_SIZE = 10;
    static constexpr int MAX_FONT_SIZE = 32;

    // The text-field HTML for a reply's content.
    static std::string toFieldHtml(std::string_view html);
};
