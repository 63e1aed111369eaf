#include "platform/sound/SoundProbe.h"

#include <SDL.h>

#include <cstring>

namespace qor {
namespace {

uint32_t le32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

uint64_t le64(std::string_view b, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

std::optional<int64_t> SoundProbe::durationMs(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return wavDurationMs(bytes);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return oggDurationMs(bytes);
    return std::nullopt;
}

std::optional<int64_t> SoundProbe::wavDurationMs(std::string_view bytes) {
    // SDL's own reader validates the chunks and decodes the sample formats it knows.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_AudioSpec desc{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &desc, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    const int64_t frameBytes = static_cast<int64_t>(SDL_AUDIO_BITSIZE(desc.format) / 8) * desc.channels;
    if (frameBytes <= 0 || desc.freq <= 0) return std::nullopt;
    return static_cast<int64_t>(length) / frameBytes * 1000 / desc.freq;
}

std::optional<int64_t> SoundProbe::oggDurationMs(std::string_view bytes) {
    // First page: header of 27 bytes, the segment table, then the Vorbis identification packet.
    if (bytes.size() < 28) return std::nullopt;
    const size_t segments = static_cast<uint8_t>(bytes[26]);
    const size_t packet = 27 + segments;
    if (bytes.size() < packet + 16 || bytes.substr(packet, 7) != std::string_view("\x01vorbis", 7)) {
        return std::nullopt;
    }
    const uint32_t rate = le32(bytes, packet + 12);
    if (rate == 0) return std::nullopt;
    // The last page's granule position is the number of samples in the stream.
    for (size_t at = bytes.size() - 4; at > 0; --at) {
        if (bytes.compare(at, 4, "OggS") == 0 && at + 14 <= bytes.size()) {
            const uint64_t granule = le64(bytes, at + 6);
            if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
            return static_cast<int64_t>(granule * 1000 / rate);
        }
    }
    return 0;
}

}  // namespace qor
