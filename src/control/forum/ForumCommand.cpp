/*
 * Builds the forum addresses and sends them as GETs along two paths. Feed reads end in get, which
 * stores the reply text through a MainData setter; posts and the registration go through getApi,
 * which ignores the answer and may run a follow-up that reads a feed again. Links handed in by
 * callers must pass isOnForumHost first, while addresses built here start from forumBase, so for
 * those only an empty base is refused. Both paths hold self_ weakly, so a reply that comes after
 * the destructor is dropped.
 */
#include "control/forum/ForumCommand.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <random>

#include "Base64.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "request/MainRequest.h"

namespace {
// Base64 text needs this too: it can hold "+", "/" and "=", and a query may read "+" as a blank.
std::string encode(const std::string& value) { return qor::HttpClient::percentEncode(value); }

// "scheme://authority" of an http(s) address in lower case, or "" when it has none or a user part.
std::string originOf(const std::string& address) {
    // Runs before any parsing, because another URL reader may strip or cut at such characters and
    // so reach a different host than the one compared here. The unsigned type keeps bytes from
    // 0x80 up from turning negative and being refused as well.
    for (unsigned char c : address) {
        if (c <= ' ' || c == 0x7F) return {};
    }
    const size_t sep = address.find("://");
    if (sep == std::string::npos) return {};
    std::string scheme = address.substr(0, sep);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return {};
    const size_t start = sep + 3;
    // The authority may end at a query or fragment without any path: "host?x=/b" after the scheme
    // gives "host". Looking for "/" alone would draw the query into the host.
    const size_t end = address.find_first_of("/?#", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // In "host@other" the server contacted is "other", and some URL readers take a backslash for a
    // slash, so both would make the host ambiguous.
    if (authority.empty() || authority.find('@') != std::string::npos ||
        authority.find('\\') != std::string::npos) {
        return {};
    }
    for (char& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The default port is the same host.
    const std::string defaultPort = scheme == "http" ? ":80" : ":443";
    // Under http "host:80" becomes "host", while "host:443" keeps its port. The size test comes
    // first so that the subtraction in compare cannot wrap on a short authority.
    if (authority.size() > defaultPort.size() &&
        authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0) {
        authority.resize(authority.size() - defaultPort.size());
    }
    return scheme + "://" + authority;
}
}  // namespace

ForumCommand::ForumCommand() : self_(std::make_shared<ForumCommand*>(this)) {}

// Handlers test the pointer as well as the lock: one that has already locked the token keeps it
// alive and sees the null written here.
ForumCommand::~ForumCommand() { *self_ = nullptr; }

void ForumCommand::setRandomFraction(RandomFraction fraction) { fraction_ = std::move(fraction); }

// Read from the document at each call, so nothing is cached. A missing document or setting gives
// "", which the senders test for. All trailing slashes go, since FEED_PAGE and API_PAGE begin with
// one.
std::string ForumCommand::forumBase() {
    const auto doc = MainData::getInstance().init();
    std::string base =
        doc ? QORLogic::removeWhiteSpace(doc->child("data").child_value("forumServerAddress")) : "";
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// The two ids are joined without a separator, "R1" and "C7" giving "R1C7"; an id that is not set
// adds nothing.
std::string ForumCommand::playerIdentity() {
    const auto login = MainData::getInstance().loginData();
    return login->realmId.value_or("") + login->pCharId.value_or("");
}

std::string ForumCommand::characterName() {
    return MainData::getInstance().loginData()->pCharName.value_or("");
}

// Compares whole origins, not a text prefix: "host" is also a prefix of "host.other". The empty
// test matters because two unreadable addresses would both give "" and count as equal.
bool ForumCommand::isOnForumHost(const std::string& address, const std::string& base) {
    const std::string origin = originOf(address);
    return !origin.empty() && origin == originOf(base);
}

std::string ForumCommand::forumInfoAddress() {
    return forumBase() + FEED_PAGE + "?mode=forums&user=" + encode(characterName());
}

// The link must already contain a query, as the parameter is added with "&". The changing value
// makes a repeated read of one link a different address, which a cache keyed by address will
// hardly answer.
std::string ForumCommand::firstPageAddress(const std::string& feedLink) const {
    double f = 0;
    if (fraction_) {
        f = fraction_();
    } else {
        // Static, so it is seeded once and shared by all instances; it has no lock.
        static std::mt19937_64 engine{std::random_device{}()};
        f = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    }
    // Written as a negated range so that NaN, which fails every comparison, also becomes 0; a
    // source returning exactly 1.0 does too. The range keeps the text at 18 characters, well
    // within the buffer.
    if (!(f >= 0.0 && f < 1.0)) f = 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.16f", f);
    return feedLink + "&random=" + text;
}

// Free text is Base64 first and percent-encoded second, so a reader undoes them in reverse: "Hi"
// becomes "SGk=", whose "=" is then left to encode. The ids are only percent-encoded.
std::string ForumCommand::postNewTopicAddress(const std::string& sectionId, const std::string& subject,
                                              const std::string& message) {
    return forumBase() + API_PAGE + "?mode=post&f=" + encode(sectionId) +
           "&usr=" + encode(Base64::encode(characterName())) + "&pwd=" + encode(playerIdentity()) +
           "&sub=" + encode(Base64::encode(subject)) + "&msg=" + encode(Base64::encode(message));
}

std::string ForumCommand::replyToTopicAddress(const std::string& sectionId, const std::string& topicId,
                                              const std::string& subject, const std::string& message) {
    return forumBase() + API_PAGE + "?mode=reply&f=" + encode(sectionId) + "&t=" + encode(topicId) +
           "&usr=" + encode(Base64::encode(characterName())) + "&pwd=" + encode(playerIdentity()) +
           "&sub=" + encode(Base64::encode(subject)) + "&msg=" + encode(Base64::encode(message));
}

// Here the name travels as a JSON string with its quotes, not as Base64. Characters outside ASCII
// stay UTF-8; the default error handler would throw on bad bytes.
std::string ForumCommand::registerForumAddress() {
    // A name that is not valid UTF-8 still gives a JSON string (bad bytes become U+FFFD).
    const std::string json =
        nlohmann::json(characterName()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return forumBase() + API_PAGE + "?mode=reg&usr=" + encode(json) + "&pwd=" + encode(playerIdentity());
}

// ---- sending ----

void ForumCommand::get(const std::string& address, Setter setter, const char* what) {
    std::weak_ptr<ForumCommand*> weak = self_;
    const std::string name = what;
    auto request = std::make_shared<MainRequest>();
    request->sendRequest_Get(address, RequestBody(), [weak, setter, name](const ReplyValue& reply) {
        auto self = weak.lock();
        if (!self || !*self) return;
        // The setter runs after a failure too, so whoever waits for the property's update still
        // gets one.
        if (reply.isIOError()) {
            qor::logWarn("ForumCommand: the forum server did not answer ", name,
                         "; an empty page is shown (check that the forum server is up)");
        }
        (MainData::getInstance().*setter)(reply.isIOError() ? std::string() : reply.text);
    });
}

// A refused link leaves the property untouched and raises no update, unlike a lost reply. With an
// empty forumBase every link is refused.
void ForumCommand::getFeed(const std::string& address, Setter setter, const char* what) {
    if (!isOnForumHost(address)) {
        qor::logWarn("ForumCommand: ", what,
                     " was asked for at an address off the forum host; nothing is fetched");
        return;
    }
    get(address, setter, what);
}

void ForumCommand::getApi(const std::string& address, const char* what,
                          std::function<void(ForumCommand&)> after) {
    // Without a base neither the request nor the follow-up runs.
    if (forumBase().empty()) {
        qor::logError("ForumCommand: the start-up document names no forum server (forumServerAddress); ",
                      what, " is not sent");
        return;
    }
    std::weak_ptr<ForumCommand*> weak = self_;
    const std::string name = what;
    auto request = std::make_shared<MainRequest>();
    request->sendRequest_Get(address, RequestBody(),
                             [weak, name, after = std::move(after)](const ReplyValue& reply) {
                                 auto self = weak.lock();
                                 if (!self || !*self) return;
                                 // The answer is not read; a lost one is only noted (the address holds the
                                 // player's identity).
                                 if (reply.isIOError())
                                     qor::logWarn("ForumCommand: the forum server did not answer ", name);
                                 // Runs even when the answer was lost, since the post may have
                                 // reached the server all the same.
                                 if (after) after(**self);
                             });
}

void ForumCommand::getForumInfo() {
    if (forumBase().empty()) {
        qor::logError(
            "ForumCommand: the start-up document names no forum server (forumServerAddress); "
            "the forum list is empty");
        MainData::getInstance().setForumsData(std::string());
        return;
    }
    get(forumInfoAddress(), &MainData::setForumsData, "the forum list");
}

void ForumCommand::getPostList(const std::string& feedLink) {
    // The host check sees the address with the random part already added, which is exactly the
    // text that is sent.
    getFeed(firstPageAddress(feedLink), &MainData::setPostList, "a topic list");
}

void ForumCommand::getMorePostList(const std::string& address) {
    getFeed(address, &MainData::setMorePostList, "a further topic page");
}

void ForumCommand::getCommentList(const std::string& feedLink) {
    getFeed(firstPageAddress(feedLink), &MainData::setCommentList, "a reply list");
}

void ForumCommand::getMoreCommentList(const std::string& address) {
    getFeed(address, &MainData::setMoreCommentList, "a further reply page");
}

void ForumCommand::postNewTopic(const std::string& sectionId, const std::string& subject,
                                const std::string& message) {
    // The link is looked up when the answer arrives, not when the topic is sent, so a section
    // change in between makes the new section's list the one that is read.
    getApi(postNewTopicAddress(sectionId, subject, message), "a new topic", [](ForumCommand& self) {
        self.getPostList(MainData::getInstance().currentForumChildLink.value_or(""));
    });
}

void ForumCommand::replyToTopic(const std::string& sectionId, const std::string& topicId,
                                const std::string& subject, const std::string& message) {
    getApi(replyToTopicAddress(sectionId, topicId, subject, message), "a reply", [](ForumCommand& self) {
        self.getCommentList(MainData::getInstance().currentPostLink.value_or(""));
    });
}

void ForumCommand::registerForum() { getApi(registerForumAddress(), "the forum registration", {}); }
