#include "control/sound/SoundCommand.h"

#include "control/OpenOperation.h"
#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "platform/core/Log.h"

SoundCommand::SoundCommand() {
    MainData& store = MainData::getInstance();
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

void SoundCommand::playBackgroundSound() { OPEN_OPERATION("SoundCommand::playBackgroundSound"); }
void SoundCommand::stopAllSound() { OPEN_OPERATION("SoundCommand::stopAllSound"); }
void SoundCommand::playAllSound() { OPEN_OPERATION("SoundCommand::playAllSound"); }

// The handlers only log until the sound library is built.
void SoundCommand::onAppDomainReady() {
    qor::logInfo("SoundCommand: content modules ready; the sound library is not built yet, no sounds will play");
}
void SoundCommand::onAttackPlayerComplete() { qor::logDebug("SoundCommand: attack result arrived; no sound yet"); }
void SoundCommand::onCastPlayerComplete() { qor::logDebug("SoundCommand: cast result arrived; no sound yet"); }
void SoundCommand::onStealPlayerComplete() { qor::logDebug("SoundCommand: steal result arrived; no sound yet"); }
void SoundCommand::onSpecialAttackPlayerComplete() {
    qor::logDebug("SoundCommand: special attack result arrived; no sound yet");
}
