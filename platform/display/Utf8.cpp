/*
 * Checks, counts, decodes and writes UTF-8 by code point. validAt holds the strict rules that
 * sanitize and next share, so both turn a broken byte into one U+FFFD. length, byteOffset and
 * charIndex look only at which bytes are continuation bytes and check nothing else, so their
 * counts agree with next on text that has been through sanitize.
 */
#include "platform/display/Utf8.h"

namespace qor::utf8 {

namespace {
// Length of the valid sequence at s[i], or 0 when it is not valid.
size_t validAt(std::string_view s, size_t i) {
    unsigned char c = s[i];
    size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0)
        n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
        n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
        n = 4, cp = c & 0x07;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = s[i + k];
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past U+10FFFF: C0 80 decodes to 0, which is
    // below 0x80 for two bytes, so it is invalid.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}
}  // namespace

std::string sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = validAt(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skips one byte only, so a good character after a broken lead survives: E2 82 41
            // gives two U+FFFD, then "A".
            ++i;
        } else if (n == 1 && s[i] == '\0') {
            ++i;  // a NUL would end the text early in the layout library
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

size_t length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

size_t byteOffset(std::string_view s, size_t index) {
    size_t i = 0;
    while (i < s.size() && index > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --index;
    }
    return i;
}

// An offset inside a character already counts that character: in "a€b" the offsets 2, 3 and 4 all
// give 2.
size_t charIndex(std::string_view s, size_t off) { return length(s.substr(0, std::min(off, s.size()))); }

// The caller keeps i below s.size(). A broken byte still moves i on by one, so a decoding loop
// ends.
char32_t next(std::string_view s, size_t& i) {
    size_t n = validAt(s, i);
    if (n == 0) {
        ++i;
        return 0xFFFD;
    }
    unsigned char c = s[i];
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace qor::utf8
