// SoundCommand: the command of every sound of the client (the outcome sounds of attacks on other
// players and the background music). Created by the command registry, before any screen and the
// shell, it subscribes at once to the model store's "updateAppDomainData" and to the four
// completion events of attacks on other players. Main thread only.
#pragma once
#include "platform/core/EventSource.h"

class SoundCommand {
public:
    SoundCommand();
    SoundCommand(const SoundCommand&) = delete;
    SoundCommand& operator=(const SoundCommand&) = delete;

    // Starts the background music, looping, when sounds are allowed.
    void playBackgroundSound();
    // Mutes.
    void stopAllSound();
    // Unmutes.
    void playAllSound();

private:
    void onAppDomainReady();
    void onAttackPlayerComplete();
    void onCastPlayerComplete();
    void onStealPlayerComplete();
    void onSpecialAttackPlayerComplete();

    // Ends with the command; the handlers reach it through this.
    qor::SubscriptionBag subscriptions_;
};
