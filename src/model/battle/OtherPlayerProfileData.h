// OtherPlayerProfileData: the reply of another player's profile: identity, name, class, level,
// the combat values without and with allies, the percentages, guild, the ten equipped items'
// template and gem ids, hire values and honour points (59 fields). The first 54 start as ""; the
// last five hold no value until a reply has been copied in. The model store holds one, refilled by
// every profile reply. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class OtherPlayerProfileData : public BaseQORData {
  public:
    // Begins with an upper-case letter, unlike the other completion names.
    static constexpr const char* GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE = "OtherPlayerProfileDataComplete";

    // The player's identity (realm id followed by character id)
    Text opponentID = std::string();
    Text opponentName = std::string();
    // "F" female, else male
    Text gender = std::string();
    // Class letter "D", "R" or "W"
    Text className = std::string();
    Text level = std::string();
    Text physicalAttackDerived = std::string();
    Text physicalDefenseDerived = std::string();
    Text magicalAttackDerived = std::string();
    Text magicalDefenseDerived = std::string();
    Text criticalDerived = std::string();
    Text energyDerived = std::string();
    Text hpDerived = std::string();
    Text percent_Phy_Attack_Base = std::string();
    Text percent_Phy_Def_Base = std::string();
    Text percent_Mag_Attack_Base = std::string();
    Text percent_Mag_Def_Base = std::string();
    // "Y" for an elite-package player
    Text elitePackIndicator = std::string();
    Text blockIndicator = std::string();
    Text numKill = std::string();
    Text numKilled = std::string();
    // Guild identity; the five characters after the first three are the guild number ("00000": none)
    Text realmGuildID = std::string();
    Text guildName = std::string();
    // Per equipment slot: the equipped item's template id (0 for an empty slot) and its gem id
    Text helmTmpID = std::string();
    Text helmGemID = std::string();
    Text bodyAmourTmpID = std::string();
    Text bodyAmourGemID = std::string();
    Text gauntletsTmpID = std::string();
    Text gauntletsGemID = std::string();
    Text leggingsTmpID = std::string();
    Text leggingGemID = std::string();
    Text bootsTmpID = std::string();
    Text bootsGemID = std::string();
    Text leftRingTmpID = std::string();
    Text leftRingGemID = std::string();
    Text rightRingTmpID = std::string();
    Text rightRingGemID = std::string();
    Text necklaceTmpID = std::string();
    Text necklaceGemID = std::string();
    Text leftWeaponTmpID = std::string();
    Text leftWeaponGemID = std::string();
    Text rightWeaponTmpID = std::string();
    Text rightWeaponGemID = std::string();
    // Hire price in dragon balls
    Text hireValue = std::string();
    Text realmHirerID = std::string();
    Text hirerName = std::string();
    Text physicalAttackBTA = std::string();
    Text physicalDefenseBTA = std::string();
    Text magicalAttackBTA = std::string();
    Text magicalDefenseBTA = std::string();
    Text criticalBTA = std::string();
    Text basicDamageDerived = std::string();
    Text xtra_Damage_Derived = std::string();
    Text buffer = std::string();
    Text honorPoints = std::string();
    // No value until the first reply: the combat values with allies and the gold hire price
    Text physicalAttackDerivedWithAllies;
    Text magicalAttackDerivedWithAllies;
    Text physicalDefenseDerivedWithAllies;
    Text magicalDefenseDerivedWithAllies;
    Text goldHireValue;

    const FieldTable& fieldTable() const override {
        using O = OtherPlayerProfileData;
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<O>("opponentID", &O::opponentID),
                ::textField<O>("opponentName", &O::opponentName),
                ::textField<O>("gender", &O::gender),
                ::textField<O>("className", &O::className),
                ::textField<O>("level", &O::level),
                ::textField<O>("physicalAttackDerived", &O::physicalAttackDerived),
                ::textField<O>("physicalDefenseDerived", &O::physicalDefenseDerived),
                ::textField<O>("magicalAttackDerived", &O::magicalAttackDerived),
                ::textField<O>("magicalDefenseDerived", &O::magicalDefenseDerived),
                ::textField<O>("criticalDerived", &O::criticalDerived),
                ::textField<O>("energyDerived", &O::energyDerived),
                ::textField<O>("hpDerived", &O::hpDerived),
                ::textField<O>("percent_Phy_Attack_Base", &O::percent_Phy_Attack_Base),
                ::textField<O>("percent_Phy_Def_Base", &O::percent_Phy_Def_Base),
                ::textField<O>("percent_Mag_Attack_Base", &O::percent_Mag_Attack_Base),
                ::textField<O>("percent_Mag_Def_Base", &O::percent_Mag_Def_Base),
                ::textField<O>("elitePackIndicator", &O::elitePackIndicator),
                ::textField<O>("blockIndicator", &O::blockIndicator),
                ::textField<O>("numKill", &O::numKill),
                ::textField<O>("numKilled", &O::numKilled),
                ::textField<O>("realmGuildID", &O::realmGuildID),
                ::textField<O>("guildName", &O::guildName),
                ::textField<O>("helmTmpID", &O::helmTmpID),
                ::textField<O>("helmGemID", &O::helmGemID),
                ::textField<O>("bodyAmourTmpID", &O::bodyAmourTmpID),
                ::textField<O>("bodyAmourGemID", &O::bodyAmourGemID),
                ::textField<O>("gauntletsTmpID", &O::gauntletsTmpID),
                ::textField<O>("gauntletsGemID", &O::gauntletsGemID),
                ::textField<O>("leggingsTmpID", &O::leggingsTmpID),
                ::textField<O>("leggingGemID", &O::leggingGemID),
                ::textField<O>("bootsTmpID", &O::bootsTmpID),
                ::textField<O>("bootsGemID", &O::bootsGemID),
                ::textField<O>("leftRingTmpID", &O::leftRingTmpID),
                ::textField<O>("leftRingGemID", &O::leftRingGemID),
                ::textField<O>("rightRingTmpID", &O::rightRingTmpID),
                ::textField<O>("rightRingGemID", &O::rightRingGemID),
                ::textField<O>("necklaceTmpID", &O::necklaceTmpID),
                ::textField<O>("necklaceGemID", &O::necklaceGemID),
                ::textField<O>("leftWeaponTmpID", &O::leftWeaponTmpID),
                ::textField<O>("leftWeaponGemID", &O::leftWeaponGemID),
                ::textField<O>("rightWeaponTmpID", &O::rightWeaponTmpID),
                ::textField<O>("rightWeaponGemID", &O::rightWeaponGemID),
                ::textField<O>("hireValue", &O::hireValue),
                ::textField<O>("realmHirerID", &O::realmHirerID),
                ::textField<O>("hirerName", &O::hirerName),
                ::textField<O>("physicalAttackBTA", &O::physicalAttackBTA),
                ::textField<O>("physicalDefenseBTA", &O::physicalDefenseBTA),
                ::textField<O>("magicalAttackBTA", &O::magicalAttackBTA),
                ::textField<O>("magicalDefenseBTA", &O::magicalDefenseBTA),
                ::textField<O>("criticalBTA", &O::criticalBTA),
                ::textField<O>("basicDamageDerived", &O::basicDamageDerived),
                ::textField<O>("xtra_Damage_Derived", &O::xtra_Damage_Derived),
                ::textField<O>("buffer", &O::buffer),
                ::textField<O>("honorPoints", &O::honorPoints),
                ::textField<O>("physicalAttackDerivedWithAllies", &O::physicalAttackDerivedWithAllies),
                ::textField<O>("magicalAttackDerivedWithAllies", &O::magicalAttackDerivedWithAllies),
                ::textField<O>("physicalDefenseDerivedWithAllies", &O::physicalDefenseDerivedWithAllies),
                ::textField<O>("magicalDefenseDerivedWithAllies", &O::magicalDefenseDerivedWithAllies),
                ::textField<O>("goldHireValue", &O::goldHireValue),
            });
        return table;
    }
};
