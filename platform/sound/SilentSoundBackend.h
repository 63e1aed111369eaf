// SilentSoundBackend: the output used when there is no audio device. It accepts every call,
// checks that sounds would decode, and keeps each playback's state on the event loop's clock as
// if it were heard, so that "is it still playing" answers the same as on a device.
// Main thread only.
#pragma once
#include <map>

#include "platform/core/EventLoop.h"
#include "platform/sound/SoundBackend.h"

namespace qor {

class SilentSoundBackend : public SoundBackend {
public:
    explicit SilentSoundBackend(EventLoop& loop) : loop_(loop) {}

    const char* name() const override { return "silent"; }
    bool silent() const override { return true; }
    std::shared_ptr<const SoundData> decode(std::string_view bytes, const std::string& label) override;
    SoundChannel play(const std::shared_ptr<const SoundData>& data, int loops, double volume) override;
    bool playing(int slot, uint64_t serial) const override;
    void stop(int slot, uint64_t serial) override;
    void setVolume(int slot, uint64_t serial, double volume) override;
    double volume(int slot, uint64_t serial) const override;
    void stopAll() override { plays_.clear(); }
    void setMuted(bool) override {}
    size_t playingCount() const override;

private:
    struct Play {
        std::shared_ptr<const SoundData> data;
        int64_t startMs;
        int loops;
        double volume;
    };
    bool live(const Play& play) const;
    void prune();

    EventLoop& loop_;
    std::map<int, Play> plays_;
    int nextSlot_ = 1;
};

}  // namespace qor
