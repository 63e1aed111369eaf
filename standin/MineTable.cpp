/*
 * Keeps the mines and the random source of the digs behind one lock. load turns the JSON into
 * checked mines, and the getters hand out copies, so a dig works on its own copy while the table
 * may be reloaded. pick builds on draw, which alone advances the engine.
 */
#include "standin/MineTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "standin/WireText.h"

namespace standin {

namespace {

// A broken rule is reported through reason, while a missing required key throws and is caught in
// load.
Mine readMine(const nlohmann::json& j, std::string& reason) {
    Mine m;
    m.id = j.at("id").get<std::string>();
    if (m.id.size() != 5) reason = "mine id '" + m.id + "' must have 5 characters";
    m.name = j.at("name").get<std::string>();
    m.description = j.value("description", std::string());
    m.downloadId = j.value("downloadId", std::string());
    m.baseLevel = j.at("baseLevel").get<int>();
    m.open = j.value("open", true);
    m.energyCost = j.value("energyCost", int64_t{1});
    m.monsterPercent = std::clamp(j.value("monsterPercent", 0), 0, 100);
    // Limited to what the monsters leave, so the two never exceed 100: monster 70 with fail 50
    // becomes 70 and 30.
    m.failPercent = std::clamp(j.value("failPercent", 0), 0, 100 - m.monsterPercent);
    m.xpMin = j.value("xpMin", int64_t{1});
    // Never below xpMin, which is also the default, so the range is valid for draw.
    m.xpMax = std::max(m.xpMin, j.value("xpMax", m.xpMin));
    m.maxFinds = std::max(1, j.value("maxFinds", 1));
    for (const nlohmann::json& f : j.at("finds")) m.finds.emplace_back(f.at(0).get<std::string>(), f.at(1).get<int>());
    if (m.finds.empty() && reason.empty()) reason = "mine '" + m.id + "' has no finds";
    if (j.contains("combatIds")) m.combatIds = j.at("combatIds").get<std::vector<std::string>>();
    return m;
}

}  // namespace

bool MineTable::load(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::vector<Mine> loaded;
        for (const nlohmann::json& j : doc.at("mines")) {
            loaded.push_back(readMine(j, reason));
            // An empty reason means success here, so callers must pass it in empty.
            if (!reason.empty()) return false;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        mines_ = std::move(loaded);
        // A text without a combatHost keeps the present one.
        combatHost_ = doc.value("combatHost", combatHost_);
        return true;
    } catch (const std::exception& e) {
        reason = std::string("malformed: ") + e.what();
        return false;
    }
}

std::vector<Mine> MineTable::mines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mines_;
}

std::optional<Mine> MineTable::mine(const std::string& id) const {
    const std::string wanted = WireText::trimmed(id);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Mine& m : mines_) {
        if (m.id == wanted) return m;
    }
    return std::nullopt;
}

void MineTable::setCombatHost(std::string hostPort) {
    std::lock_guard<std::mutex> lock(mutex_);
    combatHost_ = std::move(hostPort);
}

std::string MineTable::combatHost() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return combatHost_;
}

int64_t MineTable::draw(int64_t low, int64_t high) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A range of one value takes nothing from the engine, so a mine with maxFinds 1 uses one
    // number fewer per successful dig.
    if (high <= low) return low;
    // The raw engine output, reduced by hand: the library's distributions differ between
    // implementations, and a seed must give the same digs everywhere.
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int64_t>(rng_() % span);
}

// Takes no lock itself: draw does, and the mutex is not recursive.
size_t MineTable::pick(const std::vector<int>& weights) {
    int64_t total = 0;
    for (int w : weights) total += std::max(0, w);
    if (total == 0) return 0;
    // Weights 3, 0, 7 give at from 0 to 9: 0 to 2 pick index 0 and 3 to 9 pick index 2. Weights of
    // zero or less are never picked unless all are.
    int64_t at = draw(0, total - 1);
    for (size_t i = 0; i < weights.size(); ++i) {
        at -= std::max(0, weights[i]);
        if (at < 0) return i;
    }
    return weights.size() - 1;
}

}  // namespace standin
