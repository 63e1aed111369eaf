// Utf8: small helpers over UTF-8 text measured in characters (code points).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qor::utf8 {

// The text with every invalid byte sequence replaced by U+FFFD.
std::string sanitize(std::string_view s);
// Number of code points (the text is assumed valid).
size_t length(std::string_view s);
// Byte offset of the code point at index (clamped to the end).
size_t byteOffset(std::string_view s, size_t index);
// Code point index of a byte offset.
size_t charIndex(std::string_view s, size_t byteOffset);
// Decodes the code point at byte offset i and advances i.
char32_t next(std::string_view s, size_t& i);
void append(std::string& out, char32_t cp);

}  // namespace qor::utf8
