// ChatBots: the other players of the stand-in's chat: bots that speak in the world and guild
// channels in turn every few world seconds, the server's own lines (no sender) in the world
// channel, the other member of a party lobby speaking in its party channel, and each guild's
// announcement. Seeded from chat.json; lines are posted into the World lazily, when a channel is
// read, up to the world's now (a long pause catches up with a few lines, not thousands). Safe from
// any thread (its own lock; the World locks its own).
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "standin/World.h"

namespace standin {

class ChatBots {
public:
    static constexpr int64_t MAX_CATCH_UP = 10;

    struct Bot {
        std::string name;
        std::string pID;
        std::string channel;  // World::WORLD_CHANNEL or a guild channel
        std::vector<std::string> lines;
        size_t next = 0;
    };

    // False with the reason when the text is not a valid seed.
    bool load(const std::string& jsonText, std::string& reason);
    // Reads chat.json of dir when it is there (no file: no bots).
    bool loadDirectory(const std::string& dir, std::string& reason);

    // Posts every line due up to the world's now into the world.
    void catchUp(World& world);
    // A party channel (its key: leader id and combat id) is read: its other member speaks when due.
    void partyRead(World& world, const std::string& partyKey, const std::string& readerId);
    // The announcement of a guild ("" for none).
    std::string guildAnnouncement(const std::string& realmGuildId) const;

    size_t botCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<Bot> bots_;
    std::vector<std::string> system_;
    std::vector<std::string> party_;
    std::map<std::string, std::string> announcements_;
    int64_t every_ = 4;
    int64_t systemEvery_ = 45;
    int64_t partyEvery_ = 6;
    int64_t nextAt_ = -1;
    int64_t nextSystemAt_ = -1;
    size_t nextBot_ = 0;
    size_t nextSystem_ = 0;
    std::map<std::string, int64_t> partyNextAt_;
    std::map<std::string, size_t> partyNext_;
};

}  // namespace standin
