/*
 * Forwards calls on a handle to its backend once the weak pointer locks and the serial is nonzero.
 * The locked pointer keeps the backend alive for the length of the call; otherwise a handle reads
 * as not playing, at volume 0.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/sound/SoundBackend.h"

namespace qor {

bool SoundChannel::playing() const {
    auto backend = backend_.lock();
    return backend && valid() && backend->playing(slot_, serial_);
}

void SoundChannel::stop() {
    if (auto backend = backend_.lock(); backend && valid()) backend->stop(slot_, serial_);
}

void SoundChannel::setVolume(double volume) {
    if (auto backend = backend_.lock(); backend && valid()) backend->setVolume(slot_, serial_, volume);
}

double SoundChannel::volume() const {
    auto backend = backend_.lock();
    return backend && valid() ? backend->volume(slot_, serial_) : 0.0;
}

}  // namespace qor
