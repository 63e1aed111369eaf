// FightTypes: the plain records of the stand-in's running fights: one fight message, one fighter
// and one fight (a monster fight of a player or a party, or an arena fight among players). Values
// only; the FightTable guards them.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace standin {

// One line of a fight's message list, with the attributes its type carries.
struct FightMessage {
    std::string type;
    std::string value;
    std::map<std::string, std::string> attributes;
};

// The kinds of action a fighter takes; each has a cool-down of its own.
enum class FightAction { Physical, Magic, Special, Item, Run };

struct Fighter {
    std::string id;  // realm + character id
    std::string name;
    int level = 1;
    std::string className = "W";
    std::string gender = "M";
    int64_t hp = 1, hpMax = 1;
    int64_t energy = 0, energyMax = 0;
    bool bot = false;
    bool dead = false;
    bool left = false;  // ran away
    // The summary figures: damage inflicted and sustained, physical, magic and special attacks.
    int64_t dealt = 0, taken = 0;
    int64_t attacks = 0, casts = 0, specials = 0;
    // Index of the first message this fighter's status poll has not handed out.
    size_t cursor = 0;
    // World milliseconds before which each kind of action is refused.
    std::map<FightAction, int64_t> readyAt;

    bool standing() const { return !dead && !left; }
};

struct Fight {
    enum class Kind { Monster, Arena };
    std::string combatId;
    std::string leaderId;
    Kind kind = Kind::Monster;
    bool party = false;
    std::string host;  // the combat server that runs it: host:port
    std::string monsterId;
    std::string monsterName;
    int monsterLevel = 1;
    int64_t monsterHp = 1, monsterHpMax = 1;
    std::vector<Fighter> fighters;
    // World milliseconds: when the clock of the fight started (-1: at the first status poll), how
    // long it lasts, and when the next round of blows falls.
    int64_t startedAt = -1;
    int64_t lengthMs = 0;
    int64_t nextRoundAt = 0;
    bool over = false;
    bool won = false;
    // Messages, the oldest first; messages[0] has the index firstMessage.
    std::deque<FightMessage> messages;
    size_t firstMessage = 0;
    std::mt19937 rng;

    size_t endMessage() const { return firstMessage + messages.size(); }
    Fighter* fighter(const std::string& id) {
        for (Fighter& f : fighters) {
            if (f.id == id) return &f;
        }
        return nullptr;
    }
};

}  // namespace standin
