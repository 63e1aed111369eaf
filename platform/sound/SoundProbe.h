// SoundProbe: checks without an audio device that bytes hold a WAV or Ogg Vorbis sound and
// tells its length, for the silent backend. Reads only within the given bytes.
// Main thread only (it calls SDL's WAV reader).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qor {

class SoundProbe {
public:
    // The length of one pass in ms, or empty when the bytes are not a sound that would decode.
    static std::optional<int64_t> durationMs(std::string_view bytes);

private:
    static std::optional<int64_t> wavDurationMs(std::string_view bytes);
    static std::optional<int64_t> oggDurationMs(std::string_view bytes);
};

}  // namespace qor
