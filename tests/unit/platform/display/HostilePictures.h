// Builders of small picture files whose headers claim any size: PNG (any bit depth, colour type and
// interlace, with a valid CRC and zlib stream), baseline or progressive JPEG, BMP, GIF and SVG.
// The pixel data is filler: these files exist to test what happens before decoding.
#pragma once
#include <cstdint>
#include <string>

namespace hostile {

inline void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}
inline void put16(std::string& out, uint32_t v) {
    out.push_back(char((v >> 8) & 0xFF));
    out.push_back(char(v & 0xFF));
}
inline void putLe32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xFF));
}
inline void putLe16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

inline uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A zlib stream of `size` zero bytes in stored (uncompressed) blocks.
inline std::string zlibStored(size_t size) {
    std::string out("\x78\x01", 2);
    size_t left = size;
    do {
        const size_t n = left > 65535 ? 65535 : left;
        left -= n;
        out.push_back(left == 0 ? 1 : 0);
        putLe16(out, uint32_t(n));
        putLe16(out, uint32_t(~n & 0xFFFF));
        out.append(n, '\0');
    } while (left > 0);
    // Adler-32 of zeros: a = 1, b = size mod 65521.
    put32(out, uint32_t((size % 65521) << 16 | 1));
    return out;
}

inline void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, uint32_t(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    put32(out, crc32(typed));
}

inline std::string png(uint32_t w, uint32_t h, int bitDepth = 8, int colorType = 6, bool interlaced = false,
                       size_t filler = 64) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.push_back(char(bitDepth));
    ihdr.push_back(char(colorType));
    ihdr.push_back(0);  // deflate
    ihdr.push_back(0);  // adaptive filters
    ihdr.push_back(interlaced ? 1 : 0);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", zlibStored(filler));
    chunk(out, "IEND", "");
    return out;
}

// sof: 0xC0 baseline, 0xC2 progressive. padding: a comment of that many bytes before the frame.
inline std::string jpeg(uint32_t w, uint32_t h, uint8_t sof = 0xC0, size_t padding = 0, int scans = 1) {
    std::string out("\xFF\xD8", 2);
    out += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    if (padding > 0) {
        out += "\xFF\xFE";
        put16(out, uint32_t(padding + 2));
        out.append(padding, 'c');
    }
    out += "\xFF\xDB";
    put16(out, 67);
    out.push_back(0);
    out.append(64, '\x01');
    out.push_back('\xFF');
    out.push_back(char(sof));
    put16(out, 11);
    out.push_back(8);
    put16(out, h);
    put16(out, w);
    out += std::string("\x01\x01\x11\x00", 4);
    // One DC table with a single code, then a scan of filler bytes.
    out += std::string("\xFF\xC4\x00\x14\x00\x01", 6);
    out.append(15, '\0');
    out.push_back(0);
    for (int i = 0; i < scans; ++i) {
        out += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
        out.append(8, '\0');
    }
    out += "\xFF\xD9";
    return out;
}

// A small PNG with an ancillary chunk whose length runs far past the end of the file.
inline std::string pngWithRunawayChunk() {
    std::string good = png(12, 5);
    std::string bad;
    put32(bad, 0x00FE0006);
    bad += "bKGD";
    bad += std::string("\x00\xff\x00\xff\x00\xff", 6);
    good.insert(33, bad);  // after the signature and IHDR
    return good;
}

inline std::string bmp(int32_t w, int32_t h) {
    std::string out("BM", 2);
    putLe32(out, 54 + 64);
    putLe32(out, 0);
    putLe32(out, 54);
    putLe32(out, 40);
    putLe32(out, uint32_t(w));
    putLe32(out, uint32_t(h));
    putLe16(out, 1);
    putLe16(out, 32);
    putLe32(out, 0);
    putLe32(out, 64);
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 0);
    putLe32(out, 0);
    out.append(64, '\x7F');
    return out;
}

inline std::string gif(uint32_t w, uint32_t h) {
    std::string out("GIF89a", 6);
    putLe16(out, w);
    putLe16(out, h);
    out += std::string("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9);
    out += ",";
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, w);
    putLe16(out, h);
    out += std::string("\x00\x02\x02\x44\x01\x00;", 7);
    return out;
}

inline std::string svg(uint32_t w, uint32_t h) {
    return "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\"><rect width=\"100%\" height=\"100%\" fill=\"red\"/></svg>";
}

}  // namespace hostile
