/*
 * Loads monster templates from JSON and carries each hunt from an offer to an engaged fight.
 * loadText checks a whole list before swapping it in; huntList makes or reuses a player's offers;
 * engage moves one offer from offers_ to fights_, where fight finds it. Only huntList creates
 * offers, so it has to run before engage can succeed. One mutex guards the monsters, both maps and
 * the combat number.
 */
#include "standin/MonsterTable.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

namespace standin {

namespace {

// Built once, on the first call. The match is exact, so "Blob" is refused.
const std::set<std::string>& shapes() {
    static const std::set<std::string> known = {"blob", "beast", "wing", "serpent", "giant"};
    return known;
}

// "#RRGGBB" as 0xRRGGBB; false for anything else.
bool readColour(const std::string& text, uint32_t& colour) {
    // "#FF8000" has 7 characters; the six after the '#' are read in base 16 and give 0xFF8000.
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
    // The scan has to reach the end of the text: "#12G456" stops at the G and is refused.
    if (!end || *end != '\0') return false;
    colour = static_cast<uint32_t>(v);
    return true;
}

// at() throws when an element is missing or j is no array; loadText's catch turns that into its
// reason.
void readRange(const nlohmann::json& j, int64_t& low, int64_t& high) {
    low = j.at(0).get<int64_t>();
    high = j.at(1).get<int64_t>();
}

}  // namespace

// Fills a local list, so a failure at any point leaves the monsters in use untouched. Offers and
// fights stay as they are after a successful load.
bool MonsterTable::loadText(const std::string& jsonText, std::string& reason) {
    std::vector<Monster> loaded;
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::set<std::string> ids;
        // A missing field read with at() throws and fails the load; description, shape and colour
        // have defaults instead.
        for (const nlohmann::json& j : doc.at("monsters")) {
            Monster m;
            m.id = j.at("id").get<std::string>();
            m.name = j.at("name").get<std::string>();
            m.description = j.value("description", std::string());
            m.level = j.at("level").get<int>();
            m.hp = j.at("hp").get<int64_t>();
            readRange(j.at("xp"), m.minXP, m.maxXP);
            readRange(j.at("gold"), m.minGold, m.maxGold);
            m.energyCost = j.at("energy").get<int64_t>();
            m.shape = j.value("shape", std::string("blob"));
            if (m.id.size() != 5) {
                reason = "monster id '" + m.id + "' is not 5 characters long";
                return false;
            }
            if (!ids.insert(m.id).second) {
                reason = "monster id '" + m.id + "' appears twice";
                return false;
            }
            // An energy cost of 0 is allowed.
            if (m.level < 1 || m.level > 999 || m.hp < 1 || m.energyCost < 0) {
                reason =
                    "monster '" + m.id + "' needs a level of 1 to 999, hp of at least 1 and an energy cost";
                return false;
            }
            if (!readColour(j.value("colour", std::string("#808080")), m.colour)) {
                reason = "monster '" + m.id + "' has a colour that is not #RRGGBB";
                return false;
            }
            if (!shapes().count(m.shape)) {
                reason = "monster '" + m.id + "' has the unknown shape '" + m.shape + "'";
                return false;
            }
            loaded.push_back(std::move(m));
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    // Stable, so monsters of equal level keep their order in the file.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const Monster& a, const Monster& b) { return a.level < b.level; });
    // Parsing and sorting ran without the lock; readers wait only for the move.
    std::lock_guard<std::mutex> lock(mutex_);
    monsters_ = std::move(loaded);
    return true;
}

std::vector<Monster> MonsterTable::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return monsters_;
}

std::optional<Monster> MonsterTable::find(const std::string& id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Monster& m : monsters_) {
        if (m.id == id) return m;
    }
    return std::nullopt;
}

// A level 10 player gets monsters up to level 15, though engage accepts them only up to 13. Lower
// monsters are not cut off.
std::vector<std::pair<Monster, MonsterFight>> MonsterTable::huntList(const std::string& playerId, int level) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<Monster, MonsterFight>> out;
    for (const Monster& m : monsters_) {
        if (m.level > level + LIST_LEVELS_ABOVE) continue;
        // An offer still open is reused, so its combat id stays the same from one listing to the
        // next until it is engaged.
        auto open = std::find_if(offers_.begin(), offers_.end(), [&](const auto& o) {
            return o.second.playerId == playerId && o.second.monsterId == m.id;
        });
        if (open == offers_.end()) {
            MonsterFight offer{std::to_string(nextCombatNumber_++), playerId, m.id};
            open = offers_.emplace(offer.combatId, offer).first;
        }
        out.emplace_back(m, open->second);
    }
    return out;
}

// A refusal changes nothing, so the same offer can be tried again. Energy is compared here, not
// deducted.
MonsterTable::Engaged MonsterTable::engage(const std::string& playerId, const std::string& combatId,
                                           int level, int64_t energy) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto offer = offers_.find(combatId);
    // Another player's offer gets the same answer as an unknown id.
    if (offer == offers_.end() || offer->second.playerId != playerId) return Engaged::UnknownFight;
    const auto monster = std::find_if(monsters_.begin(), monsters_.end(),
                                      [&](const Monster& m) { return m.id == offer->second.monsterId; });
    // A later load may have dropped the offer's monster.
    if (monster == monsters_.end()) return Engaged::UnknownFight;
    if (monster->level > level + ENGAGE_LEVELS_ABOVE) return Engaged::LevelTooLow;
    if (energy < monster->energyCost) return Engaged::NotEnoughEnergy;
    // Copied before the erase, which invalidates the iterator.
    fights_[combatId] = offer->second;
    offers_.erase(offer);
    return Engaged::Ok;
}

std::optional<MonsterFight> MonsterTable::offer(const std::string& combatId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = offers_.find(combatId);
    if (it == offers_.end()) return std::nullopt;
    return it->second;
}

std::optional<MonsterFight> MonsterTable::fight(const std::string& combatId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = fights_.find(combatId);
    if (it == fights_.end()) return std::nullopt;
    return it->second;
}

}  // namespace standin
