// BattleResultBoard: the outcome of an attack, a cast, a steal or a special attack on another
// player (art "_BattleResult": frame 1 a win, frame 2 a loss). Each operation reads the model
// store's record of its kind and shows the gold and experience gained and the damage dealt and
// taken with "," thousands separators (a steal's damage is "-0" both ways), the win frame for the
// codes "0" and "1", a level-up window on a win that reached a new level, and the notice of its
// code's table. btnMarket raises MARKET_CLICK, bubbling; btnClose is the host's. Built with no
// arguments, it takes its art at once. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/BattleResultBoardEvents.h"

class PlayerActionData;
namespace qor {
class MovieClip;
}

class BattleResultBoard : public BaseBoard, public BattleResultBoardEvents {
public:
    static constexpr const char* ART_CLASS = "_BattleResult";
    static constexpr int WIN_FRAME = 1;
    static constexpr int LOSE_FRAME = 2;

    enum class Kind { Attack, Cast, Steal, Special };

    BattleResultBoard();
    ~BattleResultBoard() override;

    void onAttackPlayerComplete();
    void onCastPlayerComplete();
    void onStealPlayerComplete();
    void onSpecialAttackPlayerComplete();
    void show(Kind kind);

    // The notice of a reply code for a kind ("" for none).
    static std::string noticeFor(Kind kind, const std::string& respond);
    // The record of a kind in the model store.
    static std::shared_ptr<PlayerActionData> recordOf(Kind kind);
    // Writes the record's goldCurrent and xpCurrent into the home data as decimal texts; a field
    // that holds no number (a lost reply) leaves its value as it was.
    static void copyGoldAndXp(const PlayerActionData& record);
    // "," thousands separators over the whole number the wire text holds; 0 when it holds none.
    static std::string amount(const std::string& wire);

    int shownFrame() const;
    std::string partText(const char* part) const;

    const char* kindName() const override { return "BattleResultBoard"; }

private:
    void fill(const std::string& gold, const std::string& dealt, const std::string& taken, const std::string& xp);

    std::shared_ptr<qor::MovieClip> clip_;
    qor::SubscriptionBag subs_;
};
