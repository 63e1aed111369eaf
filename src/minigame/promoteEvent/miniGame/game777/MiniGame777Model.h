// MiniGame777Model: the slot machine's state: bet limits, the running spin's bet and money
// figures, the spin, out-of-money and rewards-table flags, and the index-to-symbol table. Every
// write of a flag raises its event, also when the value does not change; events carry no data.
// Owned by the machine view. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigame/base/BaseModel.h"

namespace slot {

class MiniGame777Model : public BaseModel {
  public:
    static constexpr const char* DATA_CHANGE = "dataChange";
    static constexpr const char* GOT_FIRST_GOLDPOT = "gotFirstGoldPot";
    static constexpr const char* TABLE_VISIBLE_CHANGE = "tableVisibleChange";
    static constexpr const char* NOT_ENOUGH_MONEY = "notEnoughtMoney";

    MiniGame777Model() = default;

    int32_t maxBetting = 10000;
    int32_t minBetting = 1000;
    int32_t goldPotMoney = 0;
    int32_t bettingMoney = 0;
    int32_t moneyResult = 0;
    // The spin's three symbols as indices of the symbol table, for a host to read at "updateMoney".
    std::vector<int> luckyResults;

    bool rewardTableVisible() const { return rewardTableVisible_; }
    void setRewardTableVisible(bool v);
    bool outOfMoney() const { return outOfMoney_; }
    void setOutOfMoney(bool v);
    bool isSpinning() const { return isSpinning_; }
    void setIsSpinning(bool v);
    double firstGoldPot() const { return firstGoldPot_; }
    void setFirstGoldPot(double v);
    // Raises "dataChange"; the value is not kept.
    void setDataChange(bool);

    // 0 GOLDPOT, 1 SEVEN, 2 BELL, 3 BAR, 4 GRASS, 5 APPLE; any other index has no symbol. The reels
    // number the same names in another order; only names pass between the two.
    static std::optional<std::string> convertIndexToSymbol(int32_t index);

  private:
    bool rewardTableVisible_ = false;
    bool outOfMoney_ = false;
    bool isSpinning_ = false;
    double firstGoldPot_ = 0;
};

}  // namespace slot
