/*
 * Holds the smithing rules read from JSON and rolls the outcome of a piece of work. The three
 * kinds of work share one index order, level 0, quality 1, socket 2, from parsing through to the
 * offers built from it. Rules and random generator are guarded by the same mutex.
 */
#include "standin/BlacksmithTable.h"

#include <nlohmann/json.hpp>

namespace standin {

namespace {

// A currency left out costs 0, so an entry names just what it charges.
BlacksmithTable::Cost readCost(const nlohmann::json& j) {
    BlacksmithTable::Cost c;
    c.gold = j.value("gold", int64_t{0});
    c.crystals = j.value("crystals", int64_t{0});
    c.dragonBalls = j.value("dragonBalls", int64_t{0});
    return c;
}

}  // namespace

// Everything that can throw or be refused happens on local copies before the lock, so a failed
// load keeps the old rules.
bool BlacksmithTable::load(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        Cost costs[3];
        // This order fixes what index i means in costs and chances; offer relies on it.
        const char* works[3] = {"level", "quality", "socket"};
        for (int i = 0; i < 3; ++i) costs[i] = readCost(doc.at("costs").at(works[i]));
        std::map<std::string, std::array<int, 3>> chances;
        for (const auto& [type, j] : doc.at("kinds").items()) {
            for (int i = 0; i < 3; ++i) {
                // Each type must state all three chances; a missing one throws and fails the load.
                const int chance = j.at(works[i]).get<int>();
                if (chance < 0 || chance > 100) {
                    reason = "the " + std::string(works[i]) + " chance of type " + type + " is not 0 to 100";
                    return false;
                }
                chances[type][i] = chance;
            }
        }
        std::map<std::string, std::pair<std::string, std::string>> upgrades;
        for (const auto& [id, j] : doc.at("upgrades").items()) {
            // An upgrade that is left out becomes an empty template id, which the offer passes on
            // as no such upgrade.
            upgrades[id] = {j.value("level", std::string()), j.value("quality", std::string())};
        }
        const int64_t price = doc.value("socketPrice", int64_t{180});
        std::lock_guard<std::mutex> lock(mutex_);
        for (int i = 0; i < 3; ++i) costs_[i] = costs[i];
        chances_ = std::move(chances);
        upgrades_ = std::move(upgrades);
        socketPrice_ = price;
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

std::optional<BlacksmithTable::Offer> BlacksmithTable::offer(const std::string& templateId, const std::string& type) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto kind = chances_.find(type);
    // The type decides whether there is an offer at all. A template without an upgrade entry still
    // gets one, with costs and chances but empty targets.
    if (kind == chances_.end()) return std::nullopt;
    Offer o;
    o.level = costs_[0];
    o.quality = costs_[1];
    o.socket = costs_[2];
    o.levelChance = kind->second[0];
    o.qualityChance = kind->second[1];
    o.socketChance = kind->second[2];
    if (const auto up = upgrades_.find(templateId); up != upgrades_.end()) {
        o.levelTo = up->second.first;
        o.qualityTo = up->second.second;
    }
    return o;
}

int64_t BlacksmithTable::socketPrice() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return socketPrice_;
}

bool BlacksmithTable::succeeds(int chance) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The roll is 0 to 99 and must be below the chance: 30 wins on 0 to 29, which is 30 of 100
    // values. A roll is drawn even for 0 or 100, so each call moves the seeded sequence on.
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
    return roll < chance;
}

}  // namespace standin
