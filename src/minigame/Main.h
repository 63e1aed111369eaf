// Main: the slot machine's own document class, which runs the module by itself: on a stage (at
// once, or when it is added to one) it creates the machine view, listens for "updateMoney" and
// shows the view. Not to be confused with the game shell. Main thread only.
#pragma once
#include <memory>

#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"
#include "platform/display/Sprite.h"

namespace slot {

class Main : public qor::Sprite {
  public:
    static constexpr int STAGE_WIDTH = 173;
    static constexpr int STAGE_HEIGHT = 200;
    static constexpr double FRAME_RATE = 30;

    static std::shared_ptr<Main> make();
    Main();

    // "updateMoney": writes whether the spin's lucky results read three goldpots.
    void updateMainGameMoney(qor::Event& event);

    const std::shared_ptr<MiniGame777View>& game() const { return game_; }

  private:
    void start();

    std::shared_ptr<MiniGame777View> game_;
    qor::Subscription addedSub_;
    qor::Subscription moneySub_;
};

}  // namespace slot
