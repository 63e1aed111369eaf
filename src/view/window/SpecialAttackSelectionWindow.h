// SpecialAttackSelectionWindow: the confirmation of a special attack: a ConfirmWindow whose notice
// is "Sure to  " followed by the special's name and " ?" (from the shared selection state), and
// whose confirmation, after the confirm window's own event and close, raises SPECIAL_ATTACK_OK on
// the shared BattleSelectionData. Refusing only closes it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "view/window/ConfirmWindow.h"

class BattleSelectionData;

class SpecialAttackSelectionWindow : public ConfirmWindow {
public:
    SpecialAttackSelectionWindow();
    ~SpecialAttackSelectionWindow() override;

    // "Sure to  Berserk ?" for a Warrior's special.
    static std::string noticeFor(const std::string& specialAttackTypeDes);

    void open(const std::string& effect = NO_EFFECT) override;
    void onConfirm() override;

    const char* kindName() const override { return "SpecialAttackSelectionWindow"; }

private:
    std::shared_ptr<BattleSelectionData> selection_;
    bool noticeSet_ = false;
};
