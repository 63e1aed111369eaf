// ChatRole: the stand-in chat server: unread counters, the announcement ticker, the event log and
// its delete, and the world, guild and party channels with their sends, answered from the World as
// the chat payload (an XML document of msg elements in the last reply field). A guild read or send
// must name the player's own guild; unknown players get "1". The walls' entries are in
// ChatRoleWall.cpp. Safe from any thread (the World locks).
#pragma once
#include <string>
#include <vector>

#include "standin/ChatBots.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

namespace standin {

class ChatRole {
public:
    static constexpr const char* NAME = "ChatRole";
    static constexpr const char* OK = "0";
    static constexpr const char* NOT_FOUND = "1";
    // A guild read or send that names another guild than the player's, or a malformed payload.
    static constexpr const char* REFUSED = "2";
    // The longest line a send keeps (the client's input box allows 200 characters).
    static constexpr size_t MAX_LINE = 200;

    explicit ChatRole(World& world) : world_(world) {}

    void install(StandinServer& server);

    ReplyFields messageStatus(const StandinRequest& r);
    ReplyFields announcement(const StandinRequest& r);
    ReplyFields messageList(const StandinRequest& r);
    ReplyFields deleteEvent(const StandinRequest& r);
    ReplyFields worldChat(const StandinRequest& r);
    ReplyFields guildChat(const StandinRequest& r);
    ReplyFields partyChat(const StandinRequest& r);
    ReplyFields sendWorld(const StandinRequest& r);
    ReplyFields sendGuild(const StandinRequest& r);
    ReplyFields sendParty(const StandinRequest& r);

    // The chat bots of chat.json in dir (none without the file); false with the reason when malformed.
    bool loadBots(const std::string& dir, std::string& reason) { return bots_.loadDirectory(dir, reason); }
    const ChatBots& bots() const { return bots_; }
    // The guild announcement read: the player's own guild, "L" (or "N"/"P" and a page).
    ReplyFields guildAnnouncement(const StandinRequest& r);

    // The guild announcement post (ChatRoleGuild.cpp): the guild id, then the text, by the guild's
    // owner or an admin; the read answers the latest post.
    static constexpr size_t MAX_ANNOUNCEMENT = 80;
    void installGuild(StandinServer& server);
    ReplyFields postAnnouncement(const StandinRequest& r);

    // The chat payload of lines (kind 1 of the payload).
    static std::string linesPayload(const std::vector<ChatLine>& lines);

    // ---- the walls (ChatRoleWall.cpp) ----
    // The wall entries, one per command id of the client's wall requests.
    static constexpr const char* WALL_READ = "allMessageData";
    static constexpr const char* WALL_BLACKLIST = "listOfBlackListData";
    static constexpr const char* WALL_POST = "postMessageOnWallData";
    static constexpr const char* WALL_DELETE = "deleteMessageOnWallData";
    static constexpr const char* WALL_BLOCK = "addAnUserToBlackListData";
    static constexpr const char* WALL_UNBLOCK = "removeAnUserToBlackListData";
    // A post on the wall of a player who blocked the poster, and on a wall that takes no posts.
    static constexpr const char* WALL_BLOCKED = "4";
    static constexpr const char* WALL_BLOCKED_REASON = "This player has blocked you.";
    static constexpr const char* WALL_REFUSED = "5";
    void installWall(StandinServer& server);
    ReplyFields wallRead(const StandinRequest& r);
    ReplyFields wallBlacklist(const StandinRequest& r);
    ReplyFields wallPost(const StandinRequest& r);
    ReplyFields wallDelete(const StandinRequest& r);
    ReplyFields wallBlock(const StandinRequest& r, bool blocking);
    // The wall document of messages, oldest first.
    static std::string wallDocument(const std::vector<WallTable::Message>& messages);

    // Copies the wall table's unread count of owner into the World's counters (done before every
    // counters read and after every change of owner's wall).
    void syncUnreadWall(const std::string& owner);

private:
    // "L" or "N" followed by an id at the end of a read's payload, split off; false when malformed.
    static bool splitDirection(const std::string& payload, std::string& prefix, std::string& sinceId);

    World& world_;
    ChatBots bots_;
};

}  // namespace standin
