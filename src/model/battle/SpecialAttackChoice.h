// SpecialAttackChoice: the special attack that the player's own class offers, the one choice every
// screen with a special button makes: a Warrior's Berserk ("B"), a Rogue's BackStab ("S"), and for
// any other class (a Druid) the self heal, which names no letter. select() fills the shared
// selection state and the model store's opponent for a target and raises nothing. Main thread only.
#pragma once
#include <string>

class BattleSelectionData;

class SpecialAttackChoice {
public:
    static constexpr const char* BERSERK = "Berserk";
    static constexpr const char* BACK_STAB = "BackStab";
    static constexpr const char* SELF_HEAL = "Self Heal";

    struct Choice {
        const char* letter;
        const char* description;
    };
    // The special of a class letter ("W", "R"; anything else is the Druid's).
    static Choice of(const std::string& classLetter);
    // Fills selection for the player's own class and the target, and sets the store's opponent.
    static void select(BattleSelectionData& selection, const std::string& ownClass, const std::string& realmPlayerId);
};
