/*
 * Runs a spin as one synchronous chain from play to onHaveLuckyResult, where the spin flag's event
 * lets the view start the reels. The reels' finish event later enters spinComplete, which closes
 * the spin. The model is locked at each use, and without it the steps do nothing to it.
 */
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Controller.h"

#include "minigame/Until.h"

namespace slot {

MiniGame777Controller::MiniGame777Controller(const std::shared_ptr<MiniGame777Model>& model,
                                             const std::weak_ptr<IView>& view)
    : model_(model), view_(view) {}

void MiniGame777Controller::play(int32_t money) {
    auto m = model_.lock();
    if (!m) return;
    m->bettingMoney = money;
    m->setOutOfMoney(false);
    checkInUser();
}

void MiniGame777Controller::checkInUser() { getUserInfoComplete({}); }

void MiniGame777Controller::getUserInfoComplete(const std::string&) { getLuckyResult(); }

void MiniGame777Controller::getLuckyResult() { onHaveLuckyResult({}); }

void MiniGame777Controller::onHaveLuckyResult(const std::string&) {
    auto m = model_.lock();
    if (!m) return;
    // The money figures are drawn on their own; the bet does not change them.
    m->moneyResult = Until::getInstance().randomIndex(1000);
    m->goldPotMoney = Until::getInstance().randomIndex(1000);
    // Set last, because it raises the data event at once and listeners should find the bet and
    // both figures in place.
    m->setIsSpinning(true);
}

void MiniGame777Controller::viewRewards() {
    if (auto m = model_.lock()) m->setRewardTableVisible(true);
}

void MiniGame777Controller::closeTable() {
    if (auto m = model_.lock()) m->setRewardTableVisible(false);
}

void MiniGame777Controller::spinComplete(qor::Event&) {
    // Raised before the cleanup, so a listener can still read the bet and luckyResults of this
    // spin.
    raise(UPDATE_MONEY);
    auto m = model_.lock();
    if (!m) return;
    m->luckyResults.clear();
    m->setIsSpinning(false);
    m->bettingMoney = m->minBetting;
}

}  // namespace slot
