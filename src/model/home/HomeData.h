// HomeData: the character summary: name, class, gender, level, experience, gold, health and
// energy, life and combat status, guild, and the ten equipped item ids (9 characters each;
// "000000000" or a value that reads as 0 is an empty slot). One instance lives in the model store
// for the whole run. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class HomeData : public BaseQORData {
public:
    static constexpr const char* EMPTY_SLOT = "000000000";

    // Spirit mode: status "S" and tombIndicator "Y" (the character lies dead).
    bool isSpiritMode() const { return status.value_or("") == "S" && tombIndicator.value_or("") == "Y"; }
    // In a guild: the five characters of realmGuildId after its first three read as a number other
    // than 0 (an empty or short id reads as 0).
    bool isInGuild() const;
    // A slot id that reads as the number 0 ("000000000", "", blanks) is an empty slot.
    static bool isEmptySlot(const Text& itemId);
    Text pCharName = std::string();
    Text className = std::string();
    Text gender = std::string();
    Text race = std::string();
    Text level = std::string();
    Text xp = std::string();
    Text requiredXp = std::string();
    Text gold = std::string();
    Text proBackInd = std::string();
    Text hpCurrent = std::string();
    Text hpDerived = std::string();
    Text energyCurrent = std::string();
    Text energyDerived = std::string();
    Text status = std::string();
    Text tombIndicator = std::string();
    Text killedByName = std::string();
    Text killedById = std::string();
    Text regenCowndown = std::string();
    Text lifeCountDown = std::string();
    Text combatStatus = std::string();
    Text realmGuildId = std::string();
    Text guildName = std::string();
    Text helmId = std::string();
    Text bodyAmourId = std::string();
    Text gaunttletsId = std::string();
    Text BootsId = std::string();
    Text leggingsId = std::string();
    Text neckLaceId = std::string();
    Text rRingId = std::string();
    Text lRingId = std::string();
    Text rWeaponId = std::string();
    Text lWeaponId = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<HomeData>("pCharName", &HomeData::pCharName),
                ::textField<HomeData>("className", &HomeData::className),
                ::textField<HomeData>("gender", &HomeData::gender),
                ::textField<HomeData>("race", &HomeData::race),
                ::textField<HomeData>("level", &HomeData::level),
                ::textField<HomeData>("xp", &HomeData::xp),
                ::textField<HomeData>("requiredXp", &HomeData::requiredXp),
                ::textField<HomeData>("gold", &HomeData::gold),
                ::textField<HomeData>("proBackInd", &HomeData::proBackInd),
                ::textField<HomeData>("hpCurrent", &HomeData::hpCurrent),
                ::textField<HomeData>("hpDerived", &HomeData::hpDerived),
                ::textField<HomeData>("energyCurrent", &HomeData::energyCurrent),
                ::textField<HomeData>("energyDerived", &HomeData::energyDerived),
                ::textField<HomeData>("status", &HomeData::status),
                ::textField<HomeData>("tombIndicator", &HomeData::tombIndicator),
                ::textField<HomeData>("killedByName", &HomeData::killedByName),
                ::textField<HomeData>("killedById", &HomeData::killedById),
                ::textField<HomeData>("regenCowndown", &HomeData::regenCowndown),
                ::textField<HomeData>("lifeCountDown", &HomeData::lifeCountDown),
                ::textField<HomeData>("combatStatus", &HomeData::combatStatus),
                ::textField<HomeData>("realmGuildId", &HomeData::realmGuildId),
                ::textField<HomeData>("guildName", &HomeData::guildName),
                ::textField<HomeData>("helmId", &HomeData::helmId),
                ::textField<HomeData>("bodyAmourId", &HomeData::bodyAmourId),
                ::textField<HomeData>("gaunttletsId", &HomeData::gaunttletsId),
                ::textField<HomeData>("BootsId", &HomeData::BootsId),
                ::textField<HomeData>("leggingsId", &HomeData::leggingsId),
                ::textField<HomeData>("neckLaceId", &HomeData::neckLaceId),
                ::textField<HomeData>("rRingId", &HomeData::rRingId),
                ::textField<HomeData>("lRingId", &HomeData::lRingId),
                ::textField<HomeData>("rWeaponId", &HomeData::rWeaponId),
                ::textField<HomeData>("lWeaponId", &HomeData::lWeaponId),
            });
        return table;
    }
};
