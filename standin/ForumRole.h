// ForumRole: the stand-in's forum web server, on the GET pages below the forum's base address: the
// feed page answers the section list ("forumList", mode=forums), a section's topics ("forumTopics",
// mode=topics, f, page) and a topic's replies ("forumReplies", mode=replies, f, t, page) as feed XML
// whose links lead back to the host the client asked; the API page takes a new topic ("forumPost",
// mode=post), a reply ("forumReply", mode=reply) and a registration ("forumRegister", mode=reg)
// from a player whose usr (Base64 of the character name) and pwd (realm and character id) match a
// World character. The six route names take --force (a feed answers an empty page with that code,
// a post is refused with it), --dead and --delay. Log lines name the route, the character and the
// code, never the query nor the player identity (the API page's pwd). Safe from any thread.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "standin/ForumTable.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

namespace standin {

class ForumRole {
  public:
    static constexpr const char* NAME = "ForumRole";
    static constexpr const char* FEED_PAGE = "/forum/mobilefeed.php";
    static constexpr const char* API_PAGE = "/forum/mobileapi.php";
    static constexpr const char* LIST = "forumList";
    static constexpr const char* TOPICS = "forumTopics";
    static constexpr const char* REPLIES = "forumReplies";
    static constexpr const char* POST = "forumPost";
    static constexpr const char* REPLY = "forumReply";
    static constexpr const char* REGISTER = "forumRegister";
    // Answers of the API page.
    static constexpr const char* OK = "0";
    static constexpr const char* NOT_FOUND = "1";
    static constexpr const char* NOT_A_PLAYER = "2";
    static constexpr const char* REFUSED = "3";

    ForumRole(World& world, ForumTable& table) : world_(world), table_(table) {}
    void install(StandinServer& server);

    StandinServer::PageReply forumList(const StandinServer::PageRequest& r) const;
    StandinServer::PageReply topics(const StandinServer::PageRequest& r) const;
    StandinServer::PageReply replies(const StandinServer::PageRequest& r) const;
    StandinServer::PageReply post(const StandinServer::PageRequest& r, bool isReply);
    StandinServer::PageReply registration(const StandinServer::PageRequest& r) const;

    // Standard Base64 (with padding); none when the text is not Base64.
    static std::optional<std::string> decodeBase64(std::string_view text);

  private:
    // The character name of the player the request names, when usr and pwd match; "" otherwise.
    std::string playerOf(const StandinServer::PageRequest& r, std::string& identity) const;
    static std::string baseOf(const StandinServer::PageRequest& r);
    static int pageOf(const StandinServer::PageRequest& r);

    World& world_;
    ForumTable& table_;
};

}  // namespace standin
