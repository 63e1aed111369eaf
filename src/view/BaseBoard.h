// BaseBoard: a screen shown inside the home screen's area. It survives its owner's destroy call
// whole (destroy does nothing); only its owner takes it off the display. getUI makes art instances
// the board places itself. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "view/BaseScreen.h"

class BaseBoard : public BaseScreen {
public:
    BaseBoard() = default;

    // Nothing: a board is taken down by its owner.
    void destroy() override {}

    const char* kindName() const override { return "BaseBoard"; }

protected:
    // A new instance of the art class, neither added nor kept; a missing class gives an empty
    // container (logged).
    std::shared_ptr<qor::DisplayObjectContainer> getUI(const std::string& className);
};
