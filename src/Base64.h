// Base64: RFC 4648 encoding and decoding (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks).
// Static operations only; the class cannot be constructed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr const char* version = "1.0.0";

    template <typename... T>
    explicit Base64(T&&...) {
        static_assert(sizeof...(T) != sizeof...(T), "Base64 class is static container only");
    }

    // The UTF-8 bytes of the text, as Base64.
    static std::string encode(std::string_view text);
    // The whole buffer as Base64.
    static std::string encodeByteArray(const Bytes& bytes);
    static std::string encodeBytes(const uint8_t* data, size_t size);
    // Four characters at a time, each group ending at its first "="; no validation, so only
    // well-formed padded input gives meaningful bytes.
    static Bytes decodeToByteArray(std::string_view text);
    // Lenient: characters outside the alphabet (line breaks, blanks) are skipped.
    static Bytes decodeToByteArrayB(std::string_view text);
    // The lenient decoding read as UTF-8 text.
    static std::string decode(std::string_view text);
};
