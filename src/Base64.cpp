/*
 * Turns bytes into Base64 text and back, working in groups of three bytes and four characters. The
 * encoders all end in encodeBytes, and both decoders hand their groups to decodeGroup. They differ
 * in how they form the groups: one cuts the text at fixed positions, while the other gathers valid
 * characters and stops at the first "=", and decode builds on the latter.
 */
#include "Base64.h"

namespace {
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Decodes one group of up to four sextet characters (already cut at its "=").
void decodeGroup(const char* chars, size_t n, Base64::Bytes& out) {
    // One character carries six bits, too few for a byte, so it yields nothing.
    if (n < 2) return;
    uint32_t v = 0;
    // Short groups are filled with zero bits: "TWE" gives 0x4D6100, of which the two bytes 4D 61
    // are kept.
    for (size_t i = 0; i < 4; ++i) {
        const int s = i < n ? valueOf(chars[i]) : 0;
        v = (v << 6) | static_cast<uint32_t>(s < 0 ? 0 : s);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (n > 2) out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    if (n > 3) out.push_back(static_cast<uint8_t>(v & 0xFF));
}
}  // namespace

std::string Base64::encodeBytes(const uint8_t* data, size_t size) {
    std::string out;
    // Rounding up to whole groups gives the exact length with padding: 4 bytes need 8 characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out.push_back(ALPHABET[v >> 18]);
        out.push_back(ALPHABET[(v >> 12) & 63]);
        out.push_back(ALPHABET[(v >> 6) & 63]);
        out.push_back(ALPHABET[v & 63]);
    }
    const size_t rest = size - i;
    // The missing low bits are zero: the single byte 0x4D becomes "TQ" plus two padding
    // characters.
    if (rest == 1) {
        const uint32_t v = uint32_t(data[i]) << 16;
        out.push_back(ALPHABET[v >> 18]);
        out.push_back(ALPHABET[(v >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out.push_back(ALPHABET[v >> 18]);
        out.push_back(ALPHABET[(v >> 12) & 63]);
        out.push_back(ALPHABET[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::string Base64::encode(std::string_view text) {
    return encodeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string Base64::encodeByteArray(const Bytes& bytes) { return encodeBytes(bytes.data(), bytes.size()); }

// An "=" ends just its own group, and decoding goes on with the next four characters. A stray line
// break would shift all the groups after it.
Base64::Bytes Base64::decodeToByteArray(std::string_view text) {
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const size_t len = std::min<size_t>(4, text.size() - i);
        size_t n = 0;
        while (n < len && text[i + n] != '=') ++n;
        decodeGroup(text.data() + i, n, out);
    }
    return out;
}

Base64::Bytes Base64::decodeToByteArrayB(std::string_view text) {
    Bytes out;
    char group[4];
    size_t n = 0;
    for (char c : text) {
        if (c == '=') break;
        if (valueOf(c) < 0) continue;
        group[n++] = c;
        if (n == 4) {
            decodeGroup(group, 4, out);
            n = 0;
        }
    }
    // Handles input without padding too; zero or one leftover character adds no byte.
    decodeGroup(group, n, out);
    return out;
}

std::string Base64::decode(std::string_view text) {
    Bytes bytes = decodeToByteArrayB(text);
    return std::string(bytes.begin(), bytes.end());
}
