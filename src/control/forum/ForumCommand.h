// ForumCommand: the command of the forum requests: plain GETs to the forum web server, whose base
// address is the start-up document's setting forumServerAddress. Each feed reply is stored unparsed
// in its model-store property, whose setter announces it; a reply that never arrived is stored as
// an empty text. Every value the client puts into a query is percent-encoded; feed links are
// followed only when they lie on the forum host. The posting addresses carry the player's identity,
// so no address is ever written to the log. Shows no windows and keeps no state but its random
// source. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "logic/Record.h"
#include "request/ReplyValue.h"

class MainData;

class ForumCommand {
  public:
    static constexpr const char* FEED_PAGE = "/forum/mobilefeed.php";
    static constexpr const char* API_PAGE = "/forum/mobileapi.php";

    // A fraction from 0 up to 1.
    using RandomFraction = std::function<double()>;

    ForumCommand();
    ~ForumCommand();
    ForumCommand(const ForumCommand&) = delete;
    ForumCommand& operator=(const ForumCommand&) = delete;

    // The forum list for the player's character name; to forumsData.
    void getForumInfo();
    // The first page of a section's topics (its feed link); to postList.
    void getPostList(const std::string& feedLink);
    // A further page of topics (a section link with "&page=" and a number); to morePostList.
    void getMorePostList(const std::string& address);
    // The first page of a topic's replies (its feed link); to commentList.
    void getCommentList(const std::string& feedLink);
    // A further page of replies; to moreCommentList.
    void getMoreCommentList(const std::string& address);
    // Posts a topic, then reads the first page of currentForumChildLink again.
    void postNewTopic(const std::string& sectionId, const std::string& subject, const std::string& message);
    // Posts a reply, then reads the first page of currentPostLink again.
    void replyToTopic(const std::string& sectionId, const std::string& topicId, const std::string& subject,
                      const std::string& message);
    // Registers the character on the forum; the answer is not read.
    void registerForum();

    // ---- addresses (also used by the tests) ----
    // The forum server's base address from the start-up document, without surrounding blanks or a
    // final "/".
    static std::string forumBase();
    static std::string forumInfoAddress();
    // The link followed by "&random=" and a fraction.
    std::string firstPageAddress(const std::string& feedLink) const;
    static std::string postNewTopicAddress(const std::string& sectionId, const std::string& subject,
                                           const std::string& message);
    static std::string replyToTopicAddress(const std::string& sectionId, const std::string& topicId,
                                           const std::string& subject, const std::string& message);
    static std::string registerForumAddress();
    // True when address is an http(s) address whose scheme, host and port are those of base, with
    // no user part and no blanks or control characters.
    static bool isOnForumHost(const std::string& address, const std::string& base = forumBase());

    // Replaces the random source (tests); an empty function restores the default.
    void setRandomFraction(RandomFraction fraction);

  private:
    using Setter = void (MainData::*)(Text);
    // GETs address; the reply text goes to the property of setter. what names the request in logs.
    void get(const std::string& address, Setter setter, const char* what);
    // GETs a feed link after checking that it is on the forum host.
    void getFeed(const std::string& address, Setter setter, const char* what);
    // GETs an API address; then runs after (if any), whatever the answer.
    void getApi(const std::string& address, const char* what, std::function<void(ForumCommand&)> after);
    static std::string playerIdentity();
    static std::string characterName();

    RandomFraction fraction_;
    // Handlers of replies in flight check this token, so a reply never reaches a dead command.
    std::shared_ptr<ForumCommand*> self_;
};
