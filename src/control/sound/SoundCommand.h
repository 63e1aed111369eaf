// SoundCommand: the command of every sound of the client (the outcome sounds of attacks on other
// players and the background music). Created by the command registry, before any screen and the
// shell, it subscribes at once to the model store's "updateAppDomainData" and to the four
// completion events of attacks on other players. It builds its sound library from the content
// modules once, plays outcome sounds itself, and mutes or unmutes every sound still playing.
// Main thread only.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace qor {
class SoundSystem;
}

class SoundCommand {
public:
    // The library's keys and the sound classes they are built from, in the order of filling.
    struct LibraryEntry {
        const char* key;
        const char* className;
    };
    static constexpr LibraryEntry LIBRARY[] = {
        {"eventCastHit", "EventCastHit"},     {"eventCastMiss", "EventCastMiss"},
        {"eventFightHit", "EventFightHit"},   {"eventFightMiss", "EventFightMiss"},
        {"eventStealFail", "EventStealFail"}, {"eventStealSuccess", "EventStealSuccess"},
        {"fantasyEpic", "FantasyEpicSound"},
    };
    // Repeats of the background music: the largest signed 32-bit number, so it never ends in practice.
    static constexpr int MUSIC_REPEATS = 2147483647;

    // sounds null: the main loop's sound system.
    explicit SoundCommand(qor::SoundSystem* sounds = nullptr);
    SoundCommand(const SoundCommand&) = delete;
    SoundCommand& operator=(const SoundCommand&) = delete;

    // Starts the background music, looping, when sounds are allowed.
    void playBackgroundSound();
    // Mutes: every sound still playing goes to volume 0 and no new sound starts.
    void stopAllSound();
    // Unmutes: every sound still playing goes to volume 1 and new sounds may start.
    void playAllSound();

    bool soundPlayAllow() const { return soundPlayAllow_; }
    // Whether the library has been built, and the sound of a key (empty when absent).
    bool libraryBuilt() const { return libraryBuilt_; }
    qor::Sound librarySound(const std::string& key) const;
    // The channels of the sounds started so far that still play.
    std::vector<qor::SoundChannel> playingChannels();

private:
    void onAppDomainReady();
    void onAttackPlayerComplete();
    void onCastPlayerComplete();
    void onStealPlayerComplete();
    void onSpecialAttackPlayerComplete();
    // Starts the library's sound of key from its beginning when sounds are allowed.
    void playSound(const std::string& key, int repeats = 0);
    void prune();

    qor::SoundSystem* sounds_;
    bool soundPlayAllow_ = true;
    bool libraryBuilt_ = false;
    double volume_ = 1;
    std::map<std::string, qor::Sound> library_;
    std::vector<qor::SoundChannel> channels_;
    // Ends with the command; the handlers reach it through this.
    qor::SubscriptionBag subscriptions_;
};
