// WireText: the stand-in's own text helpers for the fixed-width protocol: MD5 hex digests (OpenSSL),
// lengths in characters (UTF-16 units of UTF-8 text), padding and cutting by characters, hex and
// decimal number fields, and the "W" time stamp. Stateless; safe from any thread.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

class WireText {
public:
    WireText() = delete;

    static std::string md5Hex(std::string_view bytes);
    // The 3-character request hash: the end of the digest of timeStamp followed by key.
    static std::string requestHash(std::string_view timeStamp, std::string_view key);
    // UTF-16 units of a UTF-8 text; malformed bytes count one each.
    static int64_t charLength(std::string_view text);
    // The first n characters (or all of a shorter text).
    static std::string_view firstChars(std::string_view text, int64_t n);
    // text cut to width characters, or filled with blanks on the right up to it.
    static std::string fitRight(std::string_view text, int64_t width);
    // Upper-case hex, filled with "0" on the left to width, never cut.
    static std::string hex(uint64_t value, int width);
    // Decimal, filled with "0" on the left to width, never cut.
    static std::string decimal(int64_t value, int width);
    // "W" followed by the low 28 bits of unixSeconds as 7 upper-case hex digits.
    static std::string timeStamp(int64_t unixSeconds);
    static int64_t nowUnixSeconds();
    // text without leading and trailing white space.
    static std::string trimmed(std::string_view text);
};

}  // namespace standin
