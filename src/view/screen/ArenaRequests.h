// ArenaRequests: the calls the arena views make (the lobby's poll, ready, start, kick and abandon;
// the list's refresh and join; the home screen's create), all through the arena command. The
// default sends them through the command registry; tests record them instead. Main thread only.
#pragma once
#include <cstdint>
#include <string>

class ArenaRequests {
public:
    virtual ~ArenaRequests() = default;
    virtual void getLobbyArenaInfo();
    virtual void readyUncheckArena(const std::string& flag);
    virtual void startArena(const std::string& combatId);
    virtual void kickFromArena(const std::string& realmPlayerId);
    virtual void abadonArena();
    virtual void getArenaList();
    virtual void joinArena(const std::string& leaderId, const std::string& combatId);
    virtual void createArena(int64_t dragonBalls, int64_t crystals, int64_t gold, const std::string& classLetter);
};
