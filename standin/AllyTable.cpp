/*
 * Keeps each owner's hired allies and a vault that grows with time and with the number of allies,
 * next to a list of characters for hire. No timer runs: the vault is brought up to date from the
 * caller's clock whenever owner() is called, which hire, drop, vault, empty and putBack all do
 * first. load replaces the whole state from JSON or leaves it as it was. One mutex guards
 * everything, and the private helpers expect it to be held.
 */
#include "standin/AllyTable.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace standin {

namespace {

constexpr size_t PLAYER_ID_WIDTH = 13;

}  // namespace

bool AllyTable::load(const std::string& jsonText, int64_t now, std::string& reason) {
    // Bad syntax, a missing required field or a wrong type throws inside the JSON library; the
    // catch below turns that into the reason and a false result.
    try {
        const auto doc = nlohmann::json::parse(jsonText);
        const size_t maxAllies = doc.value("maxAllies", size_t(5));
        Fill fill;
        if (doc.contains("fill")) {
            const auto& f = doc.at("fill");
            fill.everySeconds = f.value("everySeconds", fill.everySeconds);
            fill.dragonBalls = f.value("dragonBalls", fill.dragonBalls);
            fill.crystals = f.value("crystals", fill.crystals);
            fill.gold = f.value("gold", fill.gold);
        }
        // everySeconds is the divisor in fill, so 0 must not get through; a negative amount would
        // drain vaults as time passes.
        if (fill.everySeconds < 1 || fill.dragonBalls < 0 || fill.crystals < 0 || fill.gold < 0) {
            reason = "fill: a step of at least one second and amounts not below 0";
            return false;
        }
        std::vector<Hireable> hireable;
        for (const auto& j : doc.value("hireable", nlohmann::json::array())) {
            Hireable h;
            h.id = j.at("id").get<std::string>();
            h.name = j.at("name").get<std::string>();
            h.className = j.at("class").get<std::string>();
            h.level = j.at("level").get<int>();
            h.cost = j.at("cost").get<int64_t>();
            h.gold = j.value("gold", int64_t(0));
            if (h.id.size() != PLAYER_ID_WIDTH || h.cost < 0 || h.gold < 0 || h.level < 1) {
                reason = "hireable " + h.id + ": a 13-character id, a level from 1 and a cost and gold not below 0";
                return false;
            }
            hireable.push_back(std::move(h));
        }
        std::map<std::string, Owner> owners;
        for (const auto& j : doc.value("owners", nlohmann::json::array())) {
            const std::string id = j.at("id").get<std::string>();
            Owner o;
            o.allies = j.value("allies", std::vector<std::string>());
            if (j.contains("vault")) {
                const auto& v = j.at("vault");
                o.vault = {v.value("dragonBalls", int64_t(0)), v.value("crystals", int64_t(0)), v.value("gold", int64_t(0))};
            }
            // Growth counts from the load, on top of the vault given in the JSON.
            o.filledAt = now;
            // A set smaller than the list reveals a repeated ally: two equal ids give 1 against 2.
            const std::set<std::string> distinct(o.allies.begin(), o.allies.end());
            const bool idsOk = id.size() == PLAYER_ID_WIDTH &&
                               std::all_of(o.allies.begin(), o.allies.end(),
                                           [&](const std::string& a) { return a.size() == PLAYER_ID_WIDTH && a != id; });
            if (!idsOk || distinct.size() != o.allies.size() || o.vault.dragonBalls < 0 || o.vault.crystals < 0 ||
                o.vault.gold < 0) {
                reason = "owner " + id + ": 13-character ids, no one hired twice nor oneself, a vault not below 0";
                return false;
            }
            // If an owner's id appears twice, the later entry replaces the earlier one.
            owners[id] = std::move(o);
        }
        // The members are touched only from here on, after every check has passed.
        std::lock_guard<std::mutex> lock(mutex_);
        maxAllies_ = maxAllies;
        fill_ = fill;
        hireable_ = std::move(hireable);
        owners_ = std::move(owners);
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

size_t AllyTable::maxAllies() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return maxAllies_;
}

// Call with mutex_ held, and use the reference only while it is: load can replace the map. An
// unknown id gets a record starting at now, so it earns nothing for earlier time.
AllyTable::Owner& AllyTable::owner(const std::string& id, int64_t now) {
    auto [it, added] = owners_.try_emplace(id);
    if (added) it->second.filledAt = now;
    fill(it->second, now);
    return it->second;
}

// Credits whole steps only and carries the remainder over. With everySeconds 60, filledAt 1000 and
// now 1150, steps is 2 and filledAt becomes 1120, leaving 30 seconds towards the next step. Three
// allies at 10 gold then add 2 * 3 * 10 = 60 gold. A clock that stands still or runs back changes
// nothing.
void AllyTable::fill(Owner& o, int64_t now) const {
    if (now <= o.filledAt) return;
    const int64_t steps = (now - o.filledAt) / fill_.everySeconds;
    // Moves on even without allies, so a first ally is not paid for the time before it was hired.
    o.filledAt += steps * fill_.everySeconds;
    const auto allies = static_cast<int64_t>(o.allies.size());
    o.vault.dragonBalls += steps * allies * fill_.dragonBalls;
    o.vault.crystals += steps * allies * fill_.crystals;
    o.vault.gold += steps * allies * fill_.gold;
}

std::vector<std::string> AllyTable::alliesOf(const std::string& id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // find rather than owner(): a lookup neither creates a record nor advances the vault.
    auto it = owners_.find(id);
    return it == owners_.end() ? std::vector<std::string>() : it->second.allies;
}

bool AllyTable::isAlly(const std::string& id, const std::string& allyId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = owners_.find(id);
    if (it == owners_.end()) return false;
    const auto& allies = it->second.allies;
    return std::find(allies.begin(), allies.end(), allyId) != allies.end();
}

void AllyTable::hire(const std::string& id, const std::string& allyId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    // owner() settles the finished steps at the old ally count before the list grows. The new ally
    // first counts in the step now in progress. Hiring someone already on the list changes nothing
    // more.
    Owner& o = owner(id, now);
    if (std::find(o.allies.begin(), o.allies.end(), allyId) == o.allies.end()) o.allies.push_back(allyId);
}

bool AllyTable::drop(const std::string& id, const std::string& allyId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Settling first credits the leaving ally for the steps already finished; the step in progress
    // is later paid without it.
    Owner& o = owner(id, now);
    auto it = std::find(o.allies.begin(), o.allies.end(), allyId);
    if (it == o.allies.end()) return false;
    o.allies.erase(it);
    return true;
}

std::optional<AllyTable::Hireable> AllyTable::hireable(const std::string& id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Hireable& h : hireable_) {
        if (h.id == id) return h;
    }
    return std::nullopt;
}

std::vector<AllyTable::Hireable> AllyTable::page(int64_t cost, int pageNumber) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Hireable> out;
    // Pages count from 1; a 0 would wrap around in the unsigned subtraction below.
    if (pageNumber < 1) return out;
    const size_t first = (static_cast<size_t>(pageNumber) - 1) * PAGE_ROWS;
    size_t index = 0;
    for (const Hireable& h : hireable_) {
        if (h.cost != cost) continue;
        // index counts only the rows whose cost matches exactly, so page 2 starts at the match
        // with index PAGE_ROWS. A page past the last match is empty.
        if (index >= first && out.size() < PAGE_ROWS) out.push_back(h);
        ++index;
    }
    return out;
}

// Not const, because reading the vault first credits the steps that have come due.
AllyTable::Vault AllyTable::vault(const std::string& id, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    return owner(id, now).vault;
}

// Reading and clearing under one lock means two callers cannot both receive the same contents.
// filledAt is left alone, so a partly elapsed step still counts towards the next filling.
AllyTable::Vault AllyTable::empty(const std::string& id, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    Owner& o = owner(id, now);
    const Vault held = o.vault;
    o.vault = {};
    return held;
}

// Adds instead of assigning, so what has grown since empty is kept: 60 gold put back onto 20 new
// gold gives 80.
void AllyTable::putBack(const std::string& id, const Vault& held, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    Vault& v = owner(id, now).vault;
    v.dragonBalls += held.dragonBalls;
    v.crystals += held.crystals;
    v.gold += held.gold;
}

}  // namespace standin
