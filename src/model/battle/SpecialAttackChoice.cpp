/*
 * Looks up the special attack for a class letter, then stores it together with the target's id.
 */
#include "model/battle/SpecialAttackChoice.h"

#include "model/MainData.h"
#include "model/battle/BattleSelectionData.h"

// The match is exact and case-sensitive, so "w" falls through to the self heal.
SpecialAttackChoice::Choice SpecialAttackChoice::of(const std::string& classLetter) {
    if (classLetter == "W") return {"B", BERSERK};
    if (classLetter == "R") return {"S", BACK_STAB};
    return {"", SELF_HEAL};
}

void SpecialAttackChoice::select(BattleSelectionData& selection, const std::string& ownClass,
                                 const std::string& realmPlayerId) {
    const Choice choice = of(ownClass);
    selection.currentSelection = choice.letter;
    selection.specialAttackTypeDes = choice.description;
    selection.realmID = realmPlayerId;
    // Keeps the store's target equal to selection.realmID when this returns.
    MainData::getInstance().opponentRealmPlayerID = realmPlayerId;
}
