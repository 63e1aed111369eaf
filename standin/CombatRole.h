// CombatRole: the stand-in combat servers: two HTTP servers of their own on loopback, each serving
// the six combat entries (status poll, run, physical, magic and special attack, item use) of every
// fight the World's FightTable runs. New fights are handed to the two servers in turn. Requests
// name the fight by leader and combat id; a player who is not one of its fighters gets NOT_IN_FIGHT.
// A fight met in a mine opens here on its first poll. A second status poll of one player while the
// first is still unanswered is logged with one line. Handlers run on the servers' threads and are
// safe from any thread (the FightTable and the World lock).
#pragma once
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "standin/FightTable.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

namespace standin {

class CombatRole {
public:
    static constexpr const char* NAME = "CombatRole";
    static constexpr size_t SERVERS = 2;
    // Milliseconds the stand-in holds each status reply by default, so back-to-back polls are paced.
    static constexpr int STATUS_PACE_MS = 250;
    static constexpr const char* OK = "0";
    // The same kind of action again inside its cool-down.
    static constexpr const char* COOLING_DOWN = "1";
    // Not enough energy for the attack, or no such item in the bag.
    static constexpr const char* NOT_ENOUGH = "2";
    // No such fight, or the player is not (or no longer) one of its fighters.
    static constexpr const char* NOT_IN_FIGHT = "3";
    // The fight is over, or the player has fallen.
    static constexpr const char* FIGHT_OVER = "4";
    // A power outside 0 to 150, a target that is no opponent, an unknown item, a payload of another shape.
    static constexpr const char* BAD_INPUT = "5";

    explicit CombatRole(World& world);
    ~CombatRole();
    CombatRole(const CombatRole&) = delete;
    CombatRole& operator=(const CombatRole&) = delete;

    // Reads the start-up document's dataConfig entries into both servers and registers the handlers.
    bool loadInit(const std::string& path);
    bool loadInitText(const std::string& xml);
    // Binds both servers (a port of 0 picks a free one) and names them to the FightTable as the
    // combat hosts. False, with both stopped, when a port cannot be bound.
    bool start(int firstPort, int secondPort);
    void stop();
    std::array<int, SERVERS> ports() const;
    // The servers, for overrides (--force, --dead, --delay) and log sinks.
    StandinServer& server(size_t i) { return *servers_[i]; }

    // The handlers (public for tests).
    ReplyFields status(const StandinRequest& r);
    ReplyFields action(const StandinRequest& r, FightAction kind);
    // Status polls that arrived while another poll of the same player was still unanswered.
    int overlappingPolls() const { return overlaps_.load(); }

private:
    void install(StandinServer& server);
    void watchStatus(const StandinRequest& r, bool answered);
    // Opens the fight a mine dig met, on the first poll of the player who met it.
    void openMineFight(const std::string& playerId, const std::string& leaderId, const std::string& combatId);

    World& world_;
    std::array<std::unique_ptr<StandinServer>, SERVERS> servers_;
    std::mutex inFlightMutex_;
    std::map<std::string, int> inFlight_;  // status polls unanswered, by player and fight
    std::atomic<int> overlaps_{0};
};

}  // namespace standin
