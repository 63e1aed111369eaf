// SoundChannel: the handle of one playing sound, returned by SoundSystem::play. Copyable; it
// does not own the playback (dropping it lets the sound play on). Every call on a handle whose
// sound has ended, whose channel was reused or whose sound system is gone does nothing.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

namespace qor {

class SoundBackend;

class SoundChannel {
public:
    SoundChannel() = default;
    SoundChannel(std::weak_ptr<SoundBackend> backend, int slot, uint64_t serial)
        : backend_(std::move(backend)), slot_(slot), serial_(serial) {}

    // False for the handle of a sound that could not start.
    bool valid() const { return serial_ != 0; }
    bool playing() const;
    void stop();
    // 0..1, clamped; the global mute still silences it.
    void setVolume(double volume);
    // The volume asked for (not the muted one); 0 once the sound has ended.
    double volume() const;

private:
    std::weak_ptr<SoundBackend> backend_;
    int slot_ = -1;
    uint64_t serial_ = 0;
};

}  // namespace qor
