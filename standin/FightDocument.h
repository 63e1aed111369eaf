// FightDocument: writes the status document of a fight as one fighter sees it: whether the fight
// still runs for that fighter, the time left, the monster's and every fighter's figures, the
// messages from a given index on and, once the fight is over, the per-fighter summary. Stateless.
#pragma once
#include <cstdint>
#include <string>

#include "standin/FightTypes.h"

namespace standin {

class FightDocument {
public:
    FightDocument() = delete;
    // from: index of the first message to write (clamped to the messages the fight still keeps).
    static std::string build(const Fight& f, const std::string& playerId, size_t from, int64_t timeLeftSeconds);
};

}  // namespace standin
