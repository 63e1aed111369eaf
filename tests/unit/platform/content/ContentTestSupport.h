// Helpers of the content tests: a log capture, a throw-away folder, tiny pictures and sounds.
#pragma once
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

namespace contenttest {

// Redirects the shared log into lines while the object lives, then puts back the sink it replaced.
// Nested captures must therefore end in reverse order, as scoped locals do. The sink holds this,
// so the object must stay where it was built.
struct LogCapture {
    std::vector<std::string> lines;
    qor::Log::Sink previous;
    LogCapture() {
        previous = qor::Log::setSink([this](qor::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { qor::Log::setSink(std::move(previous)); }
    // Lines that hold every one of the words.
    size_t count(std::initializer_list<std::string_view> words) const {
        size_t n = 0;
        for (const auto& line : lines) {
            bool all = true;
            // One missing word rules the line out. An empty list of words counts every line.
            for (auto w : words) all = all && line.find(w) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
};

struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& name) {
        // The pid separates test processes that run at once, the counter separates folders within
        // one process, so equal names do not collide.
        static std::atomic<int> serial{0};
        path = std::filesystem::temp_directory_path() /
               ("qor-content-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" + name);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string write(const std::string& rel, std::string_view bytes) const {
        auto p = path / rel;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string str() const { return path.string(); }
};

// PNG bytes of a w x h picture of one colour.
inline std::string pngBytes(int w, int h, uint32_t argb = 0xFF3366CC) {
    qor::BitmapData bd(w, h, true, argb);
    auto bytes = bd.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

// Turns each three bytes into four characters and pads the rest with "=". A lone "M" (0x4D)
// becomes v = 0x4D0000, indices 19 and 16, so "TQ==".
inline std::string base64(std::string_view bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the uint8_t casts a negative char would spread its sign bits over the
        // neighbouring bytes.
        uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int k = 3; k >= 0; --k) out += table[(v >> (k * 6)) & 63];
    }
    if (i + 1 == bytes.size()) {
        uint32_t v = uint8_t(bytes[i]) << 16;
        out += table[(v >> 18) & 63], out += table[(v >> 12) & 63], out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += table[(v >> 18) & 63], out += table[(v >> 12) & 63], out += table[(v >> 6) & 63], out += '=';
    }
    return out;
}

// A valid 16-bit mono WAV of the given length.
inline std::string wavBytes(int ms = 50, int rate = 8000) {
    // The defaults give 400 samples, 800 data bytes and a file of 844 bytes. The product is
    // 32-bit, so rate times ms must stay below 2^32.
    const uint32_t samples = uint32_t(rate) * uint32_t(ms) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::string out;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { out += char(v & 0xFF), out += char(v >> 8); };
    out += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header, plus the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(uint32_t(rate)), u32(uint32_t(rate) * 2), u16(2), u16(16);
    out += "data";
    u32(dataBytes);
    out.append(dataBytes, '\0');
    return out;
}

}  // namespace contenttest
