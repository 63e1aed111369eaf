/*
 * Keeps the players' walls in memory, in one map by owner behind one mutex. load builds a whole
 * new map from JSON text and puts it in place once every entry has passed; read, post and unread
 * then work on the live walls. The bots have no thread of their own: those three calls let runBots
 * add the posts that have come due by the given time before they use the messages. New messages go
 * to the back of the wall, with ids from one shared counter.
 */
#include "standin/WallTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace standin {

namespace {

constexpr size_t PLAYER_ID = 13;

bool isPlayerId(const std::string& id) { return id.size() == PLAYER_ID; }

}  // namespace

bool WallTable::load(const std::string& jsonText, int64_t now, std::string& reason) {
    // Built apart from walls_ and without the lock: a failure further down returns before the live
    // walls are touched, so a bad text leaves them as they were.
    std::map<std::string, Wall> walls;
    int64_t nextId = 1;
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        nextId = doc.value("firstMessageId", int64_t{1});
        for (const auto& [owner, w] : doc.at("walls").items()) {
            if (!isPlayerId(owner)) {
                reason = "the wall owner '" + owner + "' is not a 13-character player id";
                return false;
            }
            Wall wall;
            for (const auto& m : w.value("messages", nlohmann::json::array())) {
                Message msg;
                // The counter runs on from wall to wall. With firstMessageId 100 and two messages
                // on the first wall, these get 100 and 101, and the next wall starts at 102.
                msg.mID = std::to_string(nextId++);
                msg.pID = m.at("pID").get<std::string>();
                msg.name = m.at("name").get<std::string>();
                msg.value = m.at("value").get<std::string>();
                msg.date = now - m.value("ago", int64_t{0});
                msg.isNew = m.value("new", false);
                if (!isPlayerId(msg.pID)) {
                    reason = "a message on " + owner + " names the poster '" + msg.pID + "', not a 13-character id";
                    return false;
                }
                wall.messages.push_back(std::move(msg));
            }
            for (const auto& b : w.value("blocked", nlohmann::json::array())) {
                const std::string id = b.at(0).get<std::string>();
                if (!isPlayerId(id)) {
                    reason = "the wall of " + owner + " blocks '" + id + "', not a 13-character id";
                    return false;
                }
                wall.blacklist[id] = b.at(1).get<std::string>();
            }
            // The key alone closes the wall to others: an empty text still sets refusal, which
            // then gives no reason.
            if (w.contains("refuses")) wall.refusal = w["refuses"].get<std::string>();
            for (const auto& b : w.value("bots", nlohmann::json::array()))
                wall.bots.push_back({b.at(0).get<std::string>(), b.at(1).get<std::string>()});
            for (const auto& line : w.value("botLines", nlohmann::json::array())) wall.botLines.push_back(line.get<std::string>());
            wall.nextBotAt = now + BOT_POST_SECONDS;
            walls[owner] = std::move(wall);
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The counter changes under the same lock as the walls. It stands just past the last seeded
    // id, so a later post cannot repeat one.
    walls_ = std::move(walls);
    nextId_ = nextId;
    return true;
}

// Needs mutex_ held by the caller, as it changes the wall and draws ids.
void WallTable::runBots(Wall& wall, int64_t now) {
    if (wall.bots.empty() || wall.botLines.empty()) return;
    // After a long gap the older posts are dropped. With nextBotAt 900 and now 1000 the gap of 100
    // exceeds 60, so posting resumes at 960 and gives posts dated 960, 980 and 1000.
    if (now - wall.nextBotAt > MAX_CATCH_UP * BOT_POST_SECONDS) wall.nextBotAt = now - (MAX_CATCH_UP - 1) * BOT_POST_SECONDS;
    while (wall.nextBotAt <= now) {
        // One counter picks both bot and line, each modulo its own list: two bots and three lines
        // give six different pairs before they repeat.
        const Poster& bot = wall.bots[wall.nextBot % wall.bots.size()];
        const std::string& line = wall.botLines[wall.nextBot % wall.botLines.size()];
        wall.messages.push_back({nextId(), bot.pID, bot.name, line, wall.nextBotAt, true});
        ++wall.nextBot;
        wall.nextBotAt += BOT_POST_SECONDS;
    }
}

std::vector<WallTable::Message> WallTable::read(const std::string& owner, const std::string& viewer, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = walls_.find(owner);
    if (it == walls_.end()) return {};
    runBots(it->second, now);
    // Copied before the flags are cleared, so the owner still sees which messages were new on this
    // reading, and the next one shows them as read.
    std::vector<Message> out = it->second.messages;
    if (owner == viewer)
        for (Message& m : it->second.messages) m.isNew = false;
    return out;
}

WallTable::PostResult WallTable::post(const std::string& owner, const Poster& poster, const std::string& text,
                                      int64_t now, std::string& reason) {
    if (!isPlayerId(owner)) return PostResult::NoWall;
    std::lock_guard<std::mutex> lock(mutex_);
    // Creates the wall on first use, even if the post is then turned away. From then on unread
    // gives a number for this owner.
    Wall& wall = walls_[owner];
    if (wall.blacklist.count(poster.pID)) return PostResult::Blocked;
    if (wall.refusal && owner != poster.pID) {
        reason = *wall.refusal;
        return PostResult::Refused;
    }
    // The bots' due posts go in first, so that they stand before this later message and have lower
    // ids.
    runBots(wall, now);
    Message m{nextId(), poster.pID, poster.name, text.substr(0, MAX_TEXT), now, owner != poster.pID};
    wall.messages.push_back(std::move(m));
    return PostResult::Posted;
}

bool WallTable::remove(const std::string& owner, const std::string& mID) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = walls_.find(owner);
    if (it == walls_.end()) return false;
    auto& messages = it->second.messages;
    const auto gone = std::remove_if(messages.begin(), messages.end(), [&](const Message& m) { return m.mID == mID; });
    if (gone == messages.end()) return false;
    messages.erase(gone, messages.end());
    return true;
}

std::map<std::string, std::string> WallTable::blacklist(const std::string& viewer) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = walls_.find(viewer);
    return it == walls_.end() ? std::map<std::string, std::string>() : it->second.blacklist;
}

bool WallTable::block(const std::string& viewer, const Poster& player) {
    if (!isPlayerId(player.pID) || player.pID == viewer) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace keeps the name stored earlier when the player is already blocked, and its second
    // value is then false.
    return walls_[viewer].blacklist.emplace(player.pID, player.name).second;
}

bool WallTable::unblock(const std::string& viewer, const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = walls_.find(viewer);
    return it != walls_.end() && it->second.blacklist.erase(playerId) == 1;
}

std::optional<int64_t> WallTable::unread(const std::string& owner, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = walls_.find(owner);
    if (it == walls_.end()) return std::nullopt;
    runBots(it->second, now);
    return int64_t(std::count_if(it->second.messages.begin(), it->second.messages.end(),
                                 [](const Message& m) { return m.isNew; }));
}

std::vector<std::string> WallTable::owners() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    // Walls that post or block created after load are listed too, in ascending order of owner.
    for (const auto& [owner, wall] : walls_) out.push_back(owner);
    return out;
}

}  // namespace standin
