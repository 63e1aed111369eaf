// MonsterPicture: draws the stand-in's monster pictures: the monster's body (a blob, a four-legged
// beast, a winged flyer, a serpent or a giant) in its colour with eyes, on a dusk backdrop whose
// ground band grows darker with the monster's level, encoded as JPEG. Stateless; safe from any thread.
#pragma once
#include <string>

#include "standin/MonsterTable.h"

namespace standin {

class MonsterPicture {
  public:
    MonsterPicture() = delete;

    static constexpr int SIZE = 200;

    // The JPEG bytes of the monster's picture, size pixels square; empty on failure.
    static std::string jpeg(const Monster& monster, int size = SIZE);
};

}  // namespace standin
