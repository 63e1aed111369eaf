// PlayerAttackData: the reply shared by an attack, a cast and a special attack on another player:
// the fields of PlayerActionData plus the attacker's spirit mode, the damage dealt and taken, the
// attacker's HP after the action and the kill counts, sixteen fields in all, each starting as "".
// AttackPlayerData, CastPlayerData and SpecialAttackPlayerData differ only in their notification.
// Main thread only.
#pragma once
#include "model/battle/PlayerActionData.h"

class PlayerAttackData : public PlayerActionData {
  public:
    // "Y" when the attacker is in spirit mode (read with respond "S").
    Text spiritMode = std::string();
    Text damgeInflicted = std::string();
    Text damageSustained = std::string();
    Text currentHp = std::string();
    Text numKills = std::string();
    Text numKilleds = std::string();

    const FieldTable& fieldTable() const override {
        using A = PlayerAttackData;
        using P = PlayerActionData;
        static const FieldTable table(BaseQORData::headFieldTable(),
                                      {
                                          ::textField<A>("spiritMode", &A::spiritMode),
                                          ::textField<P>("hasLevel", &P::hasLevel),
                                          ::textField<P>("level", &P::level),
                                          ::textField<P>("energyDerived", &P::energyDerived),
                                          ::textField<P>("hpDerived", &P::hpDerived),
                                          ::textField<P>("requiredXP", &P::requiredXP),
                                          ::textField<A>("damgeInflicted", &A::damgeInflicted),
                                          ::textField<A>("damageSustained", &A::damageSustained),
                                          ::textField<P>("currentEnergy", &P::currentEnergy),
                                          ::textField<A>("currentHp", &A::currentHp),
                                          ::textField<P>("xpReward", &P::xpReward),
                                          ::textField<P>("xpCurrent", &P::xpCurrent),
                                          ::textField<P>("goldReward", &P::goldReward),
                                          ::textField<P>("goldCurrent", &P::goldCurrent),
                                          ::textField<A>("numKills", &A::numKills),
                                          ::textField<A>("numKilleds", &A::numKilleds),
                                      });
        return table;
    }
};
