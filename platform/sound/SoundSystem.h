// SoundSystem: loads and plays sounds. The audio device is opened on first need, or ahead of it
// on a helper thread (prepareOutput) that only opens the device and hands it over on the event
// loop, so that nobody waits for it; sounds loaded meanwhile are checked and kept encoded, and
// the first play waits for the device if it is still opening. When there is no device (none,
// SDL_AUDIODRIVER=dummy, or opening fails) a silent backend takes every call instead, so callers
// never have to ask. A global mute silences what plays and what starts until it is lifted,
// keeping each sound's own volume. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/EventLoop.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace qor {

class SoundBackend;

class SoundSystem {
public:
    enum class Output {
        Automatic,  // the audio device, silent when there is none or the driver is "dummy"
        Device,     // the audio device even on the dummy driver; silent only when opening fails
        Silent,     // never open a device
    };

    explicit SoundSystem(EventLoop& loop = EventLoop::main(), Output output = Output::Automatic);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // The system of the main loop.
    static SoundSystem& main();

    // Decodes WAV or Ogg Vorbis bytes. Bytes that do not decode give an empty sound and a log
    // line naming the sound.
    Sound load(std::string_view bytes, const std::string& name = "sound");
    Sound load(std::span<const uint8_t> bytes, const std::string& name = "sound");
    Sound loadFile(const std::string& path);

    // Starts sound from its beginning. loops: passes after the first (0 plays it once), negative
    // for without end. volume 0..1. An empty sound gives an invalid channel and plays nothing.
    SoundChannel play(const Sound& sound, int loops = 0, double volume = 1.0);
    void stopAll();
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    size_t playingCount();

    // Starts opening the output on a helper thread unless it is open or opening already.
    void prepareOutput();
    // Whether the output is open (after prepareOutput, once the loop has taken it over).
    bool outputReady() const { return backend_ != nullptr; }

    // Opens the output if it is not yet open. True when it is the silent one.
    bool silent();
    // "mixer" or "silent" (opens the output).
    std::string outputName();

private:
    struct Opening;
    SoundBackend& backend();
    // Whether this system would use the device rather than stay silent.
    bool wantsDevice() const;
    // Puts the output in place: the opened device, else the silent one.
    void install(std::shared_ptr<SoundBackend> device);
    // Takes over the helper thread's result (waiting for it when it is not done).
    void finishOpening();

    EventLoop& loop_;
    Output output_;
    std::shared_ptr<SoundBackend> backend_;
    std::shared_ptr<Opening> opening_;
    bool muted_ = false;
};

}  // namespace qor
