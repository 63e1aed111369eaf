/*
 * Routes loading and playing to one backend, installed once: by backend() on first need, or by
 * finishOpening() after prepareOutput() has started the helper thread. While opening_ is set,
 * backend_ is still null. In that state load() probes the bytes and returns without waiting,
 * whereas playing a non-empty sound, silent() and outputName() go through backend() and block
 * until the thread is joined. stopAll(), setMuted() and playingCount() use an output that exists
 * but do not open one.
 */
#include "platform/sound/SoundSystem.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/SilentSoundBackend.h"
#include "platform/sound/SoundProbe.h"

namespace qor {

// The helper thread that opens the device, and what it found.
struct SoundSystem::Opening {
    std::thread thread;
    // Written by the helper thread and read after the join in finishOpening(), so the handover
    // needs no lock.
    std::shared_ptr<MixerSoundBackend> device;
};

SoundSystem::SoundSystem(EventLoop& loop, Output output) : loop_(loop), output_(output) {}

SoundSystem::~SoundSystem() {
    // The join must come first: the thread uses loop_ through this, and destroying a std::thread
    // that is still joinable ends the program.
    if (opening_) finishOpening();
    if (backend_) backend_->stopAll();
}

SoundSystem& SoundSystem::main() {
    static SoundSystem system(EventLoop::main());
    return system;
}

bool SoundSystem::wantsDevice() const {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool dummy = driver && std::string(driver) == "dummy";
    // With the driver set to "dummy", Automatic gives false but Device still gives true.
    return output_ == Output::Device || (output_ == Output::Automatic && !dummy);
}

void SoundSystem::install(std::shared_ptr<SoundBackend> device) {
    // A null device selects the silent backend, which is how both a failed opening and a choice of
    // silence arrive here.
    backend_ = std::move(device);
    if (!backend_) {
        if (output_ != Output::Silent) logInfo("SoundSystem: playing silently (no audio output in use)");
        backend_ = std::make_shared<SilentSoundBackend>(loop_);
    }
    // setMuted() may have been called before there was an output, so the remembered state is
    // applied now.
    backend_->setMuted(muted_);
}

void SoundSystem::prepareOutput() {
    if (backend_ || opening_) return;
    if (!wantsDevice()) {
        install(nullptr);
        return;
    }
    auto opening = std::make_shared<Opening>();
    std::weak_ptr<Opening> weak = opening;
    // The thread touches nothing but the mixer; the loop takes the device over on its own thread.
    opening->thread = std::thread([this, opening = opening.get(), weak] {
        opening->device = MixerSoundBackend::create();
        loop_.postFromAnyThread([this, weak] {
            // If backend() or the destructor finished the opening earlier, the weak pointer has
            // expired and this task does nothing, without touching this.
            if (auto o = weak.lock(); o && o == opening_) finishOpening();
        });
    });
    opening_ = std::move(opening);
}

void SoundSystem::finishOpening() {
    // Moving the pointer out clears opening_ before the wait, and the Opening is freed on return,
    // which turns the task still queued on the loop into a no-op.
    std::shared_ptr<Opening> opening = std::move(opening_);
    if (opening->thread.joinable()) opening->thread.join();
    if (!backend_) install(std::move(opening->device));
}

SoundBackend& SoundSystem::backend() {
    if (opening_) finishOpening();
    if (!backend_) install(wantsDevice() ? MixerSoundBackend::create() : nullptr);
    return *backend_;
}

Sound SoundSystem::load(std::string_view bytes, const std::string& name) {
    if (!backend_ && opening_) {
        // The device is still opening: check the bytes and keep them until it plays them.
        if (auto duration = SoundProbe::durationMs(bytes))
            return Sound(SoundData::encoded(name, *duration, std::string(bytes)));
        logWarn("SoundSystem: sound \"", name, "\" (", bytes.size(),
                " bytes) is not a WAV or Ogg Vorbis sound that decodes; it will play nothing. Check its source file.");
        return Sound();
    }
    auto data = backend().decode(bytes, name);
    if (!data) {
        logWarn("SoundSystem: sound \"", name, "\" (", bytes.size(),
                " bytes) is not a WAV or Ogg Vorbis sound that decodes; it will play nothing. Check its source file.");
        return Sound();
    }
    return Sound(std::move(data));
}

Sound SoundSystem::load(std::span<const uint8_t> bytes, const std::string& name) {
    return load(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

Sound SoundSystem::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logWarn("SoundSystem: cannot read sound file \"", path, "\"; it will play nothing. Check the path.");
        return Sound();
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return load(std::string_view(bytes), path);
}

SoundChannel SoundSystem::play(const Sound& sound, int loops, double volume) {
    // Returning here keeps an empty sound from opening the output or waiting for it.
    if (sound.empty()) return {};
    return backend().play(sound.data(), loops, volume);
}

void SoundSystem::stopAll() {
    if (backend_) backend_->stopAll();
}

void SoundSystem::setMuted(bool muted) {
    muted_ = muted;
    if (backend_) backend_->setMuted(muted);
}

size_t SoundSystem::playingCount() { return backend_ ? backend_->playingCount() : 0; }

bool SoundSystem::silent() { return backend().silent(); }

std::string SoundSystem::outputName() { return backend().name(); }

}  // namespace qor
