#include "platform/sound/SoundSystem.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/SilentSoundBackend.h"

namespace qor {

SoundSystem::SoundSystem(EventLoop& loop, Output output) : loop_(loop), output_(output) {}

SoundSystem::~SoundSystem() {
    if (backend_) backend_->stopAll();
}

SoundSystem& SoundSystem::main() {
    static SoundSystem system(EventLoop::main());
    return system;
}

SoundBackend& SoundSystem::backend() {
    if (backend_) return *backend_;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool dummy = driver && std::string(driver) == "dummy";
    if (output_ == Output::Device || (output_ == Output::Automatic && !dummy)) {
        backend_ = MixerSoundBackend::create();
    }
    if (!backend_) {
        if (output_ != Output::Silent) logInfo("SoundSystem: playing silently (no audio output in use)");
        backend_ = std::make_shared<SilentSoundBackend>(loop_);
    }
    backend_->setMuted(muted_);
    return *backend_;
}

Sound SoundSystem::load(std::string_view bytes, const std::string& name) {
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
