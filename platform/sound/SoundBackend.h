// SoundBackend: what the sound system needs of an audio output: decoding, playing on numbered
// slots, stopping and volume. A slot and its serial name one playback; a reused slot gets a new
// serial so that old handles go quiet. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundData.h"

namespace qor {

class SoundBackend : public std::enable_shared_from_this<SoundBackend> {
public:
    virtual ~SoundBackend() = default;

    virtual const char* name() const = 0;
    virtual bool silent() const = 0;
    // Null when the bytes are not a sound this backend can decode.
    virtual std::shared_ptr<const SoundData> decode(std::string_view bytes, const std::string& label) = 0;
    // loops: passes after the first, negative for without end. An invalid handle when it cannot start.
    virtual SoundChannel play(const std::shared_ptr<const SoundData>& data, int loops, double volume) = 0;
    virtual bool playing(int slot, uint64_t serial) const = 0;
    virtual void stop(int slot, uint64_t serial) = 0;
    virtual void setVolume(int slot, uint64_t serial, double volume) = 0;
    virtual double volume(int slot, uint64_t serial) const = 0;
    virtual void stopAll() = 0;
    virtual void setMuted(bool muted) = 0;
    virtual size_t playingCount() const = 0;

    // 0..1; anything else (NaN included) is pulled to the nearer end.
    static double clampVolume(double volume) { return !(volume > 0.0) ? 0.0 : volume > 1.0 ? 1.0 : volume; }

protected:
    SoundChannel channel(int slot, uint64_t serial) { return SoundChannel(weak_from_this(), slot, serial); }
};

}  // namespace qor
