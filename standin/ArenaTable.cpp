/*
 * Keeps the arena lobbies in one vector behind one mutex. A lobby enters through load or create,
 * and arenaOf, arena and open each drop the overdue ones before they look, so no timer is needed.
 * They hand out copies; a stored lobby is changed through update in the header. A started lobby no
 * longer expires and stays until remove or a new load.
 */
#include "standin/ArenaTable.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace standin {

// Points into members, so adding or removing a member can invalidate the result. Null when the id
// is not there.
ArenaTable::Member* ArenaTable::Arena::member(const std::string& id) {
    for (Member& m : members) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

// The leader's own mark counts too: create adds the leader as not ready, so a new lobby does not
// pass.
bool ArenaTable::Arena::allReady() const {
    return std::all_of(members.begin(), members.end(), [](const Member& m) { return m.ready; });
}

// Builds a local list and locks only to swap it in, so a malformed text leaves the present lobbies
// untouched.
bool ArenaTable::load(const std::string& jsonText, int64_t now, std::string& reason) {
    try {
        const auto doc = nlohmann::json::parse(jsonText);
        std::vector<Arena> loaded;
        for (const auto& j : doc.at("arenas")) {
            Arena a;
            a.combatId = j.at("combatId").get<std::string>();
            a.leaderId = j.at("leaderId").get<std::string>();
            a.partyClass = j.value("partyClass", std::string("A"));
            a.dragonBalls = j.value("wagerDB", int64_t(0));
            a.crystals = j.value("wagerCrystal", int64_t(0));
            a.gold = j.value("wagerGold", int64_t(0));
            for (const auto& m : j.at("members")) a.members.push_back({m.at(0).get<std::string>(), m.at(1).get<bool>()});
            // With openedAgo 590 the lobby has 10 of its 600 seconds left.
            a.openedAt = now - j.value("openedAgo", int64_t(0));
            if (a.combatId.size() != 10 || a.members.empty() || a.members.front().id != a.leaderId) {
                reason = "arena " + a.combatId + ": a 10-character combat id and the leader as first member";
                return false;
            }
            loaded.push_back(std::move(a));
        }
        std::lock_guard<std::mutex> lock(mutex_);
        arenas_ = std::move(loaded);
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

std::string ArenaTable::create(const std::string& leaderId, const std::string& partyClass, int64_t dragonBalls,
                               int64_t crystals, int64_t gold, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    char id[16];
    // "A" and nine padded digits make the 10 characters load demands: 1 gives A000000001.
    std::snprintf(id, sizeof id, "A%09d", next_++);
    Arena a;
    a.combatId = id;
    a.leaderId = leaderId;
    a.partyClass = partyClass;
    a.dragonBalls = dragonBalls;
    a.crystals = crystals;
    a.gold = gold;
    a.members.push_back({leaderId, false});
    a.openedAt = now;
    arenas_.push_back(a);
    return a.combatId;
}

// The caller must hold mutex_, which is not recursive. The limit is inclusive: a lobby opened at
// 1000 is still there at 1599 and gone at 1600.
void ArenaTable::expire(int64_t now) {
    arenas_.erase(std::remove_if(arenas_.begin(), arenas_.end(),
                                 [now](const Arena& a) { return !a.started && now - a.openedAt >= LOBBY_SECONDS; }),
                  arenas_.end());
}

std::optional<ArenaTable::Arena> ArenaTable::arenaOf(const std::string& playerId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    expire(now);
    for (Arena& a : arenas_) {
        if (a.member(playerId)) return a;
    }
    return std::nullopt;
}

std::optional<ArenaTable::Arena> ArenaTable::arena(const std::string& combatId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    expire(now);
    for (const Arena& a : arenas_) {
        if (a.combatId == combatId) return a;
    }
    return std::nullopt;
}

std::vector<ArenaTable::Arena> ArenaTable::open(int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    expire(now);
    std::vector<Arena> out;
    for (const Arena& a : arenas_) {
        if (!a.started) out.push_back(a);
    }
    return out;
}

void ArenaTable::remove(const std::string& combatId) {
    std::lock_guard<std::mutex> lock(mutex_);
    arenas_.erase(std::remove_if(arenas_.begin(), arenas_.end(), [&](const Arena& a) { return a.combatId == combatId; }),
                  arenas_.end());
}

}  // namespace standin
