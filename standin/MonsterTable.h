// MonsterTable: the stand-in world's monsters (templates seeded from monsters.json), the fights the
// hunt list offers each player (one open offer per player and monster, each with a combat id of its
// own) and the fights engaged from those offers, kept for the combat server. Hunting rules: a
// character sees the monsters up to LIST_LEVELS_ABOVE levels above its own; engaging needs the
// monster to be at most ENGAGE_LEVELS_ABOVE levels above and the monster's energy cost in hand.
// Safe from any thread (one mutex); reads hand out copies.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Monster {
    std::string id;  // the template id, 5 characters; also the picture's name on the download server
    std::string name;
    std::string description;
    int level = 1;
    int64_t hp = 1;
    int64_t minXP = 0, maxXP = 0;
    int64_t minGold = 0, maxGold = 0;
    int64_t energyCost = 1;
    uint32_t colour = 0x808080;  // 0xRRGGBB of its picture
    std::string shape;           // the picture's body: "blob", "beast", "wing", "serpent" or "giant"
};

// An offer of the hunt list or an engaged fight.
struct MonsterFight {
    std::string combatId;  // 10 digits
    std::string playerId;  // realm + character id of the leader
    std::string monsterId;
};

class MonsterTable {
  public:
    static constexpr int LIST_LEVELS_ABOVE = 5;
    static constexpr int ENGAGE_LEVELS_ABOVE = 3;

    enum class Engaged { Ok, LevelTooLow, NotEnoughEnergy, UnknownFight };

    // {"monsters": [{"id", "name", "description", "level", "hp", "xp": [min, max], "gold": [min, max],
    // "energy", "colour": "#RRGGBB", "shape"}, ...]}. False (with the reason) when malformed; ids are
    // unique and 5 characters long.
    bool loadText(const std::string& jsonText, std::string& reason);

    std::vector<Monster> all() const;
    std::optional<Monster> find(const std::string& id) const;

    // The monsters a character of that level may hunt now, lowest level first, each with the
    // player's open offer (made when there is none).
    std::vector<std::pair<Monster, MonsterFight>> huntList(const std::string& playerId, int level);
    // Engages the player's offer of that combat id: the offer becomes a fight (removed from the
    // offers). energy: what the character has now.
    Engaged engage(const std::string& playerId, const std::string& combatId, int level, int64_t energy);
    // The open hunt offer of a combat id.
    std::optional<MonsterFight> offer(const std::string& combatId) const;
    // The engaged fight of a combat id.
    std::optional<MonsterFight> fight(const std::string& combatId) const;

  private:
    mutable std::mutex mutex_;
    std::vector<Monster> monsters_;               // lowest level first
    std::map<std::string, MonsterFight> offers_;  // by combat id
    std::map<std::string, MonsterFight> fights_;  // by combat id
    int64_t nextCombatNumber_ = 7000000001;
};

}  // namespace standin
