// CharacterConstants: the names of the layered character figure: its body types (and the tomb) and
// its ten equipment slots. Character derives from this, so Character::HELM names the same constant;
// code that only passes these names includes this header.
#pragma once

struct CharacterConstants {
    // Body art types.
    static constexpr const char* DRUID_FEMALE = "druidFemale";
    static constexpr const char* DRUID_MALE = "druidMale";
    static constexpr const char* ROUGE_FEMALE = "rogueFemale";
    static constexpr const char* ROUGE_MALE = "rogueMale";
    static constexpr const char* WARRIOR_FEMALE = "warriorFemale";
    static constexpr const char* WARRIOR_MALE = "warriorMale";
    static constexpr const char* RIP = "rip";

    // Equipment slots.
    static constexpr const char* HELM = "helm";
    static constexpr const char* BODY_AMOUR = "bodyAmour";
    static constexpr const char* GAUNTLET = "gauntlet";
    static constexpr const char* LEGGING = "legging";
    static constexpr const char* BOOTS = "boots";
    static constexpr const char* LEFT_RING = "leftRing";
    static constexpr const char* RIGHT_RING = "rightRing";
    static constexpr const char* NECK_LACE = "neckLace";
    static constexpr const char* LEFT_WEAPON = "leftWeapon";
    static constexpr const char* RIGHT_WEAPON = "rightWeapon";
};
