// LevelUpScreen: the level-up pop-up that the mines open after a digging reply reports a new
// level. It behaves and looks exactly as LevelUpWindow, whose behaviour it shares. Main thread
// only.
#pragma once
#include <string>

#include "view/window/LevelUpWindow.h"

class LevelUpScreen : public LevelUpWindow {
public:
    LevelUpScreen(std::string classLetter, int level) : LevelUpWindow(std::move(classLetter), level) {}

    const char* kindName() const override { return "LevelUpScreen"; }
};
