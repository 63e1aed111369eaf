/*
 * Stores state and announces it: the setters write first and raise second, so handlers, which get
 * no data, read the new value from the model.
 */
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Model.h"

#include <array>

namespace slot {

void MiniGame777Model::setRewardTableVisible(bool v) {
    rewardTableVisible_ = v;
    raise(TABLE_VISIBLE_CHANGE);
}

void MiniGame777Model::setOutOfMoney(bool v) {
    outOfMoney_ = v;
    raise(DATA_CHANGE);
}

void MiniGame777Model::setIsSpinning(bool v) {
    isSpinning_ = v;
    raise(DATA_CHANGE);
}

void MiniGame777Model::setFirstGoldPot(double v) {
    firstGoldPot_ = v;
    raise(GOT_FIRST_GOLDPOT);
}

void MiniGame777Model::setDataChange(bool) { raise(DATA_CHANGE); }

std::optional<std::string> MiniGame777Model::convertIndexToSymbol(int32_t index) {
    static const std::array<const char*, 6> symbols{"GOLDPOT", "SEVEN", "BELL", "BAR", "GRASS", "APPLE"};
    // Tested before the cast, since -1 would turn into a huge size_t; both -1 and 6 give no
    // symbol.
    if (index < 0 || index >= static_cast<int32_t>(symbols.size())) return std::nullopt;
    return std::string(symbols[static_cast<size_t>(index)]);
}

}  // namespace slot
