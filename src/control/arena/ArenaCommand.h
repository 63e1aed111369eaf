// ArenaCommand: the command of the arena requests: create, lobby, start, leave, list, join and
// ready. Creating it has no other effect. Main thread only.
#pragma once
#include <cstdint>
#include <string>

class ArenaCommand {
public:
    // Creates an arena with these stakes for the class letter.
    void createArena(int64_t dragonBalls, int64_t crystals, int64_t gold, const std::string& classLetter);
};
