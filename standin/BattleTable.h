// BattleTable: the opponents of the stand-in's battle page (seeded from opponents.json): World
// characters that no account signs in with, each with a full profile (class, level, gold, worn
// templates, guild, allies) and the code its battles are answered with. A win with the code "1"
// leaves the opponent dead (answered "9") until a revival. Safe from any thread (its own lock;
// callers may hold the World's lock, never the other way).
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "standin/WorldTypes.h"

namespace standin {

class BattleTable {
public:
    struct Opponent {
        Character character;
        // Worn item templates by home-data slot field; a slot left out is empty.
        std::map<std::string, std::string> wear;
        std::vector<std::string> allies;
        std::string answer = "0";
        int64_t xpReward = 0;
    };

    BattleTable() = default;
    BattleTable(const BattleTable&) = delete;
    BattleTable& operator=(const BattleTable&) = delete;

    // Replaces the opponents by those of an opponents.json text. False, with the reason, when the
    // text is malformed, an id is not 13 characters or appears twice, or a code is no reply code.
    bool load(const std::string& jsonText, std::string& reason);

    // Every opponent, in file order.
    std::vector<Opponent> all() const;
    std::optional<Opponent> find(const std::string& playerId) const;
    // The id of the opponent of that name (compared without case), or none.
    std::optional<std::string> idByName(const std::string& name) const;
    // The code a battle on the opponent is answered with now ("9" while dead; none: no opponent).
    // A "1" leaves the opponent dead.
    std::optional<std::string> fight(const std::string& playerId);
    // Brings a dead opponent back: "0"; "1" when it is not dead; none: no opponent.
    std::optional<std::string> revive(const std::string& playerId);

private:
    mutable std::mutex mutex_;
    std::vector<Opponent> opponents_;
};

}  // namespace standin
