// MixerSoundBackend: sound output through SDL2_mixer on the default audio device. create()
// opens the device and gives null (with a log line) when that fails. Decoded sounds hold the
// device open until the last of them is freed, so sounds kept in static caches may outlive the
// backend safely. Playback slots are the mixer's channels, grown when all are busy. Sounds that
// were kept encoded until the device was open are decoded on their first play and kept.
// Main thread only; create() may run on a helper thread while nothing else touches the mixer.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/sound/SoundBackend.h"

namespace qor {

class MixerSoundBackend : public SoundBackend {
public:
    static std::shared_ptr<MixerSoundBackend> create();
    ~MixerSoundBackend() override;

    const char* name() const override { return "mixer"; }
    bool silent() const override { return false; }
    std::shared_ptr<const SoundData> decode(std::string_view bytes, const std::string& label) override;
    SoundChannel play(const std::shared_ptr<const SoundData>& data, int loops, double volume) override;
    bool playing(int slot, uint64_t serial) const override;
    void stop(int slot, uint64_t serial) override;
    void setVolume(int slot, uint64_t serial, double volume) override;
    double volume(int slot, uint64_t serial) const override;
    void stopAll() override;
    void setMuted(bool muted) override;
    size_t playingCount() const override;

    class Device;  // the open audio device, shared with every decoded sound

private:
    struct Slot {
        uint64_t serial = 0;
        std::shared_ptr<const SoundData> data;  // keeps the samples alive while they play
        double volume = 1.0;
    };
    explicit MixerSoundBackend(std::shared_ptr<Device> device);
    bool owns(int slot, uint64_t serial) const;
    int freeChannel();
    // Lets go of the samples of sounds that have ended.
    void releaseFinished();
    // This device's samples of data: its own decoding, or the one made from its encoded bytes.
    std::shared_ptr<const SoundData> decodedFor(const std::shared_ptr<const SoundData>& data);
    void applyVolume(int slot);

    std::shared_ptr<Device> device_;
    std::vector<Slot> slots_;
    // Encoded sounds decoded on their first play, by the sound they were made from.
    std::map<const SoundData*, std::pair<std::weak_ptr<const SoundData>, std::shared_ptr<const SoundData>>> decoded_;
    uint64_t nextSerial_ = 1;
    bool muted_ = false;
};

}  // namespace qor
