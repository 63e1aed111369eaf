// FightEndRequests: the calls the fight summary and rewards screens make once a fight has ended:
// the character summary again (so the hub shows the rewards) and the way back to the hunt board's
// three choices. The default sends them through the command registry; tests record them instead.
// Main thread only.
#pragma once
#include "view/board/HuntBoardEvents.h"

class FightEndRequests {
public:
    // The event of the model store on which a shown hunt board returns to its choices.
    static constexpr const char* OPEN_HUNT_SELECTION_BOARD = HuntBoardEvents::OPEN_HUNT_SELECTION_BOARD;

    virtual ~FightEndRequests() = default;
    // getHomeInfo of the game command.
    virtual void getHomeInfo();
    // openHuntSelectionBoard of the game command (nothing happens without a hunt board).
    virtual void openHuntSelectionBoard();
};
