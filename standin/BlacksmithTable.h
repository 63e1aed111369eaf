// BlacksmithTable: the stand-in blacksmith's rules from blacksmith.json: the cost of each kind of work
// (level, quality, socket), its chance of success by equipment type, the template each upgrade
// yields, the dragon-ball price of a bought socket, and the random source of the outcomes (seeded
// by the world's seed, so a seed repeats every outcome). Locked on its own; safe from any thread.
#pragma once
#include <cstdint>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace standin {

class BlacksmithTable {
public:
    struct Cost {
        int64_t gold = 0;
        int64_t crystals = 0;
        int64_t dragonBalls = 0;
    };
    // What the blacksmith offers for one template.
    struct Offer {
        Cost level, quality, socket;
        int levelChance = 0, qualityChance = 0, socketChance = 0;
        // The templates the upgrades yield; empty: no such upgrade.
        std::string levelTo, qualityTo;
    };
    // The work a request names: "L", "Q" or "S".
    enum class Work { Level, Quality, Socket };

    explicit BlacksmithTable(uint32_t seed = 1) : rng_(seed) {}
    BlacksmithTable(const BlacksmithTable&) = delete;
    BlacksmithTable& operator=(const BlacksmithTable&) = delete;

    // Replaces the rules by those of a blacksmith.json text. False, with the reason, when malformed.
    bool load(const std::string& jsonText, std::string& reason);
    // The offer for a template of the type (an equipment letter); none for other types.
    std::optional<Offer> offer(const std::string& templateId, const std::string& type) const;
    int64_t socketPrice() const;
    // True with the chance in percent (0 never, 100 always).
    bool succeeds(int chance);

private:
    mutable std::mutex mutex_;
    Cost costs_[3];
    std::map<std::string, std::array<int, 3>> chances_;  // by type: level, quality, socket
    std::map<std::string, std::pair<std::string, std::string>> upgrades_;
    int64_t socketPrice_ = 180;
    std::mt19937 rng_;
};

}  // namespace standin
