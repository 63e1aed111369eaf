// ArenaTable: the stand-in world's arena lobbies: who leads each, its combat id, the class it is
// open to, the wagers, its members (the leader first) and their ready marks, when it opened, and
// whether its fight has started. A lobby is abandoned LOBBY_SECONDS after it opened unless started.
// A few lobbies are seeded from arenas.json. Plain bookkeeping: the game role decides the codes and
// opens the fights. Every public member takes the table's lock. Safe from any thread.
#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class ArenaTable {
public:
    static constexpr int64_t LOBBY_SECONDS = 600;
    static constexpr size_t MAX_MEMBERS = 20;

    struct Member {
        std::string id;
        bool ready = false;
    };
    struct Arena {
        std::string combatId;
        std::string leaderId;
        std::string partyClass = "A";
        int64_t dragonBalls = 0, crystals = 0, gold = 0;
        std::vector<Member> members;  // the leader first
        int64_t openedAt = 0;         // world seconds
        bool started = false;
        std::string host;             // the combat server of the started fight

        Member* member(const std::string& id);
        bool allReady() const;
    };

    // {"arenas": [{"combatId", "leaderId", "partyClass", "wagerDB", "wagerCrystal", "wagerGold",
    // "members": [[id, ready]...], "openedAgo": seconds}]}, opened relative to now. False with the
    // reason when malformed.
    bool load(const std::string& jsonText, int64_t now, std::string& reason);

    // A new lobby led by leaderId; its combat id.
    std::string create(const std::string& leaderId, const std::string& partyClass, int64_t dragonBalls,
                       int64_t crystals, int64_t gold, int64_t now);
    // The lobby the player is in (leader or member), brought up to now: a lobby past its count-down
    // and never started is dropped and none returned.
    std::optional<Arena> arenaOf(const std::string& playerId, int64_t now);
    std::optional<Arena> arena(const std::string& combatId, int64_t now);
    // Lobbies still gathering, oldest first.
    std::vector<Arena> open(int64_t now);
    // Updates the lobby of that combat id with fn (false when there is none).
    template <typename Fn>
    bool update(const std::string& combatId, Fn fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Arena& a : arenas_) {
            if (a.combatId == combatId) {
                fn(a);
                return true;
            }
        }
        return false;
    }
    void remove(const std::string& combatId);

private:
    void expire(int64_t now);

    std::mutex mutex_;
    std::vector<Arena> arenas_;
    int next_ = 1;
};

}  // namespace standin
