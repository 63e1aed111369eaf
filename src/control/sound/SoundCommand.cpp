/*
 * Plays a sound for the outcome of each attack, cast or theft and for the background music, and
 * keeps the channels so that they can be muted later. A model event reaches a handler, which picks
 * a key by the outcome; playSound looks the key up in library_ and passes the sound to the sound
 * system. The library is filled on the first "updateAppDomainData", and until then a request to
 * play only leaves a debug line. stopAllSound and playAllSound set the volume and the permission
 * that later sounds follow.
 */
#include "control/sound/SoundCommand.h"

#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "model/init/ApplicationDomainData.h"
#include "platform/core/Log.h"
#include "platform/sound/SoundSystem.h"

namespace {

template <typename Record>
bool succeeded(const std::shared_ptr<Record>& record) {
    // A missing record counts as a failure, like each code other than "0", so the miss or fail
    // sound plays.
    return record && record->respond() == Text("0");
}

}  // namespace

SoundCommand::SoundCommand(qor::SoundSystem* sounds) : sounds_(sounds) {
    // The device opens beside the start-up; the first sound plays long after it is ready.
    (sounds_ ? *sounds_ : qor::SoundSystem::main()).prepareOutput();
    MainData& store = MainData::getInstance();
    // The handlers capture this, so the subscriptions are kept in a member. It is declared last
    // and thus destroyed first, before the library and the channels the handlers use.
    subscriptions_ += store.subscribe(MainData::UPDATE_APP_DOMAIN_DATA, [this](qor::Event&) { onAppDomainReady(); });
    subscriptions_ += store.subscribe(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE,
                                      [this](qor::Event&) { onAttackPlayerComplete(); });
    subscriptions_ += store.subscribe(CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE,
                                      [this](qor::Event&) { onCastPlayerComplete(); });
    subscriptions_ += store.subscribe(StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE,
                                      [this](qor::Event&) { onStealPlayerComplete(); });
    subscriptions_ += store.subscribe(SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE,
                                      [this](qor::Event&) { onSpecialAttackPlayerComplete(); });
}

void SoundCommand::onAppDomainReady() {
    // Filled once per run.
    if (libraryBuilt_) return;
    // Set before the loop, so a further event raised while the sounds are being created cannot
    // start a second filling.
    libraryBuilt_ = true;
    auto domains = MainData::getInstance().aplicationDomainData();
    for (const auto& entry : LIBRARY) library_[entry.key] = domains->createSound(entry.className);
}

qor::Sound SoundCommand::librarySound(const std::string& key) const {
    auto it = library_.find(key);
    return it == library_.end() ? qor::Sound() : it->second;
}

// No notice of a sound's end is taken here, so ended channels are dropped whenever the list is
// used; otherwise it would grow with each sound played.
void SoundCommand::prune() {
    std::erase_if(channels_, [](const qor::SoundChannel& c) { return !c.playing(); });
}

std::vector<qor::SoundChannel> SoundCommand::playingChannels() {
    prune();
    return channels_;
}

void SoundCommand::playSound(const std::string& key, int repeats) {
    // A sound asked for while muted is dropped, not queued: music requested then stays silent
    // after playAllSound until it is requested again.
    if (!soundPlayAllow_) return;
    auto it = library_.find(key);
    // A key can be present with an empty sound, since onAppDomainReady stores whatever createSound
    // returns.
    if (it == library_.end() || it->second.empty()) {
        qor::logDebug("SoundCommand: no sound \"", key, "\" in the library; nothing plays");
        return;
    }
    qor::SoundSystem& system = sounds_ ? *sounds_ : qor::SoundSystem::main();
    qor::SoundChannel channel = system.play(it->second, repeats, volume_);
    prune();
    if (channel.valid()) channels_.push_back(channel);
}

void SoundCommand::playBackgroundSound() { playSound("fantasyEpic", MUSIC_REPEATS); }

// Channels are silenced but not stopped, so playAllSound can make the same ones audible again by
// restoring their volume.
void SoundCommand::stopAllSound() {
    volume_ = 0;
    prune();
    for (auto& channel : channels_) channel.setVolume(0);
    soundPlayAllow_ = false;
}

void SoundCommand::playAllSound() {
    volume_ = 1;
    prune();
    for (auto& channel : channels_) channel.setVolume(1);
    soundPlayAllow_ = true;
}

void SoundCommand::onAttackPlayerComplete() {
    // The event's own content is ignored; the outcome is read from the model, which must hold the
    // new record before it raises the event.
    playSound(succeeded(MainData::getInstance().attackPlayerData()) ? "eventFightHit" : "eventFightMiss");
}

void SoundCommand::onCastPlayerComplete() {
    playSound(succeeded(MainData::getInstance().castPlayerData()) ? "eventCastHit" : "eventCastMiss");
}

void SoundCommand::onStealPlayerComplete() {
    playSound(succeeded(MainData::getInstance().stealPlayerData()) ? "eventStealSuccess" : "eventStealFail");
}

// A special attack has no sound of its own.
void SoundCommand::onSpecialAttackPlayerComplete() {}
