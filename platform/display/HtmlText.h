// HtmlText: reads the small HTML subset text fields accept (<font face size color>, <b>, <i>,
// <u>, <br>, <p align>, <a href>, entities, also inside attribute values) into plain text with formatted runs. Unknown tags are ignored
// and any input, however malformed, gives some text: it arrives from servers.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextFormat.h"

namespace qor {

// A run of the text (byte offsets, end exclusive) and its complete format.
struct TextRun {
    size_t begin = 0;
    size_t end = 0;
    TextFormat format;
};

struct StyledText {
    std::string text;           // UTF-8; "\n" separates paragraphs
    std::vector<TextRun> runs;  // cover the text in order, without gaps
};

class HtmlText {
  public:
    // Parses html over the base format (which should have every field set).
    static StyledText parse(std::string_view html, const TextFormat& base);
    // Escapes &, < and > for putting plain text into HTML.
    static std::string escape(std::string_view text);
    // Escapes &, <, >, " and ' for putting plain text into a quoted attribute value.
    static std::string escapeAttribute(std::string_view text);
};

}  // namespace qor
