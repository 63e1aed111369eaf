// HuntBoardEvents: the event names of HuntBoard, the hunt choices. HuntBoard derives from this, so
// HuntBoard::OPEN_HUNT_SELECTION_BOARD names the same constant; code that only raises the event
// (GameCommand::openHuntSelectionBoard) includes this header.
#pragma once

struct HuntBoardEvents {
    // Raised on the model store: a live hunt board clears what it shows and offers the three choices.
    static constexpr const char* OPEN_HUNT_SELECTION_BOARD = "openHuntSlectionBoard";
};
