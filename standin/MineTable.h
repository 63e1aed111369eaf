// MineTable: the stand-in world's mines (seeded from mines.json): each mine's list fields, its tier
// (base level), what a dig costs and yields, and the fights a monster meeting opens; and the one
// random source of the digs, seeded by the world's seed so that a run of digs repeats exactly.
// Safe from any thread (its own lock; callers may hold the World's lock, never the other way).
#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct Mine {
    std::string id;  // 5 characters, the payload of a dig
    std::string name;
    std::string description;
    std::string downloadId;
    int baseLevel = 1;  // the tier, and the level a digger needs
    bool open = true;   // a closed mine is listed, greyed out, and refuses digs
    int64_t energyCost = 1;
    int monsterPercent = 0;  // digs that meet a monster
    int failPercent = 0;     // digs that come back empty-handed
    int64_t xpMin = 1;
    int64_t xpMax = 1;
    int maxFinds = 1;  // a successful dig finds 1 to maxFinds items
    std::vector<std::pair<std::string, int>> finds;  // template id and weight
    std::vector<std::string> combatIds;
};

class MineTable {
public:
    explicit MineTable(uint32_t seed = 1) : rng_(seed) {}
    MineTable(const MineTable&) = delete;
    MineTable& operator=(const MineTable&) = delete;

    // Replaces the mines by those of a mines.json text. False, with the reason, when it is malformed.
    bool load(const std::string& jsonText, std::string& reason);
    std::vector<Mine> mines() const;
    // The mine of that id (blanks around it ignored), or none.
    std::optional<Mine> mine(const std::string& id) const;

    // The combat server written into a monster meeting: host[:port], without a scheme.
    void setCombatHost(std::string hostPort);
    std::string combatHost() const;

    // Random draws of the digs: a whole number in [low, high], and an index picked by weights
    // (0 when all weights are 0).
    int64_t draw(int64_t low, int64_t high);
    size_t pick(const std::vector<int>& weights);

private:
    mutable std::mutex mutex_;
    std::vector<Mine> mines_;
    std::string combatHost_ = "127.0.0.1";
    std::mt19937 rng_;
};

}  // namespace standin
