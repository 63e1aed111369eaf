// WallTable: the players' walls of the stand-in (seeded from walls.json): each wall's messages
// (ids from one counter, so ids grow across walls), its owner's blacklist, whether it refuses
// posts (with a reason or without), and the bots that post on it on the world's clock, which make
// the owner's unread counter grow until he reads his own wall. Safe from any thread (its own lock;
// it never calls into the World).
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class WallTable {
public:
    // World seconds between two bot posts on a wall with bots.
    static constexpr int64_t BOT_POST_SECONDS = 20;
    // The longest message a post keeps (the client's window takes 300 characters).
    static constexpr size_t MAX_TEXT = 300;
    // A long pause catches up with a few posts, not thousands.
    static constexpr int64_t MAX_CATCH_UP = 3;

    struct Message {
        std::string mID;
        std::string pID;
        std::string name;
        std::string value;
        int64_t date = 0;
        bool isNew = false;
    };
    struct Poster {
        std::string pID;
        std::string name;
    };
    enum class PostResult { Posted, Blocked, Refused, NoWall };

    WallTable() = default;
    WallTable(const WallTable&) = delete;
    WallTable& operator=(const WallTable&) = delete;

    // Replaces the walls by those of a walls.json text; now dates the messages ("ago" seconds
    // before it). False, with the reason, when the text is malformed or an id is not 13 characters.
    bool load(const std::string& jsonText, int64_t now, std::string& reason);

    // The wall of owner as it stands at now, bots caught up; reading his own wall marks it read.
    // Any player has a wall (empty until someone posts).
    std::vector<Message> read(const std::string& owner, const std::string& viewer, int64_t now);
    // Posts text (cut to MAX_TEXT) by poster on owner's wall. Blocked: the owner blocked the
    // poster; Refused: the wall takes no posts (reason set, "" when it gives none).
    PostResult post(const std::string& owner, const Poster& poster, const std::string& text, int64_t now,
                    std::string& reason);
    // Deletes a message of owner's own wall; false when it has no such message.
    bool remove(const std::string& owner, const std::string& mID);
    // The viewer's blacklist: identity to name.
    std::map<std::string, std::string> blacklist(const std::string& viewer) const;
    // False when the player is already blocked (block) or not blocked (unblock), or is the viewer.
    bool block(const std::string& viewer, const Poster& player);
    bool unblock(const std::string& viewer, const std::string& playerId);
    // The unread messages of owner's wall at now, bots caught up; none for a player without a wall
    // (his counter is the World's seeded one).
    std::optional<int64_t> unread(const std::string& owner, int64_t now);
    // The owners of the seeded walls.
    std::vector<std::string> owners() const;

private:
    struct Wall {
        std::vector<Message> messages;
        std::map<std::string, std::string> blacklist;
        std::optional<std::string> refusal;
        std::vector<Poster> bots;
        std::vector<std::string> botLines;
        int64_t nextBotAt = 0;
        size_t nextBot = 0;
    };
    void runBots(Wall& wall, int64_t now);
    std::string nextId() { return std::to_string(nextId_++); }

    mutable std::mutex mutex_;
    std::map<std::string, Wall> walls_;
    int64_t nextId_ = 1;
};

}  // namespace standin
