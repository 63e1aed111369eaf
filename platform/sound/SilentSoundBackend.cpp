/*
 * Simulates playback by bookkeeping: play() stores an entry with its start time, and live() works
 * out from the loop's clock whether it still runs. No timer removes ended entries. They stay in
 * the map until the next play() prunes them, so the queries test live() themselves.
 */
#include "platform/sound/SilentSoundBackend.h"

#include <algorithm>

#include "platform/sound/SoundProbe.h"

namespace qor {

std::shared_ptr<const SoundData> SilentSoundBackend::decode(std::string_view bytes, const std::string& label) {
    auto duration = SoundProbe::durationMs(bytes);
    if (!duration) return nullptr;
    return std::make_shared<const SoundData>(label, *duration, bytes.size());
}

SoundChannel SilentSoundBackend::play(const std::shared_ptr<const SoundData>& data, int loops, double volume) {
    if (!data) return {};
    prune();
    const int slot = nextSlot_++;
    plays_[slot] = Play{data, loop_.nowMs(), loops, clampVolume(volume)};
    // Slots count up from 1, so the slot can double as the serial: it is nonzero, as
    // SoundChannel::valid() requires, and the other methods can ignore the serial passed to them.
    return channel(slot, static_cast<uint64_t>(slot));
}

bool SilentSoundBackend::live(const Play& play) const {
    if (play.loops < 0) return true;
    // A 500 ms sound with loops 2 makes three passes, 1500 ms: started at 1000, it is live at 2499
    // and ended at 2500. Widening before the + 1 keeps the largest int from overflowing.
    const int64_t total = play.data->durationMs() * (static_cast<int64_t>(play.loops) + 1);
    return loop_.nowMs() < play.startMs + total;
}

void SilentSoundBackend::prune() {
    std::erase_if(plays_, [this](const auto& entry) { return !live(entry.second); });
}

bool SilentSoundBackend::playing(int slot, uint64_t) const {
    auto it = plays_.find(slot);
    return it != plays_.end() && live(it->second);
}

void SilentSoundBackend::stop(int slot, uint64_t) { plays_.erase(slot); }

void SilentSoundBackend::setVolume(int slot, uint64_t, double volume) {
    auto it = plays_.find(slot);
    if (it != plays_.end()) it->second.volume = clampVolume(volume);
}

double SilentSoundBackend::volume(int slot, uint64_t) const {
    auto it = plays_.find(slot);
    return it != plays_.end() && live(it->second) ? it->second.volume : 0.0;
}

size_t SilentSoundBackend::playingCount() const {
    return static_cast<size_t>(
        std::count_if(plays_.begin(), plays_.end(), [this](const auto& entry) { return live(entry.second); }));
}

}  // namespace qor
