/*
 * Words a confirm window from the battle selection picked up at construction and reports a yes on
 * that same object.
 */
#include "view/window/SpecialAttackSelectionWindow.h"

#include "model/MainData.h"
#include "model/battle/BattleSelectionData.h"

SpecialAttackSelectionWindow::SpecialAttackSelectionWindow() : selection_(mainData.battleSelectionData()) {
    setName("specialAttackSelectionWindow");
}

SpecialAttackSelectionWindow::~SpecialAttackSelectionWindow() = default;

std::string SpecialAttackSelectionWindow::noticeFor(const std::string& specialAttackTypeDes) {
    return "Sure to  " + specialAttackTypeDes + " ?";
}

void SpecialAttackSelectionWindow::open(const std::string& effect) {
    ConfirmWindow::open(effect);
    // The notice is set by the first open only; opening again keeps that text even if
    // specialAttackTypeDes has changed since.
    if (noticeSet_) return;
    noticeSet_ = true;
    setNotice(noticeFor(selection_->specialAttackTypeDes));
}

void SpecialAttackSelectionWindow::onConfirm() {
    // The listeners may drop this window; keep it and the selection until the raise returns.
    auto self = shared_from_this();
    auto selection = selection_;
    ConfirmWindow::onConfirm();
    selection->raise(BattleSelectionData::SPECIAL_ATTACK_OK);
}
