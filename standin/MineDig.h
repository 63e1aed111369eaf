// MineDig: the rules of one dig on a character's stock, run under the World's lock: the checks a
// real server makes (the mine is open, a pick axe is in the right hand, the level, the energy, a
// free bag slot), the draw of the outcome from the mine table, and the change to the world (energy
// spent, experience and level, the finds put into the bag). Used on one server thread at a time.
#pragma once
#include <string>
#include <vector>

#include "standin/MineTable.h"
#include "standin/World.h"

namespace standin {

class MineDig {
public:
    // The dig reply codes.
    static constexpr const char* OK = "0";
    static constexpr const char* NO_ENERGY = "1";
    static constexpr const char* LOW_LEVEL = "2";
    static constexpr const char* UNSUCCESSFUL = "3";  // also a closed or unknown mine
    static constexpr const char* NO_SPACE = "4";
    static constexpr const char* NO_PICK = "5";
    static constexpr const char* MONSTER = "6";
    // The item type of the pick axe, and the worn slot it must be in.
    static constexpr const char* PICK_TYPE = "K";
    static constexpr const char* PICK_SLOT = "rWeaponId";

    enum class Pick { None, InBag, InHand };

    struct Find {
        std::string itemId;  // the bag item that took the find (a new one, or a stack it joined)
        std::string name;
        std::string templateId;
    };
    struct Outcome {
        std::string code;
        int64_t xp = 0;
        bool levelUp = false;
        int level = 0;
        std::string combatId;  // a monster meeting's fight
        std::vector<Find> finds;
    };

    MineDig(World::ItemStock& stock, MineTable& table) : stock_(stock), table_(table) {}

    // Where the character's pick axe is: in the right hand, only in the bag, or nowhere.
    Pick pick() const;
    // Digs in mine (none for an unknown id).
    Outcome dig(const std::optional<Mine>& mine);

private:
    const ItemTemplate* templateOf(const std::string& itemId) const;
    // Puts one unit of templateId into the bag (onto a stack that has room, else a new item);
    // false when the bag has no free slot.
    bool give(const std::string& templateId, Find& find);
    void gainXp(int64_t xp, Outcome& out);

    World::ItemStock& stock_;
    MineTable& table_;
};

}  // namespace standin
