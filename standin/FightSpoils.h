// FightSpoils: what the end of a fight does to one character's stock, run under the World's lock:
// the hit points and energy the fighter ends with, spirit mode for a fighter who fell, the gold,
// the experience with its level-ups, the finds put into the bag (onto a stack with room, else into a
// free slot), and the combat status cleared. Used on one server thread at a time.
#pragma once
#include <cstdint>
#include <string>

#include "standin/FightTypes.h"
#include "standin/World.h"

namespace standin {

class FightSpoils {
public:
    explicit FightSpoils(World::ItemStock& stock) : stock_(stock) {}

    // Hit points and energy as the fight leaves them; a fallen fighter lies dead until reviveAt.
    void endFight(const Fighter& f, const std::string& killerName, int64_t reviveAt);
    // Adds gold and experience; true when a level was gained.
    bool reward(int64_t gold, int64_t xp);
    // Puts quantity units of the template into the bag; false when the bag has no room for them.
    bool give(const std::string& templateId, int64_t quantity);
    // Takes one unit of the template out of the bag; false when the bag holds none.
    bool take(const std::string& templateId);

private:
    World::ItemStock& stock_;
};

}  // namespace standin
