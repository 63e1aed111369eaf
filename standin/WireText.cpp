/*
 * Measures, cuts and pads UTF-8 text by UTF-16 units, and formats numbers, time stamps and digests
 * for fixed-width fields. charLength and firstChars both step through charAt, so they agree on
 * where characters end, and fitRight builds on the two. timeStamp relies on hex for its fixed
 * length.
 */
#include "standin/WireText.h"

#include <cctype>

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>

namespace standin {

namespace {
// Bytes and UTF-16 units of the character at pos.
void charAt(std::string_view s, size_t pos, size_t& bytes, int& units) {
    const auto b = static_cast<unsigned char>(s[pos]);
    bytes = 1;
    units = 1;
    size_t len;
    // Bytes that cannot begin a UTF-8 character, such as a stray continuation byte or 0xC0, keep
    // the defaults of one byte and one unit, so a scan always moves on.
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) len = 3;
    else if (b >= 0xF0 && b <= 0xF4) len = 4;
    else return;
    if (pos + len > s.size()) return;
    for (size_t k = 1; k < len; ++k) {
        // With a continuation byte missing, only the lead byte is consumed and the scan resumes at
        // the next byte.
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return;
    }
    bytes = len;
    // A four-byte character lies beyond U+FFFF and takes a surrogate pair in UTF-16, hence two
    // units.
    units = len == 4 ? 2 : 1;
}
}  // namespace

std::string WireText::md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed digest gives an empty text, which requestHash passes on as an empty hash.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(digits[digest[i] >> 4]);
        out.push_back(digits[digest[i] & 0xF]);
    }
    return out;
}

std::string WireText::requestHash(std::string_view timeStamp, std::string_view key) {
    const std::string digest = md5Hex(std::string(timeStamp) + std::string(key));
    return digest.size() >= 3 ? digest.substr(digest.size() - 3) : std::string();
}

int64_t WireText::charLength(std::string_view text) {
    int64_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t bytes;
        int u;
        charAt(text, pos, bytes, u);
        pos += bytes;
        units += u;
    }
    return units;
}

// Steps over whole characters, so a UTF-8 sequence is never split. The result points into text and
// lives only as long as it does; n of 0 or less gives an empty view.
std::string_view WireText::firstChars(std::string_view text, int64_t n) {
    size_t pos = 0;
    while (n > 0 && pos < text.size()) {
        size_t bytes;
        int u;
        charAt(text, pos, bytes, u);
        pos += bytes;
        n -= u;
    }
    return text.substr(0, pos);
}

// The width counts characters, not bytes: "né" fitted to 4 gets two blanks and is 5 bytes long.
std::string WireText::fitRight(std::string_view text, int64_t width) {
    std::string out(firstChars(text, width));
    const int64_t missing = width - charLength(out);
    if (missing > 0) out.append(static_cast<size_t>(missing), ' ');
    return out;
}

std::string WireText::hex(uint64_t value, int width) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The loop runs at least once so that 0 gives "0". Digits come out lowest first, which is why
    // the zeros are appended before the reversal: 26 with width 4 builds "A100" and becomes
    // "001A".
    do {
        out.push_back(digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    while (static_cast<int>(out.size()) < width) out.push_back('0');
    std::reverse(out.begin(), out.end());
    return out;
}

std::string WireText::decimal(int64_t value, int width) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // The sign takes up one place of the width: -7 with width 4 gives "-007".
    const int fill = width - static_cast<int>(digits.size()) - (negative ? 1 : 0);
    if (fill > 0) digits.insert(0, static_cast<size_t>(fill), '0');
    return negative ? "-" + digits : digits;
}

std::string WireText::timeStamp(int64_t unixSeconds) {
    // The mask leaves at most 7 digits, so the first of the 8 is a 0 that the letter can replace:
    // 0x12345678 becomes "W2345678". The value wraps about every eight and a half years.
    std::string out = hex(static_cast<uint64_t>(unixSeconds) & 0x0FFFFFFFu, 8);
    out[0] = 'W';
    return out;
}

int64_t WireText::nowUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string WireText::trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

}  // namespace standin
