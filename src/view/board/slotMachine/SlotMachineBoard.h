// SlotMachineBoard: a board that hosts the slot machine's view, created by its class name through
// the class registry. It adds nothing else: it neither listens for "updateMoney" nor offers a way
// back; no screen of the game opens it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "view/BaseBoard.h"

class SlotMachineBoard : public BaseBoard {
  public:
    SlotMachineBoard();

    // Registers the slot machine's view class under its class name (safe to call again).
    static void registerClasses();

    const char* kindName() const override { return "SlotMachineBoard"; }

  protected:
    // A registered class name becomes a new instance of that class; any other name is art.
    void addContent(const std::string& className) override;
};
