/*
 * Plays sounds on SDL2_mixer channels, keeping one slot per channel with the sound's data, its set
 * volume and a serial. A play call first gets samples made for this device, then drops ended
 * sounds, finds or adds a channel, fills its slot and starts it. Later calls name a sound by slot
 * and serial, and do nothing once that slot holds another sound. The slot table has to stay as
 * long as the mixer's channel list, because a channel number indexes it directly.
 */
#include "platform/sound/MixerSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace qor {
namespace {

constexpr int kFirstChannels = 16;
// Doubling from 16 gives 32, 64, 128 and then 256, where growth ends.
constexpr int kMostChannels = 256;

}  // namespace

// Owns the opened mixer and audio subsystem through shared pointers, so closing waits for the last
// holder, be it the backend or a decoded chunk.
class MixerSoundBackend::Device {
public:
    static std::shared_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logInfo("SoundSystem: no audio subsystem (", SDL_GetError(), "); sounds stay silent");
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);  // without it Ogg sounds fail to decode and are logged then
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            logInfo("SoundSystem: could not open the audio device (", Mix_GetError(),
                    "); sounds stay silent. Check the sound setup or set SDL_AUDIODRIVER.");
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The device may open with another rate or channel count than requested, so durations use
        // what it reports.
        Mix_QuerySpec(&frequency, &format, &channels);
        auto device = std::shared_ptr<Device>(new Device());
        // Bytes in one sample frame: 16-bit stereo gives 16 / 8 * 2 = 4.
        device->frameBytes_ = static_cast<int64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
        device->frequency_ = frequency;
        Mix_AllocateChannels(kFirstChannels);
        return device;
    }
    ~Device() {
        // Undoes open() in reverse order, after silencing every channel.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int64_t durationMs(const Mix_Chunk& chunk) const {
        if (frameBytes_ <= 0 || frequency_ <= 0) return 0;
        // With 4-byte frames at 44100 Hz, 176400 bytes are 44100 frames, so 1000 ms. Multiplying
        // before the last division keeps the milliseconds, and 64 bits keep the product from
        // overflowing.
        return static_cast<int64_t>(chunk.alen) / frameBytes_ * 1000 / frequency_;
    }

private:
    Device() = default;
    int64_t frameBytes_ = 0;
    int frequency_ = 0;
};

std::shared_ptr<MixerSoundBackend> MixerSoundBackend::create() {
    auto device = Device::open();
    if (!device) return nullptr;
    return std::shared_ptr<MixerSoundBackend>(new MixerSoundBackend(std::move(device)));
}

MixerSoundBackend::MixerSoundBackend(std::shared_ptr<Device> device)
    : device_(std::move(device)), slots_(static_cast<size_t>(Mix_AllocateChannels(-1))) {}

MixerSoundBackend::~MixerSoundBackend() {
    // Playback ends before the slots let go of samples the mixer could still be reading.
    Mix_HaltChannel(-1);
    slots_.clear();
}

std::shared_ptr<const SoundData> MixerSoundBackend::decode(std::string_view bytes, const std::string& label) {
    // SDL takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands rw to the mixer, which closes it on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        logDebug("SoundSystem: mixer refused \"", label, "\": ", Mix_GetError());
        return nullptr;
    }
    const int64_t duration = device_->durationMs(*chunk);
    // The deleter holds the device: a chunk must be freed while the mixer is still open.
    std::shared_ptr<void> native(chunk, [device = device_](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return std::make_shared<const SoundData>(label, duration, bytes.size(), std::move(native), device_.get());
}

int MixerSoundBackend::freeChannel() {
    for (;;) {
        const int channel = Mix_GroupAvailable(-1);
        if (channel >= 0) return channel;
        const int count = Mix_AllocateChannels(-1);
        if (count >= kMostChannels) return -1;
        Mix_AllocateChannels(count * 2);
        slots_.resize(static_cast<size_t>(Mix_AllocateChannels(-1)));
    }
}

std::shared_ptr<const SoundData> MixerSoundBackend::decodedFor(const std::shared_ptr<const SoundData>& data) {
    if (!data->encodedBytes()) return data;
    // The map is keyed by raw address, which a new sound may reuse after the old one is freed.
    // Dropping expired entries before the lookup keeps it from getting the old sound's samples.
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.first.expired(); });
    auto it = decoded_.find(data.get());
    // May be null, for a sound that failed to decode earlier.
    if (it != decoded_.end()) return it->second.second;
    auto made = decode(*data->encodedBytes(), data->name());
    if (!made) {
        logWarn("SoundSystem: the mixer cannot decode \"", data->name(), "\"; it plays nothing. Check its source file.");
    }
    decoded_[data.get()] = {data, made};  // a failure too, so it is told once
    return made;
}

SoundChannel MixerSoundBackend::play(const std::shared_ptr<const SoundData>& given, int loops, double volume) {
    if (!given) return {};
    const std::shared_ptr<const SoundData> data = decodedFor(given);
    if (!data) return {};
    if (data->backendTag() != device_.get() || !data->native()) {
        logWarn("SoundSystem: \"", data->name(), "\" was decoded by another sound system; load it again here");
        return {};
    }
    releaseFinished();
    const int channel = freeChannel();
    if (channel < 0) {
        logWarn("SoundSystem: all ", kMostChannels, " channels busy; \"", data->name(),
                "\" not played. Stop finished loops before starting more.");
        return {};
    }
    auto& slot = slots_[static_cast<size_t>(channel)];
    // A fresh serial makes handles to the channel's earlier sounds stale; 0 is left to mark a free
    // slot.
    slot.serial = nextSerial_++;
    slot.data = data;
    slot.volume = clampVolume(volume);
    // A mixer channel keeps its last volume, so it is set before the sound starts.
    applyVolume(channel);
    auto* chunk = static_cast<Mix_Chunk*>(data->native());
    // Loops counts the repeats after the first pass: 0 plays once, 2 plays three times, and any
    // negative value repeats endlessly.
    if (Mix_PlayChannel(channel, chunk, loops < 0 ? -1 : loops) < 0) {
        logWarn("SoundSystem: could not play \"", data->name(), "\": ", Mix_GetError());
        slot = Slot{};
        return {};
    }
    // The local channel number hides the member function of the same name, hence this->.
    return this->channel(channel, slot.serial);
}

void MixerSoundBackend::releaseFinished() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].serial != 0 && !Mix_Playing(static_cast<int>(i))) slots_[i] = Slot{};
    }
}

bool MixerSoundBackend::owns(int slot, uint64_t serial) const {
    return slot >= 0 && static_cast<size_t>(slot) < slots_.size() &&
           slots_[static_cast<size_t>(slot)].serial == serial;
}

bool MixerSoundBackend::playing(int slot, uint64_t serial) const { return owns(slot, serial) && Mix_Playing(slot) != 0; }

void MixerSoundBackend::stop(int slot, uint64_t serial) {
    if (!owns(slot, serial)) return;
    Mix_HaltChannel(slot);
    slots_[static_cast<size_t>(slot)] = Slot{};
}

void MixerSoundBackend::setVolume(int slot, uint64_t serial, double volume) {
    if (!owns(slot, serial)) return;
    slots_[static_cast<size_t>(slot)].volume = clampVolume(volume);
    applyVolume(slot);
}

double MixerSoundBackend::volume(int slot, uint64_t serial) const {
    // Gives the volume that was set, even while muted, and 0 once the sound has ended.
    return playing(slot, serial) ? slots_[static_cast<size_t>(slot)].volume : 0.0;
}

void MixerSoundBackend::applyVolume(int slot) {
    const double volume = muted_ ? 0.0 : slots_[static_cast<size_t>(slot)].volume;
    // Adding 0.5 rounds to the nearest mixer step: 0.7 * 128 + 0.5 = 90.1 becomes 90.
    Mix_Volume(slot, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5));
}

void MixerSoundBackend::stopAll() {
    Mix_HaltChannel(-1);
    for (auto& slot : slots_) slot = Slot{};
}

void MixerSoundBackend::setMuted(bool muted) {
    muted_ = muted;
    for (size_t i = 0; i < slots_.size(); ++i) {
        // The slots keep their own volumes during muting, so unmuting brings each one back.
        if (slots_[i].serial != 0) applyVolume(static_cast<int>(i));
    }
}

size_t MixerSoundBackend::playingCount() const {
    size_t count = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        // An ended sound keeps its serial until its slot is cleared, so the mixer is asked as
        // well.
        if (slots_[i].serial != 0 && Mix_Playing(static_cast<int>(i))) ++count;
    }
    return count;
}

}  // namespace qor
